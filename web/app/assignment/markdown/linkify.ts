// markdown-it makes a linkify-it matcher whatever its options say; the
// statement's parser has linkify off, so it never asks this one anything.
export class LinkifyIt {
  test(): boolean { return false; }
  match(): null { return null; }
  matchAtStart(): null { return null; }
}
