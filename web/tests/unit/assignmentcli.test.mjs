// The native telk-cli's assignment, as its link and as its file, opened by
// the page's reader: both faces agree on the format. With the engine built
// the page's own cases reader checks the visible cases, and the page's
// Check gives every submission of the example the verdicts telk-cli test
// gives on those cases.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { loadTs } from './loadts.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const cli = process.env.TELK_CLI ?? path.join(root, 'build/cli/telk-cli');
const engineFile = process.env.TELK_ENGINE ?? path.join(root, 'build/web-engine/telk-engine.js');
const folder = path.join(root, 'examples/grading/running-sum');
const SUBMISSIONS = ['running-sum.asm', 'copied.asm', 'sum-at-end.asm', 'no-exit.asm', 'typo.asm', 'by-hand.tlk'];
const PAGE = 'https://telk.example.org/telk/';

const notBuilt = !fs.existsSync(cli) && `${cli} is not built`;
const read = (name) => fs.readFileSync(path.join(folder, name), 'utf8');
// The engine's strings hold one byte a character.
const engineText = (text) => Buffer.from(text, 'utf8').toString('latin1');

function telkCli(args) {
  const r = spawnSync(cli, args, { cwd: folder, encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  assert.equal(r.stderr, '');
  return r.stdout;
}

async function loadEngine() {
  if (!fs.existsSync(engineFile)) return null;
  const { loadEngine: load } = await loadTs('app/engine.ts');
  return load();
}

test('telk-cli assignment makes what the page opens', { skip: notBuilt }, async () => {
  const A = await loadTs('app/assignment/index.ts');
  const engine = await loadEngine();
  const checkCases = engine
    ? (cases) => engine.checkCases('cases.toml', engineText(cases), 'program.asm', '', {}).error ?? null
    : undefined;
  const args = ['assignment', 'running-sum.toml', '--statement', 'assignment/statement.md',
    '--starter', 'assignment/starter.asm', '--data', 'assignment/three.dat', '--hand-in', 'running-sum.asm'];

  const link = telkCli([...args, '--page', PAGE]);
  assert.match(link, /^https:\/\/telk\.example\.org\/telk\/#assignment=[A-Za-z0-9_-]+\n$/);
  const opened = await A.openAssignmentFragment(link.slice(PAGE.length, -1), { checkCases });
  assert.equal(opened.ok, true, opened.refusal?.message);
  const { assignment } = opened;
  assert.deepEqual({ ...assignment, cases: undefined }, {
    format: 1,
    title: 'The running sum',
    statement: read('assignment/statement.md'),
    files: [{ name: 'starter.asm', text: read('assignment/starter.asm') }, { name: 'three.dat', text: read('assignment/three.dat') }],
    hand_in: 'running-sum.asm',
    cases: undefined,
    hidden_cases: 1,
    cases_sha256: crypto.createHash('sha256').update(fs.readFileSync(path.join(folder, 'running-sum.toml'))).digest('hex'),
  });
  assert.ok(!assignment.cases.includes('too few numbers') && !assignment.cases.includes('hidden'), assignment.cases);

  // The file form opens as the same assignment.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'telk-assignment-'));
  const out = path.join(dir, 'running-sum.telk-assignment');
  assert.equal(telkCli([...args, '--out', out]), '');
  assert.deepEqual(await A.openAssignmentFile('running-sum.telk-assignment', fs.readFileSync(out), { checkCases }), opened);
  assert.equal(await A.assignmentFragment(assignment).then((f) => A.openAssignmentFragment(f)).then((o) => o.ok), true);

  if (!engine) return;
  // The page's Check on the visible cases against telk-cli test on the
  // whole file: the same verdicts for every submission.
  const graded = JSON.parse(spawnSync(cli, ['test', 'running-sum.toml', ...SUBMISSIONS, '--json'],
    { cwd: folder, encoding: 'utf8' }).stdout);
  for (const [index, name] of SUBMISSIONS.entries()) {
    const visible = graded.programs[index].cases.filter((c) => !c.hidden);
    const checked = engine.checkCases('running-sum.toml', engineText(assignment.cases), name,
      fs.readFileSync(path.join(folder, name)).toString('latin1'), {});
    assert.equal(checked.error, undefined, name);
    assert.deepEqual([checked.passed, checked.total], [visible.filter((c) => c.passed).length, visible.length], name);
  }
});
