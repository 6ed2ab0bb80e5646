// An assignment as a student meets it in a real browser: the link opens a
// workspace with the statement, the starters and Check; Check gives each
// visible case telk-cli test's own verdict and lines; the workspace is
// there after a reload and beside a second assignment; Hand in downloads
// the program; and a bad link or file is refused with its message, leaving
// what the browser keeps as it was.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, before, test } from 'node:test';
import { parseHTML } from 'linkedom';
import { loadTs } from '../unit/loadts.mjs';
import { consoleText, editorText, examplesDir, inFreshPage, launch, pause, ready, serve, setEditorText } from './browser.mjs';

const A = await loadTs('app/assignment/index.ts');
const dir = path.join(examplesDir, 'grading/running-sum');
const read = (name) => fs.readFileSync(path.join(dir, name), 'utf8');
const casesFile = read('running-sum.toml');
// The cases file's last case is its one hidden case.
const hiddenAt = casesFile.lastIndexOf('[[case]]');
assert.match(casesFile.slice(hiddenAt), /hidden = true/);
assert.doesNotMatch(casesFile.slice(0, hiddenAt), /hidden/);

// The statement holds what the page must not take as markup, and what the
// page's lean markdown-it reads with the browser's own tables (named
// characters, Unicode punctuation beside emphasis).
const STATEMENT = `# Running sum

Read a count, then that many numbers; print the sum **after each one**.

1. Read the count.
2. Read a number and print the sum so far.

<img src="x" onerror="window.telkHacked = true"> <script>window.telkHacked = true</script>

Entities: &amp; &eacute; &notin; &ThisIsNone; &ampx; &semi; &#x41; &nbsp;end.
Emphasis by punctuation: *"quoted"*, a*"b"*, €*sum*€, ¿*por qué*?

See [the manual](https://example.org/manual "manual") or [inside](#assignment=abc).

| in | out |
|---:|:---|
| 3 4 5 6 | 4 9 15 |
`;
const STARTER = '* running sum: your program here\n      HLT\n      END\n';

function assignmentOf(change = {}) {
  return {
    format: 1,
    title: 'Running sum',
    statement: STATEMENT,
    files: [{ name: 'running-sum.asm', text: STARTER }, { name: 'numbers.dat', text: '0003\n0004\n0005\n0006\n' }],
    hand_in: 'running-sum.asm',
    cases: casesFile.slice(0, hiddenAt),
    hidden_cases: 1,
    cases_sha256: crypto.createHash('sha256').update(casesFile).digest('hex'),
    ...change,
  };
}

// What native telk-cli test reported for a submission (report.json), as
// the lines its table gives each visible case.
const report = JSON.parse(read('report.json'));
function nativeRows(program) {
  const graded = report.programs.find((p) => p.program === program);
  return graded.cases.filter((c) => !c.hidden).map((c) => ({
    verdict: c.passed ? 'passed' : 'failed',
    name: c.name,
    lines: c.passed ? '' : [`    ${c.name}: ${c.reason}`, ...c.feedback.map((f) => `        ${f}`),
      ...(c.hint ? [`        hint: ${c.hint}`] : [])].join('\n'),
    score: c.score,
    max: c.max_score,
  }));
}

let browser;
let server;
let link;
before(async () => {
  browser = await launch();
  server = await serve();
  link = server.url + await A.assignmentFragment(assignmentOf());
});
after(async () => {
  await browser?.close();
  await server?.close();
});

function scenario(url, run) {
  return inFreshPage(browser, url, run);
}

const tabNames = (page) => page.$$eval('#tabs [role=tab] > span:first-child', (t) => t.map((e) => e.textContent.replace(/^• /, '')));
const workspaceChoices = (page) => page.$$eval('#workspace-choice option', (o) => o.map((e) => e.textContent));
const lastRefusal = (page) => page.$$eval('#console .refused', (r) => r.at(-1)?.textContent.replace(/\n$/, '') ?? '');

