// The page's own code, away from the browser: the bytes of documents, the
// share links, the fields of assembly lines, the live marks placed over
// the right characters, and the content taken from the desktop's sources.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { EditorState } from '@codemirror/state';
import { examples, helpPages, skeletons, stringConstant } from '../../tools/content.mjs';
import { loadTs } from './loadts.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

test('document bytes: UTF-8 where valid, else Latin-1, and back unchanged', async () => {
  const { decodeFile, toBytes, fromBytes, indexOfByteColumn } = await loadTs('app/engine.ts');
  const utf8 = new Uint8Array([0x41, 0xc3, 0xa9, 0x0a]);
  assert.deepEqual(decodeFile(utf8), { text: 'Aé\n', encoding: 'utf-8' });
  const latin1 = new Uint8Array([0x41, 0xe9, 0x0a]);
  assert.deepEqual(decodeFile(latin1), { text: 'Aé\n', encoding: 'latin1' });
  assert.equal(toBytes('Aé', 'utf-8'), 'A\xc3\xa9');
  assert.equal(toBytes('Aé', 'latin1'), 'A\xe9');
  assert.equal(toBytes('A€', 'latin1'), 'A\xe2\x82\xac', 'text Latin-1 cannot hold is written as UTF-8');
  assert.equal(fromBytes('A\xc3\xa9', 'utf-8'), 'Aé');
  // Byte column 4 of "é  X" (é is two bytes in UTF-8) is the character at index 3.
  assert.equal(indexOfByteColumn('é  X', 4, 'utf-8'), 2);
  assert.equal(indexOfByteColumn('é  X', 4, 'latin1'), 3);
});

test('live marks cover the fields the core names', async () => {
  const { liveCheck, diagnosticsOf, loadEngine } = await loadTs('tests/unit/editorentry.ts');
  await loadEngine();
  const text = '      LDX X\n      HLT\nX     DEC 12A4\n      END\n';
  const state = EditorState.create({ doc: text });
  const marks = diagnosticsOf(state, liveCheck('assembly', text), 'utf-8');
  assert.deepEqual(marks.map((d) => text.slice(d.from, d.to)), ['LDX', '12A4']);
  assert.match(marks[0].message, /O=OpCode/);
  const code = '1204\n12x4\n9900\n';
  const codeMarks = diagnosticsOf(EditorState.create({ doc: code }), liveCheck('machineCode', code), 'utf-8');
  assert.deepEqual(codeMarks.map((d) => code.slice(d.from, d.to)), ['12x4']);
  assert.match(codeMarks[0].message, /^Program Error Loading \(01\)\n9900 Inserted\n.*: 12x4: /s);
  const data = '0012\n12\n';
  assert.deepEqual(diagnosticsOf(EditorState.create({ doc: data }), liveCheck('dataSet', data), 'utf-8')
    .map((d) => data.slice(d.from, d.to)), ['12']);
});

