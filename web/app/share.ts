// Share links: a document compressed (deflate-raw) and base64url-encoded
// in the URL's fragment, which never reaches a server.
import type { Kind } from './editor';
import { DOCUMENT_LIMIT } from './files';

export interface Shared { kind: Kind; name: string; text: string }

// Longer links than this are refused by some browsers and mail programs.
export const LONGEST_LINK = 32000;
const PREFIX = '#share=';

async function pipe(bytes: Uint8Array, stream: CompressionStream | DecompressionStream): Promise<Uint8Array> {
  const out = new Blob([bytes as BlobPart]).stream().pipeThrough(stream);
  return new Uint8Array(await new Response(out).arrayBuffer());
}

// The most a link may inflate to: the JSON of the largest document, every
// character of it written as an escape.
export const LONGEST_INFLATED = DOCUMENT_LIMIT * 6 + 1024;

// A link that carries more than a document can hold.
export class SharedTooLarge extends Error {}

// Inflates bytes, giving up (SharedTooLarge) as soon as the output passes
// most bytes: a small link cannot fill the page's memory.
export async function inflateBounded(bytes: Uint8Array, most: number): Promise<Uint8Array> {
  const reader = new Blob([bytes as BlobPart]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const chunks: Uint8Array[] = [];
  let total = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    total += value.length;
    if (total > most) {
      await reader.cancel().catch(() => undefined);
      throw new SharedTooLarge('too large');
    }
    chunks.push(value);
  }
  const out = new Uint8Array(total);
  let at = 0;
  for (const chunk of chunks) { out.set(chunk, at); at += chunk.length; }
  return out;
}

export function toBase64Url(bytes: Uint8Array): string {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 8192) binary += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function fromBase64Url(text: string): Uint8Array {
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

export async function shareFragment(shared: Shared): Promise<string> {
  const json = new TextEncoder().encode(JSON.stringify(shared));
  return PREFIX + toBase64Url(await pipe(json, new CompressionStream('deflate-raw')));
}

// The document a fragment carries; null for none, throws for a damaged one
// and SharedTooLarge for one past the limit of a document.
export async function sharedOf(fragment: string): Promise<Shared | null> {
  if (!fragment.startsWith(PREFIX)) return null;
  const bytes = await inflateBounded(fromBase64Url(fragment.slice(PREFIX.length)), LONGEST_INFLATED);
  const shared = JSON.parse(new TextDecoder().decode(bytes)) as Shared;
  if (!['assembly', 'machineCode', 'dataSet'].includes(shared.kind) || typeof shared.text !== 'string') {
    throw new Error('not a TELK document');
  }
  if (new TextEncoder().encode(shared.text).length >= DOCUMENT_LIMIT) throw new SharedTooLarge('too large');
  return { kind: shared.kind, name: String(shared.name ?? ''), text: shared.text };
}
