// The open documents as tabs over one editor: new, open, close, switch,
// save, kept in the browser's storage as they are typed.
import { EditorState } from '@codemirror/state';
import { EditorView } from '@codemirror/view';
import { forceLinting } from '@codemirror/lint';
import content from 'telk-content';
import { Doc, KIND_EXTENSIONS, isModified, kindOfName, newDoc, titleOf } from './documents';
import { el, fill, within } from './dom';
import { Kind, byteSizeOf, editorExtensions, screenScale, setBreakpoints, setCurrentLine } from './editor';
import { Encoding, decodeFile, theEngine } from './engine';
import { DOCUMENT_LIMIT, OpenedFile, bytesOf, download, pickSaveHandle, writeHandle } from './files';
import { Manifest, DocumentStorage } from './storage';
import { PageStore } from './store';
import { FIELD_PATTERN } from './fields';

export interface WorkspaceEvents {
  message: (text: string, kind?: string) => void;
  toggleBreakpoint: (doc: Doc, line: number) => void;
  textChanged: (doc: Doc) => void;
}

const STRINGS = content.strings;
const FIELD_NAMES: [number, string][] = [[4, 'Label'], [6, 'Blank'], [9, 'Operation'], [10, 'Blank'], [14, 'Address'],
  [15, 'Sign'], [16, 'Number'], [19, 'Blank'], [64, 'Remarks']];

function fieldNameAt(column: number): string {
  return FIELD_NAMES.find(([last]) => column <= last)?.[1] ?? '';
}

// The line end of a document: that of its first line, so that a file whose
// lines end with CR LF is saved with CR LF.
export function lineEndOf(text: string): string {
  const end = text.indexOf('\n');
  return end > 0 && text[end - 1] === '\r' ? '\r\n' : '\n';
}

// The editor's panel (#editor-panel) over the open documents.
export class Workspace {
  private states = new Map<string, EditorState>();
  private view: EditorView;
  private readonly part = within('editor-panel');
  private readonly status = this.part('status');
  private shownLine = 0;

  constructor(private readonly page: PageStore, readonly store: DocumentStorage, readonly events: WorkspaceEvents) {
    this.view = new EditorView({ parent: this.part('editor') });
    page.on(['run'], (state) => this.showCurrentLine(state.run.debugDocId === this.active?.id ? state.run.currentLine : 0));
    // Said once: a browser that refuses storage refuses every write.
    let told = false;
    store.failed = () => {
      if (!told) events.message('The browser refused to keep the documents; save them to files.', 'refused');
      told = true;
    };
  }

  get docs(): Doc[] {
    return this.page.state.docs;
  }

  get active(): Doc | null {
    return this.page.active;
  }

  get editor(): EditorView {
    return this.view;
  }

  private stateOf(doc: Doc): EditorState {
    let state = this.states.get(doc.id);
    if (!state) {
      state = EditorState.create({
        doc: doc.text,
        selection: { anchor: Math.min(doc.caret, doc.text.length) },
        extensions: editorExtensions({
          kind: doc.kind,
          encoding: () => doc.encoding,
          onChange: (text) => this.changed(doc, text),
          onCaret: (line, column) => this.caretMoved(doc, line, column),
          onToggleBreakpoint: (line) => this.events.toggleBreakpoint(doc, line),
          lineEnd: () => lineEndOf(doc.text),
          refuse: (bytes, pasted) => this.refuseGrowth(bytes, pasted),
        }),
      });
      this.states.set(doc.id, state);
    }
    return state;
  }

  private changed(doc: Doc, text: string): void {
    const wasModified = isModified(doc);
    doc.text = text;
    this.store.saveSoon(doc);
    if (wasModified !== isModified(doc)) this.page.docsChanged();
    this.events.textChanged(doc);
  }

  private refuseGrowth(bytes: number, pasted: boolean): void {
    const why = pasted ? ` This paste would make it ${bytes} bytes, so it was not taken; the document is unchanged.` : '';
    this.events.message(STRINGS.kDocumentTooBigText + why, 'refused');
  }

  private caretMoved(doc: Doc, line: number, column: number): void {
    doc.caret = this.view.state.selection.main.head;
    const field = doc.kind === 'assembly' ? `  ${fieldNameAt(column)}` : '';
    this.status.textContent = `Ln ${line}, Col ${column}${field}`;
    this.store.saveSoon(doc, 1000);
  }

