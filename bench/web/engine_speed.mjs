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
import { timeCountingLoop } from './engineloop.mjs';

const require = createRequire(import.meta.url);
const engine = await require(path.resolve(process.argv[2]))();
const runs = Number(process.argv[3] ?? 200);
console.log(timeCountingLoop(engine, runs, () => Number(process.hrtime.bigint())));
