// The page in headless chromium, opened from file://, for one or more
// builds side by side (each NAME=DIR, DIR holding telk.html), taking turns
// so that each sees the same load on the machine:
//   editor_ms   navigation start to the editor usable (mark telk-editor)
//   ready_ms    the same to the engine started and the commands enabled
//               (mark telk-ready); medians of ROUNDS fresh loads each
//   marks_ms    a key that makes or mends a mistake in a 100-line assembly
//               program to the marks shown (the lint pause included): the
//               key's keydown to the frame after the marks changed, median
//   key_ms      typing in a 2,000-line assembly program, a key every
//               150 ms: the main thread's work for the key and its frame,
//               and for all up to the next key (the live check and its
//               marks after the pause too), from chromium's trace
//   live_check_ms  the check a keystroke sets off on the 100-line program,
//               called in the page, median of 10 turns of 20
// node bench/web/page_speed.mjs NAME=DIR [NAME=DIR ...]
import path from 'node:path';
import { freshPage, launch, pause } from '../../web/tests/e2e/browser.mjs';

const builds = process.argv.slice(2).map((arg) => {
  const [name, dir] = arg.split('=');
  return { name, url: `file://${path.resolve(dir, 'telk.html')}` };
});
if (builds.length === 0) {
  console.error('usage: node bench/web/page_speed.mjs NAME=DIR [NAME=DIR ...]');
  process.exit(2);
}
const rounds = Number(process.env.ROUNDS ?? 10);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// An assembly program of n lines, every line valid: a loop of loads over
// one word, with remarks.
function program(n) {
  const lines = [];
  for (let i = 0; i < n - 3; i++) lines.push(`L${String(i % 1000).padEnd(4)} LDA X       line ${i}`);
  lines.push('      HLT', 'X     DEC 0001', '      END');
  return `${lines.join('\n')}\n`;
}

async function open(browser, url) {
  const { context, page } = await freshPage(browser);
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]', { timeout: 15000 });
  return { context, page };
}

async function loadTimes(browser, url) {
  const { context, page } = await open(browser, url);
  const times = await page.evaluate(() => ['telk-editor', 'telk-ready']
    .map((name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN));
  await context.close();
  return times;
}

// Puts text in the editor and the caret at the end of the given line's
// first word but one, and waits for its marks.
async function prepare(page, text, line, column) {
  await page.evaluate((t, l, c) => {
    const view = window.telkEditor;
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: t } });
    const at = view.state.doc.line(l).from + c;
    view.dispatch({ selection: { anchor: at } });
    view.focus();
  }, text, line, column);
  await pause(1000);
}

// One key's time to the marks it changes: keydown to the frame after the
// number of marked ranges moved.
async function marksAfter(page, key) {
  const waiting = page.evaluate(() => new Promise((resolve) => {
    const before = document.querySelectorAll('.cm-lintRange-error').length;
    let start = 0;
    const onKey = () => { start = performance.now(); };
    window.addEventListener('keydown', onKey, { capture: true, once: true });
    const observer = new MutationObserver(() => {
      if (document.querySelectorAll('.cm-lintRange-error').length === before) return;
      observer.disconnect();
      requestAnimationFrame(() => resolve(performance.now() - start));
    });
    observer.observe(document.querySelector('.cm-content'), { subtree: true, childList: true, attributes: true });
  }));
  await pause(20);
  await page.keyboard.press(key);
  return waiting;
}

async function marksTimes(browser, url) {
  const { context, page } = await open(browser, url);
  // The caret after "LDA" of line 50: an X makes an unknown operation.
  await prepare(page, program(100), 50, 9);
  const times = [];
  for (let i = 0; i < 10; i++) {
    times.push(await marksAfter(page, 'X'));
    await pause(200);
    times.push(await marksAfter(page, 'Backspace'));
    await pause(200);
  }
  // The page's clock is coarse (0.1 ms), so the checks are timed in turns
  // of 20.
  const checks = await page.evaluate((text) => {
    const result = [];
    for (let turn = 0; turn < 10; turn++) {
      const start = performance.now();
      for (let i = 0; i < 20; i++) window.telkLiveCheck('assembly', text + (i % 2 ? 'x' : ''));
      result.push((performance.now() - start) / 20);
    }
    return result;
  }, program(100));
  await context.close();
  return { marks: median(times), check: median(checks) };
}

// The main thread's work per key while typing into a 2,000-line program,
// from chromium's trace: each task counts for the key whose time it starts
// in. The key's own part is what starts within 40 ms of its keydown (the
// key's events, its update and its frame; the lint pause is longer); the
// rest, to the next key, is the live check after the pause and its marks.
async function typingCost(browser, url) {
  const { context, page } = await open(browser, url);
  await prepare(page, program(2000), 1000, 28);
  await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'toplevel'] });
  for (const key of 'and more remarks typed here') {
    await page.keyboard.type(key);
    await pause(150);
  }
  await pause(300);
  const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8'));
  await context.close();
  const events = trace.traceEvents;
  const keydowns = events.filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'keydown');
  const main = keydowns[0];
  const tasks = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' && e.name === 'RunTask');
  const starts = keydowns.map((e) => e.ts - 2000);
  const busy = (from, to) => tasks.filter((t) => t.ts >= from && t.ts < to).reduce((sum, t) => sum + t.dur, 0) / 1000;
  const own = starts.map((start) => busy(start, start + 42000));
  const all = starts.map((start, i) => busy(start, starts[i + 1] ?? start + 450000));
  return { own: median(own), ownWorst: Math.max(...own), all: median(all), allWorst: Math.max(...all) };
}

const browser = await launch();
try {
  const results = builds.map(() => ({ editor: [], ready: [], marks: [], check: [], typing: [] }));
  for (let round = 0; round < rounds; round++) {
    for (const [i, build] of builds.entries()) {
      const [editor, ready] = await loadTimes(browser, build.url);
      results[i].editor.push(editor);
      results[i].ready.push(ready);
    }
  }
  // The typing figures in three turns; the medians of the turns.
  for (let round = 0; round < 3; round++) {
    for (const [i, build] of builds.entries()) {
      const { marks, check } = await marksTimes(browser, build.url);
      results[i].marks.push(marks);
      results[i].check.push(check);
      results[i].typing.push(await typingCost(browser, build.url));
    }
  }
  for (const r of results) {
    r.marks = median(r.marks);
    r.check = median(r.check);
    r.typing = Object.fromEntries(Object.keys(r.typing[0]).map((key) => [key, median(r.typing.map((t) => t[key]))]));
  }
  const rows = [
    ['editor_ms (file://, median)', (r) => median(r.editor).toFixed(1)],
    ['ready_ms (file://, median)', (r) => median(r.ready).toFixed(1)],
    ['marks_ms (key to marks, median)', (r) => r.marks.toFixed(1)],
    ['key_ms in 2,000 lines, the key and its frame (median / worst)', (r) => `${r.typing.own.toFixed(1)} / ${r.typing.ownWorst.toFixed(1)}`],
    ['the same with the live check after the pause (median / worst)', (r) => `${r.typing.all.toFixed(1)} / ${r.typing.allWorst.toFixed(1)}`],
    ['live_check_ms (100 lines)', (r) => r.check.toFixed(3)],
  ];
  console.log(`| figure | ${builds.map((b) => b.name).join(' | ')} |`);
  console.log(`|---|${builds.map(() => '---').join('|')}|`);
  for (const [label, value] of rows) console.log(`| ${label} | ${results.map(value).join(' | ')} |`);
} finally {
  await browser.close();
}
