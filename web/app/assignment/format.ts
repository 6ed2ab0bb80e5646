// An assignment: the task, the starter files and the visible cases a
// teacher hands a student in one link or one .telk-assignment file. The
// members are named as in the JSON document (docs/assignment.md), so a
// decoded document is the value itself.

// The one format this page reads; a larger number is a newer page's.
export const ASSIGNMENT_FORMAT = 1;

export interface AssignmentFile {
  name: string; // ends in .asm, .tlk or .dat
  text: string;
}

export interface Assignment {
  format: typeof ASSIGNMENT_FORMAT;
  title: string;
  statement: string;       // Markdown
  files: AssignmentFile[]; // the starter documents and data sets, in order
  hand_in: string;         // ends in .asm or .tlk
  cases: string;           // TOML text of the visible cases only
  hidden_cases: number;
  cases_sha256: string;    // of the whole cases file, 64 lowercase hex digits
}

export const LIMITS = {
  textBytes: 65534,           // statement, cases and each file's text, in UTF-8: what a document may hold
  jsonBytes: 2 * 1024 * 1024, // the whole JSON document, in UTF-8
  files: 16,
  titleCharacters: 200,
  nameCharacters: 100,
  hiddenCases: 65535,
  linkCharacters: 32000,      // a whole link, page address included; longer ones break in browsers and mail
} as const;

// No name or title may hold one of these: C0, DEL and C1.
export const CONTROL_CHARACTER = /[\u0000-\u001f\u007f-\u009f]/;

export const FRAGMENT_PREFIX = '#assignment=';
export const FILE_EXTENSION = '.telk-assignment';

// Where an assignment came from, for the messages.
export type Origin = { kind: 'link' } | { kind: 'file'; name: string };

export type RefusalKind = 'damaged' | 'malformed' | 'too-large' | 'newer-format';

export interface Refusal {
  kind: RefusalKind;
  message: string; // the text the student sees
}

export type Opened = { ok: true; assignment: Assignment } | { ok: false; refusal: Refusal };

// What the page's cases reader says of a cases text: null when it reads
// it, else the reason (the reader's own message).
export type CasesCheck = (cases: string) => string | null;

export interface OpenOptions {
  checkCases?: CasesCheck;
}
