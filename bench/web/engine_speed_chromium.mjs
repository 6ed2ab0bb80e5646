// The page's engine in chromium, the browser students use: the same
// counting loop and timing as engine_speed.mjs (load us, ns per instruction
// once warm, ns per instruction of the first batch), inside a blank page.
// node bench/web/engine_speed_chromium.mjs ENGINE.js [RUNS]
import fs from 'node:fs';
import path from 'node:path';
import { launch } from '../../web/tests/e2e/browser.mjs';

const engineScript = fs.readFileSync(path.resolve(process.argv[2]), 'utf8');
const runs = Number(process.argv[3] ?? 200);
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.addScriptTag({ content: engineScript });
  const line = await page.evaluate(async (count) => {
    const engine = await createTelkEngine();
    const program = '1210\n1411\n2010\n3600\n7500\n0000\n0000\n0000\n0000\n0000\n0000\n0001\n9900\n';
    const batch = (run) => {
      const session = new engine.RunSession();
      let instructions = 0;
      const start = performance.now();
      for (let i = 0; i < count; i++) {
        session.load(program, 'machineCode', { fill: '0000' });
        if (run) instructions += session.continue().machine.instructions;
      }
      const took = (performance.now() - start) * 1e6;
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
    for (let i = 0; i < 20; i++) batch(true);
    const loads = best(false);
    const loadsAndRuns = best(true);
    const perInstruction = (took) => ((took - loads.took) / loadsAndRuns.instructions).toFixed(2);
    return `${(loads.took / count / 1000).toFixed(1)} ${perInstruction(loadsAndRuns.took)} ${perInstruction(first.took)}`;
  }, runs);
  console.log(line);
} finally {
  await browser.close();
}
