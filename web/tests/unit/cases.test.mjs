// The page's check against cases in the engine: the grading library over
// the texts it is given, with telk-cli's limit and messages.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const require = createRequire(import.meta.url);
const createTelkEngine = require(process.env.TELK_ENGINE ?? path.join(root, 'build/web-engine/telk-engine.js'));
const engine = await createTelkEngine();

// Reads two numbers and prints their sum.
const labelled = ['      RDI A', '      RDI B', '      LDA A', '      IAD B', '      STA A', '      PRI A', '      HLT',
  'A     DEC 0000', 'B     DEC 0000', '      END', ''].join('\n');
const cases = '[[case]]\nname = "from the file"\ndata_file = "average.dat"\nexpect_prints = ["0007"]\n';

test('each check reads only the files it is given', () => {
  const withFile = engine.checkCases('sum.toml', cases, 'sum.asm', labelled, { 'average.dat': '0003\n0004\n' });
  assert.equal(withFile.error, undefined, withFile.error);
  assert.equal(withFile.passed, 1, withFile.table);
  const without = engine.checkCases('sum.toml', cases, 'sum.asm', labelled, {});
  assert.equal(without.passed, undefined);
  assert.match(without.error, /^sum\.toml:3: data_file: cannot read average\.dat/);
});

test('the limit and the message are telk-cli\'s', () => {
  assert.equal(engine.casesLimit(), 1 << 20);
  assert.equal(engine.casesTooLargeText('big.toml'), 'big.toml: too large (1 MiB at most)');
  // Larger than a document may be, well within the cases limit.
  const long = `# ${'x'.repeat(70000)}\n${cases}`;
  assert.equal(engine.checkCases('long.toml', long, 'sum.asm', labelled, { 'average.dat': '0003\n0004\n' }).passed, 1);
  const huge = `# ${'x'.repeat(1 << 20)}\n${cases}`;
  assert.equal(engine.checkCases('huge.toml', huge, 'sum.asm', labelled, {}).error,
    'huge.toml: too large (1 MiB at most)');
});

test('a data file the machine reads as illegal data is warned of', () => {
  const result = engine.checkCases('sum.toml', cases, 'sum.asm', labelled, { 'average.dat': '\xEF\xBB\xBF0003\n0004\n' });
  assert.deepEqual([...result.warnings], ['sum.toml:3: data_file: average.dat line 1 begins with a byte-order mark, '
    + 'so the machine reads it as illegal data']);
});
