// Share links: a document compressed (deflate-raw) and base64url-encoded
// in the URL's fragment, which never reaches a server.
import type { Kind } from './editor';

export interface Shared { kind: Kind; name: string; text: string }

// Longer links than this are refused by some browsers and mail programs.
export const LONGEST_LINK = 32000;
const PREFIX = '#share=';

async function pipe(bytes: Uint8Array, stream: CompressionStream | DecompressionStream): Promise<Uint8Array> {
  const out = new Blob([bytes as BlobPart]).stream().pipeThrough(stream);
  return new Uint8Array(await new Response(out).arrayBuffer());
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

// The document a fragment carries; null for none, throws for a damaged one.
export async function sharedOf(fragment: string): Promise<Shared | null> {
  if (!fragment.startsWith(PREFIX)) return null;
  const bytes = await pipe(fromBase64Url(fragment.slice(PREFIX.length)), new DecompressionStream('deflate-raw'));
  const shared = JSON.parse(new TextDecoder().decode(bytes)) as Shared;
  if (!['assembly', 'machineCode', 'dataSet'].includes(shared.kind) || typeof shared.text !== 'string') {
    throw new Error('not a TELK document');
  }
  return { kind: shared.kind, name: String(shared.name ?? ''), text: shared.text };
}