async function check(page) {
  await page.$eval('#assignment-results', (r) => r.replaceChildren());
  await page.click('#assignment-check');
  await page.waitForSelector('#assignment-results li, #assignment-results .refused');
  return page.$$eval('#assignment-results li', (items) => items.map((li) => ({
    verdict: li.querySelector('.verdict').textContent,
    name: li.querySelector('.case-name').textContent,
    lines: li.querySelector('pre')?.textContent.replace(/\n$/, '') ?? '',
    points: li.querySelector('.points').textContent,
  })));
}

const pointsText = (row) => `${row.score}/${row.max} ${row.max === 1 ? 'point' : 'points'}`;

// The statement's elements and texts, the same way in node and the browser.
const shapeOf = (node) => (node.nodeType === 3 ? node.textContent
  : [node.nodeName.toLowerCase(), ...['href', 'target', 'rel', 'start'].map((a) => node.getAttribute?.(a) ?? ''),
    ...[...node.childNodes].map(shapeOf)]);

test('a link opens an assignment workspace: the statement, the starters, Check on a wrong and a right program, and all of it after a reload', () => scenario(link, async (page, context) => {
  await page.waitForSelector('#tab-assignment:not([hidden])[aria-selected=true]');
  assert.equal(await page.evaluate(() => location.hash), '', 'the link leaves the address bar');
  assert.equal(await page.$eval('#assignment-title', (t) => t.textContent), 'Running sum');
  assert.deepEqual(await tabNames(page), ['running-sum.asm', 'numbers.dat']);
  assert.equal(await editorText(page), STARTER, 'the program to hand in is the current document');
  assert.deepEqual(await workspaceChoices(page), ['My documents', 'Assignment: Running sum']);
  assert.equal(await page.$eval('#assignment-hidden', (p) => p.textContent), '1 hidden case is checked when you hand in.');

  // The statement: markdown-it's reading, as node's full markdown-it gives it; raw HTML as its text.
  const { document } = parseHTML('<!doctype html><html><body></body></html>');
  const expected = document.createElement('div');
  expected.append(A.renderStatement(STATEMENT, document));
  const shown = await page.$eval('#assignment-statement', (s) => {
    const shape = (node) => (node.nodeType === 3 ? node.textContent
      : [node.nodeName.toLowerCase(), ...['href', 'target', 'rel', 'start'].map((a) => node.getAttribute?.(a) ?? ''),
        ...[...node.childNodes].map(shape)]);
    return [...s.childNodes].map(shape);
  });
  assert.deepEqual(shown, [...expected.childNodes].map(shapeOf));
  assert.match(await page.$eval('#assignment-statement', (s) => s.textContent), /<img src="x" onerror=.*<script>/);
  assert.match(await page.$eval('#assignment-statement', (s) => s.textContent), /Entities: & é ∉ &ThisIsNone; &ampx; ; A \u00a0end\./);
  assert.equal(await page.$$eval('#assignment-statement img, #assignment-statement script', (e) => e.length), 0);
  assert.equal(await page.evaluate(() => window.telkHacked), undefined);

  // Check: each visible case as native telk-cli test reported it.
  for (const program of ['sum-at-end.asm', 'running-sum.asm']) {
    await setEditorText(page, read(program));
    const rows = nativeRows(program);
    assert.deepEqual(await check(page), rows.map((r) => ({ verdict: r.verdict, name: r.name, lines: r.lines, points: pointsText(r) })), program);
    const score = rows.reduce((sum, r) => sum + r.score, 0);
    const max = rows.reduce((sum, r) => sum + r.max, 0);
    const passed = rows.filter((r) => r.verdict === 'passed').length;
    assert.equal(await page.$eval('#assignment-results .so-far', (p) => p.textContent),
      `Points so far: ${score} of ${max}, ${passed} of ${rows.length} cases passed.`);
  }

  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  await page.waitForSelector('#tab-assignment:not([hidden])[aria-selected=true]');
  assert.deepEqual(await tabNames(page), ['running-sum.asm', 'numbers.dat'], 'the workspace comes back');
  assert.equal(await editorText(page), read('running-sum.asm'), 'with the program as it was left');
  assert.equal(await page.$eval('#workspace-choice', (s) => s.selectedOptions[0].textContent), 'Assignment: Running sum');

  // Hand in: the program under the hand-in name, byte for byte.
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'telk-hand-in-'));
  await context.setDownloadBehavior({ policy: 'allow', downloadPath: downloads });
  await page.click('#assignment-hand-in');
  const handedIn = path.join(downloads, 'running-sum.asm');
  for (let i = 0; i < 100 && !fs.existsSync(handedIn); i++) await pause(50);
  assert.equal(fs.readFileSync(handedIn, 'utf8'), read('running-sum.asm'));

  // The plain documents and back: each workspace keeps its own tabs.
  await page.select('#workspace-choice', '');
  assert.deepEqual(await tabNames(page), []);
  assert.equal(await page.$eval('#tab-assignment', (t) => t.hidden), true);
  await page.select('#new-kind', 'dataSet');
  assert.equal((await tabNames(page)).length, 1);
  const assignmentId = await page.$eval('#workspace-choice', (s) => s.options[1].value);
  await page.select('#workspace-choice', assignmentId);
  assert.deepEqual(await tabNames(page), ['running-sum.asm', 'numbers.dat']);
  assert.equal(await editorText(page), read('running-sum.asm'));
}));

