// Every open document kept in the browser's IndexedDB as it is typed, and
// a small manifest of the tabs, so that a reload or a crash gives all back.
import type { Assignment } from './assignment';
import type { Doc } from './documents';

const DB_NAME = 'telk';
const DOCS = 'documents';
const STATE = 'state';

export interface Manifest { order: string[]; active: string }

// An assignment workspace as kept: the assignment as it was opened, and
// when, so the workspaces are listed in the order they came.
export interface KeptAssignment { id: string; opened: number; assignment: Assignment }

// What the browser keeps: the documents of every workspace, each
// workspace's manifest ('' is the plain documents'), the assignments, and
// the workspace shown last.
export interface Kept {
  docs: Doc[];
  manifests: Map<string, Manifest>;
  assignments: KeptAssignment[];
  current: string;
}

// The plain documents' manifest keeps the key it always had.
const manifestKey = (workspace: string) => (workspace ? `manifest:${workspace}` : 'manifest');
const ASSIGNMENT_KEY = 'assignment:';
const CURRENT_KEY = 'workspace';

function open(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DB_NAME, 1);
    request.onupgradeneeded = () => {
      request.result.createObjectStore(DOCS, { keyPath: 'id' });
      request.result.createObjectStore(STATE);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function done(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error);
  });
}

function result<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// A document as stored: the file handle goes too where the browser can
// keep one.
function record(doc: Doc): Doc {
  return { ...doc, options: { ...doc.options } };
}

export class DocumentStorage {
  private db: Promise<IDBDatabase> | null = null;
  private timers = new Map<string, number>();
  failed: ((error: unknown) => void) | null = null;

  private database(): Promise<IDBDatabase> {
    this.db ??= open();
    return this.db;
  }

  private loading: Promise<Kept> | null = null;

  // Starts reading the kept documents (while the engine starts, say); load
  // then gives what was read.
  preload(): void {
    this.loading ??= this.read();
    this.loading.catch(() => undefined);
  }

  load(): Promise<Kept> {
    const loading = this.loading ?? this.read();
    this.loading = null;
    return loading;
  }

  private async read(): Promise<Kept> {
    const db = await this.database();
    const tx = db.transaction([DOCS, STATE], 'readonly');
    const docs = await result(tx.objectStore(DOCS).getAll() as IDBRequest<Doc[]>);
    const keys = await result(tx.objectStore(STATE).getAllKeys());
    const values = await result(tx.objectStore(STATE).getAll());
    const kept: Kept = { docs, manifests: new Map(), assignments: [], current: '' };
    keys.forEach((key, i) => {
      const name = String(key);
      if (name === 'manifest' || name.startsWith('manifest:')) kept.manifests.set(name.slice('manifest:'.length), values[i] as Manifest);
      else if (name.startsWith(ASSIGNMENT_KEY)) kept.assignments.push(values[i] as KeptAssignment);
      else if (name === CURRENT_KEY) kept.current = String(values[i]);
    });
    kept.assignments.sort((a, b) => a.opened - b.opened);
    return kept;
  }

  // Writes doc a moment after the last change, so typing is never held up.
  saveSoon(doc: Doc, delay = 250): void {
    clearTimeout(this.timers.get(doc.id));
    this.timers.set(doc.id, window.setTimeout(() => {
      this.timers.delete(doc.id);
      this.save(doc).catch((e) => this.failed?.(e));
    }, delay));
  }

  async save(doc: Doc): Promise<void> {
    const db = await this.database();
    const tx = db.transaction(DOCS, 'readwrite');
    try {
      tx.objectStore(DOCS).put(record(doc));
    } catch {
      // A handle the browser cannot store: keep the document without it.
      tx.objectStore(DOCS).put({ ...record(doc), handle: undefined });
    }
    await done(tx);
  }

  async remove(id: string): Promise<void> {
    clearTimeout(this.timers.get(id));
    const db = await this.database();
    const tx = db.transaction(DOCS, 'readwrite');
    tx.objectStore(DOCS).delete(id);
    await done(tx);
  }

  async saveManifest(manifest: Manifest, workspace = ''): Promise<void> {
    const db = await this.database();
    const tx = db.transaction(STATE, 'readwrite');
    tx.objectStore(STATE).put(manifest, manifestKey(workspace));
    await done(tx);
  }

  async saveCurrent(workspace: string): Promise<void> {
    const db = await this.database();
    const tx = db.transaction(STATE, 'readwrite');
    tx.objectStore(STATE).put(workspace, CURRENT_KEY);
    await done(tx);
  }

  // A new assignment workspace, its documents and manifest, in one
  // transaction: all of it is kept, or none.
  async addWorkspace(kept: KeptAssignment, docs: Doc[], manifest: Manifest): Promise<void> {
    const db = await this.database();
    const tx = db.transaction([DOCS, STATE], 'readwrite');
    for (const doc of docs) tx.objectStore(DOCS).put(record(doc));
    tx.objectStore(STATE).put(kept, ASSIGNMENT_KEY + kept.id);
    tx.objectStore(STATE).put(manifest, manifestKey(kept.id));
    tx.objectStore(STATE).put(kept.id, CURRENT_KEY);
    await done(tx);
  }

  // Writes every waiting document now (before the page goes away).
  async flush(docs: Doc[]): Promise<void> {
    const waiting = docs.filter((doc) => this.timers.has(doc.id));
    for (const doc of waiting) clearTimeout(this.timers.get(doc.id));
    this.timers.clear();
    await Promise.all(waiting.map((doc) => this.save(doc)));
  }
}
