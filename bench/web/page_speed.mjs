// The page in headless chromium from a local server: the time until the
// editor is usable and until the engine is too (medians of ten fresh loads), and one live check of a
// 100-line assembly program as a keystroke makes it (median of 200).
// node bench/web/page_speed.mjs
import { freshPage, launch, ready, serve } from '../../web/tests/e2e/browser.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await launch();
const server = await serve();
try {
  const editorTimes = [];
  const readyTimes = [];
  for (let i = 0; i < 10; i++) {
    const { context, page } = await freshPage(browser);
    await ready(page, server.url);
    const [editor, all] = await page.evaluate(() => ['telk-editor', 'telk-ready']
      .map((name) => performance.getEntriesByName(name)[0].startTime));
    editorTimes.push(editor);
    readyTimes.push(all);
    await context.close();
  }
  const { context, page } = await freshPage(browser);
  await ready(page, server.url);
  const checks = await page.evaluate(() => {
    const lines = [];
    for (let i = 0; i < 96; i++) lines.push(`L${String(i).padEnd(3)}  LDA X                 line ${i}`);
    lines.push('      HLT', 'X     DEC 0001', '      END');
    const text = lines.join('\n') + '\n';
    const times = [];
    for (let i = 0; i < 200; i++) {
      const start = performance.now();
      window.telkLiveCheck('assembly', text + (i % 2 ? 'x' : ''));
      times.push(performance.now() - start);
    }
    return times;
  });
  await context.close();
  console.log(`editor_ms ${median(editorTimes).toFixed(1)}`);
  console.log(`ready_ms ${median(readyTimes).toFixed(1)}`);
  console.log(`live_check_ms ${median(checks).toFixed(3)}`);
} finally {
  await browser.close();
  await server.close();
}
