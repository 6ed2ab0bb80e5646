// Builds build/web/ from the engine (built by scripts/web.sh with em++):
//   telk.html      the page, one file with the engine, script and styles
//   sw.js, telk.webmanifest, icon.svg   offline cache and install, when served
//   telk-cli.mjs   telk-cli's asm, load and run in node
// The page's head carries its Content-Security-Policy with the hashes of
// the inline blocks as built, and its icon as a data: URL.
// node web/build.mjs ENGINE.js OUTDIR
import * as esbuild from 'esbuild';
import crypto from 'node:crypto';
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

// CodeMirror's styles go into a style element, which a policy that allows
// inline styles only by hash refuses (the editor's themes are made as it
// runs). style-mod, which writes them, keeps them in a constructed style
// sheet adopted by the document instead, as it does for a shadow root;
// the policy does not govern those. The build stops if style-mod no longer
// reads as expected.
const adoptedStylesPlugin = {
  name: 'telk-adopted-styles',
  setup(build) {
    build.onLoad({ filter: /[\\/]style-mod[\\/]src[\\/]style-mod\.js$/ }, (args) => {
      const source = fs.readFileSync(args.path, 'utf8');
      const shadowRootOnly = 'if (!root.head && root.adoptedStyleSheets && win.CSSStyleSheet)';
      if (!source.includes(shadowRootOnly)) throw new Error(`${args.path}: its style sheet choice changed; see build.mjs`);
      return { contents: source.replace(shadowRootOnly, 'if (root.adoptedStyleSheets && win.CSSStyleSheet)'), loader: 'js' };
    });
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

// The icon as a data: URL, so that the page names it from file:// as well
// as when served, and asks no server for it.
function iconLink() {
  const svg = fs.readFileSync(path.join(root, 'desktop/resources/icons/telk.svg'));
  return `data:image/svg+xml;base64,${svg.toString('base64')}`;
}

// A block's hash as the policy names it, over its text as the browser reads
// it (the HTML parser makes every CR LF and lone CR a LF).
const sha256 = (text) => {
  const digest = crypto.createHash('sha256').update(text.replace(/\r\n?/g, '\n'), 'utf8').digest('base64');
  return `'sha256-${digest}'`;
};

// Every inline block of the page, by its element: the page's script, the
// engine's inert block (app/enginescript.ts runs a script made from its
// text, so its hash must be allowed too) and the styles.
function inlineBlocks(page, tag) {
  const blocks = [...page.matchAll(new RegExp(`<${tag}\\b[^>]*>([\\s\\S]*?)</${tag}>`, 'gi'))].map((m) => m[1]);
  return blocks.filter((text) => text !== '');
}

// The page's Content-Security-Policy, a meta element of its head, so that it
// holds when the file is opened from disk too. Nothing is allowed but what
// is named: inline code only by the hash of each block as built, no eval
// but WebAssembly's compile, images only as data: URLs (the icon, the
// editor's marks), and no network but the page's own files. The engine
// reads its embedded wasm through a data: URL. The service worker and the
// manifest are the served copy's own files.
function contentSecurityPolicy(page) {
  const scripts = inlineBlocks(page, 'script').map(sha256);
  const styles = inlineBlocks(page, 'style').map(sha256);
  return [
    "default-src 'none'",
    `script-src 'wasm-unsafe-eval' ${scripts.join(' ')}`,
    `style-src ${styles.join(' ')}`,
    'img-src data:',
    "connect-src 'self' data:",
    "worker-src 'self'",
    "manifest-src 'self'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
}

async function buildPage() {
  const result = await esbuild.build({
    entryPoints: [path.join(here, 'app/main.ts')],
    bundle: true,
    platform: 'browser',
    format: 'iife',
    target: 'es2020',
    minify: true,
    alias: { 'telk-engine': path.join(here, 'app/enginescript.ts'), ...leanMarkdown },
    plugins: [contentPlugin, adoptedStylesPlugin],
    write: false,
    logLevel: 'warning',
  });
  const script = noScriptEnd(result.outputFiles[0].text);
  const engine = noScriptEnd(await engineScript());
  const styles = fs.readFileSync(path.join(here, 'app/styles.css'), 'utf8');
  const shell = fs.readFileSync(path.join(here, 'app/telk.html'), 'utf8');
  const filled = shell.replace('/*STYLES*/', () => styles).replace('/*SCRIPT*/', () => script)
    .replace('/*ENGINE*/', () => engine).replace('/*ICON*/', () => iconLink());
  // The policy names the blocks' hashes, so it goes in last; the meta
  // element holds no block of its own.
  const page = filled.replace('/*CSP*/', () => contentSecurityPolicy(filled));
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
