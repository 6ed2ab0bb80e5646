// The machine as the page shows it: the memory as a 10×10 grid with the
// symbols' names, the registers, the next instruction decoded, and the
// words changed since the last look marked. Words can carry breakpoints.
import { $, el } from './dom';
import { MachineState, Symbol } from './engine';

export class MachinePanel {
  private readonly grid = $('memory');
  private readonly cells: HTMLElement[] = [];
  private shown: MachineState | null = null;
  private names = new Map<number, string>();
  wordBreaks = new Set<number>();
  onToggleWord: (location: number) => void = () => undefined;
  onEditWord: (location: number) => void = () => undefined;

  constructor() {
    for (let row = 0; row < 10; row++) {
      const rowElement = el('div', { role: 'row', className: 'memory-row' });
      rowElement.style.display = 'contents';
      for (let column = 0; column < 10; column++) {
        const location = row * 10 + column;
        const cell = el('div', { role: 'gridcell', className: 'memory-cell', tabIndex: location === 0 ? 0 : -1 },
          el('span', { className: 'loc' }, String(location).padStart(2, '0')), el('span', { className: 'word' }, '     '));
        cell.addEventListener('click', () => this.onToggleWord(location));
        cell.addEventListener('dblclick', () => this.onEditWord(location));
        cell.addEventListener('keydown', (event) => this.cellKey(event, location));
        this.cells.push(cell);
        rowElement.append(cell);
      }
      this.grid.append(rowElement);
    }
  }

  private cellKey(event: KeyboardEvent, location: number): void {
    const moves: Record<string, number> = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -10, ArrowDown: 10 };
    if (event.key in moves) {
      const target = location + moves[event.key];
      if (target >= 0 && target < 100) {
        this.cells[location].tabIndex = -1;
        this.cells[target].tabIndex = 0;
        this.cells[target].focus();
      }
      event.preventDefault();
    } else if (event.key === ' ' || event.key === 'F9') {
      this.onToggleWord(location);
      event.preventDefault();
      event.stopPropagation();
    } else if (event.key === 'Enter') {
      this.onEditWord(location);
      event.preventDefault();
    }
  }

  // The symbols of the last assembly name their words; none for machine code.
  setSymbols(symbols: Symbol[]): void {
    this.names = new Map(symbols.map((s) => [s.location, s.label]));
  }

  // Shows the machine; marks what changed since the last call unless
  // fresh. next: the next-instruction box and what it does, while debugging.
  show(state: MachineState, fresh = false, next = { text: '', decoded: '' }): void {
    const before = fresh ? null : this.shown;
    for (let i = 0; i < 100; i++) {
      const cell = this.cells[i];
      const name = this.names.get(i);
      const label = String(i).padStart(2, '0') + (name ? ` ${name}` : '');
      (cell.firstChild as HTMLElement).textContent = label;
      (cell.lastChild as HTMLElement).textContent = state.memory[i];
      cell.classList.toggle('changed', before !== null && before.memory[i] !== state.memory[i]);
      cell.classList.toggle('next', next.text !== '' && i === state.next);
      cell.classList.toggle('breakpoint', this.wordBreaks.has(i));
      cell.setAttribute('aria-label', `${label}: ${state.memory[i]}${this.wordBreaks.has(i) ? ', breakpoint' : ''}`);
    }
    this.register('reg-a', state.A, before?.A);
    this.register('reg-q', state.Q, before?.Q);
    $('next-instruction').textContent = next.text;
    $('next-decoded').textContent = next.decoded;
    this.shown = state;
  }

  // Redraws the breakpoint marks of the words.
  showBreakpoints(): void {
    this.cells.forEach((cell, i) => cell.classList.toggle('breakpoint', this.wordBreaks.has(i)));
  }

  private register(id: string, value: string, before: string | undefined): void {
    const output = $(id);
    output.textContent = value;
    output.classList.toggle('changed', before !== undefined && before !== value);
  }
}
