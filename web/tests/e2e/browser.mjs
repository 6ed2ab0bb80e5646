// The end-to-end tests' browser: Debian's chromium, headless, driven by
// puppeteer-core (which never downloads a browser), and a static server on
// the loopback address for the served page.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const webDir = process.env.TELK_WEB_DIR ?? path.join(root, 'build/web');
export const examplesDir = path.join(root, 'examples');
export const chromium = process.env.TELK_CHROMIUM ?? '/usr/bin/chromium';

export async function launch() {
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  return puppeteer.launch({ executablePath: chromium, headless: true, args: [...args, '--disable-gpu'] });
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml' };

// Serves webDir on 127.0.0.1 at a free port; resolves to {url, close}.
export function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(webDir, path.normalize(name));
    if (!file.startsWith(webDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

// A page in a context of its own (a fresh profile), at 1280×720.
export async function freshPage(browser, viewport = { width: 1280, height: 720 }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  // Leaving a page with unsaved changes asks; the tests say yes, and keep
  // the kinds of question asked.
  page.dialogs = [];
  page.on('dialog', (dialog) => {
    page.dialogs.push(dialog.type());
    dialog.accept();
  });
  return { context, page };
}

// Runs run(page, context) in a fresh page opened at url, and expects the
// page to have thrown nothing; the page's profile is dropped after.
export async function inFreshPage(browser, url, run, viewport) {
  const { context, page } = await freshPage(browser, viewport);
  try {
    await ready(page, url);
    await run(page, context);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
}

export async function ready(page, url) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]', { timeout: 15000 });
}

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The editor's text.
export function editorText(page) {
  return page.evaluate(() => window.telkEditor.state.doc.toString());
}

// Replaces the editor's text as typing would.
export async function setEditorText(page, text) {
  await page.evaluate((t) => {
    const view = window.telkEditor;
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: t } });
  }, text);
}

// The texts under the live marks, once the check after typing has run.
export async function markedTexts(page) {
  await pause(400);
  return page.$$eval('.cm-lintRange-error', (ranges) => ranges.map((r) => r.textContent));
}

export function consoleText(page) {
  return page.$eval('#console', (c) => c.textContent);
}

export async function openExample(page, title) {
  await page.click('#tab-examples');
  const buttons = await page.$$('#examples button');
  for (const b of buttons) {
    if ((await b.evaluate((e) => e.textContent)) === title) {
      await b.click();
      return;
    }
  }
  throw new Error(`no example "${title}"`);
}

export async function answer(page, text) {
  await page.waitForSelector('#input-form:not([hidden])');
  await page.$eval('#input-number', (field) => { field.value = ''; });
  await page.type('#input-number', text);
  await page.keyboard.press('Enter');
}
