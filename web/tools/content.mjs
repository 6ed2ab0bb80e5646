// The content the page shares with the desktop program, read from the
// desktop's own sources at build time: the New Program skeletons, the
// examples catalogue with its files, and the help pages.
import fs from 'node:fs';
import path from 'node:path';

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

export function helpPages(root) {
  const folder = firstExisting(root, ['desktop/resources/help', 'resources/help']);
  const pages = {};
  for (const name of fs.readdirSync(folder).filter((n) => n.endsWith('.html')).sort()) {
    pages[name] = fs.readFileSync(path.join(folder, name), 'utf8');
  }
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
