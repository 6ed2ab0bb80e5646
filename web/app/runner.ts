// Asm, Load and Run of the active document, and the step debugger, over
// the core API's sessions: the core does each, the page shows what it says.
// A read instruction with no data set asks in the console; the run waits
// there, the page never does.
import { ConsolePanel } from './consolepanel';
import { Doc } from './documents';
import {
  AssemblyResult, DebugSession, DocumentKind, RunOptions, RunResult, RunSession, StepResult, shownText, theEngine, toBytes,
} from './engine';
import { ListingPanel } from './listingpanel';
import { MachinePanel } from './machinepanel';
import { Workspace } from './workspace';

interface Program { text: string; kind: DocumentKind; options: RunOptions; dataUnreadable: boolean }

export class Runner {
  private run: RunSession | null = null;
  private printed = 0;
  private debugger: DebugSession | null = null;
  private debugDoc: Doc | null = null;
  private animation = 0;
  private animateSpeed = 5;

  constructor(private readonly workspace: Workspace, private readonly console: ConsolePanel,
    private readonly machine: MachinePanel, private readonly listing: ListingPanel) {}

  get debugging(): boolean {
    return this.debugger !== null;
  }

  // doc's program with its run options: the data set from an open
  // document or from a file chosen for it.
  private program(doc: Doc): Program {
    const program: Program = {
      text: toBytes(this.workspace.textOf(doc), doc.encoding), kind: doc.kind, options: {}, dataUnreadable: false,
    };
    const option = doc.options.dataSet;
    let data: string | null = null;
    if (option === 'file') {
      data = doc.options.dataFile;
    } else if (option !== '') {
      const dataDoc = this.workspace.docs.find((d) => d.id === option);
      data = dataDoc ? toBytes(this.workspace.textOf(dataDoc), dataDoc.encoding) : null;
    }
    if (option !== '') {
      program.dataUnreadable = data === null;
      program.options = { useDataSet: data !== null, dataSet: data ?? '' };
    }
    return program;
  }

  assemble(doc: Doc): void {
    const result = theEngine().assemble(toBytes(this.workspace.textOf(doc), doc.encoding));
    this.listing.show(result.listing, doc);
    this.console.write(shownText(result.verdict, doc.encoding), result.success ? 'report' : 'refused');
  }

  // Why nothing loaded: the listing of an assembly with errors, or the
  // core's reason.
  private notLoaded(doc: Doc, assembly: AssemblyResult, error: string): void {
    if (error) {
      this.console.write(shownText(error), 'refused');
      return;
    }
    this.listing.show(assembly.listing, doc);
    this.console.write(shownText(assembly.verdict, doc.encoding), 'refused');
  }

  private dataSetRefused(debug: boolean): void {
    const texts = theEngine().texts();
    this.console.write(`${debug ? texts.dataSetCaptionDebug : texts.dataSetCaptionRun}: ${shownText(texts.cannotOpenDataSet)}`, 'refused');
  }

  private symbolsOf(doc: Doc, assembly: AssemblyResult): void {
    this.machine.setSymbols(doc.kind === 'assembly' ? assembly.symbols : []);
  }

  load(doc: Doc): void {
    this.stopAll();
    const result = theEngine().load(toBytes(this.workspace.textOf(doc), doc.encoding), doc.kind, '');
    if (!result.loaded) { this.notLoaded(doc, result.assembly, result.error); return; }
    this.console.write(shownText(result.report), 'report');
    this.symbolsOf(doc, result.assembly);
    this.machine.show(result.machine, true);
  }

  start(doc: Doc): void {
    this.stopAll();
    const program = this.program(doc);
    if (doc.options.debug) { this.startDebugger(doc, program); return; }
    const session = new (theEngine().RunSession)();
    const loaded = session.load(program.text, program.kind, program.options);
    if (loaded.state === 'notRun' || program.dataUnreadable) {
      if (loaded.state === 'notRun') this.notLoaded(doc, loaded.assembly, loaded.error);
      else this.dataSetRefused(false);
      session.delete();
      return;
    }
    this.run = session;
    this.printed = 0;
    this.console.write(shownText(loaded.loadReport), 'report');
    this.symbolsOf(doc, loaded.assembly);
    this.machine.show(loaded.machine, true);
    this.follow(session.continue());
  }

  private follow(result: RunResult): void {
    const fresh = result.outputText.slice(this.printed);
    this.printed = result.outputText.length;
    if (fresh) this.console.write(shownText(fresh));
    this.machine.show(result.machine);
    if (result.state !== 'awaitingInput') { this.endRun(); return; }
    this.console.ask(result.readText, {
      answer: (text) => {
        const next = this.run!.answer(text);
        if (next.refusal) { this.refuse(next.refusal); return; }
        this.console.endQuestion();
        this.follow(next);
      },
      cancel: () => {
        this.console.endQuestion();
        this.follow(this.run!.cancel());
      },
    });
  }

