// The page: the documents, the editor and the panels wired to the engine.
import content from 'telk-content';
import { nextDiagnostic, previousDiagnostic } from '@codemirror/lint';
import { type Opened, isAssignmentFileName, openAssignmentFile, openAssignmentFragment } from './assignment';
import { AssignmentPanel, CASES_NAME, assignmentTexts } from './assignmentpanel';
import { CasesPanel } from './casespanel';
import { ConsolePanel } from './consolepanel';
import { Doc, KIND_TITLES } from './documents';
import { $, el } from './dom';
import { Kind, liveCheck } from './editor';
import { decodeFile, loadEngine, theEngine, toBytes } from './engine';
import { OpenedFile, droppedFiles, pickFiles, readDocument } from './files';
import { bindPageKeys } from './keyhandler';
import { Action } from './keys';
import { ListingPanel } from './listingpanel';
import { MachinePanel } from './machinepanel';
import { Runner } from './runner';
import { LONGEST_LINK, SharedTooLarge, shareFragment, sharedOf } from './share';
import { ExampleChoice, SidePanel } from './sidepanel';
import { DocumentStorage } from './storage';
import { PageStore } from './store';
import { Tabs } from './tabs';
import { Toolbar } from './toolbar';
import { Welcome } from './welcome';
import { Workspace } from './workspace';
import { WorkspaceChooser } from './workspacechooser';
import { Workspaces } from './workspaces';

// The example a first visit opens.
const FIRST_EXAMPLE = 'sum.asm';

const STRINGS = content.strings;

