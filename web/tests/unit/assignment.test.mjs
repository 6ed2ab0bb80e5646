// Assignments as a student's page opens them: a link's fragment or a
// .telk-assignment file becomes the same value the teacher packed, and
// anything damaged, cut, altered, oversized or from a newer format is
// refused with its message. The statement's Markdown never becomes markup
// of its own, nor makes the page fetch anything.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { parseHTML } from 'linkedom';
import { loadTs } from './loadts.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const A = await loadTs('app/assignment/index.ts');
const LINK_DAMAGED = 'This assignment link is damaged or incomplete; it may have been cut short when it was copied. Ask for the link again.';

const casesFile = fs.readFileSync(path.join(root, 'examples/grading/running-sum/running-sum.toml'));
const sample = {
  format: 1,
  title: 'Running sum',
  statement: '# Running sum\n\nRead a count, then that many numbers; print the sum after **each** one.\n',
  files: [
    { name: 'running-sum.asm', text: '* your program\n\tHLT\n      END\n' },
    { name: 'Numbers.DAT', text: '0003\n0004\r\n-012\n\u0000é€😀\n' },
  ],
  hand_in: 'running-sum.asm',
  cases: 'max_steps = 500\n\n[[case]]\nname = "one number"\ndata = ["0001", "0042"]\nexpect_prints = ["0042"]\n',
  hidden_cases: 1,
  cases_sha256: crypto.createHash('sha256').update(casesFile).digest('hex'),
};

const utf8 = (text) => new TextEncoder().encode(text);
const linkOf = (json) => '#assignment=' + zlib.deflateRawSync(Buffer.from(json)).toString('base64url');
const openFile = (value, options) => A.openAssignmentFile('hw.telk-assignment', utf8(JSON.stringify(value)), options);

