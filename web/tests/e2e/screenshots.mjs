// Pictures of the page for docs/, a debugger session in each: light and
// dark at 1280×720, at 200% zoom (the whole page, its panels stacked), and
// on a phone (scrolled to the debugger, which follows the editor).
// node web/tests/e2e/screenshots.mjs [OUTDIR]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import crypto from 'node:crypto';
import fs from 'node:fs';
import { answer, examplesDir, freshPage, launch, openExample, pause, ready, setEditorText, webDir } from './browser.mjs';
import { screen } from './screens.mjs';
import { loadTs } from '../unit/loadts.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const outDir = path.resolve(process.argv[2] ?? path.join(root, 'docs'));

const wide = screen('1280x720 at 100%').viewport;
const zoom200 = screen('1280x720 at 200%').viewport;
const phone = screen('phone 390x844').viewport;

const PICTURES = [
  { name: 'web-light.png', viewport: wide },
  { name: 'web-dark.png', viewport: wide, dark: true },
  { name: 'web-zoom200.png', viewport: zoom200, fullPage: true },
  { name: 'web-zoom200-dark.png', viewport: zoom200, dark: true, fullPage: true },
  { name: 'web-phone.png', viewport: phone, scrollTo: 'machine-panel' },
  { name: 'web-phone-dark.png', viewport: phone, dark: true, scrollTo: 'machine-panel' },
];

async function picture(browser, { name, viewport, dark = false, fullPage = false, scrollTo = null }) {
  const { context, page } = await freshPage(browser, viewport);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await ready(page, `file://${path.join(webDir, 'telk.html')}`);
  await openExample(page, 'Read two numbers from the keyboard and print the larger');
  await page.click('#use-debugger');
  await page.click('#run');
  for (let i = 0; i < 3; i++) await page.keyboard.press('F10');
  await answer(page, '0012').catch(() => undefined);
  await page.keyboard.press('F10');
  await page.keyboard.press('F10');
  if (scrollTo) await page.$eval(`#${scrollTo}`, (panel) => window.scrollTo(0, panel.getBoundingClientRect().top + window.scrollY - 4));
  await pause(300);
  await page.screenshot({ path: path.join(outDir, name), fullPage });
  await context.close();
}

// The first screen of a first visit, and a step of its program: the words
// the step read and wrote outlined, A marked as changed.
async function firstScreen(browser, dark) {
  const suffix = dark ? '-dark' : '';
  const { context, page } = await freshPage(browser);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await ready(page, `file://${path.join(webDir, 'telk.html')}`);
  await pause(400);
  await page.screenshot({ path: path.join(outDir, `web-first-screen${suffix}.png`) });
  await page.click('#use-debugger');
  await page.click('#run');
  for (const typed of ['0012', '0030']) {
    await page.focus('.cm-content');
    await page.keyboard.press('F10');
    await answer(page, typed);
  }
  for (let i = 0; i < 3; i++) {
    await page.focus('.cm-content');
    await page.keyboard.press('F10');
  }
  await pause(300);
  await page.screenshot({ path: path.join(outDir, `web-step${suffix}.png`) });
  await context.close();
}

// An assignment's workspace: the running sum's statement, its program with
// the sum printed only at the end, and what Check says of it.
async function assignmentWorkspace(browser, dark) {
  const { assignmentFragment } = await loadTs('app/assignment/index.ts');
  const folder = path.join(examplesDir, 'grading/running-sum');
  const cases = fs.readFileSync(path.join(folder, 'running-sum.toml'), 'utf8');
  const fragment = await assignmentFragment({
    format: 1,
    title: 'Running sum',
    statement: '# Running sum\n\nRead a count, then that many numbers, and print the sum **after each number**.\n\n'
      + '| data set | prints |\n|---|---|\n| `0003 0004 0005 0006` | `0004 0009 0015` |\n\n'
      + '- Read the count first.\n- A count of zero prints nothing.\n- Stop with `HLT`.\n',
    files: [{ name: 'running-sum.asm', text: '* running sum\n      HLT\n      END\n' }, { name: 'numbers.dat', text: '0003\n0004\n0005\n0006\n' }],
    hand_in: 'running-sum.asm',
    cases: cases.slice(0, cases.lastIndexOf('[[case]]')),
    hidden_cases: 1,
    cases_sha256: crypto.createHash('sha256').update(cases).digest('hex'),
  });
  const { context, page } = await freshPage(browser);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await ready(page, `file://${path.join(webDir, 'telk.html')}${fragment}`);
  await page.waitForSelector('#tab-assignment:not([hidden])');
  await setEditorText(page, fs.readFileSync(path.join(folder, 'sum-at-end.asm'), 'utf8'));
  await page.click('#assignment-check');
  await page.waitForSelector('#assignment-results li');
  await pause(300);
  await page.screenshot({ path: path.join(outDir, `web-assignment${dark ? '-dark' : ''}.png`) });
  await context.close();
}

const browser = await launch();
try {
  await firstScreen(browser, false);
  await firstScreen(browser, true);
  for (const shot of PICTURES) await picture(browser, shot);
  await assignmentWorkspace(browser, false);
  await assignmentWorkspace(browser, true);
} finally {
  await browser.close();
}
