// telk-cli.mjs against the native telk-cli: the same bytes on standard
// output and standard error and the same exit status, over the examples
// and over random programs (a new seed each run, printed when one differs).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { difference, examplesDir, runNative, runWebProcess, webInProcess } from './harness.mjs';
import { answers, assembly, dataSet, generator, machineCode } from './randomprograms.mjs';

const RANDOM_PROGRAMS = Number(process.env.TELK_DIFF_PROGRAMS ?? 1000);

function catalogue() {
  return fs.readFileSync(path.join(examplesDir, 'catalog.txt'), 'utf8').split('\n')
    .filter((line) => line.trim() && !line.startsWith('#'))
    .map((line) => line.split('|').map((f) => f.trim()));
}

test('the examples give the same texts and statuses', () => {
  const cases = [];
  for (const [file, data, keys] of catalogue()) {
    const input = keys ? keys.split(/\s+/).join('\n') + '\n' : '';
    const dataArgs = data ? ['--data', data] : [];
    cases.push([['asm', file], '']);
    cases.push([['load', file, '--fill', '0000'], '']);
    cases.push([['run', file, '--fill', '0000', ...dataArgs], input]);
    cases.push([['run', file, '--fill', '-012', '--memory', '--trace', ...dataArgs], input]);
    cases.push([['run', file, '--fill', '0000', '--json', ...dataArgs], input]);
  }
  cases.push([['run', 'no-such-file.tlk', '--json'], '']);
  cases.push([['run', 'print.tlk', '--data', 'no-such.dat', '--json'], '']);
  cases.push([['run', 'print.tlk', '--data', '.'], '']);
  cases.push([['run', 'print.tlk', '--fill', '12'], '']);
  cases.push([['run', 'print.tlk', '--fill', ''], '']);
  cases.push([['load', '.'], '']);
  for (const args of [['run', 'print.tlk', '--json', '--bogus'], ['run', '--json'], ['asm', 'add.tlk', '--json'],
    ['run', 'print.tlk', '--json', '--fill', '12'], ['run', 'print.tlk', '--json', '--data', ''], ['frob', '--json']]) {
    cases.push([args, '']);
  }
  cases.push([['run', 'bigger.asm', '--fill', '0000'], 'x\n12345\n\n']);
  for (const [args, input] of cases) {
    const problem = difference(runNative(args, input, examplesDir), runWebProcess(args, input, examplesDir));
    assert.equal(problem, null, `telk-cli ${args.join(' ')}: ${problem}`);
  }
});

test(`${RANDOM_PROGRAMS} random programs give the same texts and statuses`, async () => {
  const seed = Number(process.env.TELK_DIFF_SEED ?? Date.now() % 1000000007);
  const web = await webInProcess();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'telk-diff-'));
  try {
    for (let n = 0; n < RANDOM_PROGRAMS; n++) {
      const r = generator(seed + n);
      const isAssembly = r.chance(0.5);
      const program = path.join(dir, isAssembly ? 'p.asm' : 'p.tlk');
      fs.writeFileSync(program, isAssembly ? assembly(r) : machineCode(r), 'latin1');
      const data = path.join(dir, 'p.dat');
      fs.writeFileSync(data, dataSet(r), 'latin1');
      const input = answers(r);
      const fill = r.pick(['0000', '-012', '9999', '0001']);
      const runs = [['run', program, '--fill', fill, ...(r.chance(0.4) ? ['--data', data] : []),
        ...r.pick([[], ['--memory'], ['--json'], ['--trace']])]];
      if (r.chance(0.3)) runs.push(['load', program, '--fill', fill]);
      if (isAssembly && r.chance(0.3)) runs.push(['asm', program]);
      for (const args of runs) {
        const problem = difference(runNative(args, input, dir), web(args, input));
        if (problem) {
          const kept = fs.mkdtempSync(path.join(os.tmpdir(), 'telk-diff-kept-'));
          fs.cpSync(dir, kept, { recursive: true });
          fs.writeFileSync(path.join(kept, 'input.txt'), input, 'latin1');
          assert.fail(`seed ${seed + n} (TELK_DIFF_SEED=${seed + n} TELK_DIFF_PROGRAMS=1), ` +
            `kept in ${kept}: telk-cli ${args.join(' ')}: ${problem}`);
        }
      }
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
