// Asm, Load and Run of the active document, and the step debugger, over
// the core API's sessions: the core does each, the page shows what it says.
// The console gets one transcript for a run and a debug session alike; the
// machine, the next instruction and what the last step did go to the
// store's run state. A read instruction with no data set asks in the
// console; the run waits there, the page never does.
import { ConsolePanel } from './consolepanel';
import { Doc } from './documents';
import {
  AssemblyResult, DebugSession, Engine, DocumentKind, RunOptions, RunResult, RunSession, StepResult, shownText, theEngine, toBytes,
} from './engine';
import { ListingPanel } from './listingpanel';
import { MachinePanel } from './machinepanel';
import { NO_STEP, PageStore, StepView, idleRun } from './store';
import { Workspace } from './workspace';

interface Program { text: string; kind: DocumentKind; options: RunOptions; dataUnreadable: boolean }

// What a step read and wrote, as the engine tells it; an engine that names
// only the changed words gives those as written, and no sentence.
export function stepViewOf(result: StepResult): StepView {
  const told = result as StepResult & { readWords?: number[]; writtenWords?: number[]; sentence?: string };
  return {
    readWords: told.readWords ?? [],
    writtenWords: told.writtenWords ?? result.changedWords ?? [],
    changedA: result.changedA,
    changedQ: result.changedQ,
    sentence: told.sentence ? shownText(told.sentence) : '',
  };
}

// The texts as a terminal shows them.
const terminal = (text: string) => shownText(theEngine().terminalText(text));

export class Runner {
  private run: RunSession | null = null;
  private printed = 0;
  private debugger: DebugSession | null = null;
  private debugDoc: Doc | null = null;
  private animation = 0;
  private animateSpeed = 5;

  constructor(private readonly store: PageStore, private readonly workspace: Workspace, private readonly console: ConsolePanel,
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
    this.console.write(terminal(result.report), 'report');
    this.symbolsOf(doc, result.assembly);
    this.store.updateRun({ machine: result.machine, fresh: true });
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
    this.console.write(terminal(loaded.loadReport), 'report');
    this.symbolsOf(doc, loaded.assembly);
    this.store.updateRun({ mode: 'running', machine: loaded.machine, fresh: true });
    this.follow(session.continue());
  }

  private follow(result: RunResult): void {
    const fresh = result.outputText.slice(this.printed);
    this.printed = result.outputText.length;
    if (fresh) this.console.write(terminal(fresh));
    this.store.updateRun({ machine: result.machine, fresh: false, asking: result.state === 'awaitingInput' });
    if (result.state !== 'awaitingInput') { this.endRun(); return; }
    this.ask(result.readText, (text) => this.run!.answer(text), (next) => this.follow(next), () => this.follow(this.run!.cancel()));
  }

  // Asks for a read's number in the console: send gives the answer to the
  // session, which refuses it or goes on with it to done.
  private ask<T extends { refusal: string }>(readText: string, send: (text: string) => T, done: (next: T) => void,
    cancel: () => void): void {
    // The engine's texts carry the terminal's prompt beside the desktop's.
    const texts = theEngine().texts() as ReturnType<Engine['texts']> & { terminalPrompt?: string };
    const prompt = shownText(texts.terminalPrompt ?? '');
    this.console.ask(readText, prompt, {
      answer: (text) => {
        this.console.echoAnswer(text);
        const next = send(text);
        if (next.refusal) {
          this.console.write(terminal(next.refusal), 'refused');
          this.console.askAgain(prompt);
          return;
        }
        this.console.endQuestion();
        this.store.updateRun({ asking: false });
        done(next);
      },
      cancel: () => {
        this.console.endQuestion();
        this.store.updateRun({ asking: false });
        cancel();
      },
    });
  }

  private endRun(): void {
    this.run?.delete();
    this.run = null;
    if (this.store.state.run.mode === 'running') this.store.updateRun({ mode: 'idle', asking: false });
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
    this.printed = 0;
    this.console.write(terminal(loaded.report), 'report');
    this.machine.setSymbols(session.symbols());
    this.store.updateRun({ mode: 'debugging', debugDocId: doc.id, editedSinceLoad: false });
    this.afterStep(null, true);
  }

  // The document's text changed: a debug session of it no longer matches
  // its lines.
  textChanged(doc: Doc): void {
    if (doc !== this.debugDoc || this.store.state.run.editedSinceLoad) return;
    this.store.updateRun({ editedSinceLoad: true, currentLine: 0 });
  }

