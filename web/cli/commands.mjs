// telk-cli's asm, load and run over the wasm engine. Every text they print
// is the core's; this file only decides where each goes, as telk-cli does.
// io: {readProgram(path) -> byte string | null, openData(path) -> byte
// string | null, out(text), err(text), readLine() -> {line, tooLong} | null}.
import { jsonLine, splitLines } from './output.mjs';

export const EXIT = { done: 0, asmErrors: 1, usage: 2, dataSet: 3, output: 4 };

// Refused answers in a row after which a read is cancelled.
const REFUSALS_BEFORE_CANCEL = 100;
const PROMPT = 'Input A Number Between 9999 and -999: ';

export function isAssemblyName(name) {
  return name.length >= 4 && name.slice(-4).toLowerCase() === '.asm';
}

function fail(io, message, status, asJson) {
  io.err(message);
  if (asJson) io.out(jsonLine({ error: message.replace(/\n$/, ''), status }));
  return status;
}

function readProgram(engine, io, path, asJson) {
  const text = io.readProgram(path);
  if (text !== null) return text;
  fail(io, engine.texts().unableToRead.replace('%s', path) + '\n', EXIT.usage, asJson);
  return null;
}

function checkNotEmpty(io, option, value, what) {
  if (value === undefined || value !== '') return true;
  io.err(`${option}: empty, but it must name ${what}\n`);
  return false;
}

function checkFill(engine, io, fill) {
  if (fill === undefined || (fill.length === 4 && engine.verifyField(fill))) return true;
  io.err(`--fill: ${fill} is not a word (four digits, or a minus sign and three digits)\n`);
  return false;
}

function writeMemoryAndRegisters(engine, io) {
  const m = engine.machineState();
  io.out(engine.terminalText(m.dump));
  io.out(`Q-Register ${m.Q}\nA-Register ${m.A}\n`);
}

function writeAsmErrors(engine, io, progress, asJson) {
  if (!asJson) io.out(engine.terminalText(progress.listing));
  else io.out(jsonLine({ listing: splitLines(engine.terminalText(progress.listing)), errors: progress.errors }));
  return EXIT.asmErrors;
}

// The checks common to load and run; a status, or null to go on.
function prepare(engine, io, options, asJson) {
  const fill = options.values['--fill'];
  if (!checkNotEmpty(io, '--fill', fill, 'a word (e.g. 0000, -012)') ||
      !checkNotEmpty(io, '--data', options.values['--data'], 'a data set file')) {
    return { status: EXIT.usage };
  }
  const text = readProgram(engine, io, options.program, asJson);
  if (text === null) return { status: EXIT.usage };
  if (!checkFill(engine, io, fill)) return { status: EXIT.usage };
  return { request: { assembly: isAssemblyName(options.program), text, fill } };
}

export function commandAsm(engine, io, options) {
  const text = readProgram(engine, io, options.program, false);
  if (text === null) return EXIT.usage;
  const result = engine.assemble(text);
  io.out(engine.terminalText(result.listing));
  return result.errors === 0 ? EXIT.done : EXIT.asmErrors;
}

export function commandLoad(engine, io, options) {
  const prepared = prepare(engine, io, options, false);
  if (!prepared.request) return prepared.status;
  const progress = engine.loadProgram(prepared.request);
  if (progress.state === 'asm-errors') return writeAsmErrors(engine, io, progress, false);
  io.out(engine.terminalText(progress.loadReport) + '\n');
  writeMemoryAndRegisters(engine, io);
  return EXIT.done;
}

// Asks on the terminal as telk-cli does; the answer, or null for Cancel.
function askNumber(engine, io, run) {
  for (let refused = 0; refused < REFUSALS_BEFORE_CANCEL; refused++) {
    io.err(PROMPT);
    const read = io.readLine();
    if (read === null) return null;
    const answer = read.line.split('\0')[0];
    if (!read.tooLong && answer.length <= 4) {
      const progress = run.answer(read.line);
      if (progress !== null) return progress;
    }
    io.err(engine.terminalText(engine.texts().incorrectData));
  }
  return null;
}

function writeTrace(io, trace) {
  for (let i = 0; i + 19 <= trace.length; i += 19) {
    io.err(`${trace.slice(i, i + 4)}${trace.slice(i + 4, i + 9)}  A=${trace.slice(i + 9, i + 14)}  Q=${trace.slice(i + 14, i + 19)}\n`);
  }
}

function runJson(engine, output, loadReport) {
  const m = engine.machineState();
  return {
    load_report: loadReport, output: splitLines(output), next: m.next, instructions: m.instructions,
    prints: m.prints, A: m.A, Q: m.Q, memory: m.memory,
  };
}

export function commandRun(engine, io, options) {
  const asJson = options.flags.has('--json');
  const prepared = prepare(engine, io, options, asJson);
  if (!prepared.request) return prepared.status;
  const request = prepared.request;
  request.trace = options.flags.has('--trace');
  const dataPath = options.values['--data'];
  if (dataPath !== undefined) {
    const data = io.openData(dataPath);
    if (data === null) request.dataUnreadable = true;
    else request.data = data;
  }
  const run = new engine.Run();
  try {
    let progress = run.start(request);
    if (progress.state === 'asm-errors') return writeAsmErrors(engine, io, progress, asJson);
    if (progress.state === 'data-set-error') {
      return fail(io, engine.terminalText(progress.message), EXIT.dataSet, asJson);
    }
    const loadReport = engine.terminalText(progress.loadReport);
    io.err(loadReport);
    let output = '';
    for (;;) {
      writeTrace(io, progress.trace);
      output += progress.output;
      if (progress.state !== 'awaiting-input') break;
      progress = askNumber(engine, io, run) ?? run.cancel();
    }
    if (asJson) {
      io.out(jsonLine(runJson(engine, engine.terminalText(output), loadReport)));
    } else {
      io.out(engine.terminalText(output));
      if (options.flags.has('--memory')) writeMemoryAndRegisters(engine, io);
    }
    return EXIT.done;
  } finally {
    run.delete();
  }
}
