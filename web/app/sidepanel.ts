// The side panel's tabs: the listing, the examples catalogue and the help
// pages, the same as the desktop program's.
import content from 'telk-content';
import { el, within } from './dom';

export type SideTab = 'assignment' | 'listing' | 'examples' | 'cases' | 'help';
const TABS: SideTab[] = ['assignment', 'listing', 'examples', 'cases', 'help'];
export type ExampleChoice = (typeof content.examples)[number];

// The help pages in the order of their list; any other page follows.
const HELP_ORDER = ['start.html', 'page.html', 'editor.html', 'running.html', 'console.html', 'debugger.html', 'datasets.html',
  'cases.html', 'assignments.html', 'storage.html', 'keys.html', 'machine.html', 'machinecode.html', 'assembly.html', 'errors.html', 'cli.html'];

export function helpPageNames(): string[] {
  const names = Object.keys(content.help);
  const rank = (name: string) => { const at = HELP_ORDER.indexOf(name); return at < 0 ? HELP_ORDER.length : at; };
  return names.sort((a, b) => rank(a) - rank(b) || a.localeCompare(b));
}

export class SidePanel {
  private readonly part = within('side-panel');
  onExample: (example: ExampleChoice) => void = () => undefined;

  constructor() {
    for (const tab of TABS) {
      this.part(`tab-${tab}`).addEventListener('click', () => this.select(tab));
    }
    this.part('side-tabs').addEventListener('keydown', (event) => {
      const tabs = TABS.filter((t) => !this.part(`tab-${t}`).hidden);
      const current = tabs.findIndex((t) => this.part(`tab-${t}`).getAttribute('aria-selected') === 'true');
      const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
      if (!step) return;
      const next = tabs[(current + step + tabs.length) % tabs.length];
      this.select(next);
      this.part(`tab-${next}`).focus();
    });
    this.fillExamples();
  }

  select(tab: SideTab): void {
    // The help pages are read the first time their tab is shown, not while
    // the page starts.
    if (tab === 'help' && !this.part('help').hasChildNodes()) this.showHelp(helpPageNames()[0]);
    for (const other of TABS) {
      this.part(`tab-${other}`).setAttribute('aria-selected', String(other === tab));
      (this.part(`tab-${other}`) as HTMLButtonElement).tabIndex = other === tab ? 0 : -1;
      this.part(other).hidden = other !== tab;
    }
  }

  // Shows or hides a tab that only some workspaces have (the assignment's);
  // a tab hidden while selected gives way to the listing.
  offer(tab: SideTab, offered: boolean): void {
    const button = this.part(`tab-${tab}`);
    button.hidden = !offered;
    if (!offered && button.getAttribute('aria-selected') === 'true') this.select('listing');
  }

  private fillExamples(): void {
    const items = content.examples.map((example) => {
      const button = el('button', { textContent: example.title, title: example.file });
      button.addEventListener('click', () => this.onExample(example));
      return el('li', {}, button, el('span', { className: 'muted' }, `  ${example.file}${example.dataSet ? ` + ${example.dataSet}` : ''}`));
    });
    this.part('examples').replaceChildren(el('p', {}, 'Each opens a copy under its own name, ready to run.'), el('ul', {}, ...items));
  }

  // Shows a help page, at its anchor when one is given ("running.html#console");
  // its links to other pages stay in the panel.
  showHelp(name: string, anchor = ''): void {
    const page = content.help[name];
    if (!page) return;
    const doc = new DOMParser().parseFromString(page, 'text/html');
    const nav = el('nav', { ariaLabel: 'Help pages' });
    for (const title of helpPageNames()) {
      const source = content.help[title];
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
      const [page, target = ''] = href.split('#');
      if (content.help[page]) {
        link.addEventListener('click', (event) => { event.preventDefault(); this.showHelp(page, target); });
      } else if (page === '' && target) {
        link.addEventListener('click', (event) => { event.preventDefault(); this.scrollToAnchor(body, target); });
      }
    }
    this.part('help').replaceChildren(nav, body);
    if (anchor) this.scrollToAnchor(body, anchor);
  }

  // Brings the element named by an anchor into view: an id, or an <a name>.
  private scrollToAnchor(body: HTMLElement, anchor: string): void {
    const target = [...body.querySelectorAll('[id], a[name]')]
      .find((node) => node.id === anchor || node.getAttribute('name') === anchor);
    target?.scrollIntoView({ block: 'start' });
  }
}
