// The checks a decoded JSON value passes before it is an assignment: every
// member there with its type, nothing unknown, names that are safe file
// names, texts within a document's size. Each fault is named so a teacher
// can mend the assignment from the student's report of it.
import { ASSIGNMENT_FORMAT, CONTROL_CHARACTER as CONTROL, LIMITS, type Assignment, type AssignmentFile, type OpenOptions, type Opened, type Origin } from './format';
import { detail, malformedText, newerFormatText, shownMemberName, tooLargeText } from './messages';

type Fault = { kind: 'malformed' | 'too-large'; detail: string };
type Members = Record<string, unknown>;

const MEMBERS = ['format', 'title', 'statement', 'files', 'hand_in', 'cases', 'hidden_cases', 'cases_sha256'];
const FILE_MEMBERS = ['name', 'text'];
const LONE_SURROGATE = /\p{Surrogate}/u;
const DOCUMENT_NAME = /^.+\.(asm|tlk|dat)$/i;
const PROGRAM_NAME = /^.+\.(asm|tlk)$/i;
const DIGEST = /^[0-9a-f]{64}$/;

const malformed = (text: string): Fault => ({ kind: 'malformed', detail: text });
const utf8Length = (text: string) => new TextEncoder().encode(text).length;

function isObject(value: unknown): value is Members {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function unknownMember(value: Members, known: string[], where: (key: string) => string): Fault | null {
  const extra = Object.keys(value).find((key) => !known.includes(key));
  return extra === undefined ? null : malformed(detail.unknown(where(shownMemberName(extra))));
}

// A string member, present and well-formed Unicode.
function textFault(value: Members, key: string, where: string): Fault | null {
  if (!Object.hasOwn(value, key)) return malformed(detail.missing(where));
  const text = value[key];
  if (typeof text !== 'string') return malformed(detail.notText(where));
  return LONE_SURROGATE.test(text) ? malformed(detail.notUnicode(where)) : null;
}

// A text a document could hold: statement, cases, a file's text.
function documentTextFault(value: Members, key: string, where: string): Fault | null {
  const fault = textFault(value, key, where);
  if (fault) return fault;
  const bytes = utf8Length(value[key] as string);
  return bytes > LIMITS.textBytes ? { kind: 'too-large', detail: detail.textTooLarge(where, bytes) } : null;
}

// A file name the page can store and a browser can save: no folders, no
// control characters, one of the document kinds.
function nameFault(value: Members, key: string, where: string, kinds: RegExp, wrongKind: string): Fault | null {
  const fault = textFault(value, key, where);
  if (fault) return fault;
  const name = value[key] as string;
  if ([...name].length > LIMITS.nameCharacters) return malformed(detail.nameTooLong(where));
  if (/[/\\]/.test(name)) return malformed(detail.pathSeparator(where));
  if (CONTROL.test(name)) return malformed(detail.controlCharacter(where));
  if (name.trim() !== name) return malformed(detail.blankAtEnd(where));
  return kinds.test(name) ? null : malformed(wrongKind);
}

function fileFault(file: unknown, n: number): Fault | null {
  if (!isObject(file)) return malformed(detail.fileNotAnObject(n));
  const where = (key: string) => `file ${n}'s "${key}"`;
  return unknownMember(file, FILE_MEMBERS, where)
    ?? nameFault(file, 'name', where('name'), DOCUMENT_NAME, detail.fileExtension(where('name')))
    ?? documentTextFault(file, 'text', where('text'));
}

// Two files whose names differ only in letter case would be one file on
// many disks.
function sameNameFault(files: AssignmentFile[]): Fault | null {
  const seen = new Map<string, number>();
  for (const [index, file] of files.entries()) {
    const key = file.name.toLowerCase();
    const first = seen.get(key);
    if (first !== undefined) return malformed(detail.sameName(first + 1, index + 1));
    seen.set(key, index);
  }
  return null;
}

function filesFault(value: Members): Fault | null {
  if (!Object.hasOwn(value, 'files')) return malformed(detail.missing('"files"'));
  const files = value.files;
  if (!Array.isArray(files)) return malformed(detail.notAList);
  if (files.length > LIMITS.files) return { kind: 'too-large', detail: detail.tooManyFiles(files.length) };
  for (const [index, file] of files.entries()) {
    const fault = fileFault(file, index + 1);
    if (fault) return fault;
  }
  return sameNameFault(files as AssignmentFile[]);
}

function titleFault(value: Members): Fault | null {
  const fault = textFault(value, 'title', '"title"');
  if (fault) return fault;
  const title = value.title as string;
  const length = [...title].length;
  return length < 1 || length > LIMITS.titleCharacters || CONTROL.test(title) ? malformed(detail.badTitle) : null;
}

function countFault(value: Members): Fault | null {
  if (!Object.hasOwn(value, 'hidden_cases')) return malformed(detail.missing('"hidden_cases"'));
  const count = value.hidden_cases;
  return Number.isInteger(count) && (count as number) >= 0 && (count as number) <= LIMITS.hiddenCases
    ? null : malformed(detail.badHiddenCases);
}

function digestFault(value: Members): Fault | null {
  const fault = textFault(value, 'cases_sha256', '"cases_sha256"');
  return fault ?? (DIGEST.test(value.cases_sha256 as string) ? null : malformed(detail.badDigest));
}

// The members after "format", in the order the document lists them.
function membersFault(value: Members, options: OpenOptions): Fault | null {
  return unknownMember(value, MEMBERS, (key) => `"${key}"`)
    ?? titleFault(value)
    ?? documentTextFault(value, 'statement', '"statement"')
    ?? filesFault(value)
    ?? nameFault(value, 'hand_in', '"hand_in"', PROGRAM_NAME, detail.handInExtension)
    ?? documentTextFault(value, 'cases', '"cases"')
    ?? countFault(value)
    ?? digestFault(value)
    ?? casesFault(value.cases as string, options);
}

function casesFault(cases: string, options: OpenOptions): Fault | null {
  const reason = options.checkCases?.(cases) ?? null;
  return reason === null ? null : malformed(detail.badCases(reason));
}

function refused(origin: Origin, fault: Fault): Opened {
  const message = fault.kind === 'malformed' ? malformedText(origin, fault.detail) : tooLargeText(origin, fault.detail);
  return { ok: false, refusal: { kind: fault.kind, message } };
}

// A copy with exactly the assignment's members, so nothing else a JSON
// value carried (a prototype member, say) travels on.
function assignmentOf(value: Members): Assignment {
  return {
    format: ASSIGNMENT_FORMAT,
    title: value.title as string,
    statement: value.statement as string,
    files: (value.files as AssignmentFile[]).map((file) => ({ name: file.name, text: file.text })),
    hand_in: value.hand_in as string,
    cases: value.cases as string,
    hidden_cases: value.hidden_cases as number,
    cases_sha256: value.cases_sha256 as string,
  };
}

// The assignment a parsed JSON value is, or why it is not one. The format
// is checked first: a newer format may have other members.
export function validAssignment(value: unknown, origin: Origin, options: OpenOptions = {}): Opened {
  if (!isObject(value)) return refused(origin, malformed(detail.notAnObject));
  if (!Object.hasOwn(value, 'format')) return refused(origin, malformed(detail.missing('"format"')));
  const format = value.format;
  if (!Number.isSafeInteger(format) || (format as number) < 1) return refused(origin, malformed(detail.badFormat));
  if (format !== ASSIGNMENT_FORMAT) {
    return { ok: false, refusal: { kind: 'newer-format', message: newerFormatText(format as number) } };
  }
  const fault = membersFault(value, options);
  return fault ? refused(origin, fault) : { ok: true, assignment: assignmentOf(value) };
}
