// The page: the documents, the editor and the panels wired to the engine.
import content from 'telk-content';
import { CasesPanel } from './casespanel';
import { ConsolePanel } from './consolepanel';
import { Doc, KIND_TITLES, titleOf } from './documents';
import { $, el } from './dom';
import { Kind, liveCheck } from './editor';
import { decodeFile, loadEngine } from './engine';
import { OpenedFile, droppedFiles, pickFiles, readDocument } from './files';
import { ListingPanel } from './listingpanel';
import { MachinePanel } from './machinepanel';
import { Runner } from './runner';
import { LONGEST_LINK, shareFragment, sharedOf } from './share';
import { SidePanel } from './sidepanel';
import { Store } from './storage';
import { Workspace } from './workspace';

const button = (id: string) => $(id) as HTMLButtonElement;

async function boot(): Promise<void> {
  // The kept documents are read and the editor is made and shown first; the
  // engine starts after that, and the commands and the marks wait for it.
  // Opening a file before then starts it at once.
  const store = new Store();
  store.preload();
  let engineLoading: Promise<unknown> | null = null;
  const engineStarted = () => (engineLoading ??= loadEngine());
  const consolePanel = new ConsolePanel();
  const machine = new MachinePanel();
  const listing = new ListingPanel();
  const side = new SidePanel();
  let runner: Runner;

  const keys: Record<string, () => boolean> = {
    F10: () => { runner.step(); return true; },
    'Shift-F10': () => { runner.back(); return true; },
    F5: () => { if (!runner.debugging) return false; runner.go(); return true; },
    F9: () => { toggleBreakpointAtCaret(); return true; },
  };
  const workspace = new Workspace(store, {
    activeChanged: (doc) => updateCommands(doc),
    docsChanged: () => fillDataSets(),
    message: (text, kind) => consolePanel.write(text, kind),
    toggleBreakpoint: (doc, line) => toggleBreakpoint(doc, line),
    keys,
  });
  runner = new Runner(workspace, consolePanel, machine, listing);
  consolePanel.onQuestionEnd = () => workspace.focusEditor();
  new CasesPanel(() => workspace.active, (doc) => workspace.textOf(doc));

  function toggleBreakpoint(doc: Doc, line: number): void {
    const lines = new Set(doc.breakLines);
    if (lines.has(line)) lines.delete(line); else lines.add(line);
    workspace.setBreakLines(doc, [...lines]);
  }

  function toggleBreakpointAtCaret(): void {
    const doc = workspace.active;
    if (!doc) return;
    const view = workspace.editor;
    toggleBreakpoint(doc, view.state.doc.lineAt(view.state.selection.main.head).number);
  }

  machine.onToggleWord = (location) => {
    if (machine.wordBreaks.has(location)) machine.wordBreaks.delete(location); else machine.wordBreaks.add(location);
    machine.showBreakpoints();
  };
  const target = $('set-target') as HTMLSelectElement;
  target.replaceChildren(el('option', { value: 'A', textContent: 'A-Reg' }), el('option', { value: 'Q', textContent: 'Q-Reg' }),
    ...Array.from({ length: 100 }, (_, i) => el('option', { value: String(i), textContent: `(${String(i).padStart(2, '0')})` })));
  $('set-word').addEventListener('submit', (event) => {
    event.preventDefault();
    const value = $('set-value') as HTMLInputElement;
    const chosen = target.value === 'A' || target.value === 'Q' ? target.value : Number(target.value);
    if (runner.setWord(chosen, value.value)) value.value = '';
  });
  machine.onEditWord = (location) => {
    target.value = String(location);
    ($('set-value') as HTMLInputElement).focus();
  };
  listing.onJump = (doc, line, column) => {
    if (!workspace.docs.includes(doc)) return;
    workspace.activate(doc);
    workspace.goTo(line, column);
  };
  listing.onShown = () => side.select('listing');
  side.onExample = (example) => {
    const kind: Kind = example.file.toLowerCase().endsWith('.asm') ? 'assembly' : 'machineCode';
    const decoded = decodeFile(Uint8Array.from(example.text, (c) => c.charCodeAt(0)));
    let dataDoc: Doc | null = null;
    if (example.data !== null) {
      const data = decodeFile(Uint8Array.from(example.data, (c) => c.charCodeAt(0)));
      dataDoc = workspace.openUntitledCopy('dataSet', data.text, data.encoding);
    }
    const doc = workspace.openUntitledCopy(kind, decoded.text, decoded.encoding);
    if (dataDoc) doc.options.dataSet = dataDoc.id;
    if (example.answers) consolePanel.write(`Keyboard answers for this example: ${example.answers}`, 'report');
    fillDataSets();
    workspace.focusEditor();
  };

  function updateCommands(doc: Doc | null): void {
    const program = doc !== null && doc.kind !== 'dataSet';
    button('asm').disabled = doc?.kind !== 'assembly';
    button('load').disabled = !program;
    button('run').disabled = !program;
    button('save').disabled = !doc;
    button('download').disabled = !doc;
    button('share').disabled = !doc;
    ($('use-debugger') as HTMLInputElement).disabled = !program;
    ($('use-debugger') as HTMLInputElement).checked = !!doc?.options.debug;
    ($('data-set') as HTMLSelectElement).disabled = !program;
    fillDataSets();
    document.title = doc ? `${titleOf(doc, content.strings.kUntitled)} - TELK` : 'TELK';
  }

  function fillDataSets(): void {
    const select = $('data-set') as HTMLSelectElement;
    const doc = workspace.active;
    const options = [el('option', { value: '', textContent: 'Keyboard' })];
    for (const data of workspace.docs.filter((d) => d.kind === 'dataSet')) {
      options.push(el('option', { value: data.id, textContent: titleOf(data, content.strings.kUntitled) }));
    }
    const fileLabel = doc?.options.dataFileName ? `File: ${doc.options.dataFileName}` : 'File…';
    options.push(el('option', { value: 'file', textContent: fileLabel }));
    select.replaceChildren(...options);
    const wanted = doc?.options.dataSet ?? '';
    select.value = [...select.options].some((o) => o.value === wanted) ? wanted : '';
  }

  async function chooseDataFile(doc: Doc): Promise<void> {
    const input = el('input', { type: 'file', accept: '.dat,.txt' });
    input.addEventListener('change', async () => {
      const file = input.files?.[0];
      if (!file) return;
      const bytes = await readDocument(file);
      doc.options.dataFileName = file.name;
      doc.options.dataFile = bytes ? String.fromCharCode(...bytes) : null;
      doc.options.dataSet = 'file';
      store.saveSoon(doc);
      fillDataSets();
    });
    input.click();
  }

  ($('new-kind') as HTMLSelectElement).addEventListener('change', (event) => {
    const select = event.target as HTMLSelectElement;
    if (select.value) workspace.newOfKind(select.value as Kind);
    select.value = '';
    workspace.focusEditor();
  });
  const fileInput = $('file-input') as HTMLInputElement;
  // A file's kind is the core's to tell: files wait for the engine.
  const openFiles = async (files: OpenedFile[]) => {
    await engineStarted();
    workspace.openFiles(files);
  };
  const open = async () => openFiles(await pickFiles(fileInput));
  button('open').addEventListener('click', open);
  button('save').addEventListener('click', () => workspace.active && workspace.save(workspace.active));
  button('download').addEventListener('click', () => workspace.active && workspace.save(workspace.active, true));
  button('share').addEventListener('click', () => share());
  button('asm').addEventListener('click', () => workspace.active && runner.assemble(workspace.active));
  button('load').addEventListener('click', () => workspace.active && runner.load(workspace.active));
  button('run').addEventListener('click', () => workspace.active && runner.start(workspace.active));
  $('use-debugger').addEventListener('change', (event) => {
    if (!workspace.active) return;
    workspace.active.options.debug = (event.target as HTMLInputElement).checked;
    store.saveSoon(workspace.active);
  });
  $('data-set').addEventListener('change', (event) => {
    const doc = workspace.active;
    if (!doc) return;
    const value = (event.target as HTMLSelectElement).value;
    if (value === 'file') { chooseDataFile(doc); return; }
    doc.options.dataSet = value;
    store.saveSoon(doc);
  });
  button('zoom-in').addEventListener('click', () => workspace.setZoom(workspace.zoomPercent + 10));
  button('zoom-out').addEventListener('click', () => workspace.setZoom(workspace.zoomPercent - 10));
  button('dbg-step').addEventListener('click', () => runner.step());
  button('dbg-back').addEventListener('click', () => runner.back());
  button('dbg-go').addEventListener('click', () => runner.go());
  button('dbg-restart').addEventListener('click', () => runner.restart());
  button('dbg-animate').addEventListener('click', () => {
    button('dbg-animate').setAttribute('aria-pressed', String(runner.animate()));
  });
  $('dbg-speed').addEventListener('input', (event) => runner.setAnimateSpeed(Number((event.target as HTMLInputElement).value)));

  async function share(): Promise<void> {
    const doc = workspace.active;
    if (!doc) return;
    const fragment = await shareFragment({ kind: doc.kind, name: doc.name, text: workspace.textOf(doc) });
    const link = location.href.split('#')[0] + fragment;
    if (link.length > LONGEST_LINK) {
      consolePanel.write(`This document is too long for a link (${link.length} characters, at most ${LONGEST_LINK}); share the file instead.`, 'refused');
      return;
    }
    try {
      await navigator.clipboard.writeText(link);
      consolePanel.write('A link to an untitled copy of this document is on the clipboard:', 'report');
    } catch {
      consolePanel.write('A link to an untitled copy of this document:', 'report');
    }
    consolePanel.write(link);
  }

  async function openShared(): Promise<boolean> {
    try {
      const shared = await sharedOf(location.hash);
      if (!shared) return false;
      workspace.openUntitledCopy(shared.kind, shared.text);
      consolePanel.write(`Opened an untitled copy of the shared ${KIND_TITLES[shared.kind]} document${shared.name ? ` ${shared.name}` : ''}.`, 'report');
    } catch {
      consolePanel.write('This link does not carry a TELK document.', 'refused');
    }
    history.replaceState(null, '', location.pathname + location.search);
    return true;
  }

  document.addEventListener('keydown', (event) => {
    const key = (event.shiftKey ? 'Shift-' : '') + event.key;
    if (key in keys && !event.ctrlKey && !event.altKey) {
      if (keys[key]()) event.preventDefault();
      return;
    }
    if (event.ctrlKey && !event.altKey) {
      const lower = event.key.toLowerCase();
      if (lower === 's') { event.preventDefault(); if (workspace.active) workspace.save(workspace.active); }
      else if (lower === 'o') { event.preventDefault(); open(); }
      else if (event.key === 'Enter') { event.preventDefault(); button('run').click(); }
      else if (event.shiftKey && lower === 'a') { event.preventDefault(); button('asm').click(); }
      else if (event.shiftKey && lower === 'l') { event.preventDefault(); button('load').click(); }
    }
  });
  document.addEventListener('dragover', (event) => { event.preventDefault(); $('drop-hint').hidden = false; });
  document.addEventListener('dragleave', () => { $('drop-hint').hidden = true; });
  document.addEventListener('drop', async (event) => {
    event.preventDefault();
    $('drop-hint').hidden = true;
    if (event.dataTransfer) await openFiles(await droppedFiles(event.dataTransfer));
  });
  window.addEventListener('beforeunload', (event) => {
    store.flush(workspace.docs).catch(() => undefined);
    if (workspace.anyModified()) { event.preventDefault(); event.returnValue = ''; }
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') store.flush(workspace.docs).catch(() => undefined);
  });
  window.addEventListener('hashchange', () => { openShared(); });

  const restored = await workspace.restore();
  const shared = await openShared();
  if (!restored && !shared) workspace.openUntitledCopy('assembly', '');
  workspace.focusEditor();
  performance.mark('telk-editor');
  await afterPaint();
  await engineStarted();
  workspace.engineReady();
  updateCommands(workspace.active);
  // The editor and the live check, for the end-to-end tests, the
  // benchmarks and the curious in the browser's console.
  Object.assign(window, {
    telkEditor: workspace.editor,
    telkLiveCheck: liveCheck,
    telkDocumentText: () => (workspace.active ? workspace.textOf(workspace.active) : null),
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
