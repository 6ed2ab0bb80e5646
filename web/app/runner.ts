// Asm, Load and Run of the active document, and the step debugger: the
// core does each, the page shows what it says. A read instruction with no
// data set asks in the console; the run waits there, the page never does.
import { ConsolePanel } from './consolepanel';
import { Doc } from './documents';
import { DebugHandle, DebugProgress, Progress, RunHandle, RunRequest, shownText, theEngine, toBytes } from './engine';
import { ListingPanel } from './listingpanel';
import { MachinePanel } from './machinepanel';
import { Workspace } from './workspace';

// An answer the Input dialog takes: at most four characters whose first
// four pass the core's word check.
function acceptable(answer: string): boolean {
  return answer.length <= 4 && theEngine().verifyField(answer);
}

export class Runner {
  private run: RunHandle | null = null;
  private debugger: DebugHandle | null = null;
  private debugDoc: Doc | null = null;
  private animation = 0;
  private animateSpeed = 5;

  constructor(private readonly workspace: Workspace, private readonly console: ConsolePanel,
    private readonly machine: MachinePanel, private readonly listing: ListingPanel) {}

  get debugging(): boolean {
    return this.debugger !== null;
  }

  // The request for doc's program with its run options; null (with the
  // reason said) when its data set is gone.
  private request(doc: Doc): RunRequest | null {
    const request: RunRequest = { assembly: doc.kind === 'assembly', text: toBytes(this.workspace.textOf(doc), doc.encoding) };
    const option = doc.options.dataSet;
    if (option === 'file') {
      if (doc.options.dataFile === null) request.dataUnreadable = true;
      else request.data = doc.options.dataFile;
    } else if (option !== '') {
      const data = this.workspace.docs.find((d) => d.id === option);
      if (data) request.data = toBytes(this.workspace.textOf(data), data.encoding);
      else request.dataUnreadable = true;
    }
    return request;
  }

  assemble(doc: Doc): void {
    const result = theEngine().assemble(toBytes(this.workspace.textOf(doc), doc.encoding));
    this.listing.show(result.listing, doc);
    this.console.write(shownText(result.verdict, doc.encoding), 'report');
  }

  load(doc: Doc): void {
    this.stopAll();
    const progress = theEngine().loadProgram(this.request(doc) as RunRequest);
    if (this.assemblyFailed(progress, doc)) return;
    this.console.write(shownText(progress.loadReport), 'report');
    this.afterLoad(doc);
  }

  private assemblyFailed(progress: Progress, doc: Doc): boolean {
    if (progress.state !== 'asm-errors') return false;
    this.listing.show(progress.listing, doc);
    const lines = shownText(progress.listing, doc.encoding).trimEnd().split('\n');
    this.console.write(lines[lines.length - 1], 'refused');
    return true;
  }

  private afterLoad(doc: Doc): void {
    this.machine.setSymbols(doc.kind === 'assembly' ? theEngine().symbols() : []);
    this.machine.show(true);
  }

  start(doc: Doc): void {
    this.stopAll();
    const request = this.request(doc);
    if (!request) return;
    if (doc.options.debug) {
      this.startDebugger(doc, request);
      return;
    }
    this.run = new (theEngine().Run)();
    const progress = this.run.start(request);
    if (this.assemblyFailed(progress, doc) || this.dataSetFailed(progress, false)) {
      this.endRun();
      return;
    }
    this.console.write(shownText(progress.loadReport), 'report');
    this.afterLoad(doc);
    this.followRun(progress);
  }

  private dataSetFailed(progress: Progress, debug: boolean): boolean {
    if (progress.state !== 'data-set-error') return false;
    const texts = theEngine().texts();
    this.console.write(`${debug ? texts.dataSetCaptionDebug : texts.dataSetCaptionRun}: ${shownText(progress.message)}`, 'refused');
    return true;
  }

  private followRun(progress: Progress): void {
    if (progress.output) this.console.write(shownText(progress.output));
    this.machine.show();
    if (progress.state !== 'awaiting-input') {
      this.endRun();
      return;
    }
    this.console.ask(progress.reading, {
      answer: (text) => {
        const next = acceptable(text) ? this.run?.answer(text) ?? null : null;
        if (next === null) {
          this.console.write(shownText(theEngine().texts().incorrectData), 'refused');
          this.console.askAgain();
          return;
        }
        this.console.endQuestion();
        this.followRun(next);
      },
      cancel: () => {
        const next = this.run?.cancel();
        this.console.endQuestion();
        if (next) this.followRun(next);
      },
    });
  }

  private endRun(): void {
    this.run?.delete();
    this.run = null;
  }

