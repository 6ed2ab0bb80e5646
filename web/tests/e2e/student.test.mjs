// What a student meets in the first minutes, in a real browser: each key
// acting once wherever the focus is, the first screen, the console's one
// transcript, the debugger after an edit and after a halt, the limits of a
// document, and the smaller things of the editor and the panels.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, before, test } from 'node:test';
import { examples, helpPages } from '../../tools/content.mjs';
import { loadTs } from '../unit/loadts.mjs';
import {
  answer, consoleText, editorText, examplesDir, inFreshPage, launch, markedTexts, openExample, pause, ready, serve,
  setEditorText, webDir,
} from './browser.mjs';

const root = path.resolve(examplesDir, '..');
const fileUrl = `file://${path.join(webDir, 'telk.html')}`;
let browser;
let server;
let PAGE_KEYS;

before(async () => {
  browser = await launch();
  server = await serve();
  ({ PAGE_KEYS } = await loadTs('app/keys.ts'));
});
after(async () => {
  await browser?.close();
  await server?.close();
});

function scenario(run, url = server.url, viewport) {
  return inFreshPage(browser, url, run, viewport);
}

// Presses a key of the table ("Ctrl-Shift-A", "Shift-F10") as a student does.
async function pressKey(page, name) {
  const parts = name.split('-');
  const key = parts.pop();
  const modifiers = parts.map((m) => (m === 'Ctrl' ? 'Control' : m));
  for (const modifier of modifiers) await page.keyboard.down(modifier);
  await page.keyboard.press(key.length === 1 ? key.toLowerCase() : key);
  for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
}

const focusEditor = (page) => page.focus('.cm-content');
const nextInstruction = (page) => page.$eval('#next-instruction', (e) => e.textContent);
const actionLog = (page) => page.evaluate(() => window.telkActionLog.splice(0));

async function startDebugger(page, example) {
  await openExample(page, example);
  await page.click('#use-debugger');
  await page.click('#run');
  await focusEditor(page);
}

test('every key of the page acts once, with the focus in the editor, on a button and in the console', () => scenario(async (page) => {
  // The browser's own pickers would wait for a person: Save downloads, Open
  // falls back to the file input.
  await page.evaluate(() => { window.showSaveFilePicker = undefined; window.showOpenFilePicker = undefined; });
  await startDebugger(page, 'A loop: count down from 5 to 1');
  const places = { editor: '.cm-content', button: '#zoom-in', console: '#console' };
  for (const [where, selector] of Object.entries(places)) {
    for (const { key, action } of PAGE_KEYS) {
      await actionLog(page);
      await page.focus(selector);
      await pressKey(page, key);
      await pause(20);
      assert.deepEqual(await actionLog(page), [action], `${key} with the focus ${where === 'editor' ? 'in the' : 'on the'} ${where}`);
    }
  }
}));

test('in the editor F10 steps one instruction, Shift+F10 goes back one, F9 sets one breakpoint and F5 stops at it', () => scenario(async (page) => {
  await startDebugger(page, 'A loop: count down from 5 to 1');
  assert.match(await nextInstruction(page), /^\(00\)/);
  await pressKey(page, 'F10');
  assert.match(await nextInstruction(page), /^\(01\)/, 'F10 steps once');
  await pressKey(page, 'F10');
  await pressKey(page, 'Shift-F10');
  assert.match(await nextInstruction(page), /^\(01\)/, 'Shift+F10 goes back once');
  // The caret on line 4 (word 03): F9 puts one breakpoint there.
  await page.evaluate(() => {
    const view = window.telkEditor;
    view.dispatch({ selection: { anchor: view.state.doc.line(4).from } });
  });
  await pressKey(page, 'F9');
  const breakpoints = () => page.$$eval('.telk-breakpoint-gutter .cm-gutterElement .telk-breakpoint',
    (b) => b.filter((e) => e.closest('.cm-gutterElement').style.visibility !== 'hidden').length);
  assert.equal(await breakpoints(), 1, 'F9 sets one breakpoint');
  await pressKey(page, 'F5');
  assert.match(await nextInstruction(page), /^\(03\)/, 'F5 stops at the first breakpoint');
  await pressKey(page, 'F5');
  assert.match(await nextInstruction(page), /^\(03\)/, 'and at it again on the next round');
  assert.equal((await consoleText(page)).match(/\(10\) /g).length, 1, 'the round between the two stops printed one word');
}));