  add(doc: Doc, activate = true): Doc {
    doc.workspace = this.page.state.workspace;
    this.page.update({ docs: [...this.docs, doc] });
    this.store.saveSoon(doc, 0);
    if (activate) this.activate(doc);
    this.saveManifest();
    return doc;
  }

  // Whether text fits a document; a text past the limit is told and refused.
  fits(text: string, encoding: Encoding, name: string): boolean {
    const bytes = byteSizeOf(text, '\n', encoding); // text holds its own line ends
    if (bytes < DOCUMENT_LIMIT) return true;
    this.events.message(`${name}: ${STRINGS.kDocumentTooBigText}`, 'refused');
    return false;
  }

  newOfKind(kind: Kind): Doc {
    const skeleton = content.skeletons[kind];
    return this.add(newDoc(kind, skeleton));
  }

  // The editor's state of the document in view goes back to its own, with
  // its text, caret and undo history, before another takes the view.
  private keepEditorState(): void {
    if (this.active && this.states.has(this.active.id)) this.states.set(this.active.id, this.view.state);
  }

  activate(doc: Doc | null): void {
    this.keepEditorState();
    if (doc) {
      this.view.setState(this.stateOf(doc));
      this.shownLine = 0;
      this.view.dispatch({ effects: setBreakpoints.of(doc.breakLines) });
      this.part('ruler').textContent = doc.kind === 'assembly' ? FIELD_PATTERN : '';
      this.alignRuler();
    }
    this.part('editor').hidden = !doc;
    this.page.update({ activeId: doc?.id ?? null });
    this.saveManifest();
    const run = this.page.state.run;
    this.showCurrentLine(doc && run.debugDocId === doc.id ? run.currentLine : 0);
  }

  // The document's kind changed (machine code pasted into an assembly
  // document, say): its editor is made again for the new kind.
  changeKind(doc: Doc, kind: Kind): void {
    if (doc.kind === kind) return;
    if (doc === this.active) doc.text = this.textOf(doc);
    doc.kind = kind;
    this.states.delete(doc.id);
    this.store.saveSoon(doc, 0);
    if (doc === this.active) this.activate(doc);
    this.page.docsChanged();
  }

  // The ruler's letters stand over the columns they name.
  alignRuler(): void {
    const content = this.view.contentDOM;
    const offset = (content.getBoundingClientRect().left - this.part('editor').getBoundingClientRect().left) / screenScale(content);
    const ruler = this.part('ruler');
    ruler.style.paddingLeft = `${offset + 6}px`;
    ruler.style.fontSize = getComputedStyle(this.view.scrollDOM).fontSize;
  }

  // The engine has started: the live marks of the document in view now.
  engineReady(): void {
    forceLinting(this.view);
  }

  focusEditor(): void {
    this.view.focus();
  }

  setBreakLines(doc: Doc, lines: number[]): void {
    doc.breakLines = lines;
    this.store.saveSoon(doc);
    if (doc === this.active) this.view.dispatch({ effects: setBreakpoints.of(lines) });
  }

  private showCurrentLine(line: number): void {
    if (line === this.shownLine) return;
    this.shownLine = line;
    const effects = [setCurrentLine.of(line)];
    if (line >= 1 && line <= this.view.state.doc.lines) {
      this.view.dispatch({ effects: [...effects, EditorView.scrollIntoView(this.view.state.doc.line(line).from, { y: 'nearest' })] });
    } else {
      this.view.dispatch({ effects });
    }
  }

  // Puts the caret on line, column (from 1) of the active document.
  goTo(line: number, column: number): void {
    const doc = this.view.state.doc;
    if (line < 1 || line > doc.lines) return;
    const target = doc.line(line);
    const at = target.from + Math.min(column - 1, target.length);
    this.view.dispatch({ selection: { anchor: at }, scrollIntoView: true });
    this.view.focus();
  }

  textOf(doc: Doc): string {
    if (doc === this.active) {
      const state = this.view.state;
      return state.doc.sliceString(0, state.doc.length, lineEndOf(doc.text));
    }
    return doc.text;
  }

  openFiles(files: OpenedFile[]): void {
    for (const file of files) {
      if (file.tooLarge) {
        this.events.message(`${file.name}: ${STRINGS.kDocumentTooBigText}`, 'refused');
        continue;
      }
      if (!file.bytes) {
        this.events.message(theEngine().unableToReadText(file.name), 'refused');
        continue;
      }
      const existing = this.docs.find((doc) => doc.name === file.name && doc.handle && file.handle && doc.handle === file.handle);
      if (existing) { this.activate(existing); continue; }
      const { text, encoding } = decodeFile(file.bytes);
      const doc = newDoc(kindOfName(file.name), text, file.name, encoding as Encoding);
      doc.handle = file.handle;
      this.add(doc);
    }
  }

