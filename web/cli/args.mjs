// The command line of telk-cli's asm, load and run, read the way telk-cli
// reads it: options anywhere after the command, "--name value" or
// "--name=value", and the same messages for what does not fit.

const COMMANDS = {
  asm: { values: [], flags: [] },
  load: { values: ['--fill'], flags: [] },
  run: { values: ['--data', '--fill'], flags: ['--memory', '--json', '--trace'] },
};

export const USAGE_HINT = 'Run with --help for more information.\n';

export const HELP = `telk-cli: the TELK machine from the command line (asm, load and run)
Usage: telk-cli [OPTIONS] SUBCOMMAND

Options:
  -h,--help                   Print this help message and exit
  --version                   Display program version information and exit

Subcommands:
  asm                         Assemble PROGRAM and print its listing
  load                        Load PROGRAM and print the load report and memory
  run                         Run PROGRAM to its halt and print its output
`;

// True when --json is among the arguments (before a "--"): then even a
// command line that cannot be read answers with the JSON error object.
function asksForJson(argv) {
  const end = argv.indexOf('--');
  return (end < 0 ? argv : argv.slice(0, end)).includes('--json');
}

// Returns {command, program, values: {name: value}, flags: Set} or
// {error: message, json} for a usage error, {help: true}, {version: true}.
export function parseArgs(argv) {
  const json = asksForJson(argv);
  if (argv.length === 0) return { error: 'A subcommand is required\n', json };
  const [first, ...rest] = argv;
  if (first === '--help' || first === '-h') return { help: true };
  if (first === '--version') return { version: true };
  const grammar = COMMANDS[first];
  if (!grammar) return { error: 'A subcommand is required\n', json };
  return parseCommand(first, grammar, rest, json);
}

function parseCommand(command, grammar, args, json) {
  const result = { command, program: undefined, values: {}, flags: new Set() };
  let positionalOnly = false;
  for (let i = 0; i < args.length; i++) {
    const arg = args[i];
    if (arg === '--' && !positionalOnly) { positionalOnly = true; continue; }
    if (positionalOnly) {
      if (result.program !== undefined) return { error: `The following argument was not expected: ${arg}\n`, json };
      result.program = arg;
      continue;
    }
    if (arg === '--help' || arg === '-h') return { help: true, command };
    const eq = arg.startsWith('--') ? arg.indexOf('=') : -1;
    const name = eq > 0 ? arg.slice(0, eq) : arg;
    if (grammar.values.includes(name)) {
      if (eq > 0) {
        result.values[name] = arg.slice(eq + 1);
      } else if (i + 1 < args.length) {
        result.values[name] = args[++i];
      } else {
        return { error: `${name}: 1 required TEXT missing\n`, json };
      }
    } else if (grammar.flags.includes(arg)) {
      result.flags.add(arg);
    } else if (result.program === undefined && !(arg.startsWith('-') && arg.length > 1)) {
      result.program = arg;
    } else {
      return { error: `The following argument was not expected: ${arg}\n`, json };
    }
  }
  if (result.program === undefined) return { error: 'PROGRAM is required\n', json };
  return result;
}