test('Ctrl+Enter in the editor runs the New Assembly skeleton without changing its text', () => scenario(async (page) => {
  await page.select('#new-kind', 'assembly');
  await focusEditor(page);
  const skeleton = await editorText(page);
  await pressKey(page, 'Ctrl-Enter');
  await pause(100);
  assert.equal(await editorText(page), skeleton);
  assert.doesNotMatch(await consoleText(page), /Not Successful/);
  assert.match(await consoleText(page), /Halt 0000 Encountered/);
}));

test('the first visit opens a program that reads two numbers and prints their sum, under steps that can be closed', () => scenario(async (page) => {
  assert.match(await page.$eval('#tabs [aria-selected=true]', (t) => t.textContent), /^sum\.asm/);
  assert.deepEqual(await markedTexts(page), []);
  assert.equal(await page.$$eval('.cm-lintRange-error, .cm-lintPoint', (m) => m.length), 0, 'no red mark');
  const strip = await page.$eval('#welcome', (w) => ({ hidden: w.hidden, buttons: [...w.querySelectorAll('button')].map((b) => b.textContent) }));
  assert.equal(strip.hidden, false);
  assert.deepEqual(strip.buttons.slice(0, 4), ['Run', 'Debug', 'Examples', 'Help']);
  await page.click('#welcome-run');
  await answer(page, '0012');
  await answer(page, '0030');
  assert.match(await consoleText(page), /\(09\) 0042\n/);
  await page.click('#welcome-close');
  assert.equal(await page.$eval('#welcome', (w) => w.hidden), true);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  assert.equal(await page.$eval('#welcome', (w) => w.hidden), true, 'closed stays closed');
}));

// What a terminal shows for `telk-cli run`, the answers echoed after their prompts.
function terminalTranscript(example) {
  const args = ['run', example.file, '--fill', '0000', ...(example.dataSet ? ['--data', example.dataSet] : [])];
  const answers = example.answers ? example.answers.split(/\s+/) : [];
  // The native telk-cli where it is built, else the engine's.
  const native = path.join(root, 'build/cli/telk-cli');
  const [command, commandArgs] = fs.existsSync(native) ? [native, args] : [process.execPath, [path.join(webDir, 'telk-cli.mjs'), ...args]];
  // Both streams into one pipe, in the order a terminal shows them; the
  // terminal's echo of each typed answer follows its question.
  const run = spawnSync('/bin/sh', ['-c', '"$0" "$@" 2>&1', command, ...commandArgs],
    { cwd: examplesDir, input: answers.map((a) => `${a}\n`).join(''), encoding: 'latin1' });
  let at = 0;
  return run.stdout.replace(/Input A Number Between 9999 and -999: /g, (prompt) => `${prompt}${answers[at++]}\n`);
}

test('the console shows a run and a debug session as telk-cli run shows them on a terminal', () => scenario(async (page) => {
  // Every example that loads; the two that do not assemble show a listing.
  const runnable = examples(root).filter((e) => !['mistakes.asm', 'noend.asm'].includes(e.file));
  for (const example of runnable) {
    const expected = terminalTranscript(example);
    for (const debug of [false, true]) {
      await openExample(page, example.title);
      await page.evaluate((on) => { const box = document.querySelector('#use-debugger'); if (box.checked !== on) box.click(); }, debug);
      await page.click('#console-clear');
      await page.click('#run');
      const answers = example.answers ? example.answers.split(/\s+/) : [];
      // Go goes on to the halt, stopping at a box (an overflow) on the way.
      for (let round = 0; round < 20; round++) {
        if (await page.$('#input-form:not([hidden])')) { await answer(page, answers.shift()); continue; }
        if (!debug || await nextInstruction(page) === '') break;
        await page.click('#dbg-go');
      }
      assert.equal(await consoleText(page), expected, `${example.file}${debug ? ' in the debugger' : ''}`);
    }
  }
}));

