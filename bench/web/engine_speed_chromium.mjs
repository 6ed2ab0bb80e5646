// The page's engine in chromium, the browser students use: the same
// counting loop and timing as engine_speed.mjs (engineloop.mjs), inside a
// blank page.
// node bench/web/engine_speed_chromium.mjs ENGINE.js [RUNS]
import fs from 'node:fs';
import path from 'node:path';
import { launch } from '../../web/tests/e2e/browser.mjs';
import { timeCountingLoop } from './engineloop.mjs';

const engineScript = fs.readFileSync(path.resolve(process.argv[2]), 'utf8');
const runs = Number(process.argv[3] ?? 200);
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.addScriptTag({ content: engineScript });
  // The shared loop goes into the page as its text.
  const line = await page.evaluate(`(async () => {
    const engine = await createTelkEngine();
    return (${timeCountingLoop})(engine, ${runs}, () => performance.now() * 1e6);
  })()`);
  console.log(line);
} finally {
  await browser.close();
}
