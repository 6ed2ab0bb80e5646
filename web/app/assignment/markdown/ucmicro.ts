// The Unicode classes markdown-it asks about (punctuation and symbols, to
// tell where emphasis may open and close), as the browser's own Unicode
// property escapes instead of uc.micro's long expressions.
export const P = /\p{P}/u;
export const S = /\p{S}/u;
