// The open documents: their text, kind, file and state, in tab order.
import { Encoding, theEngine } from './engine';
import type { Kind } from './editor';

export interface RunOptions {
  debug: boolean;
  dataSet: string;       // the id of an open data set document, 'file' for dataFile, '' for none
  dataFileName: string;
  dataFile: string | null; // bytes of a data set file chosen from disk
}

export interface Doc {
  id: string;
  name: string;            // the file name; '' while untitled
  shownName?: string;      // an untitled copy's name (an example's file name)
  kind: Kind;
  text: string;
  encoding: Encoding;
  savedText: string | null; // the text as last written to (or read from) its file
  caret: number;
  breakLines: number[];
  options: RunOptions;
  handle?: FileSystemFileHandle;
  workspace?: string;      // the assignment workspace it belongs to; none (or ''): the plain documents
}

// The kind of a file by its name, as the core decides it; a file of another
// kind opens as text that can serve as a data set, as on the desktop.
export function kindOfName(name: string): Kind {
  const kind = theEngine().documentKindOf(name, 'other');
  return kind === 'other' ? 'dataSet' : kind;
}

export const KIND_TITLES: Record<Kind, string> = {
  machineCode: 'Machine Code', assembly: 'Assembly', dataSet: 'Data Set',
};

export const KIND_EXTENSIONS: Record<Kind, string> = { machineCode: '.tlk', assembly: '.asm', dataSet: '.dat' };

let counter = 0;
export function newId(): string {
  counter += 1;
  return `d${Date.now().toString(36)}${counter}`;
}

export function newDoc(kind: Kind, text: string, name = '', encoding: Encoding = 'utf-8'): Doc {
  return {
    id: newId(), name, kind, text, encoding, savedText: name ? text : null, caret: 0, breakLines: [],
    options: { debug: false, dataSet: '', dataFileName: '', dataFile: null },
  };
}

// Unsaved: changes not yet written to a file (an untitled document with any
// text has them).
export function isModified(doc: Doc): boolean {
  return doc.savedText === null ? doc.text !== '' : doc.text !== doc.savedText;
}

export function titleOf(doc: Doc, untitled: string): string {
  return doc.name || doc.shownName || `${untitled} (${KIND_TITLES[doc.kind]})`;
}