test('after an edit during a debug session the page says the text changed since Load, shows no stale line, and Restart loads the new text', () => scenario(async (page) => {
  await startDebugger(page, 'A loop: count down from 5 to 1');
  await pressKey(page, 'F10');
  assert.ok(await page.$('.telk-current-line'));
  await page.keyboard.press('End');
  await page.keyboard.type(' ');
  assert.match(await page.$eval('#debug-state', (s) => s.textContent), /changed since Load.*Restart/);
  assert.equal(await page.$('.telk-current-line'), null, 'no stale source line');
  await page.click('#dbg-restart');
  assert.doesNotMatch(await page.$eval('#debug-state', (s) => s.textContent), /changed/);
  assert.ok(await page.$('.telk-current-line'), 'the line shows again after Restart');
  assert.match(await nextInstruction(page), /^\(00\)/);
}));

test('after a halt the next instruction is empty and no memory word is marked as next', () => scenario(async (page) => {
  await startDebugger(page, 'Print a number: the first program');
  await page.click('#dbg-go');
  assert.match(await consoleText(page), /Halt 0000 Encountered/);
  assert.equal(await nextInstruction(page), '');
  assert.equal(await page.$$eval('.memory-cell.next', (c) => c.length), 0);
}));

test('a step outlines the words it wrote and marks the registers it changed', () => scenario(async (page) => {
  await startDebugger(page, 'Read two numbers from the keyboard and print the larger');
  await pressKey(page, 'F10');
  await answer(page, '0012');
  const written = await page.$$eval('.memory-cell.written .loc', (c) => c.map((e) => e.textContent.slice(0, 2)));
  assert.deepEqual(written, ['09'], 'the read wrote word 09');
  await focusEditor(page);
  await pressKey(page, 'F10');
  await answer(page, '0030');
  await focusEditor(page);
  await pressKey(page, 'F10');
  assert.equal(await page.$eval('#reg-a', (a) => a.classList.contains('changed')), true, 'LDA changed A');
  assert.equal(await page.$$eval('.memory-cell.written', (c) => c.length), 0, 'LDA wrote no word');
}));

test('a share link past the limit is refused before it is inflated whole', () => {
  const text = `${'0000\n'.repeat(200000)}`;
  const fragment = zlib.deflateRawSync(Buffer.from(JSON.stringify({ kind: 'dataSet', name: 'big.dat', text }))).toString('base64url');
  return scenario(async (page) => {
    assert.match(await consoleText(page), /past the limit.*cannot grow past 65534 bytes/);
    assert.equal(await page.$$eval('#tabs [role=tab]', (t) => t.length), 1, 'only the first program is open');
    assert.ok((await editorText(page)).length < 1000);
  }, `${server.url}#share=${fragment}`);
});

test('a kept document past the limit is not opened from storage', () => scenario(async (page) => {
  await page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('telk', 1);
    request.onsuccess = () => {
      const tx = request.result.transaction(['documents', 'state'], 'readwrite');
      tx.objectStore('documents').put({
        id: 'huge', name: 'huge.dat', kind: 'dataSet', text: '0000\n'.repeat(14000), encoding: 'utf-8', savedText: null,
        caret: 0, breakLines: [], options: { debug: false, dataSet: '', dataFileName: '', dataFile: null },
      });
      tx.objectStore('state').put({ order: ['huge'], active: 'huge' }, 'manifest');
      tx.oncomplete = resolve;
      tx.onerror = reject;
    };
  }));
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  assert.match(await consoleText(page), /huge\.dat: The document cannot grow past 65534 bytes/);
  assert.ok((await editorText(page)).length < 1000, 'the page opens without it');
}));

