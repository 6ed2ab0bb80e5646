// The listing of the last assembly; a click on a row (or Enter on it)
// puts the caret on the row's source line, on its first field in error.
import { $, el } from './dom';
import { Doc } from './documents';
import { fromBytes, theEngine } from './engine';

export class ListingPanel {
  private readonly panel = $('listing');
  onJump: (doc: Doc, line: number, column: number) => void = () => undefined;
  onShown: () => void = () => undefined;

  // Shows the listing's lines (without their line ends).
  show(rows: string[], doc: Doc): void {
    const engine = theEngine();
    const elements = rows.map((bytes) => {
      const source = engine.listingRowSource(bytes);
      const row = el('div', { className: 'row' }, fromBytes(bytes, doc.encoding) || ' ');
      if (source) {
        row.classList.add('source');
        if (bytes.slice(0, 8).trim() !== '') row.classList.add('error');
        row.tabIndex = 0;
        row.setAttribute('role', 'button');
        row.setAttribute('aria-label', `Line ${source.line}: ${fromBytes(bytes, doc.encoding).trim()}`);
        const jump = () => this.onJump(doc, source.line, source.column);
        row.addEventListener('click', jump);
        row.addEventListener('keydown', (event) => { if (event.key === 'Enter') { event.preventDefault(); jump(); } });
      }
      return row;
    });
    this.panel.replaceChildren(...elements);
    this.onShown();
  }
}
