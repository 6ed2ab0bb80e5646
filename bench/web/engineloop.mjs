// The engine's counting loop, timed: the load's microseconds, the run's ns
// per instruction (the load's time taken off), best of five batches each,
// once the JavaScript engine has compiled the hot code with its optimising
// compiler, and the ns per instruction of the very first batch, as a page's
// first runs see it. Then what a run costs apart from its instructions (a
// program that halts at once: Continue and its result turned into an
// object, in microseconds), and the loop's ns per instruction with that
// taken off too. nowNs() gives the time in nanoseconds. The function uses
// nothing outside itself, so it can run in a browser page too (page.evaluate
// over its text).
export function timeCountingLoop(engine, runs, nowNs) {
  const counting = '1210\n1411\n2010\n3600\n7500\n0000\n0000\n0000\n0000\n0000\n0000\n0001\n9900\n';
  const halting = '0000\n9900\n';
  let program = counting;
  const batch = (run) => {
    const session = new engine.RunSession();
    let instructions = 0;
    const start = nowNs();
    for (let i = 0; i < runs; i++) {
      session.load(program, 'machineCode', { fill: '0000' });
      if (run) instructions += session.continue().machine.instructions;
    }
    const took = nowNs() - start;
    session.delete();
    return { took, instructions };
  };
  const best = (run) => {
    let result = batch(run);
    for (let i = 1; i < 5; i++) {
      const next = batch(run);
      if (next.took < result.took) result = next;
    }
    return result;
  };
  const first = batch(true);
  // Warm: the optimised code is in place well within this many runs.
  for (let i = 0; i < 20; i++) batch(true);
  const loads = best(false);
  const loadsAndRuns = best(true);
  const perInstruction = (took) => ((took - loads.took) / loadsAndRuns.instructions).toFixed(2);
  program = halting;
  for (let i = 0; i < 5; i++) batch(true);
  const haltRun = (best(true).took - best(false).took) / runs;
  const loopAlone = (loadsAndRuns.took - loads.took - haltRun * runs) / loadsAndRuns.instructions;
  return `${(loads.took / runs / 1000).toFixed(1)} ${perInstruction(loadsAndRuns.took)} ${perInstruction(first.took)} `
    + `${(haltRun / 1000).toFixed(2)} ${loopAlone.toFixed(2)}`;
}
