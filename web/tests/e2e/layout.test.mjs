// The page on each screen it is made for, in a debug session: every panel
// is reached by scrolling the page itself; the registers, the next
// instruction, the debugger's buttons and all 100 words are seen in full,
// none behind a scroll box of its own; only the text boxes scroll; wide
// screens put the editor beside the debugger, narrow ones stack the panels.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { freshPage, launch, openExample, ready, webDir } from './browser.mjs';
import { PANELS, SCREENS, STACKED_WIDTH, layoutFacts, screen } from './screens.mjs';

const fileUrl = `file://${path.join(webDir, 'telk.html')}`;
let browser;

before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function debugSession(viewport) {
  const { context, page } = await freshPage(browser, viewport);
  await ready(page, fileUrl);
  await openExample(page, 'A loop: count down from 5 to 1');
  await page.click('#use-debugger');
  await page.click('#run');
  await page.keyboard.press('F10');
  await page.waitForFunction(() => document.getElementById('next-instruction').textContent.startsWith('(01)'));
  return { context, page };
}

for (const { name, viewport } of SCREENS) {
  test(`the layout at ${name}`, async () => {
    const { context, page } = await debugSession(viewport);
    try {
      const facts = await layoutFacts(page);
      assert.equal(facts.sideways, false, 'the page never scrolls sideways');
      assert.deepEqual(facts.unreachable, [], 'every panel is reached by scrolling the page');
      assert.deepEqual(facts.hidden, [], 'the debugger\'s parts are seen whole once the page is scrolled to them');
      assert.deepEqual(facts.cutOff, [], 'nothing but text scrolls in a box of its own or is cut off');
      const [editor, machine, consolePanel, side] = PANELS.map((id) => facts.boxes[id]);
      for (const id of PANELS) {
        const box = facts.boxes[id];
        assert.ok(box.left >= 0 && box.right <= facts.width + 0.5, `${id} lies within the page's width`);
      }
      if (facts.width <= STACKED_WIDTH) {
        assert.ok(facts.pageScrolls, 'the stacked panels make the page scroll');
        const tops = [editor, machine, consolePanel, side].map((b) => b.top);
        assert.deepEqual(tops, [...tops].sort((a, b) => a - b), 'the panels stack in order');
        for (const box of [machine, consolePanel, side]) {
          assert.ok(Math.abs(box.left - editor.left) < 1 && Math.abs(box.width - editor.width) < 1, 'one column, one width');
        }
      } else {
        assert.ok(machine.left >= editor.right && machine.top < editor.bottom, 'the debugger is beside the editor');
        assert.ok(side.left >= consolePanel.right && consolePanel.top >= editor.bottom, 'the console and the side panel below them');
      }
      // Help, the longest text of the side panel, keeps the rules too.
      await page.click('#tab-help');
      await page.waitForFunction(() => document.getElementById('help').textContent.length > 0);
      const help = await layoutFacts(page);
      assert.deepEqual([help.sideways, help.unreachable, help.cutOff], [false, [], []], 'with help shown');
    } finally {
      await context.close();
    }
  });
}

test('at 1280x720 at 100% the first screen shows 20 lines of the editor beside the debugger', async () => {
  const { context, page } = await debugSession(screen('1280x720 at 100%').viewport);
  try {
    const facts = await layoutFacts(page);
    assert.ok(facts.editorLines >= 20, `the editor shows ${facts.editorLines.toFixed(1)} lines`);
    const { 'editor-panel': editor, 'machine-panel': machine } = facts.boxes;
    assert.ok(machine.left >= editor.right && machine.top < 720 && Math.abs(machine.top - editor.top) < 1);
  } finally {
    await context.close();
  }
});

test('the check against cases shows its whole table, wrapped at the panel\'s edge', async () => {
  const { context, page } = await freshPage(browser, screen('phone 390x844').viewport);
  try {
    await ready(page, fileUrl);
    await page.click('#tab-cases');
    // A table line longer than the panel is wide, as a long program or
    // case name makes one.
    const line = `${'a_rather_long_program_name_'.repeat(3)}.asm  0/6 cases passed`;
    await page.$eval('#cases-table', (table, text) => { table.textContent = text; }, line);
    const fit = await page.$eval('#cases-table', (table) => {
      const panel = document.getElementById('side-panel').getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(table);
      const text = range.getBoundingClientRect();
      return { inside: text.right <= panel.right + 0.5 && text.left >= panel.left, sideways: table.scrollWidth > table.clientWidth };
    });
    assert.deepEqual(fit, { inside: true, sideways: false });
  } finally {
    await context.close();
  }
});
