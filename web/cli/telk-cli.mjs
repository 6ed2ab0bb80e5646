// telk-cli.mjs: telk-cli's asm, load and run in node, over the page's
// WebAssembly engine. `node telk-cli.mjs run prog.tlk --data in.dat`.
import { pathToFileURL } from 'node:url';
import createTelkEngine from 'telk-engine';
import { UNAVAILABLE, USAGE_HINT, parseArgs } from './args.mjs';
import { EXIT, commandAsm, commandLoad, commandRun } from './commands.mjs';
import { jsonLine } from './output.mjs';
import { processIo } from './nodeio.mjs';

export const VERSION = 'telk-cli 1.0.0';

let enginePromise = null;
export function engine() {
  enginePromise ??= createTelkEngine();
  return enginePromise;
}

// Runs one command line with io (see commands.mjs); returns the exit status.
export function runCli(telk, argv, io) {
  const options = parseArgs(argv);
  if (options.help) { io.out(options.help); return EXIT.done; }
  if (options.version) { io.out(VERSION + '\n'); return EXIT.done; }
  if (options.unavailable) { io.err(UNAVAILABLE(options.unavailable)); return EXIT.usage; }
  if (options.error) {
    io.err(options.error + USAGE_HINT);
    if (options.json) io.out(jsonLine({ error: options.error.replace(/\n$/, ''), status: EXIT.usage }));
    return EXIT.usage;
  }
  if (options.command === 'asm') return commandAsm(telk, io, options);
  if (options.command === 'load') return commandLoad(telk, io, options);
  return commandRun(telk, io, options);
}

async function main() {
  const io = processIo();
  const status = runCli(await engine(), process.argv.slice(2), io);
  process.exitCode = io.finish(status);
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) await main();
