// HTML's named character references (&amp;, &eacute;, &notin;...) for
// markdown-it, read by the browser's own HTML parser instead of a copy of
// HTML's table of 2,231 names in the page. Only a text that is one named
// reference and nothing else is parsed, so nothing but a character can
// come of it.
const NAMED_REFERENCE = /^&[A-Za-z][A-Za-z0-9]{1,31};$/;

// No reference stands for more than two characters; a longer result is a
// shorter, older name (&amp without its ;) followed by the rest of the text,
// which a strict reading does not take.
const LONGEST_VALUE = 2;

const known = new Map<string, string>();

function parsed(reference: string): string {
  if (typeof DOMParser === 'undefined') return reference;
  const text = new DOMParser().parseFromString(reference, 'text/html').body.textContent ?? reference;
  return [...text].length <= LONGEST_VALUE ? text : reference;
}

// The characters a named reference stands for, or the text itself when it
// is none (as the entities package's decodeHTMLStrict answers).
export function decodeHTMLStrict(text: string): string {
  if (!NAMED_REFERENCE.test(text)) return text;
  let value = known.get(text);
  if (value === undefined) {
    value = parsed(text);
    known.set(text, value);
  }
  return value;
}
