// Every text a student sees when an assignment is refused, composed here
// and nowhere else.
import { ASSIGNMENT_FORMAT, CONTROL_CHARACTER, LIMITS, type Origin } from './format';

function subject(origin: Origin): string {
  return origin.kind === 'link' ? 'This assignment link' : origin.name;
}

// Not raw deflate, cut short, not UTF-8, not JSON.
export function damagedText(origin: Origin): string {
  return origin.kind === 'link'
    ? 'This assignment link is damaged or incomplete; it may have been cut short when it was copied. Ask for the link again.'
    : `${origin.name} is not a TELK assignment, or it is damaged.`;
}

export function malformedText(origin: Origin, detail: string): string {
  return origin.kind === 'link'
    ? `This assignment link cannot be opened: ${detail}.`
    : `${origin.name} cannot be opened as an assignment: ${detail}.`;
}

export function tooLargeText(origin: Origin, detail: string): string {
  return `${subject(origin)} is too large: ${detail}.`;
}

export function newerFormatText(format: number): string {
  return `This assignment needs a newer TELK page (format ${format}). This page reads format ${ASSIGNMENT_FORMAT}.`;
}

// A member's name from the document, as a detail shows it: a long one
// cut, control characters as "?".
export function shownMemberName(key: string): string {
  const characters = [...key.replace(new RegExp(CONTROL_CHARACTER.source, 'g'), '?')];
  return characters.length > 40 ? characters.slice(0, 40).join('') + '…' : characters.join('');
}

// The details, named by the member they are about: `"title"`, or
// `file 2's "name"`.
export const detail = {
  notAnObject: 'it is not a JSON object',
  badFormat: '"format" must be a whole number from 1 up',
  missing: (where: string) => `${where} is missing`,
  unknown: (where: string) => `${where} is not a member of an assignment`,
  notText: (where: string) => `${where} must be text`,
  notUnicode: (where: string) => `${where} is not valid Unicode text`,
  badTitle: `"title" must be one line of 1 to ${LIMITS.titleCharacters} characters`,
  notAList: '"files" must be a list',
  fileNotAnObject: (n: number) => `file ${n} must be an object with "name" and "text"`,
  nameTooLong: (where: string) => `${where} is longer than ${LIMITS.nameCharacters} characters`,
  pathSeparator: (where: string) => `${where} has a path separator (/ or \\)`,
  controlCharacter: (where: string) => `${where} has a control character`,
  blankAtEnd: (where: string) => `${where} begins or ends with a blank`,
  fileExtension: (where: string) => `${where} must be a name that ends in .asm, .tlk or .dat`,
  handInExtension: '"hand_in" must be a name that ends in .asm or .tlk',
  sameName: (first: number, second: number) => `files ${first} and ${second} have the same name`,
  badHiddenCases: `"hidden_cases" must be a whole number from 0 to ${LIMITS.hiddenCases}`,
  badDigest: '"cases_sha256" must be 64 lowercase hexadecimal digits',
  badCases: (reason: string) => `its cases cannot be read: ${reason}`,
  // too large
  wholeTooLarge: `it holds more than ${LIMITS.jsonBytes} bytes (2 MiB)`,
  textTooLarge: (where: string, bytes: number) => `${where} is ${bytes} bytes (${LIMITS.textBytes} at most)`,
  tooManyFiles: (count: number) => `it has ${count} files (${LIMITS.files} at most)`,
};
