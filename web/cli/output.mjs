// What telk-cli writes and how: bytes exact to a file or a pipe, control
// characters shown as "?" on a terminal, and JSON as telk-cli writes it.

// The length of the well-formed UTF-8 sequence at bytes[i], or 0.
function utf8Length(bytes, i) {
  const lead = bytes[i];
  const length = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
  if (length === 0 || lead > 0xf4 || i + length > bytes.length) return 0;
  for (let k = 1; k < length; k++) if ((bytes[i + k] & 0xc0) !== 0x80) return 0;
  return length;
}

function isControl(c) {
  return (c < 0x20 && c !== 0x09 && c !== 0x0a) || c === 0x7f || (c >= 0x80 && c <= 0x9f);
}

// A byte string (one character a byte) as a terminal shows it.
export function shownOnTerminal(text) {
  const bytes = Buffer.from(text, 'latin1');
  let shown = '';
  for (let i = 0; i < bytes.length; ) {
    const length = utf8Length(bytes, i);
    const c1 = length === 2 && bytes[i] === 0xc2 && bytes[i + 1] <= 0x9f;
    if (length > 1 && !c1) {
      shown += text.slice(i, i + length);
      i += length;
    } else {
      shown += c1 || isControl(bytes[i]) ? '?' : text[i];
      i += c1 ? 2 : 1;
    }
  }
  return shown;
}

// A byte string as UTF-8 text, each ill-formed sequence replaced by U+FFFD.
export function decodeBytes(text) {
  return new TextDecoder('utf-8').decode(Buffer.from(text, 'latin1'));
}

// UTF-8 text as a byte string.
export function encodeText(text) {
  return Buffer.from(text, 'utf8').toString('latin1');
}

function sortedKeys(value) {
  if (Array.isArray(value)) return value.map(sortedKeys);
  if (value === null || typeof value !== 'object') return value;
  const sorted = {};
  for (const key of Object.keys(value).sort()) sorted[key] = sortedKeys(value[key]);
  return sorted;
}

// One JSON object on one line, keys in order, strings as UTF-8: the form
// telk-cli writes. Byte strings in value are decoded first.
export function jsonLine(value) {
  const decoded = JSON.parse(JSON.stringify(value, (key, v) => (typeof v === 'string' ? decodeBytes(v) : v)));
  return encodeText(JSON.stringify(sortedKeys(decoded))) + '\n';
}

// Lines of a terminal text (each ended by "\n"), without their ends.
export function splitLines(text) {
  const lines = text.split('\n');
  lines.pop();
  return lines;
}
