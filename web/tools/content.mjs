// The content the page shares with the desktop program, read from the
// desktop's own sources at build time: the New Program skeletons, the
// examples catalogue with its files; and the page's help, its own pages
// with those derived from the desktop's (web/help/pages.mjs).
import fs from 'node:fs';
import path from 'node:path';
import { helpPageList } from '../help/pages.mjs';

// The first of candidates (paths from root) that exists.
function firstExisting(root, candidates) {
  for (const candidate of candidates) {
    const full = path.join(root, candidate);
    if (fs.existsSync(full)) return full;
  }
  throw new Error(`none of ${candidates.join(', ')} found`);
}

// The value of a C++ constant made of adjacent string literals.
export function stringConstant(source, name) {
  const start = source.indexOf(`${name}[] =`);
  if (start < 0) throw new Error(`${name} not found`);
  const end = source.indexOf(';', start);
  const literals = source.slice(start, end).match(/"(?:[^"\\]|\\.)*"/g) ?? [];
  return literals.map((literal) => JSON.parse(literal)).join('');
}

export function skeletons(root) {
  const file = firstExisting(root, ['desktop/extras/newprogram.cpp', 'shell/newprogram.cpp']);
  const source = fs.readFileSync(file, 'utf8');
  return {
    machineCode: stringConstant(source, 'kMachineCodeSkeleton'),
    assembly: stringConstant(source, 'kAssemblySkeleton'),
    dataSet: stringConstant(source, 'kDataSetSkeleton'),
  };
}

// The catalogue: file | data set | keyboard answers | expected | what it shows.
export function examples(root) {
  const folder = path.join(root, 'examples');
  const lines = fs.readFileSync(path.join(folder, 'catalog.txt'), 'utf8').split('\n');
  const read = (name) => (name ? fs.readFileSync(path.join(folder, name), 'latin1') : null);
  return lines
    .filter((line) => line.trim() !== '' && !line.startsWith('#'))
    .map((line) => line.split('|').map((field) => field.trim()))
    .map(([file, dataSet, answers, , title]) => ({
      file, title, text: read(file), dataSet: dataSet || null, data: read(dataSet), answers: answers || '',
    }));
}

// A help page split at its <h2> headings: the head (up to the first
// heading: the title, the <h1> and what stands under it) and the sections,
// each with the text of its heading.
export function helpSections(page) {
  const bodyEnd = page.lastIndexOf('</body>');
  if (bodyEnd < 0) throw new Error('a help page without </body>');
  const starts = [...page.matchAll(/<h2[\s>]/g)].map((match) => match.index);
  const head = page.slice(0, starts[0] ?? bodyEnd);
  const sections = starts.map((start, i) => {
    const text = page.slice(start, starts[i + 1] ?? bodyEnd);
    const heading = text.slice(0, text.indexOf('</h2>')).replace(/<[^>]*>/g, '').trim();
    return { heading, text };
  });
  return { head, sections };
}

// source with each [text, replacement] of replacements made; each text
// must stand in source exactly once.
function replaced(source, replacements, name) {
  let result = source;
  for (const [text, replacement] of replacements) {
    const count = result.split(text).length - 1;
    if (count !== 1) throw new Error(`${name}: ${count} places hold the text to replace ${JSON.stringify(text.slice(0, 60))}`);
    result = result.replace(text, () => replacement);
  }
  return result;
}

// A head with a new title (in <title> and <h1>) and a new text under the
// <h1>, as entry asks.
function retitled(head, entry) {
  let result = head;
  if (entry.title) {
    result = result.replace(/<title>[^<]*<\/title>/, () => `<title>${entry.title}</title>`)
      .replace(/<h1>[^<]*<\/h1>/, () => `<h1>${entry.title}</h1>`);
  }
  if (entry.intro !== undefined) result = result.slice(0, result.indexOf('</h1>') + 5) + '\n' + entry.intro + '\n';
  return result;
}

// The page entry makes from the desktop's page source: the sections it
// names (all of the page when it names none), then its replacements.
function derivedPage(source, entry) {
  let page = source;
  if (entry.sections) {
    const { head, sections } = helpSections(source);
    const chosen = entry.sections.map((heading) => {
      const section = sections.find((s) => s.heading === heading);
      if (!section) throw new Error(`${entry.from} has no section "${heading}"`);
      return section.text;
    });
    page = `${retitled(head, entry)}${chosen.join('')}${entry.append ? `${entry.append}\n` : ''}</body></html>\n`;
  }
  return replaced(page, entry.replace ?? [], entry.from);
}

// Every section of a desktop page that pages are derived from in parts
// has a place in one of them, or is dropped on purpose.
function checkPlaced(list, desktopPage) {
  for (const from of new Set(list.filter((e) => e.sections).map((e) => e.from))) {
    const used = new Set(list.filter((e) => e.from === from).flatMap((e) => [...(e.sections ?? []), ...(e.drop ?? [])]));
    for (const { heading } of helpSections(desktopPage(from)).sections) {
      if (!used.has(heading)) throw new Error(`the section "${heading}" of ${from} is in no page of the page's help`);
    }
  }
}

// The page's help: its own pages (web/help/) and those derived from the
// desktop's, file name to HTML, in the order of helpPageList.
export function helpPages(root, list = helpPageList) {
  const own = path.join(root, 'web/help');
  const desktop = firstExisting(root, ['desktop/resources/help', 'resources/help']);
  const desktopPage = (name) => fs.readFileSync(path.join(desktop, name), 'utf8');
  const pages = {};
  for (const entry of list) {
    pages[entry.file] = entry.from ? derivedPage(desktopPage(entry.from), entry)
      : fs.readFileSync(path.join(own, entry.file), 'utf8');
  }
  checkPlaced(list, desktopPage);
  return pages;
}

// The desktop's own texts the page shows too.
export function desktopStrings(root) {
  const file = firstExisting(root, ['desktop/resources/strings.h', 'resources/strings.h']);
  const source = fs.readFileSync(file, 'utf8');
  const names = ['kFileChangedText', 'kUntitled', 'kDocumentTooBigText', 'kUnableToWriteText'];
  return Object.fromEntries(names.map((name) => [name, stringConstant(source, name)]));
}

export function contentModule(root) {
  const content = {
    skeletons: skeletons(root), examples: examples(root), help: helpPages(root), strings: desktopStrings(root),
  };
  return `export default ${JSON.stringify(content)};`;
}
