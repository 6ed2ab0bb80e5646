// axe-core over the page's own states, light and dark and at 200 % zoom:
// no violation of serious or critical impact, colour contrast to WCAG AA.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { freshPage, launch, openExample, ready, webDir } from './browser.mjs';
import { screen } from './screens.mjs';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const fileUrl = `file://${path.join(webDir, 'telk.html')}`;

// Rules the page is known to break, as {rule, selector}; none today. A gap
// found later is listed here with its fix until it is made.
const KNOWN_GAPS = [];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The serious and critical violations in the page as it stands, but the
// known gaps, as "rule: element" lines.
async function seriousViolations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async (gaps) => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] },
      resultTypes: ['violations'],
    });
    const known = (rule, target) => {
      const element = document.querySelector(target);
      return gaps.some((gap) => gap.rule === rule && element?.matches(gap.selector));
    };
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .flatMap((v) => v.nodes.filter((n) => !known(v.id, n.target[0])).map((n) => `${v.id}: ${n.target.join(' ')} ${n.failureSummary}`));
  }, KNOWN_GAPS);
}

async function debugSession(page) {
  await openExample(page, 'A loop in assembly: the squares of 1 to 10');
  await page.click('#asm');
  await page.click('#use-debugger');
  await page.click('#run');
  for (let i = 0; i < 3; i++) await page.keyboard.press('F10');
}

const STATES = [
  { name: 'the first screen', reach: async () => undefined },
  { name: 'a debug session with its listing', reach: debugSession },
  {
    name: 'the Cases tab after a check',
    reach: async (page) => {
      await page.click('#tab-cases');
      await page.click('#cases-check');
    },
  },
  {
    name: 'help',
    reach: async (page) => {
      await page.click('#tab-help');
      await page.waitForFunction(() => document.getElementById('help').textContent.length > 0);
    },
  },
  { name: 'the examples', reach: async (page) => page.click('#tab-examples') },
];

const MODES = [
  { mode: 'light', dark: false, viewport: screen('1280x720 at 100%').viewport },
  { mode: 'dark', dark: true, viewport: screen('1280x720 at 100%').viewport },
  { mode: 'light at 200% zoom', dark: false, viewport: screen('1280x720 at 200%').viewport },
  { mode: 'dark at 200% zoom', dark: true, viewport: screen('1280x720 at 200%').viewport },
];

for (const { mode, dark, viewport } of MODES) {
  test(`axe finds nothing serious, ${mode}`, async (t) => {
    for (const state of STATES) {
      const { context, page } = await freshPage(browser, viewport);
      try {
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
        await ready(page, fileUrl);
        await state.reach(page);
        assert.deepEqual(await seriousViolations(page), [], state.name);
      } finally {
        await context.close();
      }
    }
    t.diagnostic(`known gaps left out: ${KNOWN_GAPS.map((g) => g.rule).join(', ') || 'none'}`);
  });
}
