// telk-cli.mjs's own parts: its command line and its output forms.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { parseArgs } from '../../cli/args.mjs';
import { jsonLine, shownOnTerminal, splitLines } from '../../cli/output.mjs';

test('the command line reads as telk-cli reads it', () => {
  const cases = [
    [[], { error: 'A subcommand is required\n', json: false }],
    [['frob', '--json'], { error: 'A subcommand is required\n', json: true }],
    [['run'], { error: 'PROGRAM is required\n', json: false }],
    [['run', 'a.tlk', '--fill'], { error: '--fill: 1 required TEXT missing\n', json: false }],
    [['run', '--json', 'a.tlk', 'b.tlk'], { error: 'The following argument was not expected: b.tlk\n', json: true }],
    [['asm', 'a.asm', '--json'], { error: 'The following argument was not expected: --json\n', json: true }],
    [['run', '--', '--json'], { command: 'run', program: '--json', values: {}, flags: new Set() }],
    [['--version'], { version: true }],
    [['run', '-x.tlk'], { error: 'PROGRAM is required\n', json: false }],
    // Left-over arguments are named last first, as telk-cli names them.
    [['asm', 'a.asm', '--fill', '0000'], { error: 'The following arguments were not expected: 0000 --fill\n', json: false }],
    [['run', 'a.tlk', '--fill=1', '--fill', '2'], { error: '--fill: At Most 1 required but received 2\n', json: false }],
    [['run', 'a.tlk', '--memory=maybe'], { error: 'Could not convert: --memory = maybe\n', json: false }],
    [['test', 'c.toml', 'a.asm'], { unavailable: 'test' }],
  ];
  for (const [argv, expected] of cases) assert.deepEqual(parseArgs(argv), expected, argv.join(' '));
  const run = parseArgs(['run', '--fill=0000', 'p.asm', '--data', 'd.dat', '--memory']);
  assert.equal(run.program, 'p.asm');
  assert.deepEqual(run.values, { '--fill': '0000', '--data': 'd.dat' });
  assert.deepEqual([...run.flags], ['--memory']);
  // Help wherever it stands is the help of the subcommand.
  assert.match(parseArgs(['run', 'add.tlk', '-h']).help, /^Run PROGRAM to its halt and print its output\nUsage: telk-cli run /);
  assert.deepEqual([...parseArgs(['run', 'a.tlk', '--json=no', '--trace=1']).flags], ['--trace']);
});

test('JSON: keys in order, UTF-8, ill-formed bytes replaced', () => {
  assert.equal(jsonLine({ b: 1, A: 'x', a: ['\t\u0001'] }), '{"A":"x","a":["\\t\\u0001"],"b":1}\n');
  assert.equal(jsonLine({ t: 'caf\xc3\xa9 \xff' }), '{"t":"caf\xc3\xa9 \xef\xbf\xbd"}\n');
  assert.deepEqual(splitLines('a\nb\n'), ['a', 'b']);
});

test('a terminal sees control characters as "?"', () => {
  assert.equal(shownOnTerminal('a\x1b[31mb\tc\n'), 'a?[31mb\tc\n');
  assert.equal(shownOnTerminal('\xc2\x85 \xc3\xa9'), '? \xc3\xa9', 'C1 controls in UTF-8 too');
});