async function boot(): Promise<void> {
  // The kept documents are read and the editor is made and shown first; the
  // engine starts after that, and the commands and the marks wait for it.
  // Opening a file before then starts it at once.
  const store = new PageStore();
  const storage = new DocumentStorage();
  storage.preload();
  let engineLoading: Promise<unknown> | null = null;
  const engineStarted = () => (engineLoading ??= loadEngine());
  const consolePanel = new ConsolePanel();
  const listing = new ListingPanel();
  const side = new SidePanel();
  let runner: Runner | null = null;

  // Every command of a key or a button goes through perform; the log is
  // for the tests, which check that one key press does one thing.
  const actionLog: Action[] = [];
  const perform = (action: Action) => {
    actionLog.push(action);
    actions[action]();
  };
  const workspace = new Workspace(store, storage, {
    message: (text, kind) => consolePanel.write(text, kind),
    toggleBreakpoint: (doc, line) => toggleBreakpoint(doc, line),
    textChanged: (doc) => runner?.textChanged(doc),
  });
  const machine = new MachinePanel(store, {
    perform,
    restart: () => runner?.restart(),
    animate: () => runner?.toggleAnimation(),
    setAnimateSpeed: (speed) => runner?.setAnimateSpeed(speed),
    setWord: (target, word) => runner?.setWord(target, word) ?? false,
    wordBreaksChanged: () => runner?.syncBreakpoints(),
  });
  new Tabs(store, { activate: (doc) => workspace.activate(doc), close: (doc) => workspace.close(doc), toText: () => workspace.focusEditor() });
  const theRunner = new Runner(store, workspace, consolePanel, machine, listing);
  runner = theRunner;
  consolePanel.onQuestionEnd = () => workspace.focusEditor();
  new CasesPanel(() => workspace.active, (doc) => workspace.textOf(doc));
  const workspaces = new Workspaces(store, storage, workspace, () => theRunner.stopAll());
  new WorkspaceChooser(store, (id) => workspaces.switchTo(id));
  new AssignmentPanel(store, { textOf: (doc) => workspace.textOf(doc), engineStarted });
  store.on(['workspace'], (state) => {
    side.offer('assignment', state.workspace !== '');
    if (state.workspace !== '') side.select('assignment');
  });

  // A program command waits for the engine.
  const withProgram = (run: (doc: Doc) => void, kinds: Kind[] = ['assembly', 'machineCode']) => async () => {
    const doc = workspace.active;
    if (!doc || !kinds.includes(doc.kind)) return;
    await engineStarted();
    run(doc);
  };
  const actions: Record<Action, () => void> = {
    run: withProgram((doc) => theRunner.start(doc)),
    assemble: withProgram((doc) => theRunner.assemble(doc), ['assembly']),
    load: withProgram((doc) => theRunner.load(doc)),
    save: () => { if (workspace.active) workspace.save(workspace.active); },
    open: () => { open(); },
    step: () => theRunner.step(),
    back: () => theRunner.back(),
    go: () => theRunner.go(),
    breakpoint: () => toggleBreakpointAtFocus(),
    nextError: () => { nextDiagnostic(workspace.editor); workspace.focusEditor(); },
    previousError: () => { previousDiagnostic(workspace.editor); workspace.focusEditor(); },
  };
  bindPageKeys(perform);

  function toggleBreakpoint(doc: Doc, line: number): void {
    const lines = new Set(doc.breakLines);
    if (lines.has(line)) lines.delete(line); else lines.add(line);
    workspace.setBreakLines(doc, [...lines]);
  }

  // F9: on the memory word in focus, else on the caret's line.
  function toggleBreakpointAtFocus(): void {
    const word = machine.focusedWord();
    if (word !== null) { machine.toggleWord(word); return; }
    const doc = workspace.active;
    if (!doc) return;
    const view = workspace.editor;
    toggleBreakpoint(doc, view.state.doc.lineAt(view.state.selection.main.head).number);
  }

  listing.onJump = (doc, line, column) => {
    if (!workspace.docs.includes(doc)) return;
    workspace.activate(doc);
    workspace.goTo(line, column);
  };
  listing.onShown = () => side.select('listing');

  // An example opens under its own file name, its data set beside it.
  function openExample(example: ExampleChoice): Doc {
    const kind: Kind = example.file.toLowerCase().endsWith('.asm') ? 'assembly' : 'machineCode';
    const asDoc = (kind: Kind, bytes: string, name: string) => {
      const decoded = decodeFile(Uint8Array.from(bytes, (c) => c.charCodeAt(0)));
      const doc = workspace.openUntitledCopy(kind, decoded.text, decoded.encoding, name);
      doc.savedText = doc.text;
      return doc;
    };
    const dataDoc = example.data !== null && example.dataSet ? asDoc('dataSet', example.data, example.dataSet) : null;
    const doc = asDoc(kind, example.text, example.file);
    if (dataDoc) doc.options.dataSet = dataDoc.id;
    storage.saveSoon(doc, 0);
    store.docsChanged();
    return doc;
  }
  side.onExample = (example) => {
    openExample(example);
    if (example.answers) consolePanel.write(`Keyboard answers for this example: ${example.answers}`, 'report');
    workspace.focusEditor();
  };

  const toolbar = new Toolbar(store, {
    perform,
    newOfKind: (kind) => { workspace.newOfKind(kind); workspace.focusEditor(); },
    download: () => { if (workspace.active) workspace.save(workspace.active, true); },
    share: () => share(),
    changeKind: (doc, kind) => { theRunner.stopAll(); workspace.changeKind(doc, kind); },
    optionsChanged: (doc) => { storage.saveSoon(doc); store.docsChanged(); },
    chooseDataFile: (doc) => chooseDataFile(doc),
  });
  new Welcome(store, {
    run: () => perform('run'),
    debug: () => { toolbar.setDebug(true); perform('run'); },
    examples: () => side.select('examples'),
    help: () => side.select('help'),
    closed: () => workspace.focusEditor(),
  });

  // A+ and A− zoom the whole page.
  const applyZoom = () => {
    document.documentElement.style.zoom = `${store.state.settings.zoomPercent}%`;
    requestAnimationFrame(() => workspace.alignRuler());
  };
  store.on(['settings'], applyZoom);
  if (store.state.settings.zoomPercent !== 100) applyZoom();

  async function chooseDataFile(doc: Doc): Promise<void> {
    const input = el('input', { type: 'file', accept: '.dat,.txt' });
    input.addEventListener('change', async () => {
      const file = input.files?.[0];
      if (!file) return;
      const bytes = await readDocument(file);
      doc.options.dataFileName = file.name;
      doc.options.dataFile = bytes ? String.fromCharCode(...bytes) : null;
      doc.options.dataSet = 'file';
      storage.saveSoon(doc);
      store.docsChanged();
    });
    input.click();
  }

  const fileInput = $('file-input') as HTMLInputElement;
  // A file's kind is the core's to tell: files wait for the engine. An
  // assignment file opens a workspace of its own.
  const openFiles = async (files: OpenedFile[]) => {
    await engineStarted();
    for (const file of files.filter((f) => f.file && isAssignmentFileName(f.name))) {
      await openAssignment(await openAssignmentFile(file.name, file.file!, { checkCases: casesRefusal }));
    }
    workspace.openFiles(files.filter((f) => !(f.file && isAssignmentFileName(f.name))));
  };

  // The engine's cases reader on an assignment's visible cases: null when
  // it reads them, else its reason.
  const casesRefusal = (cases: string) => theEngine().checkCases(CASES_NAME, toBytes(cases, 'utf-8'), 'check.asm', '', {}).error ?? null;

  // An assignment read from a link or a file: its workspace, or the
  // reason it was refused (nothing of it is kept then).
  async function openAssignment(opened: Opened): Promise<boolean> {
    if (!opened.ok) {
      consolePanel.write(opened.refusal.message, 'refused');
      return false;
    }
    const title = opened.assignment.title;
    const how = await workspaces.open(opened.assignment);
    consolePanel.write(how === 'new' ? assignmentTexts.opened(title) : assignmentTexts.openedAgain(title), 'report');
    return true;
  }

  // The assignment of an #assignment= link; false when the page's address carries none.
  async function openAssignmentLink(): Promise<boolean> {
    if (!location.hash.startsWith('#assignment=')) return false;
    await engineStarted();
    const opened = await openAssignmentFragment(location.hash, { checkCases: casesRefusal });
    history.replaceState(null, '', location.pathname + location.search);
    return opened !== null && openAssignment(opened);
  }
  const open = async () => openFiles(await pickFiles(fileInput));

  async function share(): Promise<void> {
    const doc = workspace.active;
    if (!doc) return;
    const fragment = await shareFragment({ kind: doc.kind, name: doc.name || doc.shownName || '', text: workspace.textOf(doc) });
    const link = location.href.split('#')[0] + fragment;
    if (link.length > LONGEST_LINK) {
      consolePanel.write(`This document is too long for a link (${link.length} characters, at most ${LONGEST_LINK}); share the file instead.`, 'refused');
      return;
    }
    const where = location.protocol === 'file:'
      ? ' It opens this page from this computer\'s disk, so it works only on this computer; to share with others, serve the page or share the file.'
      : '';
    try {
      await navigator.clipboard.writeText(link);
      consolePanel.write(`A link to an untitled copy of this document is on the clipboard.${where}`, 'report');
    } catch {
      consolePanel.write(`A link to an untitled copy of this document:${where}`, 'report');
    }
    consolePanel.write(link);
  }

  // Opens the document of a share link; false when it carried none.
  async function openShared(): Promise<boolean> {
    if (!location.hash) return false;
    let opened = false;
    try {
      const shared = await sharedOf(location.hash);
      if (shared) {
        workspace.openUntitledCopy(shared.kind, shared.text);
        consolePanel.write(`Opened an untitled copy of the shared ${KIND_TITLES[shared.kind]} document${shared.name ? ` ${shared.name}` : ''}.`, 'report');
        opened = true;
      }
    } catch (error) {
      consolePanel.write(error instanceof SharedTooLarge
        ? `This link carries a document past the limit, so it was not opened. ${STRINGS.kDocumentTooBigText}`
        : 'This link does not carry a TELK document.', 'refused');
    }
    if (location.hash.startsWith('#share=')) history.replaceState(null, '', location.pathname + location.search);
    return opened;
  }

  // Files dropped anywhere, the editor included, open as documents (the
  // editor never takes a file's text as typing). Text dropped in the
  // editor is the editor's, within the size limit.
  const carriesFiles = (event: DragEvent) => !!event.dataTransfer && [...event.dataTransfer.types].includes('Files');
  document.addEventListener('dragover', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    $('drop-hint').hidden = false;
  }, { capture: true });
  document.addEventListener('dragleave', () => { $('drop-hint').hidden = true; });
  document.addEventListener('drop', async (event) => {
    $('drop-hint').hidden = true;
    if (!carriesFiles(event) || !event.dataTransfer) return;
    event.preventDefault();
    event.stopPropagation();
    await openFiles(await droppedFiles(event.dataTransfer));
  }, { capture: true });
  window.addEventListener('beforeunload', (event) => {
    storage.flush(workspace.docs).catch(() => undefined);
    if (workspace.anyModified()) { event.preventDefault(); event.returnValue = ''; }
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') storage.flush(workspace.docs).catch(() => undefined);
  });
  window.addEventListener('hashchange', () => { openShared(); openAssignmentLink(); });

  // A first visit opens a short program that reads two numbers and prints
  // their sum, with the first steps above it.
  const restored = await workspaces.restore();
  const shared = await openShared();
  const assigned = await openAssignmentLink();
  if (!restored && !shared && !assigned) {
    const first = content.examples.find((e) => e.file === FIRST_EXAMPLE);
    if (first) openExample(first); else workspace.newOfKind('assembly');
  }
  workspace.focusEditor();
  performance.mark('telk-editor');
  await afterPaint();
  await engineStarted();
  workspace.engineReady();
  // The editor and the live check, for the end-to-end tests, the
  // benchmarks and the curious in the browser's console.
  Object.assign(window, {
    telkEditor: workspace.editor,
    telkLiveCheck: liveCheck,
    telkDocumentText: () => (workspace.active ? workspace.textOf(workspace.active) : null),
    telkActionLog: actionLog,
  });
  document.body.dataset.ready = 'true';
  performance.mark('telk-ready');
  offerOffline();
}

// Resolves once the browser has painted what is on the page, or after a
// moment where it paints nothing (a tab in the background).
function afterPaint(): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, 100);
    requestAnimationFrame(() => setTimeout(() => { clearTimeout(timer); resolve(); }, 0));
  });
}

// Served over http(s), the page installs a service worker that keeps it for
// use with no network, and names its manifest; from a file it needs neither.
function offerOffline(): void {
  if (!location.protocol.startsWith('http')) return;
  document.head.append(el('link', { rel: 'manifest', href: 'telk.webmanifest' }));
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => undefined);
}

boot().catch((error) => {
  document.body.prepend(el('p', { role: 'alert' }, `TELK could not start: ${String(error)}`));
});
