// The command bar (#toolbar): new, open, save, share, the document's kind,
// Asm, Load, Run, the run options of the active document and the page's
// zoom. It renders from the store: what the active document allows, and
// the data sets open beside it.
import content from 'telk-content';
import { Doc, titleOf } from './documents';
import { el, within } from './dom';
import type { Kind } from './editor';
import { Action, titleWithKey } from './keys';
import { PageStore } from './store';

export interface ToolbarActions {
  perform: (action: Action) => void;
  newOfKind: (kind: Kind) => void;
  download: () => void;
  share: () => void;
  changeKind: (doc: Doc, kind: Kind) => void;
  optionsChanged: (doc: Doc) => void;
  chooseDataFile: (doc: Doc) => void;
}

export class Toolbar {
  private readonly part = within('toolbar');

  constructor(private readonly store: PageStore, private readonly actions: ToolbarActions) {
    const commands: [string, string, Action][] = [
      ['open', 'Open files', 'open'], ['save', 'Save', 'save'], ['asm', 'Assemble and show the listing', 'assemble'],
      ['load', 'Load into memory and show the load report', 'load'], ['run', 'Run to the halt, or in the debugger', 'run'],
    ];
    for (const [id, title, action] of commands) {
      const button = this.part(id);
      button.title = titleWithKey(title, action);
      button.addEventListener('click', () => actions.perform(action));
    }
    this.part('download').addEventListener('click', () => actions.download());
    this.part('share').addEventListener('click', () => actions.share());
    this.part('new-kind').addEventListener('change', (event) => {
      const select = event.target as HTMLSelectElement;
      if (select.value) actions.newOfKind(select.value as Kind);
      select.value = '';
    });
    this.part('doc-kind').addEventListener('change', (event) => {
      const doc = store.active;
      if (doc) actions.changeKind(doc, (event.target as HTMLSelectElement).value as Kind);
    });
    this.part('use-debugger').addEventListener('change', (event) => {
      const doc = store.active;
      if (!doc) return;
      doc.options.debug = (event.target as HTMLInputElement).checked;
      actions.optionsChanged(doc);
    });
    this.part('data-set').addEventListener('change', (event) => this.dataSetChosen((event.target as HTMLSelectElement).value));
    const zoomBy = (step: number) => {
      const percent = Math.max(50, Math.min(300, store.state.settings.zoomPercent + step));
      store.updateSettings({ zoomPercent: percent });
    };
    this.part('zoom-in').addEventListener('click', () => zoomBy(10));
    this.part('zoom-out').addEventListener('click', () => zoomBy(-10));
    store.on(['docs', 'activeId'], () => this.render());
    this.render();
  }

  private dataSetChosen(value: string): void {
    const doc = this.store.active;
    if (!doc) return;
    if (value === 'file') { this.actions.chooseDataFile(doc); return; }
    doc.options.dataSet = value;
    this.actions.optionsChanged(doc);
  }

  // Ticks Debug for the active program (the first screen's Debug does).
  setDebug(on: boolean): void {
    const doc = this.store.active;
    if (!doc || doc.kind === 'dataSet') return;
    doc.options.debug = on;
    this.actions.optionsChanged(doc);
  }

  private render(): void {
    const doc = this.store.active;
    const program = doc !== null && doc.kind !== 'dataSet';
    const enable = (id: string, on: boolean) => { (this.part(id) as HTMLButtonElement).disabled = !on; };
    enable('asm', doc?.kind === 'assembly');
    enable('load', program);
    enable('run', program);
    for (const id of ['save', 'download', 'share', 'doc-kind']) enable(id, doc !== null);
    (this.part('doc-kind') as HTMLSelectElement).value = doc?.kind ?? 'assembly';
    const debug = this.part('use-debugger') as HTMLInputElement;
    debug.disabled = !program;
    debug.checked = !!doc?.options.debug;
    enable('data-set', program);
    this.fillDataSets(doc);
    document.title = doc ? `${titleOf(doc, content.strings.kUntitled)} - TELK` : 'TELK';
  }

  private fillDataSets(doc: Doc | null): void {
    const select = this.part('data-set') as HTMLSelectElement;
    const options = [el('option', { value: '', textContent: 'Keyboard' })];
    for (const data of this.store.state.docs.filter((d) => d.kind === 'dataSet')) {
      options.push(el('option', { value: data.id, textContent: titleOf(data, content.strings.kUntitled) }));
    }
    const fileLabel = doc?.options.dataFileName ? `File: ${doc.options.dataFileName}` : 'File…';
    options.push(el('option', { value: 'file', textContent: fileLabel }));
    select.replaceChildren(...options);
    const wanted = doc?.options.dataSet ?? '';
    select.value = [...select.options].some((o) => o.value === wanted) ? wanted : '';
  }
}
