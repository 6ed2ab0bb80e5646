// Pictures of the page for docs/: light and dark at 1280×720, and at 200%
// zoom. node web/tests/e2e/screenshots.mjs [OUTDIR]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { answer, freshPage, launch, openExample, pause, ready, webDir } from './browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const outDir = path.resolve(process.argv[2] ?? path.join(root, 'docs'));

async function picture(browser, name, { dark = false, scale = 1 } = {}) {
  const { context, page } = await freshPage(browser, { width: 1280 / scale, height: 720 / scale, deviceScaleFactor: scale });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await ready(page, `file://${path.join(webDir, 'telk.html')}`);
  await openExample(page, 'Read two numbers from the keyboard and print the larger');
  await page.click('#use-debugger');
  await page.click('#run');
  for (let i = 0; i < 3; i++) await page.keyboard.press('F10');
  await answer(page, '0012').catch(() => undefined);
  await page.keyboard.press('F10');
  await page.keyboard.press('F10');
  await pause(300);
  await page.screenshot({ path: path.join(outDir, name) });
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

const browser = await launch();
try {
  await firstScreen(browser, false);
  await firstScreen(browser, true);
  await picture(browser, 'web-light.png');
  await picture(browser, 'web-dark.png', { dark: true });
  await picture(browser, 'web-zoom200.png', { scale: 2 });
} finally {
  await browser.close();
}