test('a second assignment gets a workspace of its own; the first link again goes back to the first, as it was left', () => scenario(link, async (page) => {
  await page.waitForSelector('#tab-assignment:not([hidden])');
  await setEditorText(page, read('sum-at-end.asm'));
  const second = assignmentOf({ title: 'Largest', hand_in: 'largest.asm', files: [], hidden_cases: 0, cases: '[[case]]\nname = "one"\ndata = ["0001"]\n' });
  await page.goto(server.url + await A.assignmentFragment(second));
  await page.waitForFunction(() => document.querySelector('#assignment-title').textContent === 'Largest');
  assert.deepEqual(await workspaceChoices(page), ['My documents', 'Assignment: Running sum', 'Assignment: Largest']);
  assert.deepEqual(await tabNames(page), ['largest.asm'], 'a hand-in name no starter has is a new program');
  assert.equal(await page.$eval('#assignment-hidden', (p) => p.textContent), 'There are no hidden cases: Check runs every case.');
  await page.goto(link);
  await page.waitForFunction(() => document.querySelector('#assignment-title').textContent === 'Running sum');
  assert.deepEqual(await workspaceChoices(page), ['My documents', 'Assignment: Running sum', 'Assignment: Largest']);
  assert.equal(await editorText(page), read('sum-at-end.asm'));
  assert.match(await consoleText(page), /The assignment Running sum is open already/);
}));

// What the browser keeps, but for where the carets are.
const kept = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const request = indexedDB.open('telk', 1);
  request.onerror = reject;
  request.onsuccess = () => {
    const tx = request.result.transaction(['documents', 'state']);
    const docs = tx.objectStore('documents').getAll();
    const keys = tx.objectStore('state').getAllKeys();
    const values = tx.objectStore('state').getAll();
    tx.oncomplete = () => resolve({
      docs: docs.result.map((d) => [d.id, d.name || d.shownName, d.text, d.workspace ?? '']).sort(),
      state: keys.result.map((k, i) => [k, JSON.stringify(values.result[i])]),
    });
  };
}));

