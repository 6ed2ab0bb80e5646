// The page's Content-Security-Policy, which its head carries so that it
// holds from file:// too: the page works under it, opened from disk and
// served (the service worker too), with no part of it refused; and what it
// forbids is refused: a fetch of anything but the page's own files, eval,
// and inline code that is not the page's own.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { consoleText, freshPage, launch, openExample, pause, ready, serve, webDir } from './browser.mjs';

const fileUrl = `file://${path.join(webDir, 'telk.html')}`;
let browser;
let server;
// A server of another origin, which counts what reaches it.
let outside;
let outsideRequests = 0;

before(async () => {
  browser = await launch();
  server = await serve();
  outside = http.createServer((request, response) => {
    outsideRequests++;
    response.writeHead(200, { 'Access-Control-Allow-Origin': '*' }).end('reached');
  });
  await new Promise((resolve) => outside.listen(0, '127.0.0.1', resolve));
});
after(async () => {
  await browser?.close();
  await server?.close();
  await new Promise((resolve) => outside?.close(resolve));
});

// A fresh page that keeps every refusal of the policy, and every response
// of 400 or more.
async function guardedPage(url) {
  const { context, page } = await freshPage(browser);
  await page.evaluateOnNewDocument(() => {
    window.telkRefusals = [];
    document.addEventListener('securitypolicyviolation',
      (event) => window.telkRefusals.push(`${event.violatedDirective} ${event.blockedURI}`.trim()));
  });
  page.failedResponses = [];
  page.on('response', (response) => { if (response.status() >= 400) page.failedResponses.push(`${response.status()} ${response.url()}`); });
  await ready(page, url);
  return { context, page, refusals: () => page.evaluate(() => window.telkRefusals) };
}

test('the policy stands first in the head and allows no eval, inline code or host but by name', () => {
  const page = fs.readFileSync(path.join(webDir, 'telk.html'), 'utf8');
  const head = page.slice(0, page.indexOf('</head>'));
  const meta = head.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  assert.ok(meta, 'the head carries the policy');
  assert.ok(head.indexOf(meta[0]) < head.search(/<(script|style|link)\b/), 'before any script, style or link');
  const policy = Object.fromEntries(meta[1].split(';').map((d) => d.trim().split(/\s+/)).map(([name, ...values]) => [name, values]));
  assert.deepEqual(policy['default-src'], ["'none'"]);
  assert.deepEqual(policy['img-src'], ['data:']);
  for (const directive of ['script-src', 'style-src']) {
    const extra = policy[directive].filter((v) => !/^'sha256-[A-Za-z0-9+/]+=*'$/.test(v) && v !== "'wasm-unsafe-eval'");
    assert.deepEqual(extra, [], `${directive} names only hashes and WebAssembly's compile`);
  }
  assert.ok(!policy['style-src'].includes("'wasm-unsafe-eval'"));
});

for (const [where, url] of [['from file://', () => fileUrl], ['served', () => server.url]]) {
  test(`${where}, the page works under the policy and refuses an outside fetch, eval and foreign inline code`, async () => {
    const { context, page, refusals } = await guardedPage(url());
    try {
      await openExample(page, 'Print a number: the first program');
      await page.click('#run');
      assert.match(await consoleText(page), /Halt 0000 Encountered at Loc \(01\)/, 'the engine runs');
      await page.click('#use-debugger');
      await page.click('#run');
      await page.keyboard.press('F10');
      assert.match(await page.$eval('#next-instruction', (e) => e.textContent), /^\(01\)/, 'the debugger steps');
      await page.click('#tab-help');
      await page.waitForFunction(() => document.getElementById('help').textContent.length > 0);
      const icon = await page.evaluate(() => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(image.naturalWidth);
        image.onerror = () => resolve(0);
        image.src = document.querySelector('link[rel=icon]').href;
      }));
      assert.ok(icon > 0, 'the icon the head links loads');
      assert.deepEqual(await refusals(), [], 'the page\'s own work is never refused');

      const before = outsideRequests;
      const outsideUrl = `http://127.0.0.1:${outside.address().port}/data`;
      const fetched = await page.evaluate((u) => fetch(u).then(() => 'fetched', () => 'refused'), outsideUrl);
      await page.evaluate(() => {
        setTimeout('window.telkEvalRan = true', 0);
        const script = document.createElement('script');
        script.textContent = 'window.telkInlineRan = true';
        document.head.append(script);
      });
      await pause(100);
      assert.equal(fetched, 'refused');
      assert.equal(outsideRequests, before, 'the outside server was never asked');
      assert.deepEqual(await page.evaluate(() => [window.telkEvalRan ?? false, window.telkInlineRan ?? false]), [false, false]);
      assert.deepEqual((await refusals()).map((r) => r.split(' ')[0]).sort(), ['connect-src', 'script-src-elem', 'script-src'].sort());
      assert.deepEqual(page.failedResponses, [], 'every file the page asks for is there (the icon too)');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
}

test('served, the service worker and the manifest load under the policy', async () => {
  const { context, page, refusals } = await guardedPage(server.url);
  try {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const manifest = await page.evaluate(() => document.querySelector('link[rel=manifest]')?.href ?? '');
    assert.match(manifest, /telk\.webmanifest$/);
    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true, 'the reload came through the worker');
    assert.deepEqual(await refusals(), []);
    assert.deepEqual(page.failedResponses, []);
  } finally {
    await context.close();
  }
});
