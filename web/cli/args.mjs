// The command line of telk-cli's asm, load and run, read exactly the way
// telk-cli's own parser reads it, with the same texts and the same order of
// checks: options anywhere after the command, "--name value" or
// "--name=value", "-h" and "--help" wherever they stand, "--" before
// positional arguments, each refused argument named. The steps below follow
// that parser's: parse every argument, then run the options' checks, then
// help, then what is required, then what was left over.

const PROGRAM_HELP = 'Program file (.asm: assembly, else machine code)';

// The command line's grammar: telk-cli's subcommands with their options, in
// the order telk-cli declares them, which is the order of their checks.
const GRAMMAR = {
  description: 'telk-cli: the TELK machine from the command line',
  options: [
    { kind: 'flag', short: 'h', long: 'help', name: '--help', help: 'Print this help message and exit', role: 'help' },
    { kind: 'flag', long: 'version', name: '--version', help: 'Display program version information and exit',
      role: 'version' },
  ],
  subcommands: [
    { name: 'asm', description: 'Assemble PROGRAM and print its listing', options: [] },
    { name: 'load', description: 'Load PROGRAM and print the load report and memory', options: [
      { kind: 'value', long: 'fill', name: '--fill',
        help: 'Set memory, registers and input word to WORD (e.g. 0000, -012) before loading' },
    ] },
    { name: 'run', description: 'Run PROGRAM to its halt and print its output', options: [
      { kind: 'value', long: 'data', name: '--data', help: 'Read instructions take their numbers from DATASET' },
      { kind: 'value', long: 'fill', name: '--fill',
        help: 'Set memory, registers and input word to WORD (e.g. 0000, -012) before loading' },
      { kind: 'flag', long: 'memory', name: '--memory', help: 'Also print the memory dump and the registers' },
      { kind: 'flag', long: 'json', name: '--json', help: 'Write one JSON object instead of the texts' },
      { kind: 'flag', long: 'trace', name: '--trace', help: 'Trace every instruction on standard error' },
    ] },
    // Known by name, so that the command line reads as telk-cli's; the
    // grading itself is telk-cli's alone.
    { name: 'test', description: 'Grade PROGRAMs against the cases in CASES', options: [], unavailable: true },
    { name: 'assignment', description: 'Pack an assignment for the page: its link, or a file with --out', options: [],
      unavailable: true },
  ],
};

export const USAGE_HINT = 'Run with --help for more information.\n';

// What telk-cli.mjs says to a command line for `test` or `assignment`, which it lacks.
export const UNAVAILABLE = (command) =>
  `telk-cli.mjs: ${command} is not here; the native telk-cli has it\n`;

class ParseError extends Error {}
class HelpCall extends Error {}
class VersionCall extends Error {}
class UnavailableCall extends Error {}

const MARK = 'mark';
const TERMINATOR = 'terminator';
const SUBCOMMAND = 'subcommand';
const LONG = 'long';
const SHORT = 'short';
const NONE = 'none';

function makeCommand(grammar, parent) {
  const command = {
    name: grammar.name ?? '', description: grammar.description, parent, unavailable: Boolean(grammar.unavailable),
    options: [], subcommands: [], missing: [], chosen: [], parsed: 0,
  };
  const help = GRAMMAR.options[0];
  command.options.push({ ...help, results: [] });
  if (parent) command.options.push({ kind: 'positional', name: 'PROGRAM', help: PROGRAM_HELP, results: [] });
  for (const option of parent ? grammar.options : grammar.options.slice(1)) command.options.push({ ...option, results: [] });
  for (const sub of grammar.subcommands ?? []) command.subcommands.push(makeCommand(sub, command));
  return command;
}

const validFirst = (c) => c !== undefined && c !== '-' && c !== '!' && c !== ' ' && c !== '\n';

