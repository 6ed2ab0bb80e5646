// markdown-it writes a link's host name in its ASCII form (punycode) and
// shows it back in Unicode. The statement's links need neither: a host
// name left in Unicode, or percent-encoded, is one the browser's own URL
// parser turns into the same address.
export default { toASCII: (name: string) => name, toUnicode: (name: string) => name };
