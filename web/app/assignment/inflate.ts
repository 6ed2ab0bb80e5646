// Raw deflate undone with a bound on what comes out, so that a small link
// made to unpack into gigabytes (a deflate bomb) is refused after at most
// the bound and one piece's worth, never unpacked whole.

export type Inflated = { ok: true; bytes: Uint8Array } | { ok: false; reason: 'damaged' | 'too-large' };

// Deflate unpacks at most about 1,032 bytes from one byte, so feeding the
// decompressor this much at a time keeps what one step can make to about
// a megabyte.
const PIECE = 1024;

function* piecesOf(chunks: Iterable<Uint8Array>): Generator<Uint8Array> {
  for (const chunk of chunks) {
    for (let at = 0; at < chunk.length; at += PIECE) yield chunk.subarray(at, at + PIECE);
  }
}

// Writes the pieces into the decompressor until they run out or stop() is
// true; a write refused because the reading side gave up ends it quietly.
async function feed(writer: WritableStreamDefaultWriter<BufferSource>, chunks: Iterable<Uint8Array>,
  stopped: () => boolean): Promise<void> {
  try {
    for (const piece of piecesOf(chunks)) {
      if (stopped()) return;
      await writer.ready;
      await writer.write(piece as BufferSource);
    }
    if (!stopped()) await writer.close();
  } catch {
    // The reading side reports the damage or the bound.
  }
}

function joined(parts: Uint8Array[], length: number): Uint8Array {
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

// The bytes that raw-deflate data unpacks to, if they are at most limit
// bytes; 'too-large' as soon as they would pass it, 'damaged' for data
// that is not raw deflate or ends before its last block.
export async function inflateRawWithin(compressed: Uint8Array | Iterable<Uint8Array>, limit: number): Promise<Inflated> {
  const stream = new DecompressionStream('deflate-raw');
  const writer = stream.writable.getWriter();
  const reader = stream.readable.getReader();
  let stop = false;
  const feeding = feed(writer, compressed instanceof Uint8Array ? [compressed] : compressed, () => stop);
  const parts: Uint8Array[] = [];
  let length = 0;
  let outcome: Inflated | null = null;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      length += value.length;
      if (length > limit) {
        outcome = { ok: false, reason: 'too-large' };
        break;
      }
      parts.push(value);
    }
  } catch {
    outcome = { ok: false, reason: 'damaged' };
  }
  stop = true;
  if (outcome) await reader.cancel().catch(() => undefined);
  await feeding;
  return outcome ?? { ok: true, bytes: joined(parts, length) };
}