function splitLong(arg) {
  if (arg.length <= 2 || !arg.startsWith('--') || !validFirst(arg[2])) return null;
  const eq = arg.indexOf('=');
  return eq < 0 ? { name: arg.slice(2), value: '' } : { name: arg.slice(2, eq), value: arg.slice(eq + 1) };
}

function splitShort(arg) {
  if (arg.length <= 1 || arg[0] !== '-' || !validFirst(arg[1])) return null;
  return { name: arg[1], rest: arg.slice(2) };
}

const maxSubcommands = 1;

function findSubcommand(command, name, ignoreUsed) {
  return command.subcommands.find((sub) => sub.name === name && (sub.parsed === 0 || !ignoreUsed)) ?? null;
}

function validSubcommand(command, arg, ignoreUsed = true) {
  if (command.chosen.length >= maxSubcommands) return Boolean(command.parent) && validSubcommand(command.parent, arg, ignoreUsed);
  if (findSubcommand(command, arg, ignoreUsed)) return true;
  return Boolean(command.parent) && validSubcommand(command.parent, arg, ignoreUsed);
}

// The option of a short (one letter) or long name.
function optionNamed(command, name, kind) {
  return command.options.find((o) => o.kind !== 'positional' && (kind === SHORT ? o.short : o.long) === name) ?? null;
}

function recognize(command, arg, ignoreUsed = true) {
  if (arg === '--') return MARK;
  if (validSubcommand(command, arg, ignoreUsed)) return SUBCOMMAND;
  if (splitLong(arg)) return LONG;
  const short = splitShort(arg);
  if (short) {
    if (short.name >= '0' && short.name <= '9' && !optionNamed(command, short.name, SHORT)) return NONE;
    return SHORT;
  }
  if (arg === '++' && command.parent) return TERMINATOR;
  return NONE;
}

const positionals = (command) => command.options.filter((o) => o.kind === 'positional');
const remainingPositionals = (command) => positionals(command).filter((o) => o.results.length < 1).length;

// args: the arguments not read yet, the next one last.
function parseSubcommandArgs(command, args) {
  if (command.unavailable) throw new UnavailableCall(command.name);
  command.parsed++;
  const state = { positionalOnly: false };
  while (args.length > 0) {
    if (!parseOne(command, args, state)) break;
  }
}

function parseOne(command, args, state) {
  const kind = state.positionalOnly ? NONE : recognize(command, args.at(-1));
  switch (kind) {
  case MARK:
    args.pop();
    state.positionalOnly = true;
    if (remainingPositionals(command) === 0 && command.parent) return false;
    command.missing.push({ kind, arg: '--' });
    return true;
  case TERMINATOR:
    args.pop();
    return false;
  case SUBCOMMAND:
    return parseSubcommand(command, args);
  case LONG:
  case SHORT:
    parseOption(command, args, kind);
    return true;
  default:
    return parsePositional(command, args);
  }
}

function parseSubcommand(command, args) {
  if (remainingPositionals(command) > 0) {
    parsePositional(command, args);
    return true;
  }
  const sub = findSubcommand(command, args.at(-1), true);
  if (!sub) return false;
  args.pop();
  command.chosen.push(sub);
  parseSubcommandArgs(sub, args);
  return true;
}

function parsePositional(command, args) {
  const arg = args.at(-1);
  const open = positionals(command).find((o) => o.results.length < 1);
  if (open) {
    open.results.push(arg);
    args.pop();
    return true;
  }
  const sub = findSubcommand(command, arg, false);
  if (sub && command.chosen.length < maxSubcommands) {
    args.pop();
    parseSubcommandArgs(sub, args);
    return true;
  }
  const top = command.parent ?? command;
  const elsewhere = findSubcommand(top, arg, false);
  if (elsewhere && elsewhere.parent.chosen.length < maxSubcommands) return false;
  command.missing.push({ kind: NONE, arg });
  args.pop();
  return true;
}