test('a paste or typing that would pass the limit is refused, the document unchanged, and says why', () => scenario(async (page) => {
  await page.select('#new-kind', 'dataSet');
  const nearly = '0000\n'.repeat(13106);
  await setEditorText(page, nearly);
  await focusEditor(page);
  await page.evaluate(() => {
    const transfer = new DataTransfer();
    transfer.setData('text/plain', '1234\n'.repeat(200000));
    window.telkEditor.contentDOM.dispatchEvent(new ClipboardEvent('paste', { clipboardData: transfer, bubbles: true, cancelable: true }));
  });
  assert.equal(await editorText(page), nearly, 'the paste is not taken');
  assert.match(await consoleText(page), /cannot grow past 65534 bytes\. This paste would make it \d+ bytes/);
  await page.evaluate(() => window.telkEditor.dispatch({ selection: { anchor: window.telkEditor.state.doc.length } }));
  await page.keyboard.type('12345');
  assert.equal((await editorText(page)).length, 65534, 'typing stops at the limit');
}));

// The smaller things of the editor and the panels, one scenario each.
const smallerThings = {
  'the read field takes only a minus sign and digits': async (page) => {
    await page.click('#run');
    await page.waitForSelector('#input-form:not([hidden])');
    await page.type('#input-number', 'a-1b2');
    assert.equal(await page.$eval('#input-number', (f) => f.value), '-12');
  },
  'a missing END is marked just past the last line, not over the line being typed': async (page) => {
    await page.select('#new-kind', 'assembly');
    await setEditorText(page, '');
    await focusEditor(page);
    await page.keyboard.type('      HLT');
    assert.deepEqual(await markedTexts(page), []);
    assert.equal(await page.$$eval('.cm-lintPoint', (p) => p.length), 1);
  },
  'field Tab across an empty line neither pads it nor changes the document': async (page) => {
    await page.select('#new-kind', 'assembly');
    await setEditorText(page, '      HLT\n\n      END\n');
    await page.evaluate(() => window.telkEditor.dispatch({ selection: { anchor: 10 } }));
    await focusEditor(page);
    const tabTitle = () => page.$eval('#tabs [aria-selected=true]', (t) => t.textContent);
    const before = await tabTitle();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await editorText(page), '      HLT\n\n      END\n');
    assert.equal(await tabTitle(), before);
    assert.match(await page.$eval('#status', (s) => s.textContent), /Col 11/);
    await page.keyboard.type('X');
    assert.equal(await editorText(page), '      HLT\n          X\n      END\n', 'the blanks are written when something is typed there');
  },
  'a data set\'s tip says what is wrong without the Input box\'s five lines': async (page) => {
    await page.select('#new-kind', 'dataSet');
    await setEditorText(page, '0012\n12\n');
    await pause(400);
    await page.hover('.cm-lintRange-error');
    const tip = await page.waitForSelector('.cm-tooltip-lint').then((t) => t.evaluate((e) => e.textContent));
    assert.match(tip, /Incorrect Data/);
    assert.doesNotMatch(tip, /You Must Choose/);
  },
  'a machine-code word has a tip that says what it does': async (page) => {
    await openExample(page, 'Print a number: the first program');
    const box = await (await page.$('.cm-line')).boundingBox();
    await page.mouse.move(box.x + 6, box.y + box.height / 2);
    const tip = await page.waitForSelector('.telk-word-tip', { timeout: 3000 }).then((t) => t.evaluate((e) => e.textContent));
    assert.match(tip, /^\d\d [A-Z]{3}: /);
  },
  'a click on a memory word selects it and sets no breakpoint': async (page) => {
    const cells = await page.$$('.memory-cell');
    await cells[5].click();
    assert.equal(await page.$$eval('.memory-cell.breakpoint', (c) => c.length), 0);
    assert.equal(await page.$eval('#set-target', (s) => s.value), '5');
  },
  'A+ zooms the whole page': async (page) => {
    const before = await page.$eval('#toolbar', (t) => t.getBoundingClientRect().height);
    await page.click('#zoom-in');
    assert.ok(await page.$eval('#toolbar', (t) => t.getBoundingClientRect().height) > before, 'the toolbar grows too');
  },
  '"Debug" and "Data set" are two labels': async (page) => {
    const labels = await page.$$eval('#toolbar label', (l) => l.map((e) => e.textContent.trim()));
    assert.ok(labels.includes('Debug') && labels.includes('Data set:'), labels.join(' | '));
  },
  'every key a title names is bound': async (page) => {
    const bound = new Set(PAGE_KEYS.map((k) => k.label));
    for (const title of await page.$$eval('[title]', (t) => t.map((e) => e.title))) {
      for (const named of title.match(/\b(?:Ctrl|Shift|Alt)\+\S+?(?=[),]|$)|\bF\d+\b/g) ?? []) {
        assert.ok(bound.has(named), `"${title}" names ${named}`);
      }
    }
  },
  'the help lists every help page': async (page) => {
    await page.click('#tab-help');
    const titles = Object.entries(helpPages(root)).map(([name, html]) => html.match(/<title>([^<]*)<\/title>/)?.[1] || name);
    assert.deepEqual((await page.$$eval('#help nav button', (b) => b.map((e) => e.textContent))).sort(), titles.sort());
  },
};
for (const [name, run] of Object.entries(smallerThings)) test(name, () => scenario(run));

