// Every open document kept in the browser's IndexedDB as it is typed, and
// a small manifest of the tabs, so that a reload or a crash gives all back.
import type { Doc } from './documents';

const DB_NAME = 'telk';
const DOCS = 'documents';
const STATE = 'state';

export interface Manifest { order: string[]; active: string }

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

  private loading: Promise<{ docs: Doc[]; manifest: Manifest | null }> | null = null;

  // Starts reading the kept documents (while the engine starts, say); load
  // then gives what was read.
  preload(): void {
    this.loading ??= this.read();
    this.loading.catch(() => undefined);
  }

  load(): Promise<{ docs: Doc[]; manifest: Manifest | null }> {
    const loading = this.loading ?? this.read();
    this.loading = null;
    return loading;
  }

  private async read(): Promise<{ docs: Doc[]; manifest: Manifest | null }> {
    const db = await this.database();
    const tx = db.transaction([DOCS, STATE], 'readonly');
    const docs = await result(tx.objectStore(DOCS).getAll() as IDBRequest<Doc[]>);
    const manifest = await result(tx.objectStore(STATE).get('manifest') as IDBRequest<Manifest | undefined>);
    return { docs, manifest: manifest ?? null };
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

  async saveManifest(manifest: Manifest): Promise<void> {
    const db = await this.database();
    const tx = db.transaction(STATE, 'readwrite');
    tx.objectStore(STATE).put(manifest, 'manifest');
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