  // The breakpoints of the document's lines and of the words, given to the
  // debug session.
  syncBreakpoints(): void {
    const session = this.debugger;
    if (!session || !this.debugDoc) return;
    const locations = new Set(this.machine.wordBreaks);
    if (!this.store.state.run.editedSinceLoad) {
      for (const line of this.debugDoc.breakLines) {
        const location = session.locationOfLine(line);
        if (location >= 0) locations.add(location);
      }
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
    this.writePrints(session);
    if (result.awaitingInput) {
      this.stopAnimation();
      this.afterStep(result);
      this.store.updateRun({ asking: true });
      this.ask(result.readText, (text) => session.answer(text), (next) => {
        this.showStep(next, going);
        const stopped = next.caption !== '' || next.machine.halted || session.hasBreakpoint(next.machine.next);
        if (going && !stopped) this.showStep(session.go(), true);
      }, () => this.showStep(session.cancel(), false));
      return;
    }
    if (result.caption) {
      this.stopAnimation();
      this.console.write(terminal(result.boxText), 'report');
    }
    this.afterStep(result);
  }

  // The words printed since the transcript last looked.
  private writePrints(session: DebugSession): void {
    const output = session.output();
    for (const line of output.slice(this.printed)) this.console.write(shownText(line));
    this.printed = output.length;
  }

  // The debugger's view of the machine after a step (null: after a load or
  // a word set by hand). After a halt no instruction is next.
  private afterStep(result: StepResult | null, fresh = false): void {
    const session = this.debugger;
    if (!session || !this.debugDoc) return;
    const state = session.state();
    const halted = state.halted;
    const edited = this.store.state.run.editedSinceLoad;
    const line = halted || edited ? 0 : session.lineOfLocation(state.next);
    this.store.updateRun({
      machine: state, fresh,
      next: halted ? { text: '', decoded: '' } : { text: session.nextInstruction(), decoded: session.decodedNext() },
      step: result ? stepViewOf(result) : fresh ? null : NO_STEP,
      currentLine: line,
      canBack: session.canBack(),
    });
  }

  back(): void {
    if (!this.debugger || this.console.asking()) return;
    this.stopAnimation();
    const result = this.debugger.back();
    this.printed = Math.min(this.printed, this.debugger.output().length);
    this.afterStep(result);
  }

  // Restart loads the program again: the same one, or the document's text
  // anew once it changed since Load.
  restart(): void {
    if (!this.debugger || !this.debugDoc) return;
    this.stopAnimation();
    this.console.endQuestion();
    if (this.store.state.run.editedSinceLoad) {
      const doc = this.debugDoc;
      this.stopAll();
      if (this.workspace.docs.includes(doc)) this.startDebugger(doc, this.program(doc));
      return;
    }
    this.printed = 0;
    this.console.write(terminal(this.debugger.restart().report), 'report');
    this.afterStep(null, true);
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
    this.afterStep(null);
    return true;
  }

  setAnimateSpeed(stepsPerSecond: number): void {
    this.animateSpeed = stepsPerSecond;
    if (this.animation) { this.stopAnimation(); this.toggleAnimation(); }
  }

  // Animate: a Step at each tick, until a box, a halt, a breakpoint or a read.
  toggleAnimation(): void {
    if (this.animation) { this.stopAnimation(); return; }
    if (!this.debugger) return;
    this.syncBreakpoints();
    this.animation = window.setInterval(() => {
      const session = this.debugger;
      if (!session || this.console.asking()) { this.stopAnimation(); return; }
      const result = session.step();
      this.showStep(result, false);
      if (result.machine.halted || session.hasBreakpoint(result.machine.next)) this.stopAnimation();
    }, 1000 / this.animateSpeed);
    this.store.updateRun({ animating: true });
  }

  stopAnimation(): void {
    if (!this.animation) return;
    clearInterval(this.animation);
    this.animation = 0;
    this.store.updateRun({ animating: false });
  }

  stopAll(): void {
    this.stopAnimation();
    this.console.endQuestion();
    this.endRun();
    this.debugger?.delete();
    this.debugger = null;
    this.debugDoc = null;
    const machine = this.store.state.run.machine;
    this.store.update({ run: { ...idleRun(), machine } });
  }
}
