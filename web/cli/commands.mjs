// telk-cli's asm, load and run over the wasm engine. Every text they print
// is the core's; this file only decides where each goes, as telk-cli does.
// io: {readProgram(path) -> byte string | null, openData(path) -> byte
// string | null, out(text), err(text), readLine() -> {line, tooLong} | null}.
import { jsonLine, splitLines } from './output.mjs';

export const EXIT = { done: 0, asmErrors: 1, usage: 2, dataSet: 3, output: 4 };

// Refused answers in a row after which a read is cancelled.
const REFUSALS_BEFORE_CANCEL = 100;

// A name ending in .asm, in any case, is assembly; any other is machine code.
function programKind(engine, name) {
  return engine.documentKindOf(name, '') === 'assembly' ? 'assembly' : 'machineCode';
}

function fail(io, message, status, asJson) {
  io.err(message);
  if (asJson) io.out(jsonLine({ error: message.replace(/\n$/, ''), status }));
  return status;
}

function readProgram(engine, io, path, asJson) {
  const text = io.readProgram(path);
  if (text !== null) return text;
  fail(io, engine.unableToReadText(path) + '\n', EXIT.usage, asJson);
  return null;
}

function checkNotEmpty(io, option, value, what, asJson) {
  if (value === undefined || value !== '') return true;
  fail(io, `${option}: empty, but it must name ${what}\n`, EXIT.usage, asJson);
  return false;
}

function writeMemoryAndRegisters(engine, io, memoryDump, machine) {
  io.out(engine.terminalText(memoryDump));
  io.out(`Q-Register ${machine.Q}\nA-Register ${machine.A}\n`);
}

function writeAsmErrors(engine, io, assembly, asJson) {
  if (!asJson) io.out(engine.terminalText(assembly.listingText));
  else io.out(jsonLine({ listing: splitLines(engine.terminalText(assembly.listingText)), errors: assembly.errors }));
  return EXIT.asmErrors;
}

// Why nothing loaded: the assembly's errors (status 1), or the core's
// reason, such as a bad start word (a usage error).
function notLoaded(engine, io, assembly, error, asJson) {
  if (!error) return writeAsmErrors(engine, io, assembly, asJson);
  return fail(io, error + '\n', EXIT.usage, asJson);
}

// The checks common to load and run; {text, kind, fill}, or {status}.
function prepare(engine, io, options, asJson) {
  const fill = options.values['--fill'];
  if (!checkNotEmpty(io, '--fill', fill, 'a word (e.g. 0000, -012)', asJson) ||
      !checkNotEmpty(io, '--data', options.values['--data'], 'a data set file', asJson)) {
    return { status: EXIT.usage };
  }
  const text = readProgram(engine, io, options.program, asJson);
  if (text === null) return { status: EXIT.usage };
  return { text, kind: programKind(engine, options.program), fill: fill ?? '' };
}

export function commandAsm(engine, io, options) {
  const text = readProgram(engine, io, options.program, false);
  if (text === null) return EXIT.usage;
  const result = engine.assemble(text);
  io.out(engine.terminalText(result.listingText));
  return result.success ? EXIT.done : EXIT.asmErrors;
}

export function commandLoad(engine, io, options) {
  const prepared = prepare(engine, io, options, false);
  if (prepared.status !== undefined) return prepared.status;
  const result = engine.load(prepared.text, prepared.kind, prepared.fill);
  if (!result.loaded) return notLoaded(engine, io, result.assembly, result.error, false);
  io.out(engine.terminalText(result.report) + '\n');
  writeMemoryAndRegisters(engine, io, result.memoryDump, result.machine);
  return EXIT.done;
}

// Asks on the terminal as telk-cli does, for the core's ask(refused): the
// answer, or null for Cancel (the end of input, or too many refusals).
// beforeAsking is called before a read's first question.
function terminalAsker(engine, io, beforeAsking) {
  let refusals = 0;
  const refuse = () => {
    io.err(engine.terminalText(engine.texts().incorrectData));
    refusals++;
  };
  return (refused) => {
    if (refused) refuse();
    else { refusals = 0; beforeAsking(); }
    while (refusals < REFUSALS_BEFORE_CANCEL) {
      io.err(engine.texts().terminalPrompt);
      const read = io.readLine();
      if (read === null) return null;
      if (!read.tooLong && read.line.split('\0')[0].length <= 4) return read.line;
      refuse();
    }
    return null;
  };
}

function runJson(engine, result, loadReport) {
  const m = result.machine;
  return {
    load_report: loadReport, output: splitLines(engine.terminalText(result.outputText)), next: m.next,
    instructions: m.instructions, prints: m.prints, A: m.A, Q: m.Q, memory: m.memory,
  };
}

export function commandRun(engine, io, options) {
  const asJson = options.flags.has('--json');
  const prepared = prepare(engine, io, options, asJson);
  if (prepared.status !== undefined) return prepared.status;
  const dataPath = options.values['--data'];
  const data = dataPath === undefined ? null : io.openData(dataPath);
  const session = new engine.RunSession();
  try {
    const loaded = session.load(prepared.text, prepared.kind,
      { fill: prepared.fill, useDataSet: data !== null, dataSet: data ?? '' });
    if (loaded.state === 'notRun') return notLoaded(engine, io, loaded.assembly, loaded.error, asJson);
    if (dataPath !== undefined && data === null) {
      return fail(io, engine.terminalText(engine.texts().cannotOpenDataSet), EXIT.dataSet, asJson);
    }
    const loadReport = engine.terminalText(loaded.loadReport);
    io.err(loadReport);
    const trace = options.flags.has('--trace')
      ? (label, word, a, q) => io.err(`${label}${word}  A=${a}  Q=${q}\n`) : null;
    // The lines printed before a question go out before it is asked, as
    // telk-cli writes them (JSON waits for the halt).
    let shown = 0;
    const showPrinted = () => {
      const text = session.outputSoFar();
      if (asJson || text.length === shown) return;
      io.out(engine.terminalText(text.slice(shown)));
      shown = text.length;
    };
    const result = session.runWith(terminalAsker(engine, io, showPrinted), trace);
    if (asJson) {
      io.out(jsonLine(runJson(engine, result, loadReport)));
    } else {
      if (shown === 0 || shown < result.outputText.length) io.out(engine.terminalText(result.outputText.slice(shown)));
      if (options.flags.has('--memory')) writeMemoryAndRegisters(engine, io, result.memoryDump, result.machine);
    }
    return EXIT.done;
  } finally {
    session.delete();
  }
}
