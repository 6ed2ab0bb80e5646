// The engine (the core in WebAssembly) as the page uses it. The engine's
// strings hold one byte a character; the page's texts are Unicode. A
// document says how its bytes are written (UTF-8 or Latin-1), as the
// desktop program reads a file: UTF-8 where the bytes are valid UTF-8.
import createTelkEngine from 'telk-engine';

export type Encoding = 'utf-8' | 'latin1';

export interface Mark { line: number; first: number; last: number; letters: string; text: string }
export interface LiveReport { errors: number; marks: Mark[]; documentTexts: string[] }
export interface Progress {
  state: 'asm-errors' | 'data-set-error' | 'awaiting-input' | 'halted';
  listing: string; errors: number; message: string; loadReport: string;
  output: string; reading: string; trace: string;
}
export interface DebugProgress {
  awaiting: boolean; reading: string; refresh: number; caption: string; text: string; line: string; steps: number;
}
export interface MachineState {
  memory: string[]; labels: string[]; A: string; Q: string; next: number; nextText: string;
  instructions: number; prints: number; halted: boolean; dump: string;
}
export interface RunRequest { assembly: boolean; text: string; fill?: string; data?: string; dataUnreadable?: boolean }
export interface RunHandle { start(r: RunRequest): Progress; answer(a: string): Progress | null; cancel(): Progress; delete(): void }
export interface DebugHandle {
  start(r: RunRequest): Progress;
  step(answer: string | null, cancel: boolean): DebugProgress;
  go(breakpoints: number[], answer: string | null, cancel: boolean): DebugProgress;
  back(): boolean; restart(): string; output(): string[]; stepsKept(): number; delete(): void;
}
export interface Texts {
  unableToRead: string; incorrectData: string; incorrectDataCaption: string; haltedCaption: string;
  restartProgram: string; dataSetCaptionRun: string; dataSetCaptionDebug: string;
}
export interface Engine {
  assemble(text: string): { listing: string; errors: number; verdict: string };
  liveCheckAssembly(text: string): LiveReport;
  liveCheckMachineCode(text: string): LiveReport;
  liveCheckDataSet(text: string): LiveReport;
  describeWord(field: string): string;
  letterMeaning(letter: string): string;
  loadProgram(r: RunRequest): Progress;
  machineState(): MachineState;
  symbols(): { name: string; address: string }[];
  lineAddresses(): number[];
  terminalText(text: string): string;
  listingRowSource(row: string): { line: number; column: number } | null;
  verifyField(text: string): boolean;
  texts(): Texts;
  Run: new () => RunHandle;
  Debugger: new () => DebugHandle;
}

let engine: Engine | null = null;

export async function loadEngine(): Promise<Engine> {
  engine ??= (await createTelkEngine()) as Engine;
  return engine;
}

export function theEngine(): Engine {
  if (!engine) throw new Error('engine not loaded');
  return engine;
}

// Text as the bytes its document is written in, one character a byte.
export function toBytes(text: string, encoding: Encoding): string {
  if (encoding === 'latin1' && !/[^\x00-\xff]/.test(text)) return text;
  const bytes = new TextEncoder().encode(text);
  let out = '';
  for (let i = 0; i < bytes.length; i += 8192) out += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return out;
}

// Bytes (one character a byte) as text.
export function fromBytes(bytes: string, encoding: Encoding): string {
  if (encoding === 'latin1') return bytes;
  const array = new Uint8Array(bytes.length);
  for (let i = 0; i < bytes.length; i++) array[i] = bytes.charCodeAt(i);
  return new TextDecoder('utf-8').decode(array);
}

// How a file's bytes are read: as UTF-8 where they are valid UTF-8.
export function decodeFile(bytes: Uint8Array): { text: string; encoding: Encoding } {
  try {
    return { text: new TextDecoder('utf-8', { fatal: true }).decode(bytes), encoding: 'utf-8' };
  } catch {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
    return { text, encoding: 'latin1' };
  }
}

// The system's texts end lines with "\r\n" or "\n"; the page shows "\n".
export function shownText(text: string, encoding: Encoding = 'utf-8'): string {
  return fromBytes(text, encoding).replace(/\r\n/g, '\n');
}

// The character index in line of a byte column (from 1) of its bytes.
export function indexOfByteColumn(line: string, column: number, encoding: Encoding): number {
  if (encoding === 'latin1' || !/[^\x00-\x7f]/.test(line)) return Math.min(column - 1, line.length);
  let bytes = 0;
  let i = 0;
  for (const ch of line) {
    if (bytes >= column - 1) break;
    bytes += new TextEncoder().encode(ch).length;
    i += ch.length;
  }
  return i;
}