test('an assignment comes back whole from its link and from its file', async () => {
  const fragment = await A.assignmentFragment(sample);
  assert.match(fragment, /^#assignment=[A-Za-z0-9_-]+$/);
  assert.deepEqual(await A.openAssignmentFragment(fragment), { ok: true, assignment: sample });
  // A link made by another deflater (the CLI's) opens the same.
  assert.deepEqual(await A.openAssignmentFragment(linkOf(A.assignmentJson(sample))), { ok: true, assignment: sample });
  const fileText = A.assignmentFileText(sample);
  for (const bytes of [utf8(fileText), utf8('\ufeff' + fileText)]) {
    assert.deepEqual(await A.openAssignmentFile('hw.telk-assignment', bytes), { ok: true, assignment: sample });
  }
  assert.deepEqual(await A.openAssignmentFile('hw.telk-assignment', new Blob([fileText])), { ok: true, assignment: sample });
  assert.deepEqual(Object.keys(JSON.parse(fileText)),
    ['format', 'title', 'statement', 'files', 'hand_in', 'cases', 'hidden_cases', 'cases_sha256']);
  assert.equal(await A.openAssignmentFragment('#share=abc'), null);
  assert.equal(await A.openAssignmentFragment(''), null);
  assert.ok(A.isAssignmentFileName('HW3.Telk-Assignment') && !A.isAssignmentFileName('hw3.asm'));
});

test('texts may fill a document, and no more', async () => {
  const full = 'é'.repeat(32767); // 65,534 bytes
  assert.equal((await openFile({ ...sample, statement: full })).ok, true);
  const over = await openFile({ ...sample, files: [{ name: 'big.dat', text: full + 'x' }] });
  assert.deepEqual(over.refusal, { kind: 'too-large',
    message: 'hw.telk-assignment is too large: file 1\'s "text" is 65535 bytes (65534 at most).' });
});

const withFile = (file) => ({ ...sample, files: [sample.files[0], file] });
const without = (key) => Object.fromEntries(Object.entries(sample).filter(([k]) => k !== key));

// [what, the JSON value, the kind, the detail after "cannot be opened as an assignment: "]
const MALFORMED = [
  ['a list', [sample], 'it is not a JSON object'],
  ['no format', without('format'), '"format" is missing'],
  ['format as text', { ...sample, format: '1' }, '"format" must be a whole number from 1 up'],
  ['format 0', { ...sample, format: 0 }, '"format" must be a whole number from 1 up'],
  ['format 1.5', { ...sample, format: 1.5 }, '"format" must be a whole number from 1 up'],
  ['a member of no assignment', { ...sample, answer: 'x' }, '"answer" is not a member of an assignment'],
  ['a member name of control characters', { ...sample, ['\u001b[2J' + 'x'.repeat(50)]: 1 }, `"?[2J${'x'.repeat(36)}…" is not a member of an assignment`],
  ['no title', without('title'), '"title" is missing'],
  ['an empty title', { ...sample, title: '' }, '"title" must be one line of 1 to 200 characters'],
  ['a title of two lines', { ...sample, title: 'a\nb' }, '"title" must be one line of 1 to 200 characters'],
  ['a title too long', { ...sample, title: 'x'.repeat(201) }, '"title" must be one line of 1 to 200 characters'],
  ['a statement of numbers', { ...sample, statement: 12 }, '"statement" must be text'],
  ['a lone surrogate', { ...sample, statement: 'a\ud800b' }, '"statement" is not valid Unicode text'],
  ['files as an object', { ...sample, files: {} }, '"files" must be a list'],
  ['a file as text', withFile('a.asm'), 'file 2 must be an object with "name" and "text"'],
  ['a file with no text', withFile({ name: 'a.asm' }), 'file 2\'s "text" is missing'],
  ['a file member of no file', withFile({ name: 'a.asm', text: '', kind: 'x' }), 'file 2\'s "kind" is not a member of an assignment'],
  ['a name in a folder', withFile({ name: 'sub/a.asm', text: '' }), 'file 2\'s "name" has a path separator (/ or \\)'],
  ['a name up a folder', withFile({ name: '..\\a.asm', text: '' }), 'file 2\'s "name" has a path separator (/ or \\)'],
  ['a name with a bell', withFile({ name: 'a\u0007.asm', text: '' }), 'file 2\'s "name" has a control character'],
  ['a name with a C1 control', withFile({ name: 'a\u009b.asm', text: '' }), 'file 2\'s "name" has a control character'],
  ['a name with a blank first', withFile({ name: ' a.asm', text: '' }), 'file 2\'s "name" begins or ends with a blank'],
  ['a name of no document kind', withFile({ name: 'notes.txt', text: '' }), 'file 2\'s "name" must be a name that ends in .asm, .tlk or .dat'],
  ['an extension alone', withFile({ name: '.asm', text: '' }), 'file 2\'s "name" must be a name that ends in .asm, .tlk or .dat'],
  ['a name too long', withFile({ name: 'x'.repeat(97) + '.asm', text: '' }), 'file 2\'s "name" is longer than 100 characters'],
  ['two names alike but for case', withFile({ name: 'RUNNING-SUM.asm', text: '' }), 'files 1 and 2 have the same name'],
  ['a data set to hand in', { ...sample, hand_in: 'numbers.dat' }, '"hand_in" must be a name that ends in .asm or .tlk'],
  ['a hand-in name in a folder', { ...sample, hand_in: '/tmp/hw.asm' }, '"hand_in" has a path separator (/ or \\)'],
  ['no cases', without('cases'), '"cases" is missing'],
  ['a negative count', { ...sample, hidden_cases: -1 }, '"hidden_cases" must be a whole number from 0 to 65535'],
  ['a count as text', { ...sample, hidden_cases: '1' }, '"hidden_cases" must be a whole number from 0 to 65535'],
  ['a digest in capitals', { ...sample, cases_sha256: sample.cases_sha256.toUpperCase() }, '"cases_sha256" must be 64 lowercase hexadecimal digits'],
  ['a digest cut short', { ...sample, cases_sha256: 'abc' }, '"cases_sha256" must be 64 lowercase hexadecimal digits'],
];

test('a malformed assignment is refused, naming what is wrong', async () => {
  for (const [what, value, text] of MALFORMED) {
    const opened = await openFile(value);
    assert.deepEqual(opened, { ok: false, refusal: { kind: 'malformed',
      message: `hw.telk-assignment cannot be opened as an assignment: ${text}.` } }, what);
  }
  const seventeen = { ...sample, files: Array.from({ length: 17 }, (_, k) => ({ name: `d${k}.dat`, text: '' })) };
  assert.deepEqual((await openFile(seventeen)).refusal,
    { kind: 'too-large', message: 'hw.telk-assignment is too large: it has 17 files (16 at most).' });
  // Through a link the same faults name the link.
  const opened = await A.openAssignmentFragment(linkOf(JSON.stringify({ ...sample, hand_in: 'a/hw.asm' })));
  assert.equal(opened.refusal.message, 'This assignment link cannot be opened: "hand_in" has a path separator (/ or \\).');
});

test('cases the page cannot read are refused with the reader\'s reason', async () => {
  const seen = [];
  const checkCases = (cases) => { seen.push(cases); return cases.includes('data_file') ? 'line 3: data_file is not allowed here' : null; };
  assert.equal((await openFile(sample, { checkCases })).ok, true);
  const opened = await openFile({ ...sample, cases: '[[case]]\nname = "x"\ndata_file = "a.dat"\n' }, { checkCases });
  assert.deepEqual(opened.refusal, { kind: 'malformed',
    message: 'hw.telk-assignment cannot be opened as an assignment: its cases cannot be read: line 3: data_file is not allowed here.' });
  assert.equal(seen.length, 2);
});

test('a newer format is named, whatever else it holds', async () => {
  for (const value of [{ ...sample, format: 2 }, { format: 7, steps: [] }]) {
    const newer = { ok: false, refusal: { kind: 'newer-format',
      message: `This assignment needs a newer TELK page (format ${value.format}). This page reads format 1.` } };
    assert.deepEqual(await openFile(value), newer);
    assert.deepEqual(await A.openAssignmentFragment(linkOf(JSON.stringify(value))), newer);
  }
});

test('a cut, altered or foreign link is refused as damaged', async () => {
  const fragment = await A.assignmentFragment(sample);
  const payload = fragment.slice('#assignment='.length);
  const invalidBlock = Buffer.from(payload, 'base64url');
  invalidBlock[0] |= 0x06; // block type 3, which deflate does not have
  const links = {
    'cut by one character': fragment.slice(0, -1),
    'cut by two characters': fragment.slice(0, -2),
    'cut by ten characters': fragment.slice(0, -10),
    'cut in half': fragment.slice(0, fragment.length / 2),
    'nothing after the prefix': '#assignment=',
    'a character not in base64url': fragment.slice(0, -1) + '$',
    'padded': fragment + '=',
    'an invalid block': '#assignment=' + invalidBlock.toString('base64url'),
    'not JSON': linkOf('format: 1'),
    'not UTF-8': '#assignment=' + zlib.deflateRawSync(Buffer.from([0x7b, 0xff, 0x7d])).toString('base64url'),
    'JSON cut short': linkOf(A.assignmentJson(sample).slice(0, -1)),
  };
  for (const [what, link] of Object.entries(links)) {
    assert.deepEqual(await A.openAssignmentFragment(link),
      { ok: false, refusal: { kind: 'damaged', message: LINK_DAMAGED } }, what);
  }
  assert.deepEqual((await A.openAssignmentFile('hw3.asm', utf8('      HLT\n'))).refusal,
    { kind: 'damaged', message: 'hw3.asm is not a TELK assignment, or it is damaged.' });
});

test('an oversized link or file is refused before it is unpacked or read', async () => {
  const whole = 'This assignment link is too large: it holds more than 2097152 bytes (2 MiB).';
  assert.deepEqual((await A.openAssignmentFragment('#assignment=' + 'A'.repeat(3_000_000))).refusal,
    { kind: 'too-large', message: whole });
  const big = linkOf(JSON.stringify({ ...sample, statement: 'x'.repeat(3 << 20) }));
  assert.deepEqual((await A.openAssignmentFragment(big)).refusal, { kind: 'too-large', message: whole });
  let read = false;
  class HugeFile extends Blob {
    get size() { return (2 << 20) + 1; }
    arrayBuffer() { read = true; return super.arrayBuffer(); }
  }
  const fileRefusal = { kind: 'too-large', message: 'big.telk-assignment is too large: it holds more than 2097152 bytes (2 MiB).' };
  assert.deepEqual((await A.openAssignmentFile('big.telk-assignment', new HugeFile(['{}']))).refusal, fileRefusal);
  assert.equal(read, false);
  assert.deepEqual((await A.openAssignmentFile('big.telk-assignment', new Uint8Array((2 << 20) + 1))).refusal, fileRefusal);
});

// 64 MiB of zeros in about 64 KB of raw deflate.
async function deflateBomb() {
  const deflater = zlib.createDeflateRaw();
  const parts = [];
  deflater.on('data', (part) => parts.push(part));
  const zeros = Buffer.alloc(1 << 20);
  for (let k = 0; k < 64; k += 1) deflater.write(zeros);
  deflater.end();
  await new Promise((resolve) => deflater.on('end', resolve));
  return Buffer.concat(parts);
}

test('a deflate bomb is refused without unpacking it whole', async () => {
  const bomb = await deflateBomb();
  let taken = 0;
  function* pieces() {
    for (let at = 0; at < bomb.length; at += 512) {
      taken += Math.min(512, bomb.length - at);
      yield bomb.subarray(at, at + 512);
    }
  }
  assert.deepEqual(await A.inflateRawWithin(pieces(), 1 << 20), { ok: false, reason: 'too-large' });
  assert.ok(taken < bomb.length / 2, `took ${taken} of ${bomb.length} bytes`);
  const opened = await A.openAssignmentFragment('#assignment=' + bomb.toString('base64url'));
  assert.equal(opened.refusal.kind, 'too-large');
  // Within the bound the same data comes out whole.
  const small = zlib.deflateRawSync(Buffer.alloc(5000, 7));
  const inflated = await A.inflateRawWithin(small, 5000);
  assert.ok(inflated.ok && inflated.bytes.length === 5000 && inflated.bytes.every((b) => b === 7));
});

const { document } = parseHTML('<!doctype html><html><head></head><body></body></html>');
function rendered(markdown) {
  const panel = document.createElement('div');
  panel.append(A.renderStatement(markdown, document));
  return panel;
}

test('a statement keeps its headings, lists, code and tables', () => {
  const panel = rendered('# Sum\n\nAdd *two* **numbers**.\n\n3. read\n4. add\n\n- tight\n- list\n\nThen:\n\n'
    + '    LDA X\n\n```\nHLT <b>\n```\n\n| in | out |\n|:---|---:|\n| 1 | 2 |\n\nline  \nbreak\n\n---\n');
  assert.equal(panel.querySelector('h1').textContent, 'Sum');
  assert.equal(panel.querySelector('em').textContent, 'two');
  assert.equal(panel.querySelector('strong').textContent, 'numbers');
  assert.equal(panel.querySelector('ol').getAttribute('start'), '3');
  assert.deepEqual([...panel.querySelectorAll('ul > li')].map((li) => li.innerHTML), ['tight', 'list']);
  assert.deepEqual([...panel.querySelectorAll('pre > code')].map((code) => code.textContent), ['LDA X\n', 'HLT <b>\n']);
  assert.equal(panel.querySelector('th').style.textAlign, 'left');
  assert.equal(panel.querySelectorAll('td')[1].style.textAlign, 'right');
  assert.ok(panel.querySelector('br') && panel.querySelector('hr'));
});

test('a statement\'s HTML stays text and nothing in it is fetched', () => {
  const hostile = [
    '<script>alert(1)</script>',
    '',
    'Hi <img src=x onerror=alert(1)> <iframe src="https://evil.example/"></iframe>',
    '',
    '<div onclick="alert(1)">block</div>',
    '',
    '![a cat](https://evil.example/cat.png "cat") ![dot](data:image/png;base64,iVBORw0KGgo=) ![](https://evil.example/p.gif)',
    '',
    '[help](https://help.example/sum "the help") [run](javascript:alert(1)) [other](#assignment=AAAA) [page](notes.html)',
    '',
    '<https://auto.example/> <mailto:t@school.example> [x](https://a.example/"onmouseover="alert(1))',
  ].join('\n');
  const panel = rendered(hostile);
  const text = panel.textContent;
  for (const raw of ['<script>alert(1)</script>', '<img src=x onerror=alert(1)>', '<iframe src="https://evil.example/"></iframe>',
    '<div onclick="alert(1)">block</div>']) {
    assert.ok(text.includes(raw), `${raw} is shown as text`);
  }
  const allowed = new Set(['P', 'A', 'SPAN', 'EM', 'STRONG', 'CODE', 'BR']);
  for (const element of panel.querySelectorAll('*')) {
    assert.ok(allowed.has(element.tagName), `no ${element.tagName}`);
    for (const { name } of element.attributes) {
      assert.ok(['href', 'target', 'rel', 'referrerpolicy', 'title', 'start', 'style'].includes(name), `no ${name} attribute`);
    }
  }
  const links = [...panel.querySelectorAll('a')];
  assert.deepEqual(links.map((a) => [a.getAttribute('href'), a.textContent]), [
    ['https://evil.example/cat.png', 'a cat'],
    ['https://evil.example/p.gif', 'https://evil.example/p.gif'],
    ['https://help.example/sum', 'help'],
    ['https://auto.example/', 'https://auto.example/'],
    ['mailto:t@school.example', 'mailto:t@school.example'],
    ['https://a.example/%22onmouseover=%22alert(1)', 'x'],
  ]);
  for (const a of links) {
    assert.equal(a.getAttribute('target'), '_blank');
    assert.equal(a.getAttribute('rel'), 'noopener noreferrer');
    assert.equal(a.getAttribute('referrerpolicy'), 'no-referrer');
  }
  assert.ok(text.includes('dot') && text.includes('run') && text.includes('other') && text.includes('page'));
  assert.equal(document.head.childNodes.length, 0, 'nothing was added to the page\'s head');
});