  openUntitledCopy(kind: Kind, text: string, encoding: Encoding = 'utf-8', name = ''): Doc {
    const doc = newDoc(kind, text, '', encoding);
    doc.shownName = name;
    return this.add(doc);
  }

  // Save: back to the file where the browser allows it, else a download.
  async save(doc: Doc, asDownload = false): Promise<void> {
    const text = this.textOf(doc);
    const bytes = bytesOf(text, doc.encoding);
    const name = doc.name || doc.shownName || `untitled${KIND_EXTENSIONS[doc.kind]}`;
    if (!asDownload) {
      const handle = doc.handle ?? await pickSaveHandle(name);
      if (handle === 'cancelled') return;
      if (handle) {
        if (!(await writeHandle(handle, bytes))) {
          this.events.message(fill(STRINGS.kUnableToWriteText, name), 'refused');
          return;
        }
        doc.handle = handle;
        doc.name = handle.name;
        this.markSaved(doc, text);
        return;
      }
    }
    download(name, bytes);
    if (!doc.handle) {
      doc.name = name;
      this.markSaved(doc, text);
    }
  }

  private markSaved(doc: Doc, text: string): void {
    doc.savedText = text;
    this.store.saveSoon(doc, 0);
    this.page.docsChanged();
  }

  // Close asks first while the document has unsaved changes.
  close(doc: Doc): void {
    if (isModified(doc)) {
      this.askBeforeClose(doc);
      return;
    }
    this.closeNow(doc);
  }

  private askBeforeClose(doc: Doc): void {
    const name = doc.name || STRINGS.kUntitled;
    const bar = el('div', { className: 'close-question', role: 'alertdialog' },
      el('span', {}, fill(STRINGS.kFileChangedText, name).replace(/\n+/g, ' ')));
    bar.setAttribute('aria-label', 'Unsaved changes');
    const button = (label: string, action: () => void) => {
      const b = el('button', { textContent: label });
      b.addEventListener('click', () => { bar.remove(); action(); });
      bar.append(b);
      return b;
    };
    const yes = button('Yes', async () => { await this.save(doc); if (!isModified(doc)) this.closeNow(doc); });
    button('No', () => this.closeNow(doc));
    button('Cancel', () => this.focusEditor());
    this.status.replaceChildren(bar);
    yes.focus();
  }

  closeNow(doc: Doc): void {
    const index = this.docs.indexOf(doc);
    if (index < 0) return;
    const wasActive = this.active === doc;
    const docs = this.docs.filter((d) => d !== doc);
    this.states.delete(doc.id);
    this.store.remove(doc.id).catch(() => undefined);
    this.page.update({ docs, activeId: wasActive ? null : this.page.state.activeId });
    if (wasActive) this.activate(docs[Math.min(index, docs.length - 1)] ?? null);
    this.saveManifest();
  }

  anyModified(): boolean {
    return this.docs.some((doc) => isModified({ ...doc, text: this.textOf(doc) }));
  }

  manifest(): Manifest {
    return { order: this.docs.map((d) => d.id), active: this.active?.id ?? '' };
  }

  saveManifest(): void {
    this.store.saveManifest(this.manifest(), this.page.state.workspace).catch(() => undefined);
  }

  // Shows the documents of a workspace, in order, the one named active
  // (else the first) in the editor; false when none can be shown.
  // Without a manifest, every kept document of the workspace is shown.
  show(kept: Doc[], order: string[] | null, activeId: string): boolean {
    const byId = new Map(kept.map((d) => [d.id, d]));
    const docs: Doc[] = [];
    for (const id of new Set(order ?? kept.map((d) => d.id))) {
      const doc = byId.get(id);
      if (!doc) continue;
      // A kept document past the limit stays in storage, but is not opened.
      if (this.fits(doc.text, doc.encoding, titleOf(doc, STRINGS.kUntitled))) docs.push(doc);
    }
    this.keepEditorState();
    this.page.update({ docs, activeId: null });
    this.activate(docs.find((d) => d.id === activeId) ?? docs[0] ?? null);
    return docs.length > 0;
  }
}
