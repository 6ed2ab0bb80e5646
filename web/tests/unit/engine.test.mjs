// The engine's values as JavaScript sees them: each result has exactly the
// members core/api/telk.h gives its type, with enums by name, and the
// debugger's step tells what it did.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { enumeratorName, generateTs, readDescription } from '../../tools/enginevalues.mjs';
import { loadTs } from './loadts.mjs';

const description = readDescription();

// Checks value against the struct type name of telk.h, members and their kinds.
function assertShape(value, type, where = type) {
  const members = description.structs[type];
  assert.deepEqual(Object.keys(value), members.map((m) => m.name), `${where}: the members of ${type}`);
  for (const member of members) {
    const list = member.type.match(/^std::vector<(.+)>$/);
    const item = list ? list[1] : member.type;
    const items = list ? value[member.name] : [value[member.name]];
    assert.ok(!list || Array.isArray(value[member.name]), `${where}.${member.name} is an array`);
    for (const v of items) {
      const at = `${where}.${member.name}`;
      if (item === 'int') assert.equal(typeof v, 'number', at);
      else if (item === 'bool') assert.equal(typeof v, 'boolean', at);
      else if (item === 'std::string' || item === 'HaltKind') assert.equal(typeof v, 'string', at);
      else if (description.enums[item]) assert.ok(description.enums[item].map(enumeratorName).includes(v), `${at}: ${v}`);
      else assertShape(v, item, at);
    }
  }
}

async function engine() {
  const { loadEngine } = await loadTs('app/engine.ts');
  return loadEngine();
}

test('the page\'s types are the ones telk.h describes', () => {
  const kept = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../app/enginevalues.ts');
  assert.equal(fs.readFileSync(kept, 'utf8'), generateTs(description),
    'make them again: node web/tools/enginevalues.mjs --write-ts web/app/enginevalues.ts');
});

test('results have the members telk.h describes, and every enumerator its name', async () => {
  const telk = await engine();
  assertShape(telk.load('      LDX X\n      END\n', 'assembly', '0000'), 'LoadResult');
  assertShape(telk.assemble('      LDA X\n      HLT\nX     DEC 0012\n      END\n'), 'AssemblyResult');
  const run = new telk.RunSession();
  const unreadable = run.start('6505\n0000\n9900\n', 'machineCode',
    { fill: '0000', useDataSet: true, dataSetPath: '/no/such/data.dat' });
  assertShape(unreadable, 'RunResult');
  assert.equal(unreadable.dataSetUnreadable, true);
  assert.equal(unreadable.state, 'notRun');
  run.delete();
  const debug = new telk.DebugSession();
  debug.start('1205\n0000\n9900\n', 'machineCode', { fill: '0000' });
  assertShape(debug.step(), 'StepResult');
  assertShape(debug.setA('0001'), 'EditResult');
  debug.delete();
  // A machine-code word's mark names the word, not the whole line.
  assert.deepEqual(telk.check('12x4\n9900\n', 'machineCode').map((d) => d.field), ['word']);
  assert.equal(telk.texts().terminalPrompt, 'Input A Number Between 9999 and -999: ');
});

test('a step and Back tell what happened and which words were read and written', async () => {
  const telk = await engine();
  const debug = new telk.DebugSession();
  debug.start('1205\n2006\n0000\n9900\n', 'machineCode', { fill: '0000' });
  debug.setWord(5, '0042');
  const told = (s) => ({ sentence: s.sentence, readWords: s.readWords, writtenWords: s.writtenWords });
  assert.deepEqual(told(debug.step()), { sentence: 'LDA 05: A := word 05 = 0042', readWords: [5], writtenWords: [] });
  assert.deepEqual(told(debug.step()), { sentence: 'STA 06: word 06 := A = 0042', readWords: [], writtenWords: [6] });
  const back = debug.back();
  assert.deepEqual(told(back), { sentence: 'Back: undid STA 06 at (01)', readWords: [], writtenWords: [6] });
  assert.deepEqual(back.changedWords, [6]);
  debug.back();
  assert.equal(debug.back().sentence, 'Back: undid setting word 05');
  debug.delete();
});
