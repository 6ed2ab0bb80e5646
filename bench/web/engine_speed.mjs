// The page's engine in node: the counting loop of native_run.cpp through
// the same core API, timed the same way: the load's microseconds and the
// run's ns per instruction (the load's time taken off), best of five
// batches each, once node has compiled the engine's hot code with its
// optimising compiler. node first runs WebAssembly as its baseline
// compiler's code and moves a function on only once it has run a while, in
// the background, so the first batches are timed apart: the third figure
// is the ns per instruction of the very first batch of runs, as a page's
// first runs see it. node bench/web/engine_speed.mjs ENGINE.js [RUNS]
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(import.meta.url);
const engine = await require(path.resolve(process.argv[2]))();
const runs = Number(process.argv[3] ?? 200);
const program = '1210\n1411\n2010\n3600\n7500\n0000\n0000\n0000\n0000\n0000\n0000\n0001\n9900\n';

function batch(run) {
  const session = new engine.RunSession();
  let instructions = 0;
  const start = process.hrtime.bigint();
  for (let i = 0; i < runs; i++) {
    session.load(program, 'machineCode', { fill: '0000' });
    if (run) instructions += session.continue().machine.instructions;
  }
  const took = Number(process.hrtime.bigint() - start);
  session.delete();
  return { took, instructions };
}

function best(run) {
  let result = batch(run);
  for (let i = 1; i < 5; i++) {
    const next = batch(run);
    if (next.took < result.took) result = next;
  }
  return result;
}

const first = batch(true);
// Warm: the optimised code is in place well within this many runs.
for (let i = 0; i < 20; i++) batch(true);
const loads = best(false);
const loadsAndRuns = best(true);
const perInstruction = (took) => ((took - loads.took) / loadsAndRuns.instructions).toFixed(2);
console.log(`${(loads.took / runs / 1000).toFixed(1)} ${perInstruction(loadsAndRuns.took)} ${perInstruction(first.took)}`);