function parseOption(command, args, kind) {
  const arg = args.at(-1);
  const split = kind === LONG ? splitLong(arg) : splitShort(arg);
  const option = optionNamed(command, split.name, kind);
  if (!option) {
    args.pop();
    command.missing.push({ kind, arg });
    return;
  }
  args.pop();
  let rest = split.rest ?? '';
  if (option.kind === 'flag') {
    const value = split.value ?? '';
    option.results.push(value === '' || value === '{}' ? 'true' : value);
  } else {
    let collected = 0;
    if (split.value) {
      option.results.push(split.value);
      collected++;
    } else if (rest) {
      option.results.push(rest);
      rest = '';
      collected++;
    }
    if (collected === 0 && args.length > 0) {
      option.results.push(args.pop());
      collected++;
    }
    if (collected === 0) throw new ParseError(`${option.name}: 1 required TEXT missing`);
  }
  if (rest) args.push('-' + rest);
}

// A flag's value as a yes or no; null when it is neither.
function flagValue(text) {
  if (text === 'true') return true;
  if (text === 'false') return false;
  const lower = text.toLowerCase();
  if (lower.length === 1) {
    if (lower >= '1' && lower <= '9') return true;
    if ('0fn-'.includes(lower)) return false;
    if ('ty+'.includes(lower)) return true;
    return null;
  }
  if (['true', 'on', 'yes', 'enable'].includes(lower)) return true;
  if (['false', 'off', 'no', 'disable'].includes(lower)) return false;
  // A number, read as a 64-bit integer from its start: blanks, a sign,
  // digits; one too large for 64 bits counts by its first character.
  const number = lower.match(/^[ \t\n\v\f\r]*([+-]?)(\d+)/);
  if (!number) return null;
  const value = BigInt(number[2]) * (number[1] === '-' ? -1n : 1n);
  if (value > 2n ** 63n - 1n || value < -(2n ** 63n)) return text[0] !== '-';
  return value > 0n;
}

// The options' own checks, the top level's first, then each subcommand's.
function checkOptions(command) {
  for (const option of command.options) {
    if (option.results.length === 0) continue;
    if (option.kind === 'value' && option.results.length > 1) {
      throw new ParseError(`${option.name}: At Most 1 required but received ${option.results.length}`);
    }
    if (option.kind === 'flag' && option.role !== 'help') {
      const value = flagValue(option.results.at(-1));
      if (value === null) throw new ParseError(`Could not convert: ${option.name} = ${option.results.join(',')}`);
      option.value = value;
      if (option.role === 'version' && value) throw new VersionCall();
    }
  }
  for (const sub of command.subcommands) checkOptions(sub);
}

function helpAsked(command, asked = false) {
  const here = asked || command.options[0].results.length > 0;
  if (command.chosen.length > 0) {
    for (const sub of command.chosen) helpAsked(sub, here);
  } else if (here) {
    throw new HelpCall();
  }
}

function checkRequired(command) {
  for (const option of command.options) {
    if (option.kind === 'positional' && option.results.length === 0) throw new ParseError(`${option.name} is required`);
  }
  if (!command.parent && command.chosen.length === 0) throw new ParseError('A subcommand is required');
  for (const sub of command.subcommands) if (sub.parsed > 0) checkRequired(sub);
}

function checkLeftOver(command) {
  if (command.missing.some((m) => m.kind !== MARK)) {
    const left = command.missing.map((m) => m.arg).reverse();
    const which = left.length > 1 ? 'The following arguments were not expected: ' : 'The following argument was not expected: ';
    throw new ParseError(which + left.join(' '));
  }
  for (const sub of command.subcommands) if (sub.parsed > 0) checkLeftOver(sub);
}

function row(name, help) {
  const left = `  ${name}`;
  return `${left.padEnd(30)}${help}\n`;
}

