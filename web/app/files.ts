// Documents from disk and back: the file picker, drag and drop, Save where
// the browser allows writing a file (File System Access), else a download.
import { isAssignmentFileName } from './assignment';

// A file of this many bytes or more cannot be a document.
export const DOCUMENT_LIMIT = 65535;

// bytes null: unreadable, or tooLarge to be a document. An assignment
// file is not read here: file is what the assignment reader reads.
export interface OpenedFile {
  name: string; bytes: Uint8Array | null; tooLarge?: boolean; handle?: FileSystemFileHandle; file?: File;
}

async function openedFile(file: File, handle?: FileSystemFileHandle): Promise<OpenedFile> {
  if (isAssignmentFileName(file.name)) return { name: file.name, bytes: null, file, handle };
  return { name: file.name, bytes: await readDocument(file), tooLarge: file.size >= DOCUMENT_LIMIT, handle };
}

type PickerWindow = Window & {
  showOpenFilePicker?: (options?: object) => Promise<FileSystemFileHandle[]>;
  showSaveFilePicker?: (options?: object) => Promise<FileSystemFileHandle>;
};

// The bytes of file, or null when it is too big to be a document (the
// bytes are never read then, so a huge file cannot hold the page up).
export async function readDocument(file: File): Promise<Uint8Array | null> {
  if (file.size >= DOCUMENT_LIMIT) return null;
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    return bytes.length >= DOCUMENT_LIMIT ? null : bytes;
  } catch {
    return null;
  }
}

const TYPES = [{ description: 'TELK documents', accept: { 'text/plain': ['.tlk', '.asm', '.dat', '.txt', '.telk-assignment'] } }];

export async function pickFiles(fallbackInput: HTMLInputElement): Promise<OpenedFile[]> {
  const w = window as PickerWindow;
  if (w.showOpenFilePicker) {
    try {
      const handles = await w.showOpenFilePicker({ multiple: true, types: TYPES });
      return Promise.all(handles.map(async (handle) => {
        return openedFile(await handle.getFile(), handle);
      }));
    } catch (error) {
      if ((error as DOMException).name === 'AbortError') return [];
    }
  }
  return new Promise((resolve) => {
    fallbackInput.value = '';
    fallbackInput.onchange = async () => {
      const files = [...(fallbackInput.files ?? [])];
      resolve(await Promise.all(files.map((file) => openedFile(file))));
    };
    fallbackInput.click();
  });
}

export async function droppedFiles(transfer: DataTransfer): Promise<OpenedFile[]> {
  return Promise.all([...transfer.files].map((file) => openedFile(file)));
}

// Writes bytes to handle; false when the browser or the disk refused.
export async function writeHandle(handle: FileSystemFileHandle, bytes: Uint8Array): Promise<boolean> {
  try {
    const writable = await handle.createWritable();
    await writable.write(bytes as BlobPart);
    await writable.close();
    return true;
  } catch {
    return false;
  }
}

// A handle to save a new file with, or null where the browser has none to
// give (then the document is downloaded).
export async function pickSaveHandle(suggestedName: string): Promise<FileSystemFileHandle | null | 'cancelled'> {
  const w = window as PickerWindow;
  if (!w.showSaveFilePicker) return null;
  try {
    return await w.showSaveFilePicker({ suggestedName, types: TYPES });
  } catch (error) {
    return (error as DOMException).name === 'AbortError' ? 'cancelled' : null;
  }
}

export function download(name: string, bytes: Uint8Array): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: 'text/plain' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

export function bytesOf(text: string, encoding: 'utf-8' | 'latin1'): Uint8Array {
  if (encoding === 'latin1' && !/[^\x00-\xff]/.test(text)) return Uint8Array.from(text, (c) => c.charCodeAt(0));
  return new TextEncoder().encode(text);
}