test('Share from a file says that the link works only on this computer', () => scenario(async (page) => {
  await page.click('#share');
  await page.waitForFunction(() => /only on this computer/.test(document.querySelector('#console').textContent));
}, fileUrl));

test('a document\'s kind can be changed, and a program\'s tab names its data set', () => scenario(async (page) => {
  await openExample(page, 'Read three numbers from a data set and print their sum');
  assert.match(await page.$eval('#tabs [aria-selected=true]', (t) => t.textContent), /^readsum\.tlk.*reads readsum\.dat/);
  await page.select('#new-kind', 'assembly');
  await setEditorText(page, '1204\n9900\n');
  await page.select('#doc-kind', 'machineCode');
  assert.match(await page.$eval('#tabs [aria-selected=true]', (t) => t.textContent), /Machine Code/);
  assert.equal(await editorText(page), '1204\n9900\n');
  await page.click('#load');
  assert.match(await consoleText(page), /Load Successful/);
}));

test('every control is reached from the keyboard with a visible focus', () => scenario(async (page) => {
  const reached = new Set();
  for (let i = 0; i < 200; i++) {
    // Tab moves between an assembly line's fields; Esc first lets it leave.
    if (await page.evaluate(() => document.activeElement?.classList.contains('cm-content'))) await page.keyboard.press('Escape');
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => {
      const e = document.activeElement;
      const style = getComputedStyle(e);
      const shown = e === document.body || style.outlineStyle !== 'none' || e.classList.contains('cm-content');
      return { id: e.id || e.className || `${e.tagName} ${e.textContent.trim()}`, outline: shown };
    });
    assert.ok(focused.outline, `${focused.id} shows its focus`);
    reached.add(focused.id);
  }
  const controls = await page.$$eval('button:not([disabled]), select:not([disabled]), input:not([disabled])',
    (list) => list.filter((e) => e.offsetParent !== null && e.tabIndex >= 0 && !e.closest('[role=tablist]'))
      .map((e) => e.id || e.className || `${e.tagName} ${e.textContent.trim()}`));
  for (const id of controls) assert.ok(reached.has(id), `${id} is reached by Tab`);
}));
