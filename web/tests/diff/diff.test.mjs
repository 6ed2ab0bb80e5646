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

// Command lines a student or a script may type by mistake, each group one
// kind of trouble. Every line that loads a program gives --fill, so that
// memory is the same on both sides.
const HOSTILE_LINES = {
  'options in odd places': [
    ['run', '--fill', '0000', 'add.tlk'], ['run', '--memory', '--fill=0000', 'add.tlk', '--trace'],
    ['--fill', '0000', 'run', 'add.tlk'], ['--json', 'run', 'add.tlk', '--fill', '0000'],
    ['run', 'add.tlk', '--fill', '0000', 'asm'], ['load', '--fill', '0000', 'asm'],
  ],
  'unknown options': [
    ['run', '-x.tlk'], ['run', 'add.tlk', '-x', '--fill', '0000'], ['run', 'add.tlk', '--frob', '--fill', '0000'],
    ['asm', 'add.tlk', '--fill', '0000'], ['run', 'add.tlk', '--version', '--fill', '0000'], ['asm', '--Help', 'add.tlk'],
    ['load', 'add.tlk', '-hx', '--fill', '0000'], ['run', 'add.tlk', '--fill=0000', '--=x'],
  ],
  '-- and ++': [
    ['run', '--', '-x.tlk', '--fill', '0000'], ['run', '--fill', '0000', '--', '--memory'], ['run', 'add.tlk', '--', 'x'],
    ['run', '--', 'add.tlk', 'extra', '--fill', '0000'], ['--', 'run', 'add.tlk', '--fill', '0000'], ['run', '--'],
    ['run', '++', '--fill', '0000'], ['run', '++', '--fill=0000'], ['run', 'add.tlk', '++', '--fill', '0000'],
  ],
  'empty values and values that start with "-"': [
    ['run', 'add.tlk', '--fill', ''], ['run', 'add.tlk', '--fill='], ['run', 'add.tlk', '--fill=', '0000'],
    ['run', 'add.tlk', '--fill', '-012'], ['run', 'add.tlk', '--fill', '--memory'], ['run', 'add.tlk', '--fill', '--'],
    ['run', 'add.tlk', '--fill', '0000', '--data', '-x'], ['run', 'add.tlk', '--fill', '0000', '--data='],
    ['run', '', '--fill', '0000'], ['run', '-012', '--fill', '0000'], ['run', '-', '--fill', '0000'],
  ],
  'help and version': [
    ['-h'], ['--help'], ['run', 'add.tlk', '-h'], ['run', '-h'], ['asm', '--help', 'x'], ['load', '--help=no'],
    ['-h', 'load'], ['run', 'add.tlk', '-h', '--fill'], ['run', 'add.tlk', '--fill', '1', '--fill', '2', '-h'],
    ['--version'], ['--version=0', 'run', 'add.tlk', '--fill', '0000'], ['--version=maybe'], ['-h', '--version'],
  ],
  'repeated options and flags with values': [
    ['run', 'add.tlk', '--fill', '0000', '--fill', '0000'], ['run', 'add.tlk', '--fill', '0000', '--json', '--json'],
    ['run', 'add.tlk', '--fill', '0000', '--data', 'a', '--data', 'b'], ['run', 'add.tlk', '--fill=0000', '--memory=1'],
    ['run', 'add.tlk', '--fill=0000', '--memory=off', '--trace=yes'], ['run', 'add.tlk', '--fill=0000', '--json=maybe'],
    ['run', 'add.tlk', '--fill=0000', '--memory=abc', '--memory'], ['run', 'add.tlk', 'add.tlk', '--fill', '0000'],
  ],
  'missing files, folders and subcommands': [
    ['run', 'missing.tlk', '--fill', '0000'], ['asm', 'missing.asm'], ['load', '.', '--fill', '0000'],
    ['run', 'grading', '--fill', '0000', '--json'], ['run', 'add.tlk', '--fill', '0000', '--data', 'grading'],
    ['run', 'add.tlk', '--fill', '0000', '--data', 'missing.dat', '--json'], [], ['frob'], ['asm'], ['run', 'asm'],
  ],
};

test('hostile command lines give the same texts and statuses', () => {
  for (const [kind, lines] of Object.entries(HOSTILE_LINES)) {
    for (const args of lines) {
      const problem = difference(runNative(args, '', examplesDir), runWebProcess(args, '', examplesDir));
      assert.equal(problem, null, `${kind}: telk-cli ${JSON.stringify(args)}: ${problem}`);
    }
  }
});

// Words of command lines, put together at random: options, their values,
// names of files and of subcommands, and the marks telk-cli's parser reads.
const ARGUMENT_WORDS = ['run', 'asm', 'load', 'add.tlk', 'average.asm', 'average.dat', 'missing.tlk', '.', '--', '++',
  '-', '', '-h', '--help', '--help=0', '-hx', '--version', '--version=0', '--fill', '--fill=', '--fill=-012', '0000',
  '-012', '12', '--data', '--data=average.dat', '--memory', '--memory=0', '--memory=abc', '--json', '--json=yes',
  '--trace', '--trace=2', '--bogus', '-x', '-5', '---x', 'extra'];
const RANDOM_LINES = Number(process.env.TELK_DIFF_LINES ?? 300);

test(`${RANDOM_LINES} random command lines give the same texts and statuses`, async () => {
  const seed = Number(process.env.TELK_DIFF_SEED ?? Date.now() % 1000000007);
  const web = await webInProcess();
  const cwd = process.cwd();
  process.chdir(examplesDir);
  try {
    for (let n = 0; n < RANDOM_LINES; n++) {
      const r = generator(seed + n);
      const args = r.chance(0.8) ? [r.pick(['run', 'asm', 'load'])] : [];
      const words = 1 + r.int(8);
      while (args.length < words) args.push(r.pick(ARGUMENT_WORDS));
      if (!args.some((a) => a.startsWith('--fill'))) args.push('--fill', '0000');
      const problem = difference(runNative(args, '', examplesDir), web(args, ''));
      assert.equal(problem, null, `seed ${seed + n} (TELK_DIFF_SEED=${seed + n} TELK_DIFF_LINES=1): ` +
        `telk-cli ${JSON.stringify(args)}: ${problem}`);
    }
  } finally {
    process.chdir(cwd);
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
