// Pictures of the page for docs/, a debugger session in each: light and
// dark at 1280×720, at 200% zoom (the whole page, its panels stacked), and
// on a phone (scrolled to the debugger, which follows the editor).
// node web/tests/e2e/screenshots.mjs [OUTDIR]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { answer, freshPage, launch, openExample, pause, ready, webDir } from './browser.mjs';
import { screen } from './screens.mjs';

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

const browser = await launch();
try {
  for (const shot of PICTURES) await picture(browser, shot);
} finally {
  await browser.close();
}
