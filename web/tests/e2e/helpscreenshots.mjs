// Pictures of the Help tab for docs/: its first page and the debugger's
// page, light and dark; a window 1280 wide and tall enough that the help
// shows more than its first lines, the help's part of it.
// node web/tests/e2e/helpscreenshots.mjs [OUTDIR]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { freshPage, launch, pause, ready, webDir } from './browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const outDir = path.resolve(process.argv[2] ?? path.join(root, 'docs'));

// The help page of that name shown through the help's own list of pages.
async function showHelpPage(page, title) {
  await page.click('#tab-help');
  await page.waitForSelector('#help nav button');
  const buttons = await page.$$('#help nav button');
  for (const button of buttons) {
    if ((await button.evaluate((b) => b.textContent)) === title) { await button.click(); return; }
  }
  throw new Error(`no help page "${title}"`);
}

async function picture(browser, name, title, { dark = false } = {}) {
  const { context, page } = await freshPage(browser, { width: 1280, height: 1400 });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await ready(page, `file://${path.join(webDir, 'telk.html')}`);
  await showHelpPage(page, title);
  await pause(200);
  const panel = await page.$('#help');
  await panel.screenshot({ path: path.join(outDir, name) });
  if (page.errors.length) throw new Error(page.errors.join('\n'));
  await context.close();
}

const browser = await launch();
try {
  await picture(browser, 'web-help-light.png', 'Getting started');
  await picture(browser, 'web-help-dark.png', 'Getting started', { dark: true });
  await picture(browser, 'web-help-debugger-dark.png', 'The debugger', { dark: true });
  await picture(browser, 'web-help-keys-light.png', 'Keys');
} finally {
  await browser.close();
}
