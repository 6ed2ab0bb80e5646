// The document tabs (#tabs): one tab a document, its name, a mark while it
// has unsaved changes and the data set a program reads. Left and Right go
// to another document, Delete closes it, Enter goes to its text.
import content from 'telk-content';
import { Doc, isModified, titleOf } from './documents';
import { el, within } from './dom';
import { PageStore } from './store';

const STRINGS = content.strings;

export interface TabActions { activate: (doc: Doc) => void; close: (doc: Doc) => void; toText: () => void }

export class Tabs {
  private readonly root = within('tabs-bar')('tabs');

  constructor(private readonly store: PageStore, private readonly actions: TabActions) {
    store.on(['docs', 'activeId'], () => this.render());
  }

  private render(): void {
    const docs = this.store.state.docs;
    const active = this.store.active;
    const tabs = docs.map((doc) => {
      const selected = doc === active;
      const title = titleOf(doc, STRINGS.kUntitled);
      const reads = this.dataSetName(doc);
      const tab = el('div', { role: 'tab', tabIndex: selected ? 0 : -1, title: `${title} (Delete closes it)`, id: `tab-${doc.id}` },
        el('span', {}, (isModified(doc) ? '• ' : '') + title));
      if (reads) tab.append(el('span', { className: 'reads' }, `reads ${reads}`));
      tab.setAttribute('aria-selected', String(selected));
      tab.setAttribute('aria-controls', 'editor-panel');
      // The mouse's way to close; the keyboard's is Delete on the tab.
      const close = el('span', { className: 'close', textContent: '×', title: 'Close' });
      close.setAttribute('aria-hidden', 'true');
      close.addEventListener('click', (event) => { event.stopPropagation(); this.actions.close(doc); });
      tab.append(close);
      tab.addEventListener('click', () => this.actions.activate(doc));
      tab.addEventListener('keydown', (event) => this.tabKey(event, doc));
      return tab;
    });
    const hadFocus = this.root.contains(document.activeElement);
    this.root.replaceChildren(...tabs);
    if (hadFocus) (this.root.querySelector('[aria-selected=true]') as HTMLElement | null)?.focus();
  }

  // The name of the data set a program reads, '' for the keyboard.
  private dataSetName(doc: Doc): string {
    const option = doc.options.dataSet;
    if (doc.kind === 'dataSet' || option === '') return '';
    if (option === 'file') return doc.options.dataFileName;
    const data = this.store.state.docs.find((d) => d.id === option);
    return data ? titleOf(data, STRINGS.kUntitled) : '';
  }

  private tabKey(event: KeyboardEvent, doc: Doc): void {
    const docs = this.store.state.docs;
    const index = docs.indexOf(doc);
    const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
    if (step !== 0) {
      this.actions.activate(docs[(index + step + docs.length) % docs.length]);
      event.preventDefault();
    } else if (event.key === 'Delete') {
      this.actions.close(doc);
      event.preventDefault();
    } else if (event.key === 'Enter') {
      this.actions.toText();
      event.preventDefault();
    }
  }
}
