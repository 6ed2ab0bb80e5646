// The debugger's panel (#machine-panel): its buttons, the registers, the
// next instruction, Set Word and the memory as a 10×10 grid with the
// symbols' names. It renders the run state of the store: the words the last
// step read and wrote outlined, A and Q marked when they changed, and the
// step's sentence. A click selects a word; F9 or Breakpoint puts a
// breakpoint on it.
import { el, within } from './dom';
import { MachineState, Symbol } from './engine';
import { Action, titleWithKey } from './keys';
import { PageStore, RunState } from './store';

export interface MachineActions {
  perform: (action: Action) => void;
  restart: () => void;
  animate: () => void;
  setAnimateSpeed: (stepsPerSecond: number) => void;
  setWord: (target: number | 'A' | 'Q', word: string) => boolean;
  wordBreaksChanged: () => void;
}

export class MachinePanel {
  private readonly part = within('machine-panel');
  private readonly grid = this.part('memory');
  private readonly cells: HTMLElement[] = [];
  private names = new Map<number, string>();
  private selected = 0;
  wordBreaks = new Set<number>();

  constructor(store: PageStore, private readonly actions: MachineActions) {
    this.buildGrid();
    this.bindButtons();
    this.bindSetWord();
    store.on(['run'], (state) => this.render(state.run));
    this.render(store.state.run);
  }

  private buildGrid(): void {
    for (let row = 0; row < 10; row++) {
      const rowElement = el('div', { role: 'row', className: 'memory-row' });
      rowElement.style.display = 'contents';
      for (let column = 0; column < 10; column++) {
        const location = row * 10 + column;
        const cell = el('div', { role: 'gridcell', className: 'memory-cell', tabIndex: location === 0 ? 0 : -1 },
          el('span', { className: 'loc' }, String(location).padStart(2, '0')), el('span', { className: 'word' }, '     '));
        cell.addEventListener('click', () => this.select(location));
        cell.addEventListener('dblclick', () => this.editWord(location));
        cell.addEventListener('keydown', (event) => this.cellKey(event, location));
        this.cells.push(cell);
        rowElement.append(cell);
      }
      this.grid.append(rowElement);
    }
  }

  private bindButtons(): void {
    const button = (id: string, title: string, action: () => void, key?: Action) => {
      const b = this.part(id) as HTMLButtonElement;
      b.title = key ? titleWithKey(title, key) : title;
      b.addEventListener('click', action);
    };
    button('dbg-step', 'Step: one instruction', () => this.actions.perform('step'), 'step');
    button('dbg-back', 'Back one step', () => this.actions.perform('back'), 'back');
    button('dbg-go', 'Go to a breakpoint or the halt', () => this.actions.perform('go'), 'go');
    button('dbg-restart', 'Load the program again', () => this.actions.restart());
    button('dbg-animate', 'Step on by itself', () => this.actions.animate());
    button('word-break', 'Breakpoint on the selected memory word', () => this.toggleWord(this.selected), 'breakpoint');
    this.part('dbg-speed').addEventListener('input', (event) =>
      this.actions.setAnimateSpeed(Number((event.target as HTMLInputElement).value)));
  }

  private bindSetWord(): void {
    const target = this.part('set-target') as HTMLSelectElement;
    target.replaceChildren(el('option', { value: 'A', textContent: 'A-Reg' }), el('option', { value: 'Q', textContent: 'Q-Reg' }),
      ...Array.from({ length: 100 }, (_, i) => el('option', { value: String(i), textContent: `(${String(i).padStart(2, '0')})` })));
    const value = this.part('set-value') as HTMLInputElement;
    value.addEventListener('beforeinput', (event) => {
      if (event.data && !/^[-0-9]*$/.test(event.data)) event.preventDefault();
    });
    this.part('set-word').addEventListener('submit', (event) => {
      event.preventDefault();
      const chosen = target.value === 'A' || target.value === 'Q' ? target.value : Number(target.value);
      if (this.actions.setWord(chosen, value.value)) value.value = '';
    });
  }

