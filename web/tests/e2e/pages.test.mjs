// The page in a real browser: a student's everyday steps, each in a fresh
// profile, on the page from file:// and served from a local server.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, before, test } from 'node:test';
import {
  answer, consoleText, editorText, examplesDir, inFreshPage, launch, markedTexts, openExample, pause, ready, serve,
  setEditorText, webDir,
} from './browser.mjs';

const fileUrl = `file://${path.join(webDir, 'telk.html')}`;
let browser;
let server;

before(async () => {
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

function scenario(run, url = server.url) {
  return inFreshPage(browser, url, run);
}

const expected = (name) => fs.readFileSync(path.join(examplesDir, 'expected', name), 'utf8');

test('typing an assembly program marks the wrong fields, and fixing it clears them', () => scenario(async (page) => {
  assert.equal(await page.evaluate(() => document.activeElement?.classList.contains('cm-content')), true,
    'a first visit opens a document with the editor focused');
  await setEditorText(page, '');
  await page.keyboard.type('      LDX X\n      HLT\nX     DEC 12A4\n      END\n');
  assert.deepEqual(await markedTexts(page), ['LDX', '12A4']);
  const tip = await page.$eval('.cm-lintRange-error', (r) => r.closest('.cm-line').textContent);
  assert.match(tip, /LDX/);
  await setEditorText(page, '      LDA X\n      HLT\nX     DEC 1204\n      END\n');
  assert.deepEqual(await markedTexts(page), []);
}));

test('Asm shows the listing, and a click on a row goes to its line', () => scenario(async (page) => {
  await setEditorText(page, '      LDA X\n      PRI X\n      HLT\nX     DEX 0007\n      END\n');
  await page.click('#asm');
  const rows = await page.$$eval('#listing .row', (r) => r.map((e) => e.textContent));
  assert.ok(rows.some((row) => row.includes('Assembly Not Successful')));
  const row = await page.$$('#listing .row.source');
  await row[3].click();
  assert.match(await page.$eval('#status', (s) => s.textContent), /^Ln 4, Col 7/);
}));

test('Run asks in the console for keyboard reads, and reads a data set', () => scenario(async (page) => {
  await openExample(page, 'Read two numbers from the keyboard and print the larger');
  await page.click('#run');
  assert.match(await page.$eval('#input-reading', (e) => e.textContent), /^Read instruction at \(00\) stores the number in word/);
  await answer(page, '12');
  assert.match(await consoleText(page), /Incorrect Data/);
  await answer(page, '0012');
  await answer(page, '0030');
  await page.waitForSelector('#input-form[hidden]');
  assert.ok((await consoleText(page)).includes(expected('bigger.out')));
  await openExample(page, 'Read three numbers from a data set and print their sum');
  await page.click('#run');
  assert.ok((await consoleText(page)).includes(expected('readsum.out')));
}));

test('the debugger steps, goes back, stops at a breakpoint and goes on', () => scenario(async (page) => {
  await openExample(page, 'A loop: count down from 5 to 1');
  await page.click('#use-debugger');
  await page.click('#run');
  const next = () => page.$eval('#next-instruction', (e) => e.textContent);
  const first = await next();
  assert.match(first, /^\(00\)/);
  await page.keyboard.press('F10');
  await page.keyboard.press('F10');
  const third = await next();
  await page.keyboard.down('Shift');
  await page.keyboard.press('F10');
  await page.keyboard.up('Shift');
  assert.notEqual(await next(), third);
  await page.keyboard.press('F10');
  assert.equal(await next(), third);
  const a = () => page.$eval('#reg-a', (e) => e.textContent);
  const aBefore = await a();
  await page.select('#set-target', 'A');
  await page.type('#set-value', '0042');
  await page.keyboard.press('Enter');
  assert.equal(await a(), ' 0042', 'Set Word sets A');
  await page.click('#dbg-back');
  assert.equal(await a(), aBefore, 'Back undoes the word set by hand');
  const cells = await page.$$('.memory-cell');
  await cells[3].click();
  await page.keyboard.press('F9');
  await page.focus('.cm-content');
  await page.keyboard.press('F5');
  assert.match(await next(), /^\(03\)/, 'Go stops at the breakpoint on word 03');
  await page.keyboard.press('F5');
  assert.match(await next(), /^\(03\)/, 'and again on the next round of the loop');
  assert.match(await consoleText(page), /\(10\) 0005\n$/, 'the print is in the console');
  assert.ok(await page.$('.telk-current-line'), 'the current source line is highlighted');
  await cells[3].click();
  await page.keyboard.press('F9');
  await page.keyboard.press('F5');
  assert.match(await consoleText(page), /\n\(10\) 0001\nHalt 0000 Encountered at Loc \(07\)\n28 Instructions Executed\n$/);
}));

test('a reload finds the work still there', () => scenario(async (page) => {
  await setEditorText(page, '      HLT\n      END\n');
  await page.select('#new-kind', 'dataSet');
  await pause(1000);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  assert.deepEqual(page.dialogs, ['beforeunload'], 'leaving with unsaved changes asks first');
  assert.equal(await page.$$eval('#tabs [role=tab]', (t) => t.length), 2);
  await page.click('#tabs [role=tab]');
  assert.equal(await editorText(page), '      HLT\n      END\n');
}));

test('a reload with no network still gives the page', () => scenario(async (page) => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await setEditorText(page, '      HLT\n      END\n');
  await pause(1000);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]', { timeout: 15000 });
  assert.equal(await editorText(page), '      HLT\n      END\n');
  await page.click('#run');
  assert.match(await consoleText(page), /Halt 0000 Encountered at Loc \(00\)/);
}));

