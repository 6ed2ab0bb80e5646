// Check against cases: a cases file (the TOML of telk-cli test) and the data
// sets it names, run on the current program by telk-cli test's own code in
// the engine, with the table as telk-cli prints it.
import { Doc, KIND_EXTENSIONS } from './documents';
import { $ } from './dom';
import { fromBytes, theEngine, toBytes } from './engine';
import { readDocument } from './files';

interface CasesFiles { casesName: string; cases: string; files: Record<string, string> }

function byteString(bytes: Uint8Array): string {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return text;
}

export class CasesPanel {
  private chosen: CasesFiles | null = null;
  private readonly table = $('cases-table');

  constructor(private readonly currentDoc: () => Doc | null, private readonly textOf: (doc: Doc) => string) {
    $('cases-file').addEventListener('change', (event) => this.choose((event.target as HTMLInputElement).files));
    $('cases-check').addEventListener('click', () => this.check());
  }

  private async choose(list: FileList | null): Promise<void> {
    const files = [...(list ?? [])];
    const casesFile = files.find((f) => f.name.toLowerCase().endsWith('.toml')) ?? files[0];
    if (!casesFile) return;
    const read = async (file: File) => {
      const bytes = await readDocument(file);
      return bytes ? byteString(bytes) : null;
    };
    const cases = await read(casesFile);
    if (cases === null) {
      this.table.textContent = theEngine().unableToReadText(casesFile.name);
      this.chosen = null;
      return;
    }
    const others: Record<string, string> = {};
    for (const file of files.filter((f) => f !== casesFile)) {
      const bytes = await read(file);
      if (bytes !== null) others[file.name] = bytes;
    }
    this.chosen = { casesName: casesFile.name, cases, files: others };
    this.table.textContent = '';
  }

  check(): void {
    const doc = this.currentDoc();
    if (!this.chosen) { this.table.textContent = 'Choose a cases file first.'; return; }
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
