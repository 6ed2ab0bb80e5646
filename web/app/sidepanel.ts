// The side panel's tabs: the listing, the examples catalogue and the help
// pages, the same as the desktop program's.
import content from 'telk-content';
import { $, el } from './dom';

type SideTab = 'listing' | 'examples' | 'cases' | 'help';
const TABS: SideTab[] = ['listing', 'examples', 'cases', 'help'];
export type ExampleChoice = (typeof content.examples)[number];

// The page's own keys, beside the desktop's help pages.
const PAGE_KEYS = `<html><head><title>Keys of this page</title></head><body>
<h1>Keys of this page</h1>
<table>
<tr><td>F10</td><td>Step</td></tr>
<tr><td>Shift+F10</td><td>Back one step (or a word set by hand)</td></tr>
<tr><td>F5</td><td>Go, while the debugger runs a program</td></tr>
<tr><td>F9</td><td>Breakpoint on the caret's line; on a memory word, Space or F9</td></tr>
<tr><td>Enter on a memory word</td><td>Set Word for it</td></tr>
<tr><td>F8, Shift+F8</td><td>Next and previous error</td></tr>
<tr><td>Tab, Shift+Tab</td><td>Next and previous field of an assembly line</td></tr>
<tr><td>Ctrl+M, or Esc then Tab</td><td>Tab leaves the editor instead</td></tr>
<tr><td>Ctrl+Enter</td><td>Run</td></tr>
<tr><td>Ctrl+Shift+A, Ctrl+Shift+L</td><td>Asm, Load</td></tr>
<tr><td>Ctrl+S, Ctrl+O</td><td>Save, Open</td></tr>
<tr><td>Left, Right on the tabs</td><td>Another document; Delete closes it, Enter goes to its text</td></tr>
<tr><td>Esc in the console's question</td><td>Cancel the read</td></tr>
</table>
<p>Every document is kept in this browser as it is typed. Save writes it to a file.</p>
</body></html>`;

const HELP_TITLES = ['start.html', 'machine.html', 'machinecode.html', 'assembly.html', 'datasets.html', 'debugger.html', 'keys.html', 'cli.html', 'printing.html'];

export class SidePanel {
  onExample: (example: ExampleChoice) => void = () => undefined;

  constructor() {
    for (const tab of TABS) {
      $(`tab-${tab}`).addEventListener('click', () => this.select(tab));
    }
    $('side-tabs').addEventListener('keydown', (event) => {
      const current = TABS.findIndex((t) => $(`tab-${t}`).getAttribute('aria-selected') === 'true');
      const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
      if (!step) return;
      const next = TABS[(current + step + TABS.length) % TABS.length];
      this.select(next);
      $(`tab-${next}`).focus();
    });
    this.fillExamples();
  }

  select(tab: SideTab): void {
    // The help pages are read the first time their tab is shown, not while
    // the page starts.
    if (tab === 'help' && !$('help').hasChildNodes()) this.showHelp('start.html');
    for (const other of TABS) {
      $(`tab-${other}`).setAttribute('aria-selected', String(other === tab));
      $(other).hidden = other !== tab;
    }
  }

  private fillExamples(): void {
    const items = content.examples.map((example) => {
      const button = el('button', { textContent: example.title, title: example.file });
      button.addEventListener('click', () => this.onExample(example));
      return el('li', {}, button, el('span', { className: 'muted' }, `  ${example.file}${example.dataSet ? ` + ${example.dataSet}` : ''}`));
    });
    $('examples').replaceChildren(el('p', {}, 'Each opens an untitled copy, ready to run.'), el('ul', {}, ...items));
  }

  // Shows a help page; its links to other pages stay in the panel.
  showHelp(name: string): void {
    const page = name === 'page.html' ? PAGE_KEYS : content.help[name];
    if (!page) return;
    const doc = new DOMParser().parseFromString(page, 'text/html');
    const nav = el('nav', { ariaLabel: 'Help pages' });
    for (const title of ['page.html', ...HELP_TITLES.filter((n) => content.help[n])]) {
      const source = title === 'page.html' ? PAGE_KEYS : content.help[title];
      const pageTitle = new DOMParser().parseFromString(source, 'text/html').title || title;
      const link = el('button', { textContent: pageTitle });
      if (title === name) link.setAttribute('aria-current', 'page');
      link.addEventListener('click', () => this.showHelp(title));
      nav.append(link);
    }
    const body = el('div', { className: 'help-page' });
    for (const image of doc.querySelectorAll('img')) image.remove();
    for (const script of doc.querySelectorAll('script')) script.remove();
    body.append(...[...doc.body.childNodes].map((node) => document.adoptNode(node)));
    for (const link of body.querySelectorAll('a[href]')) {
      const href = link.getAttribute('href') ?? '';
      if (content.help[href.split('#')[0]]) {
        link.addEventListener('click', (event) => { event.preventDefault(); this.showHelp(href.split('#')[0]); });
      }
    }
    $('help').replaceChildren(nav, body);
  }
}
