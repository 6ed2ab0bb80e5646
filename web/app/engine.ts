// The engine (the core in WebAssembly) as the page uses it. The engine's
// strings hold one byte a character; the page's texts are Unicode. A
// document says how its bytes are written (UTF-8 or Latin-1), as the
// desktop program reads a file: UTF-8 where the bytes are valid UTF-8.
import createTelkEngine from 'telk-engine';
import type { AssemblyResult, Diagnostic, DocumentKind, EditResult, LoadResult, MachineState, RunOptions, RunResult,
  StepResult, Symbol, Texts } from './enginevalues';

export type Encoding = 'utf-8' | 'latin1';

// The core API's values, as the bindings hand them over: made from
// core/api/telk.h (web/tools/enginevalues.mjs), so that they cannot drift.
export type {
  AssemblyResult, Diagnostic, DocumentKind, EditResult, Field, LineLocation, LoadResult, MachineState, ObjectWord,
  RunOptions, RunResult, RunState, StepResult, Symbol, Texts,
} from './enginevalues';

export interface RunSession {
  start(text: string, kind: DocumentKind, options: RunOptions): RunResult;
  load(text: string, kind: DocumentKind, options: RunOptions): RunResult;
  continue(): RunResult;
  answer(number: string): RunResult;
  cancel(): RunResult;
  result(): RunResult;
  // The output view's text so far, also while runWith asks for a number.
  outputSoFar(): string;
  delete(): void;
}
export interface DebugSession {
  start(text: string, kind: DocumentKind, options: RunOptions): LoadResult;
  restart(): LoadResult;
  step(): StepResult; go(): StepResult; back(): StepResult; canBack(): boolean;
  answer(number: string): StepResult; cancel(): StepResult;
  setBreakpoint(location: number, on: boolean): void; hasBreakpoint(location: number): boolean; breakpoints(): number[];
  setWord(location: number, word: string): EditResult; setA(word: string): EditResult; setQ(word: string): EditResult;
  lineOfLocation(location: number): number; locationOfLine(line: number): number;
  nextInstruction(): string; decodedNext(): string; state(): MachineState; memoryDump(): string;
  output(): string[]; symbols(): Symbol[]; delete(): void;
}
// One case of a check: its points in telk-cli's form ("1.5"), and the lines
// telk-cli test's table gives it (none when it passed).
export interface CaseRow { name: string; passed: boolean; hidden: boolean; points: string; maxPoints: string; lines: string }
export interface CasesCheck {
  error?: string; table?: string; passed?: number; total?: number; points?: string; maxPoints?: string; cases?: CaseRow[];
  warnings?: string[];
}
export interface Engine {
  documentKindOf(name: string, untitled: DocumentKind): DocumentKind;
  assemble(text: string): AssemblyResult;
  load(text: string, kind: DocumentKind, fill: string): LoadResult;
  isWordField(text: string): boolean;
  check(text: string, kind: DocumentKind): Diagnostic[];
  describeWord(field: string): string;
  listingRowSource(row: string): { line: number; column: number } | null;
  terminalText(text: string): string;
  unableToReadText(name: string): string;
  texts(): Texts;
  checkCases(casesName: string, cases: string, programName: string, program: string, files: Record<string, string>):
    CasesCheck;
  // telk-cli's limit on a cases file (a file of this many bytes or more is
  // refused) and its message for such a file.
  casesLimit(): number;
  casesTooLargeText(name: string): string;
  RunSession: new () => RunSession;
  DebugSession: new () => DebugSession;
}

let engine: Engine | null = null;

export async function loadEngine(): Promise<Engine> {
  engine ??= (await createTelkEngine()) as Engine;
  return engine;
}

export function engineLoaded(): boolean {
  return engine !== null;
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
