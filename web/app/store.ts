// The page's state in one place: the open documents and the active one, the
// run and the debug session as the views show them, and the settings. The
// views render from it; a change is made through update, which tells the
// views that listen to the parts that changed.
import type { Doc } from './documents';
import type { MachineState } from './engine';
import type { KeptAssignment } from './storage';

export type RunMode = 'idle' | 'running' | 'debugging';

// What the last Step or Back did, for the debugger view to show.
export interface StepView {
  readWords: number[];
  writtenWords: number[];
  changedA: boolean;
  changedQ: boolean;
  sentence: string;
}

export interface RunState {
  mode: RunMode;
  asking: boolean;             // a read waits for an answer in the console
  debugDocId: string | null;   // the document the debug session loaded
  editedSinceLoad: boolean;    // its text changed after the session loaded it
  machine: MachineState | null;
  fresh: boolean;              // the machine was just loaded: nothing marked as changed
  next: { text: string; decoded: string };
  currentLine: number;         // the debugger's source line (0: none)
  step: StepView | null;
  canBack: boolean;
  animating: boolean;
}

export interface Settings {
  zoomPercent: number;
  welcomeClosed: boolean;
}

export interface PageState {
  docs: Doc[];                     // the documents of the workspace shown
  activeId: string | null;
  workspace: string;               // the assignment workspace shown; '' for the plain documents
  assignments: KeptAssignment[];   // every assignment workspace, in the order they were opened
  run: RunState;
  settings: Settings;
}

export type Part = keyof PageState;
type Listener = (state: PageState) => void;

const SETTINGS_KEY = 'telk-settings';

export const NO_STEP: StepView = { readWords: [], writtenWords: [], changedA: false, changedQ: false, sentence: '' };

export function idleRun(): RunState {
  return {
    mode: 'idle', asking: false, debugDocId: null, editedSinceLoad: false, machine: null, fresh: true,
    next: { text: '', decoded: '' }, currentLine: 0, step: null, canBack: false, animating: false,
  };
}

function keptSettings(): Settings {
  const settings: Settings = { zoomPercent: 100, welcomeClosed: false };
  try {
    const kept = JSON.parse(localStorage.getItem(SETTINGS_KEY) ?? '{}') as Partial<Settings>;
    if (typeof kept.zoomPercent === 'number') settings.zoomPercent = kept.zoomPercent;
    if (typeof kept.welcomeClosed === 'boolean') settings.welcomeClosed = kept.welcomeClosed;
  } catch {
    // No storage (or a damaged entry): the defaults.
  }
  return settings;
}

export class PageStore {
  private current: PageState = {
    docs: [], activeId: null, workspace: '', assignments: [], run: idleRun(), settings: keptSettings(),
  };
  private readonly listeners = new Map<Part, Listener[]>();

  get state(): Readonly<PageState> {
    return this.current;
  }

  get active(): Doc | null {
    return this.current.docs.find((doc) => doc.id === this.current.activeId) ?? null;
  }

  // The assignment of the workspace shown; null for the plain documents.
  get assignment(): KeptAssignment | null {
    return this.current.assignments.find((kept) => kept.id === this.current.workspace) ?? null;
  }

  // Listens to the parts named; listener runs after each change of one.
  on(parts: Part[], listener: Listener): void {
    for (const part of parts) this.listeners.set(part, [...(this.listeners.get(part) ?? []), listener]);
  }

  update(change: Partial<PageState>): void {
    this.current = { ...this.current, ...change };
    if (change.settings) this.keepSettings();
    const told = new Set<Listener>();
    for (const part of Object.keys(change) as Part[]) {
      for (const listener of this.listeners.get(part) ?? []) {
        if (told.has(listener)) continue;
        told.add(listener);
        listener(this.current);
      }
    }
  }

  updateRun(change: Partial<RunState>): void {
    this.update({ run: { ...this.current.run, ...change } });
  }

  updateSettings(change: Partial<Settings>): void {
    this.update({ settings: { ...this.current.settings, ...change } });
  }

  // Tells the listeners of docs that a document changed in place.
  docsChanged(): void {
    this.update({ docs: [...this.current.docs] });
  }

  private keepSettings(): void {
    try {
      localStorage.setItem(SETTINGS_KEY, JSON.stringify(this.current.settings));
    } catch {
      // The settings then last as long as the page.
    }
  }
}
