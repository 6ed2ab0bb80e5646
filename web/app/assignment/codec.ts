// An assignment in its two forms: a link's fragment (raw deflate of the
// JSON, in base64url) and a .telk-assignment file (the JSON itself).
// Decoding never throws: a damaged, cut, oversized or malformed input gives
// a refusal with the text the student sees.
import { fromBase64Url, toBase64Url } from './base64url';
import { FILE_EXTENSION, FRAGMENT_PREFIX, LIMITS, type Assignment, type OpenOptions, type Opened, type Origin } from './format';
import { inflateRawWithin } from './inflate';
import { damagedText, detail, tooLargeText } from './messages';
import { validAssignment } from './validate';

const LINK: Origin = { kind: 'link' };

// Raw deflate adds a few bytes a block to data it cannot shrink; a payload
// longer than this cannot unpack to an assignment within the bound.
const LONGEST_PAYLOAD = Math.ceil((LIMITS.jsonBytes + 4096) / 3) * 4;

const damaged = (origin: Origin): Opened => ({ ok: false, refusal: { kind: 'damaged', message: damagedText(origin) } });
const tooLarge = (origin: Origin): Opened =>
  ({ ok: false, refusal: { kind: 'too-large', message: tooLargeText(origin, detail.wholeTooLarge) } });

// The JSON text in the documented member order, compact for a link.
export function assignmentJson(assignment: Assignment): string {
  const { format, title, statement, files, hand_in, cases, hidden_cases, cases_sha256 } = assignment;
  return JSON.stringify({
    format, title, statement, files: files.map(({ name, text }) => ({ name, text })),
    hand_in, cases, hidden_cases, cases_sha256,
  });
}

// The .telk-assignment file's text: the same JSON laid out for reading.
export function assignmentFileText(assignment: Assignment): string {
  return JSON.stringify(JSON.parse(assignmentJson(assignment)), null, 2) + '\n';
}

async function deflateRaw(bytes: Uint8Array): Promise<Uint8Array> {
  const out = new Blob([bytes as BlobPart]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(out).arrayBuffer());
}

// '#assignment=' and the payload; the page's address goes before it. The
// assignment is taken as valid (one that was opened, or made by a test).
export async function assignmentFragment(assignment: Assignment): Promise<string> {
  const json = new TextEncoder().encode(assignmentJson(assignment));
  return FRAGMENT_PREFIX + toBase64Url(await deflateRaw(json));
}

// UTF-8 bytes of JSON text (a byte-order mark allowed) to an assignment.
function openJsonBytes(bytes: Uint8Array, origin: Origin, options: OpenOptions): Opened {
  let value: unknown;
  try {
    value = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(bytes));
  } catch {
    return damaged(origin);
  }
  return validAssignment(value, origin, options);
}

// The assignment a page's fragment (location.hash) carries; null when the
// fragment is not an assignment link at all.
export async function openAssignmentFragment(fragment: string, options: OpenOptions = {}): Promise<Opened | null> {
  if (!fragment.startsWith(FRAGMENT_PREFIX)) return null;
  const payload = fragment.slice(FRAGMENT_PREFIX.length);
  if (payload.length > LONGEST_PAYLOAD) return tooLarge(LINK);
  const compressed = fromBase64Url(payload);
  if (!compressed) return damaged(LINK);
  const inflated = await inflateRawWithin(compressed, LIMITS.jsonBytes);
  if (!inflated.ok) return inflated.reason === 'too-large' ? tooLarge(LINK) : damaged(LINK);
  return openJsonBytes(inflated.bytes, LINK, options);
}

// The assignment in a .telk-assignment file, opened or dropped. A file
// over the bound is refused before any of it is read.
export async function openAssignmentFile(name: string, file: Blob | Uint8Array, options: OpenOptions = {}): Promise<Opened> {
  const origin: Origin = { kind: 'file', name };
  const size = file instanceof Uint8Array ? file.length : file.size;
  if (size > LIMITS.jsonBytes) return tooLarge(origin);
  let bytes: Uint8Array;
  try {
    bytes = file instanceof Uint8Array ? file : new Uint8Array(await file.arrayBuffer());
  } catch {
    return damaged(origin);
  }
  // A file can grow between the size and the read.
  return bytes.length > LIMITS.jsonBytes ? tooLarge(origin) : openJsonBytes(bytes, origin, options);
}

export function isAssignmentFileName(name: string): boolean {
  return name.toLowerCase().endsWith(FILE_EXTENSION);
}
