// Loads one of the page's TypeScript modules in node for a unit test: esbuild
// bundles it (with the engine, for the modules that use it) into a
// temporary file, which is then imported.
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { contentModule } from '../../tools/content.mjs';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const root = path.resolve(web, '..');
const engine = process.env.TELK_ENGINE ?? path.join(root, 'build/web-engine/telk-engine.js');

export async function loadTs(relative) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'telk-unit-'));
  const outfile = path.join(dir, 'module.mjs');
  await esbuild.build({
    entryPoints: [path.join(web, relative)],
    bundle: true,
    platform: 'node',
    format: 'esm',
    outfile,
    alias: { 'telk-engine': engine },
    banner: { js: "import { createRequire as r } from 'node:module'; const require = r(import.meta.url); const __dirname = '/'; const __filename = '/x';" },
    plugins: [{
      name: 'telk-content',
      setup(build) {
        build.onResolve({ filter: /^telk-content$/ }, () => ({ path: 'telk-content', namespace: 'telk' }));
        build.onLoad({ filter: /.*/, namespace: 'telk' }, () => ({ contents: contentModule(root), loader: 'js' }));
      },
    }],
    logLevel: 'error',
  });
  return import(pathToFileURL(outfile).href);
}
