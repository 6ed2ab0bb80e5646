// The page's help, as the build makes it: it names nothing of the desktop's
// that the page lacks, its links resolve, it holds nothing a strict
// Content-Security-Policy would block, and the pages derived from the
// desktop's keep the machine's operations and the assembler's letters.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { helpPages } from '../../tools/content.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const read = (file) => fs.readFileSync(path.join(root, file), 'utf8');
const pages = helpPages(root);

// A name as a menu or a dialog shows it: no mnemonic mark, no shortcut, no dots.
const plainName = (label) => label.replace(/&/g, '').replace(/\\t.*$/, '').replace(/\.\.\.$/, '').trim();

// The desktop's menus (items and popups), its dialogs' captions, and the
// buttons and check boxes of its dialogs.
function desktopNames() {
  const menus = read('desktop/resources/menus.cpp');
  const names = [...menus.matchAll(/Menu(?:Command\(\w+|Popup\()\s*,?\s*"([^"]+)"/g)].map((m) => m[1]);
  for (const file of ['dialogs.cpp', 'rundialogs.cpp', 'studentdialogs.cpp']) {
    const source = read(`desktop/resources/${file}`).replace(/\/\/.*$/gm, '');
    names.push(...[...source.matchAll(/TDialogTemplate \w+ = \{\s*\w+,\s*"([^"]+)"/g)].map((m) => m[1]));
    names.push(...[...source.matchAll(/TControlKind::(?:PushButton|DefPushButton|CheckBox), \w+, "([^"]+)"/g)].map((m) => m[1]));
  }
  return [...new Set(names.map(plainName))];
}

const popups = () => [...read('desktop/resources/menus.cpp').matchAll(/MenuPopup\("([^"]+)"/g)].map((m) => plainName(m[1]));

// The names the page shares with the desktop, each of which the page has.
const PAGE_NAMES = ['OK', 'Cancel', 'Close', 'New', 'Open', 'Save', 'Run', 'Load', 'Asm', 'Debug', 'Examples', 'Help',
  'Machine Code', 'Assembly', 'Data Set', 'Step', 'Restart', 'Go', 'Back', 'Animate', 'Set Word', 'Next', 'Input', 'File'];

// The core's own texts (messages, reports, the legend's entries), which a
// page may quote.
function coreTexts() {
  const source = read('core/machine/texts.h');
  return [...source.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => JSON.parse(`"${m[1]}"`))
    .flatMap((text) => text.split(/\r\n| {2,}/)).map((part) => part.trim().replace(/^\w=/, ''))
    .filter((part) => part.length >= 8 && !part.includes('%'));
}

// What a page says in words: no markup, and no program text, output or keys.
function prose(html, quoted) {
  let text = html.replace(/<(pre|code|kbd)\b[^>]*>[\s\S]*?<\/\1>/g, ' ').replace(/<[^>]*>/g, ' ').replace(/\s+/g, ' ');
  for (const line of quoted) text = text.split(line).join(' ');
  return text;
}

const wordPattern = (name) => new RegExp(`(?<![\\w-])${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?![\\w])`);

test('the page has each name it shares with the desktop', () => {
  const page = read('web/app/telk.html') + fs.readdirSync(path.join(root, 'web/app')).filter((f) => f.endsWith('.ts'))
    .map((f) => read(`web/app/${f}`)).join('\n');
  for (const name of PAGE_NAMES) assert.match(page, wordPattern(name), name);
});

test('no help page names a menu, dialog or printout that the page lacks', () => {
  const forbidden = desktopNames().filter((name) => !PAGE_NAMES.includes(name));
  for (const must of ['Save As', 'Options', 'Print', 'Printer Setup', 'MemDump', 'Browse', 'Print Output', 'TELK Debugger', 'Find']) {
    assert.ok(forbidden.includes(must), `the desktop's names hold ${must}`);
  }
  const quoted = coreTexts();
  const menuPaths = popups().map((popup) => new RegExp(`(?<![\\w-])${popup}\\s*(?:&gt;|>)`));
  for (const [file, html] of Object.entries(pages)) {
    const text = prose(html, quoted);
    for (const name of forbidden) assert.doesNotMatch(text, wordPattern(name), `${file} names "${name}"`);
    for (const menuPath of menuPaths) assert.doesNotMatch(html, menuPath, `${file} names a menu of the desktop`);
    assert.doesNotMatch(text, /\bprint(er|out|ing)s?\b|\bprinted pages?\b/i, `${file} speaks of printing`);
  }
});

test('every link of the help goes to a help page and its anchor, and every page is reached from the first', () => {
  const anchors = Object.fromEntries(Object.entries(pages).map(([file, html]) =>
    [file, new Set([...html.matchAll(/<a\s+name="([^"]+)"|\sid="([^"]+)"/g)].map((m) => m[1] ?? m[2]))]));
  const linksOf = (html) => [...html.matchAll(/<a\s[^>]*href="([^"]*)"/g)].map((m) => m[1]);
  for (const [file, html] of Object.entries(pages)) {
    for (const href of linksOf(html)) {
      const [target, anchor] = href.split('#');
      assert.ok(target in pages, `${file} links to ${href}, which is no help page`);
      if (anchor !== undefined) assert.ok(anchors[target].has(anchor), `${file} links to ${href}, which has no such anchor`);
    }
  }
  const reached = new Set(['start.html']);
  for (const file of reached) for (const href of linksOf(pages[file])) reached.add(href.split('#')[0]);
  assert.deepEqual([...reached].sort(), Object.keys(pages).sort());
});

test('the help holds nothing a strict Content-Security-Policy blocks', () => {
  for (const [file, html] of Object.entries(pages)) {
    assert.match(html, /<title>[^<]+<\/title>/, `${file} has a title`);
    assert.doesNotMatch(html, /<(script|style|iframe|object|embed|link|meta|base|form)\b/i, `${file}: an element the page may not load`);
    assert.doesNotMatch(html, /\s(on\w+|style)\s*=/i, `${file}: an inline handler or style`);
    assert.doesNotMatch(html, /javascript:/i, file);
    for (const image of html.matchAll(/<img\b[^>]*>/gi)) assert.match(image[0], /\ssrc="data:image\//, `${file}: an image not inside the page`);
  }
});

test('the machine and assembly pages keep the core\'s operations and error letters', () => {
  const mnemonics = [...read('core/machine/operations.h').matchAll(/\{TOpCode::\w+, "([A-Z]{3})"/g)].map((m) => m[1]);
  assert.ok(mnemonics.length >= 15);
  for (const mnemonic of mnemonics) {
    assert.equal(pages['operations.html'].split(`</td><td>${mnemonic}</td>`).length - 1, 1, mnemonic);
  }
  const letters = [...read('core/machine/texts.h').matchAll(/kLegend\w+Text\[\] = "(\w)=([^"]+)"/g)];
  assert.ok(letters.length >= 10);
  for (const [, letter, name] of letters) assert.ok(pages['errors.html'].includes(`<h3>${letter}: ${name}</h3>`), letter);
  assert.ok(!pages['assembly.html'].includes('<h3>'), 'the letters stand on their own page');
});

test('a desktop page that changed under a derived page stops the build', () => {
  const cases = [
    [[{ file: 'x.html', from: 'machine.html', sections: ['Words and memory', 'No such section'] }], /no section "No such section"/],
    [[{ file: 'x.html', from: 'machine.html', sections: ['Words and memory'] }], /the section "Registers" of machine.html is in no page/],
    [[{ file: 'x.html', from: 'cli.html', replace: [['no such text', 'a']] }], /0 places hold the text/],
  ];
  for (const [list, message] of cases) assert.throws(() => helpPages(root, list), message);
});