  // The debugger: the program loaded, then Step, Back, Go, Animate, Restart.
  private startDebugger(doc: Doc, request: RunRequest): void {
    const handle = new (theEngine().Debugger)();
    const progress = handle.start(request);
    if (this.assemblyFailed(progress, doc) || this.dataSetFailed(progress, true)) {
      handle.delete();
      return;
    }
    this.debugger = handle;
    this.debugDoc = doc;
    this.console.write(`Load: ${shownText(progress.loadReport)}`, 'report');
    this.afterLoad(doc);
    this.afterStep();
  }

  private breakLocations(): number[] {
    const doc = this.debugDoc;
    const locations = new Set(this.machine.wordBreaks);
    if (doc) for (const line of doc.breakLines) {
      const location = this.locationOfLine(doc, line);
      if (location >= 0) locations.add(location);
    }
    return [...locations];
  }

  // The memory location a source line fills; -1 for none.
  locationOfLine(doc: Doc, line: number): number {
    if (doc.kind === 'assembly') return theEngine().lineAddresses()[line - 1] ?? -1;
    return line >= 1 && line <= 100 ? line - 1 : -1;
  }

  private lineOfLocation(doc: Doc, location: number): number {
    if (location < 0 || location > 99) return 0;
    if (doc.kind === 'assembly') return theEngine().lineAddresses().indexOf(location) + 1;
    return location + 1;
  }

  step(): void {
    this.stepWith((answer, cancel) => this.debugger!.step(answer, cancel));
  }

  go(): void {
    this.stepWith((answer, cancel) => this.debugger!.go(this.breakLocations(), answer, cancel));
  }

  private stepWith(act: (answer: string | null, cancel: boolean) => DebugProgress): void {
    if (!this.debugger || this.console.asking()) return;
    this.showStep(act(null, false), act);
  }

  private showStep(progress: DebugProgress, act: (answer: string | null, cancel: boolean) => DebugProgress): void {
    if (progress.awaiting) {
      this.stopAnimation();
      this.afterStep();
      this.console.ask(progress.reading, {
        answer: (text) => {
          if (!acceptable(text)) {
            this.console.write(shownText(theEngine().texts().incorrectData), 'refused');
            this.console.askAgain();
            return;
          }
          this.console.endQuestion();
          this.showStep(act(text, false), act);
        },
        cancel: () => {
          this.console.endQuestion();
          this.showStep(act(null, true), act);
        },
      });
      return;
    }
    if (progress.caption) {
      this.stopAnimation();
      this.console.write(`${progress.caption}: ${shownText(progress.text)}`, 'report');
    }
    this.afterStep();
  }

  private afterStep(): void {
    if (!this.debugger || !this.debugDoc) return;
    const state = this.machine.show();
    const output = this.debugger.output();
    const list = document.getElementById('debug-output')!;
    list.replaceChildren(...output.map((line) => Object.assign(document.createElement('li'), { textContent: line })));
    list.lastElementChild?.setAttribute('aria-current', 'true');
    list.scrollTop = list.scrollHeight;
    const line = state.halted ? 0 : this.lineOfLocation(this.debugDoc, state.next);
    if (this.workspace.active === this.debugDoc) this.workspace.showCurrentLine(line);
    (document.getElementById('dbg-back') as HTMLButtonElement).disabled = this.debugger.stepsKept() === 0;
  }

  back(): void {
    if (!this.debugger || this.console.asking()) return;
    this.stopAnimation();
    this.debugger.back();
    this.afterStep();
  }

  restart(): void {
    if (!this.debugger) return;
    this.stopAnimation();
    this.console.endQuestion();
    this.console.write(`Load: ${shownText(this.debugger.restart())}`, 'report');
    this.machine.show(true);
    this.afterStep();
  }

  setAnimateSpeed(stepsPerSecond: number): void {
    this.animateSpeed = stepsPerSecond;
    if (this.animation) { this.stopAnimation(); this.animate(); }
  }

  animate(): boolean {
    if (this.animation) { this.stopAnimation(); return false; }
    if (!this.debugger) return false;
    this.animation = window.setInterval(() => {
      if (!this.debugger || this.console.asking()) { this.stopAnimation(); return; }
      const progress = this.debugger.step(null, false);
      this.showStep(progress, (a, c) => this.debugger!.step(a, c));
      const state = theEngine().machineState();
      if (state.halted || this.breakLocations().includes(state.next)) this.stopAnimation();
    }, 1000 / this.animateSpeed);
    return true;
  }

  stopAnimation(): void {
    if (!this.animation) return;
    clearInterval(this.animation);
    this.animation = 0;
    document.getElementById('dbg-animate')?.setAttribute('aria-pressed', 'false');
  }

  stopAll(): void {
    this.stopAnimation();
    this.console.endQuestion();
    this.endRun();
    this.debugger?.delete();
    this.debugger = null;
    if (this.debugDoc && this.workspace.active === this.debugDoc) this.workspace.showCurrentLine(0);
    this.debugDoc = null;
  }
}