  private refuse(refusal: string): void {
    this.console.write(shownText(refusal), 'refused');
    this.console.askAgain();
  }

  private endRun(): void {
    this.run?.delete();
    this.run = null;
  }

  // The debugger: the program loaded, then Step, Back, Go, Animate, Restart.
  private startDebugger(doc: Doc, program: Program): void {
    const session = new (theEngine().DebugSession)();
    const loaded = session.start(program.text, program.kind, program.options);
    if (!loaded.loaded || program.dataUnreadable) {
      if (!loaded.loaded) this.notLoaded(doc, loaded.assembly, loaded.error);
      else this.dataSetRefused(true);
      session.delete();
      return;
    }
    this.debugger = session;
    this.debugDoc = doc;
    this.console.write(`Load: ${shownText(loaded.report)}`, 'report');
    this.machine.setSymbols(session.symbols());
    this.afterStep(true);
  }

  // The breakpoints of the document's lines and of the words, given to the
  // debug session.
  private syncBreakpoints(): void {
    const session = this.debugger;
    if (!session || !this.debugDoc) return;
    const locations = new Set(this.machine.wordBreaks);
    for (const line of this.debugDoc.breakLines) {
      const location = session.locationOfLine(line);
      if (location >= 0) locations.add(location);
    }
    for (let i = 0; i < 100; i++) session.setBreakpoint(i, locations.has(i));
  }

  step(): void {
    if (!this.debugger || this.console.asking()) return;
    this.showStep(this.debugger.step(), false);
  }

  go(): void {
    if (!this.debugger || this.console.asking()) return;
    this.syncBreakpoints();
    this.showStep(this.debugger.go(), true);
  }

  private showStep(result: StepResult, going: boolean): void {
    const session = this.debugger;
    if (!session) return;
    if (result.awaitingInput) {
      this.stopAnimation();
      this.afterStep();
      this.console.ask(result.readText, {
        answer: (text) => {
          const next = session.answer(text);
          if (next.refusal) { this.refuse(next.refusal); return; }
          this.console.endQuestion();
          this.showStep(next, going);
          const stopped = next.caption !== '' || next.machine.halted || session.hasBreakpoint(next.machine.next);
          if (going && !stopped) this.showStep(session.go(), true);
        },
        cancel: () => {
          this.console.endQuestion();
          this.showStep(session.cancel(), false);
        },
      });
      return;
    }
    if (result.caption) {
      this.stopAnimation();
      this.console.write(`${result.caption}: ${shownText(result.boxText)}`, 'report');
    }
    this.afterStep();
  }

  private afterStep(fresh = false): void {
    const session = this.debugger;
    if (!session || !this.debugDoc) return;
    const state = session.state();
    this.machine.show(state, fresh, { text: session.nextInstruction(), decoded: session.decodedNext() });
    const list = document.getElementById('debug-output')!;
    list.replaceChildren(...session.output().map((line) => Object.assign(document.createElement('li'), { textContent: line })));
    list.lastElementChild?.setAttribute('aria-current', 'true');
    list.scrollTop = list.scrollHeight;
    const line = state.halted ? 0 : session.lineOfLocation(state.next);
    if (this.workspace.active === this.debugDoc) this.workspace.showCurrentLine(line);
    (document.getElementById('dbg-back') as HTMLButtonElement).disabled = !session.canBack();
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
    this.console.write(`Load: ${shownText(this.debugger.restart().report)}`, 'report');
    this.afterStep(true);
  }

  // Set Word: a memory word (location 0..99), or 'A' or 'Q'; Back undoes it.
  setWord(target: number | 'A' | 'Q', word: string): boolean {
    const session = this.debugger;
    if (!session) return false;
    const result = target === 'A' ? session.setA(word) : target === 'Q' ? session.setQ(word) : session.setWord(target, word);
    if (!result.accepted) {
      this.console.write(shownText(result.refusal), 'refused');
      return false;
    }
    this.afterStep();
    return true;
  }

  setAnimateSpeed(stepsPerSecond: number): void {
    this.animateSpeed = stepsPerSecond;
    if (this.animation) { this.stopAnimation(); this.animate(); }
  }

  // Animate: a Step at each tick, until a box, a halt, a breakpoint or a read.
  animate(): boolean {
    if (this.animation) { this.stopAnimation(); return false; }
    if (!this.debugger) return false;
    this.syncBreakpoints();
    this.animation = window.setInterval(() => {
      const session = this.debugger;
      if (!session || this.console.asking()) { this.stopAnimation(); return; }
      const result = session.step();
      this.showStep(result, false);
      if (result.machine.halted || session.hasBreakpoint(result.machine.next)) this.stopAnimation();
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