test('the single file works opened from disk', () => scenario(async (page) => {
  await openExample(page, 'Print a number: the first program');
  await page.click('#run');
  assert.ok((await consoleText(page)).includes(expected('print.out')));
}, fileUrl));

test('a share link opens an untitled copy of its program', async () => {
  const text = '      LDA X\n      PRI X\n      HLT\nX     DEC 0042\n      END\n';
  const json = JSON.stringify({ kind: 'assembly', name: 'answer.asm', text });
  const fragment = zlib.deflateRawSync(Buffer.from(json)).toString('base64url');
  await scenario(async (page) => {
    assert.equal(await editorText(page), text);
    assert.match(await page.$eval('#tabs [aria-selected=true]', (t) => t.textContent), /Untitled/);
    await page.click('#run');
    assert.match(await consoleText(page), /\(03\) 0042/);
  }, `${server.url}#share=${fragment}`);
});

test('a check against cases gives telk-cli test\'s table', async () => {
  const { spawnSync } = await import('node:child_process');
  const { nativeCli } = await import('../diff/harness.mjs');
  const native = spawnSync(nativeCli, ['test', 'average.toml', 'average.asm'], { cwd: examplesDir, encoding: 'utf8' });
  await scenario(async (page) => {
    await openExample(page, 'The sum and the average of a data set');
    await page.click('#tab-cases');
    const input = await page.$('#cases-file');
    await input.uploadFile(path.join(examplesDir, 'average.toml'), path.join(examplesDir, 'average.dat'));
    await pause(300);
    await page.click('#cases-check');
    const table = await page.$eval('#cases-table', (t) => t.textContent);
    assert.equal(table, native.stdout.replaceAll('average.asm', 'untitled.asm'));
    await setEditorText(page, '      HLT\n      END\n');
    await page.click('#cases-check');
    assert.match(await page.$eval('#cases-table', (t) => t.textContent), /^untitled\.asm  0\/6 cases/);
  });
});

// The Cases tab takes what telk-cli takes (up to 1 MiB less a byte) and
// refuses more with telk-cli's message, which Check then repeats.
test('the Cases tab has telk-cli\'s limit and says what it refused', () => scenario(async (page) => {
  const { default: os } = await import('node:os');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'telk-cases-'));
  const cases = fs.readFileSync(path.join(examplesDir, 'average.toml'), 'utf8');
  const long = path.join(folder, 'long.toml');
  fs.writeFileSync(long, `# ${'x'.repeat(70000)}\n${cases}`);
  const huge = path.join(folder, 'huge.toml');
  fs.writeFileSync(huge, `# ${'x'.repeat(1 << 20)}\n${cases}`);
  await openExample(page, 'The sum and the average of a data set');
  await page.click('#tab-cases');
  const input = await page.$('#cases-file');
  await input.uploadFile(long, path.join(examplesDir, 'average.dat'));
  await pause(300);
  await page.click('#cases-check');
  assert.match(await page.$eval('#cases-table', (t) => t.textContent), /^untitled\.asm  6\/6 cases/);
  await input.uploadFile(huge);
  await pause(300);
  assert.equal(await page.$eval('#cases-table', (t) => t.textContent), 'huge.toml: too large (1 MiB at most)');
  await page.click('#cases-check');
  assert.equal(await page.$eval('#cases-table', (t) => t.textContent), 'huge.toml: too large (1 MiB at most)');
  fs.rmSync(folder, { recursive: true, force: true });
}));

test('dropped files open as documents; a file too big to be one gets the desktop\'s text', () => scenario(async (page) => {
  await page.evaluate(() => {
    const transfer = new DataTransfer();
    transfer.items.add(new File(['1204\r\n0000\r\n9900\r\n'], 'small.tlk'));
    transfer.items.add(new File([new Uint8Array(70000).fill(0x41)], 'big.asm'));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => document.querySelectorAll('#tabs [role=tab]').length === 2);
  assert.doesNotMatch(await consoleText(page), /Unable to read/);
  assert.match(await page.$eval('#tabs [aria-selected=true]', (t) => t.textContent), /small\.tlk/);
  assert.match(await consoleText(page), /big\.asm: The document cannot grow past 65534 bytes\./,
    'a file too large gets the desktop\'s too-large text');
  await page.keyboard.press('End');
  await page.keyboard.type(' LDA');
  assert.equal(await page.evaluate(() => window.telkDocumentText()), '1204 LDA\r\n0000\r\n9900\r\n',
    'a file with CR LF line ends keeps them');
  // Closing a document with unsaved changes asks first; Cancel keeps it.
  await setEditorText(page, '1204\n0000\n9900\n0001\n');
  await page.click('#tabs [aria-selected=true] .close');
  await page.waitForSelector('.close-question');
  assert.match(await page.$eval('.close-question', (q) => q.textContent), /The text in the small\.tlk file has changed/);
  const buttons = await page.$$('.close-question button');
  await buttons[2].click();
  assert.equal(await page.$$eval('#tabs [role=tab]', (t) => t.length), 2);
}));