async function refusedLinks() {
  const fragment = await A.assignmentFragment(assignmentOf());
  const deflated = (value) => `#assignment=${zlib.deflateRawSync(Buffer.from(JSON.stringify(value))).toString('base64url')}`;
  // A character changed in the middle, where the reader refuses it.
  let tampered = '';
  for (let at = Math.floor(fragment.length / 2); !tampered; at++) {
    const changed = fragment.slice(0, at) + (fragment[at] === 'A' ? 'B' : 'A') + fragment.slice(at + 1);
    if (!(await A.openAssignmentFragment(changed)).ok) tampered = changed;
  }
  const { cases_sha256: _, ...noDigest } = assignmentOf();
  return {
    'cut short': fragment.slice(0, fragment.length - 40),
    'a character changed': tampered,
    'a padding character': `${fragment}=`,
    'unpacking past 2 MiB': `#assignment=${zlib.deflateRawSync(Buffer.alloc(3 * 1024 * 1024, 0x20)).toString('base64url')}`,
    'a member missing': deflated(noDigest),
    'a newer format': deflated({ format: 2, anything: true }),
    'cases the reader refuses': deflated(assignmentOf({ cases: 'max_steps = [' })),
  };
}

test('a bad link is refused with the reader\'s message and keeps nothing; on a first visit too', async () => {
  const links = await refusedLinks();
  const expected = async (fragment) => (await A.openAssignmentFragment(fragment))?.refusal?.message;
  // A first visit: no workspace, nothing of the link kept.
  await scenario(server.url + links['cut short'], async (page) => {
    assert.equal(await lastRefusal(page), await expected(links['cut short']));
    assert.equal(await page.$eval('#workspace-choice-wrap', (w) => w.hidden), true);
    const { docs, state } = await kept(page);
    assert.deepEqual(docs.map(([, name]) => name), ['sum.asm'], 'only the first visit\'s program');
    assert.deepEqual(state.filter(([key]) => key !== 'manifest'), []);
  });
  await scenario(link, async (page) => {
    await page.waitForSelector('#tab-assignment:not([hidden])');
    await pause(300);
    const before = await kept(page);
    for (const [what, fragment] of Object.entries(links)) {
      await page.$eval('#console', (c) => c.replaceChildren());
      await page.goto(server.url + fragment);
      await page.waitForSelector('#console .refused', { timeout: 5000 });
      const message = await lastRefusal(page);
      if (what === 'cases the reader refuses') {
        assert.match(message, /^This assignment link cannot be opened: its cases cannot be read: cases\.toml:1:\d+: not valid TOML/);
      } else {
        assert.equal(message, await expected(fragment), what);
      }
      assert.deepEqual(await kept(page), before, `${what}: nothing kept`);
    }
    assert.deepEqual(await workspaceChoices(page), ['My documents', 'Assignment: Running sum']);
  });
});

test('a .telk-assignment file opens by Open or a drop; a damaged one is refused by its name', () => scenario(server.url, async (page) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'telk-assignment-'));
  const good = path.join(folder, 'running-sum.telk-assignment');
  const damaged = path.join(folder, 'cut.telk-assignment');
  fs.writeFileSync(good, A.assignmentFileText(assignmentOf()));
  fs.writeFileSync(damaged, A.assignmentFileText(assignmentOf()).slice(0, 500));
  await page.evaluate(() => { window.showOpenFilePicker = undefined; });
  const open = async (file) => {
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
    await chooser.accept([file]);
  };
  await open(damaged);
  await page.waitForSelector('#console .refused');
  assert.equal(await lastRefusal(page), 'cut.telk-assignment is not a TELK assignment, or it is damaged.');
  assert.equal(await page.$eval('#workspace-choice-wrap', (w) => w.hidden), true);
  await open(good);
  await page.waitForSelector('#tab-assignment:not([hidden])[aria-selected=true]');
  assert.deepEqual(await tabNames(page), ['running-sum.asm', 'numbers.dat']);
  // One dropped opens the same way.
  await page.evaluate((text) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], 'Largest.TELK-ASSIGNMENT'));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, A.assignmentFileText(assignmentOf({ title: 'Largest' })));
  await page.waitForFunction(() => document.querySelector('#assignment-title').textContent === 'Largest');
  assert.deepEqual(await workspaceChoices(page), ['My documents', 'Assignment: Running sum', 'Assignment: Largest']);
}));