  private cellKey(event: KeyboardEvent, location: number): void {
    const moves: Record<string, number> = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -10, ArrowDown: 10 };
    if (event.key in moves) {
      const target = location + moves[event.key];
      if (target >= 0 && target < 100) {
        this.select(target);
        this.cells[target].focus();
      }
      event.preventDefault();
    } else if (event.key === 'Enter' || event.key === ' ') {
      this.editWord(location);
      event.preventDefault();
    }
  }

  // The selected word: the one in focus in the grid, the target of Set
  // Word and of Breakpoint.
  private select(location: number): void {
    this.cells[this.selected].tabIndex = -1;
    this.cells[this.selected].setAttribute('aria-selected', 'false');
    this.selected = location;
    this.cells[location].tabIndex = 0;
    this.cells[location].setAttribute('aria-selected', 'true');
    (this.part('set-target') as HTMLSelectElement).value = String(location);
  }

  private editWord(location: number): void {
    this.select(location);
    (this.part('set-value') as HTMLInputElement).focus();
  }

  // The memory word with the keyboard's focus, if one has it.
  focusedWord(): number | null {
    const index = this.cells.indexOf(document.activeElement as HTMLElement);
    return index >= 0 ? index : null;
  }

  toggleWord(location: number): void {
    if (this.wordBreaks.has(location)) this.wordBreaks.delete(location); else this.wordBreaks.add(location);
    this.select(location);
    this.showBreakpoints();
    this.actions.wordBreaksChanged();
  }

  // The symbols of the last assembly name their words; none for machine code.
  setSymbols(symbols: Symbol[]): void {
    this.names = new Map(symbols.map((s) => [s.location, s.label]));
  }

  private previous: MachineState | null = null;

  private render(run: RunState): void {
    const state = run.machine;
    const debugging = run.mode === 'debugging';
    for (const id of ['dbg-step', 'dbg-go', 'dbg-animate', 'dbg-restart']) (this.part(id) as HTMLButtonElement).disabled = !debugging;
    (this.part('dbg-back') as HTMLButtonElement).disabled = !debugging || !run.canBack;
    this.part('dbg-animate').setAttribute('aria-pressed', String(run.animating));
    const edited = debugging && run.editedSinceLoad;
    const debugState = this.part('debug-state');
    debugState.textContent = edited ? 'The text changed since Load: Restart loads it again.'
      : debugging ? '' : 'Tick Debug, then Run, to step through the program.';
    debugState.classList.toggle('edited', edited);
    this.part('step-sentence').textContent = run.step?.sentence ?? '';
    if (!state) return;
    const before = run.fresh ? null : this.previous;
    const step = run.step;
    const read = new Set(step?.readWords ?? []);
    const written = new Set(step?.writtenWords ?? []);
    for (let i = 0; i < 100; i++) {
      const cell = this.cells[i];
      const name = this.names.get(i);
      const label = String(i).padStart(2, '0') + (name ? ` ${name}` : '');
      (cell.firstChild as HTMLElement).textContent = label;
      (cell.lastChild as HTMLElement).textContent = state.memory[i];
      const changed = step ? written.has(i) : before !== null && before.memory[i] !== state.memory[i];
      cell.classList.toggle('changed', changed);
      cell.classList.toggle('read', read.has(i));
      cell.classList.toggle('written', written.has(i));
      cell.classList.toggle('next', run.next.text !== '' && i === state.next);
      cell.classList.toggle('breakpoint', this.wordBreaks.has(i));
      const marks = [read.has(i) ? 'read' : '', written.has(i) ? 'written' : '', this.wordBreaks.has(i) ? 'breakpoint' : '']
        .filter((m) => m);
      cell.setAttribute('aria-label', `${label}: ${state.memory[i]}${marks.length ? `, ${marks.join(', ')}` : ''}`);
    }
    this.register('reg-a', state.A, step ? step.changedA : before !== null && before.A !== state.A);
    this.register('reg-q', state.Q, step ? step.changedQ : before !== null && before.Q !== state.Q);
    this.part('next-instruction').textContent = run.next.text;
    this.part('next-decoded').textContent = run.next.decoded;
    this.previous = state;
  }

  // Redraws the breakpoint marks of the words.
  showBreakpoints(): void {
    this.cells.forEach((cell, i) => cell.classList.toggle('breakpoint', this.wordBreaks.has(i)));
  }

  private register(id: string, value: string, changed: boolean): void {
    const output = this.part(id);
    output.textContent = value;
    output.classList.toggle('changed', changed);
  }
}
