// Check against cases: a cases file (the TOML of telk-cli test) and the data
// sets it names, run on the current program by telk-cli test's own code in
// the engine, with the table as telk-cli prints it.
import { Doc, KIND_EXTENSIONS } from './documents';
import { $ } from './dom';
import { fromBytes, theEngine, toBytes } from './engine';

interface CasesFiles { casesName: string; cases: string; files: Record<string, string> }

// The text of a cases or data file, or the message that refuses it: one of
// telk-cli's limit or more, or one the browser cannot read. The bytes of a
// file too large are never read.
async function readCasesFile(file: File): Promise<{ text: string } | { refused: string }> {
  const limit = theEngine();
  if (file.size >= limit.casesLimit()) return { refused: limit.casesTooLargeText(file.name) };
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (bytes.length >= limit.casesLimit()) return { refused: limit.casesTooLargeText(file.name) };
    return { text: byteString(bytes) };
  } catch {
    return { refused: theEngine().unableToReadText(file.name) };
  }
}

function byteString(bytes: Uint8Array): string {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return text;
}

export class CasesPanel {
  private chosen: CasesFiles | null = null;
  private refused: string | null = null; // why the last choice was refused
  private readonly table = $('cases-table');

  constructor(private readonly currentDoc: () => Doc | null, private readonly textOf: (doc: Doc) => string) {
    $('cases-file').addEventListener('change', (event) => this.choose((event.target as HTMLInputElement).files));
    $('cases-check').addEventListener('click', () => this.check());
  }

  private async choose(list: FileList | null): Promise<void> {
    const files = [...(list ?? [])];
    const casesFile = files.find((f) => f.name.toLowerCase().endsWith('.toml')) ?? files[0];
    if (!casesFile) return;
    const read = await Promise.all([casesFile, ...files.filter((f) => f !== casesFile)].map(readCasesFile));
    const refusal = read.find((r): r is { refused: string } => 'refused' in r);
    if (refusal) {
      this.table.textContent = refusal.refused;
      this.chosen = null;
      this.refused = refusal.refused;
      return;
    }
    const texts = read.map((r) => (r as { text: string }).text);
    const others: Record<string, string> = {};
    files.filter((f) => f !== casesFile).forEach((file, i) => { others[file.name] = texts[i + 1]; });
    this.chosen = { casesName: casesFile.name, cases: texts[0], files: others };
    this.refused = null;
    this.table.textContent = '';
  }

  check(): void {
    const doc = this.currentDoc();
    if (!this.chosen) { this.table.textContent = this.refused ?? 'Choose a cases file first.'; return; }
    if (!doc || (doc.kind !== 'assembly' && doc.kind !== 'machineCode')) {
      this.table.textContent = 'Make a program the current document first.';
      return;
    }
    const name = doc.name || `untitled${KIND_EXTENSIONS[doc.kind]}`;
    const result = theEngine().checkCases(this.chosen.casesName, this.chosen.cases, name,
      toBytes(this.textOf(doc), doc.encoding), this.chosen.files);
    this.table.textContent = fromBytes(result.error ?? result.table ?? '', doc.encoding);
  }
}