test('share links carry a document and refuse a damaged one', async () => {
  const { shareFragment, sharedOf } = await loadTs('app/share.ts');
  const shared = { kind: 'assembly', name: 'sum.asm', text: 'X     DEC 0001\n      END\n' };
  const fragment = await shareFragment(shared);
  assert.match(fragment, /^#share=[A-Za-z0-9_-]+$/);
  assert.deepEqual(await sharedOf(fragment), shared);
  assert.equal(await sharedOf('#other'), null);
  await assert.rejects(sharedOf('#share=AAAA'));
});

test('Tab moves between the field starts of an assembly line', async () => {
  const { nextFieldStart, previousFieldStart } = await loadTs('app/fields.ts');
  const cases = [[1, 7, 1], [5, 7, 1], [7, 11, 1], [11, 15, 7], [15, 16, 11], [16, 20, 15], [20, 0, 16], [30, 0, 20]];
  for (const [column, next, previous] of cases) {
    assert.equal(nextFieldStart(column), next, `after ${column}`);
    assert.equal(previousFieldStart(column), previous, `before ${column}`);
  }
});

test('the skeletons and examples come from the desktop sources', () => {
  assert.equal(stringConstant('const char kX[] =\n    "a\\n"\n    "b \\"c\\"";', 'kX'), 'a\nb "c"');
  const found = skeletons(root);
  const source = fs.readFileSync(path.join(root, 'desktop/extras/newprogram.cpp'), 'utf8');
  assert.ok(source.includes(JSON.stringify(found.machineCode.split('\n')[0] + '\n')));
  assert.match(found.assembly, /END\n$/);
  const list = examples(root);
  assert.ok(list.length > 5);
  const readsum = list.find((e) => e.dataSet === 'readsum.dat');
  assert.equal(readsum.data, fs.readFileSync(path.join(root, 'examples/readsum.dat'), 'latin1'));
});

test('the keys table: each key once, named as a key press is named, and every one on the help\'s keys page', async () => {
  const { PAGE_KEYS, keyNameOf } = await loadTs('app/keys.ts');
  assert.equal(new Set(PAGE_KEYS.map((k) => k.key)).size, PAGE_KEYS.length, 'no key twice');
  const presses = [
    [{ key: 'F10' }, 'F10'], [{ key: 'F10', shiftKey: true }, 'Shift-F10'], [{ key: 'Enter', ctrlKey: true }, 'Ctrl-Enter'],
    [{ key: 'A', ctrlKey: true, shiftKey: true }, 'Ctrl-Shift-A'], [{ key: 's', metaKey: true }, 'Ctrl-S'], [{ key: 'Enter' }, 'Enter'],
  ];
  for (const [event, name] of presses) {
    assert.equal(keyNameOf({ ctrlKey: false, metaKey: false, altKey: false, shiftKey: false, ...event }), name);
  }
  // The page's help writes its keys page from this table.
  const keysPage = helpPages(root)['keys.html'] ?? '';
  const text = keysPage.replace(/<[^>]+>/g, ' ');
  for (const { label } of PAGE_KEYS) assert.ok(text.includes(label), `the keys page names ${label}`);
});

test('a share link is inflated with a bound: past a document\'s limit it is refused, however well it packs', async () => {
  const { sharedOf, SharedTooLarge, LONGEST_INFLATED } = await loadTs('app/share.ts');
  const zlib = await import('node:zlib');
  const link = (json) => `#share=${zlib.deflateRawSync(Buffer.from(json)).toString('base64url')}`;
  const document = (text) => JSON.stringify({ kind: 'dataSet', name: 'd.dat', text });
  assert.equal((await sharedOf(link(document('0000\n'.repeat(13106))))).text.length, 65530, 'just under the limit opens');
  await assert.rejects(sharedOf(link(document('0000\n'.repeat(13107)))), SharedTooLarge, 'at the limit it is refused');
  // 200 MB of one letter packs into a short link; the inflating stops at the bound.
  const bomb = `#share=${zlib.deflateRawSync(Buffer.alloc(200 * 1024 * 1024, 0x41)).toString('base64url')}`;
  assert.ok(bomb.length < 400000);
  await assert.rejects(sharedOf(bomb), SharedTooLarge);
  assert.ok(LONGEST_INFLATED < 1024 * 1024);
});

test('a step\'s words: read and written from the engine, or the changed words as written where it names only those', async () => {
  const { stepViewOf } = await loadTs('app/runner.ts');
  const step = { changedWords: [9], changedA: true, changedQ: false };
  assert.deepEqual(stepViewOf(step), { readWords: [], writtenWords: [9], changedA: true, changedQ: false, sentence: '' });
  const told = stepViewOf({ ...step, readWords: [12], writtenWords: [], sentence: 'IAD 12: A := A + word 12 = 0042' });
  assert.deepEqual([told.readWords, told.writtenWords, told.sentence], [[12], [], 'IAD 12: A := A + word 12 = 0042']);
});

test('each view finds only the elements of its own part of the page', () => {
  const html = fs.readFileSync(path.join(root, 'web/app/telk.html'), 'utf8');
  const parts = ['toolbar', 'welcome', 'tabs-bar', 'editor-panel', 'machine-panel', 'console-panel', 'side-panel'];
  const starts = parts.map((part) => [html.indexOf(`id="${part}"`), part]).concat([[html.indexOf('</main>'), 'page']]);
  const partOf = (id) => {
    const at = html.indexOf(`id="${id}"`);
    assert.ok(at >= 0, `#${id} is on the page`);
    return starts.filter(([start]) => start <= at).pop()[1];
  };
  const app = path.join(root, 'web/app');
  for (const file of fs.readdirSync(app).filter((f) => f.endsWith('.ts') && f !== 'enginescript.ts')) {
    const source = fs.readFileSync(path.join(app, file), 'utf8');
    const ids = [...source.matchAll(/(?:\$|part|within)\('([\w-]+)'\)/g)].map((m) => m[1]);
    const touched = new Set(ids.map((id) => (parts.includes(id) ? id : partOf(id))));
    assert.ok(touched.size <= 1, `${file} reaches into ${[...touched].join(', ')}`);
  }
});

test('a document\'s size is counted in the bytes it is saved as', async () => {
  const { byteSizeOf } = await loadTs('tests/unit/editorentry.ts');
  const cases = [['a\nb', '\n', 'utf-8', 3], ['a\nb', '\r\n', 'utf-8', 4], ['é\n', '\n', 'latin1', 2], ['é\n', '\r\n', 'utf-8', 4],
    ['€', '\n', 'latin1', 3]];
  for (const [text, lineEnd, encoding, bytes] of cases) {
    assert.equal(byteSizeOf(text, lineEnd, encoding), bytes, `${JSON.stringify(text)} ${JSON.stringify(lineEnd)} ${encoding}`);
  }
});
