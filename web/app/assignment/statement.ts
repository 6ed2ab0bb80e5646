// An assignment's statement, Markdown, made into the page's own elements.
// The parser keeps raw HTML as text (html: false), and the elements are
// built one by one from its tokens with createElement and text nodes, never
// through innerHTML, so nothing in a statement can become markup, run, or
// make the browser fetch anything. Links open in a new tab only when
// clicked; an image is never loaded: it is shown as a link to it.
import MarkdownIt from 'markdown-it';
import type { Token } from 'markdown-it';

const parser = new MarkdownIt('default', { html: false, linkify: false, typographer: false });

// The elements a statement may have; a token of any other tag becomes a span.
const TAGS = new Set(['p', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'ul', 'ol', 'li', 'blockquote', 'em', 'strong', 's',
  'table', 'thead', 'tbody', 'tr', 'th', 'td', 'pre', 'code', 'hr', 'br']);
const ALIGNMENTS = new Set(['left', 'right', 'center']);
const LINK_SCHEMES = new Set(['http:', 'https:', 'mailto:']);

// An address a link may go to: absolute, on the web or mail. A relative
// one would lead inside the page (another #assignment=, say).
function isLinkable(address: string): boolean {
  try {
    return LINK_SCHEMES.has(new URL(address).protocol);
  } catch {
    return false;
  }
}

function linkTo(doc: Document, address: string, title: string | null): HTMLAnchorElement {
  const link = doc.createElement('a');
  link.setAttribute('href', address);
  link.setAttribute('target', '_blank');
  link.setAttribute('rel', 'noopener noreferrer');
  link.setAttribute('referrerpolicy', 'no-referrer');
  if (title) link.setAttribute('title', title);
  return link;
}

function openLink(doc: Document, token: Token): HTMLElement {
  const address = String(token.attrGet('href') ?? '');
  return isLinkable(address) ? linkTo(doc, address, token.attrGet('title') as string | null) : doc.createElement('span');
}

function openCell(doc: Document, token: Token): HTMLElement {
  const cell = doc.createElement(token.tag === 'th' ? 'th' : 'td');
  const align = /^text-align:(\w+)$/.exec(String(token.attrGet('style') ?? ''))?.[1];
  if (align && ALIGNMENTS.has(align)) cell.style.textAlign = align;
  return cell;
}

function openList(doc: Document, token: Token): HTMLElement {
  const list = doc.createElement('ol');
  const start = Number(token.attrGet('start'));
  if (Number.isSafeInteger(start) && start !== 1) list.setAttribute('start', String(start));
  return list;
}

function openElement(doc: Document, token: Token): HTMLElement {
  switch (token.type) {
    case 'link_open': return openLink(doc, token);
    case 'th_open': case 'td_open': return openCell(doc, token);
    case 'ordered_list_open': return openList(doc, token);
    default: return doc.createElement(TAGS.has(token.tag) ? token.tag : 'span');
  }
}

function withText(element: HTMLElement, text: string): HTMLElement {
  element.textContent = text;
  return element;
}

function plainText(tokens: Token[] | null): string {
  return (tokens ?? []).map((token) => token.type === 'image' ? plainText(token.children) : token.content).join('');
}

// An image as a link to it, named by its alt text; never loaded.
function imageNode(doc: Document, token: Token): Node {
  const address = String(token.attrGet('src') ?? '');
  const alt = plainText(token.children);
  if (!isLinkable(address)) return doc.createTextNode(alt);
  return withText(linkTo(doc, address, token.attrGet('title') as string | null), alt || address);
}

function leafNode(doc: Document, token: Token): Node | null {
  switch (token.type) {
    case 'code_inline': return withText(doc.createElement('code'), token.content);
    case 'code_block': case 'fence': {
      const pre = doc.createElement('pre');
      pre.append(withText(doc.createElement('code'), token.content));
      return pre;
    }
    case 'softbreak': return doc.createTextNode('\n');
    case 'hardbreak': return doc.createElement('br');
    case 'hr': return doc.createElement('hr');
    case 'image': return imageNode(doc, token);
    default: return token.content ? doc.createTextNode(token.content) : null; // text, and raw HTML as text
  }
}

// Appends the tokens' elements to parent: an opening token starts an
// element that the tokens up to its closing one go into.
function build(doc: Document, tokens: Token[], parent: Node): void {
  const open: Node[] = [parent];
  for (const token of tokens) {
    const top = open[open.length - 1];
    if (token.nesting === 1) {
      // A tight list's paragraphs are hidden: their text goes straight into the item.
      const element = token.hidden ? top : top.appendChild(openElement(doc, token));
      open.push(element);
    } else if (token.nesting === -1) {
      if (open.length > 1) open.pop();
    } else if (token.type === 'inline') {
      build(doc, token.children ?? [], top);
    } else {
      const node = leafNode(doc, token);
      if (node) top.appendChild(node);
    }
  }
}

// The statement's elements, ready to go into the statement's panel.
export function renderStatement(markdown: string, doc: Document): DocumentFragment {
  const fragment = doc.createDocumentFragment();
  build(doc, parser.parse(markdown, {}), fragment);
  return fragment;
}