// The help of command as telk-cli prints it.
function helpText(command) {
  const optionRows = command.options.filter((o) => o.kind !== 'positional')
    .map((o) => row(o.short ? `-${o.short},--${o.long}` : o.kind === 'value' ? `${o.name} TEXT` : o.name, o.help));
  if (!command.parent) {
    return `${command.description}\nUsage: telk-cli [OPTIONS] SUBCOMMAND\n\nOptions:\n${optionRows.join('')}\n` +
      `Subcommands:\n${command.subcommands.map((s) => row(s.name, s.description)).join('')}\n`;
  }
  const positionalRows = positionals(command).map((o) => row(`${o.name} TEXT REQUIRED`, o.help));
  return `${command.description}\nUsage: telk-cli ${command.name} [OPTIONS] PROGRAM\n\n` +
    `Positionals:\n${positionalRows.join('')}\nOptions:\n${optionRows.join('')}\n`;
}

// True when --json is among the arguments (before a "--"): then even a
// command line that cannot be read answers with the JSON error object.
function asksForJson(argv) {
  const end = argv.indexOf('--');
  return (end < 0 ? argv : argv.slice(0, end)).includes('--json');
}

const SUBCOMMAND_NAMES = GRAMMAR.subcommands.map((s) => s.name);

// A word that can only be a positional argument or an option's value.
const plainWord = (word) => word !== '' && word[0] !== '-' && !SUBCOMMAND_NAMES.includes(word);

// telk-cli reads the usual command line, a subcommand followed by its
// options by their exact names, each at most once, each value a plain word,
// and one plain word as PROGRAM, without its full parser; this reads it the
// same way. null for any other command line. (It differs from the full
// parser in one word: "++", which is a PROGRAM here and the end of the
// subcommand's arguments there.)
function plainCommandLine(argv) {
  const grammar = GRAMMAR.subcommands.find((s) => s.name === argv[0] && !s.unavailable);
  if (!grammar || argv.length < 2) return null;
  const result = { command: grammar.name, program: undefined, values: {}, flags: new Set() };
  const given = new Set();
  for (let i = 1; i < argv.length; i++) {
    const option = grammar.options.find((o) => o.name === argv[i]);
    if (!option) {
      if (!plainWord(argv[i]) || result.program !== undefined) return null;
      result.program = argv[i];
      continue;
    }
    if (given.has(option.name)) return null;
    given.add(option.name);
    if (option.kind === 'flag') {
      result.flags.add(option.name);
      continue;
    }
    if (i + 1 >= argv.length || !plainWord(argv[i + 1])) return null;
    result.values[option.name] = argv[++i];
  }
  return result.program === undefined ? null : result;
}

// Returns {command, program, values: {name: value}, flags: Set}; or
// {error: message, json} for a usage error, {help: text}, {version: true},
// {unavailable: command}.
export function parseArgs(argv) {
  const plain = plainCommandLine(argv);
  if (plain) return plain;
  const top = makeCommand(GRAMMAR, null);
  const args = [...argv].reverse();
  try {
    top.parsed++;
    const state = { positionalOnly: false };
    while (args.length > 0) parseOne(top, args, state);
    checkOptions(top);
    helpAsked(top);
    checkRequired(top);
    checkLeftOver(top);
  } catch (e) {
    if (e instanceof HelpCall) return { help: helpText(top.chosen[0] ?? top) };
    if (e instanceof VersionCall) return { version: true };
    if (e instanceof UnavailableCall) return { unavailable: e.message };
    if (e instanceof ParseError) return { error: `${e.message}\n`, json: asksForJson(argv) };
    throw e;
  }
  const command = top.chosen[0];
  const result = { command: command.name, program: positionals(command)[0].results[0], values: {}, flags: new Set() };
  for (const option of command.options) {
    if (option.kind === 'value' && option.results.length > 0) result.values[option.name] = option.results[0];
    if (option.kind === 'flag' && option.role !== 'help' && option.value) result.flags.add(option.name);
  }
  return result;
}
