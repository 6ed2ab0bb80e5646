// Builds build/web/ from the engine (built by scripts/web.sh with em++):
//   telk.html      the page, one file with the engine, script and styles
//   sw.js, telk.webmanifest, icon.svg   offline cache and install, when served
//   telk-cli.mjs   telk-cli's asm, load and run in node
// node web/build.mjs ENGINE.js OUTDIR
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { contentModule } from './tools/content.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const [enginePath, outDir] = process.argv.slice(2).map((p) => path.resolve(p));

const engineAlias = { 'telk-engine': enginePath };

async function buildCli() {
  await esbuild.build({
    entryPoints: [path.join(here, 'cli/telk-cli.mjs')],
    bundle: true,
    platform: 'node',
    format: 'esm',
    target: 'node18',
    alias: engineAlias,
    outfile: path.join(outDir, 'telk-cli.mjs'),
    banner: {
      js: "#!/usr/bin/env node\nimport { createRequire as telkRequire } from 'node:module';\nconst require = telkRequire(import.meta.url);\nconst __dirname = new URL('.', import.meta.url).pathname;\nconst __filename = new URL(import.meta.url).pathname;",
    },
    logLevel: 'warning',
  });
  fs.chmodSync(path.join(outDir, 'telk-cli.mjs'), 0o755);
}

// The desktop's skeletons, examples and help pages, as a module of the page.
const contentPlugin = {
  name: 'telk-content',
  setup(build) {
    build.onResolve({ filter: /^telk-content$/ }, () => ({ path: 'telk-content', namespace: 'telk' }));
    build.onLoad({ filter: /.*/, namespace: 'telk' }, () => ({ contents: contentModule(root), loader: 'js' }));
  },
};

// The engine's script, minified, for a block of the page that is not run
// until the page asks for the engine (app/enginescript.ts).
async function engineScript() {
  const result = await esbuild.transform(fs.readFileSync(enginePath, 'utf8'), { minify: true, logLevel: 'warning' });
  return result.code;
}

// markdown-it for the statement without what it never uses there (linkify
// is off) or what the browser has of its own (HTML's named characters,
// Unicode's punctuation): app/assignment/markdown/.
const leanMarkdown = Object.fromEntries([['entities', 'entities'], ['linkify-it', 'linkify'], ['uc.micro', 'ucmicro'], ['punycode.js', 'punycode']]
  .map(([name, file]) => [name, path.join(here, 'app/assignment/markdown', `${file}.ts`)]));

const noScriptEnd = (code) => code.replace(/<\/script/gi, '<\\/script');

async function buildPage() {
  const result = await esbuild.build({
    entryPoints: [path.join(here, 'app/main.ts')],
    bundle: true,
    platform: 'browser',
    format: 'iife',
    target: 'es2020',
    minify: true,
    alias: { 'telk-engine': path.join(here, 'app/enginescript.ts'), ...leanMarkdown },
    plugins: [contentPlugin],
    write: false,
    logLevel: 'warning',
  });
  const script = noScriptEnd(result.outputFiles[0].text);
  const engine = noScriptEnd(await engineScript());
  const styles = fs.readFileSync(path.join(here, 'app/styles.css'), 'utf8');
  const shell = fs.readFileSync(path.join(here, 'app/telk.html'), 'utf8');
  const page = shell.replace('/*STYLES*/', () => styles).replace('/*SCRIPT*/', () => script)
    .replace('/*ENGINE*/', () => engine);
  fs.writeFileSync(path.join(outDir, 'telk.html'), page);
  fs.writeFileSync(path.join(outDir, 'index.html'), page);
  for (const file of ['sw.js', 'telk.webmanifest']) {
    fs.copyFileSync(path.join(here, 'app', file), path.join(outDir, file));
  }
  // The desktop program's own icon.
  fs.copyFileSync(path.join(root, 'desktop/resources/icons/telk.svg'), path.join(outDir, 'icon.svg'));
}

fs.mkdirSync(outDir, { recursive: true });
await buildCli();
if (!process.env.TELK_WEB_CLI_ONLY) await buildPage();
