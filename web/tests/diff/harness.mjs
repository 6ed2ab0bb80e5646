// Runs a command line through the native telk-cli (a process) and through
// telk-cli.mjs (a process, or in this process for speed), and tells the
// first difference between their outputs.
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const nativeCli = process.env.TELK_NATIVE_CLI ?? path.join(root, 'build/cli/telk-cli');
export const webDir = process.env.TELK_WEB_DIR ?? path.join(root, 'build/web');
export const webCli = path.join(webDir, 'telk-cli.mjs');
export const examplesDir = path.join(root, 'examples');

export function runNative(args, input, cwd) {
  // Named as a student types it, so that its help names "telk-cli".
  const r = spawnSync(nativeCli, args, { input, cwd, encoding: 'latin1', timeout: 20000, argv0: 'telk-cli' });
  return { status: r.status, stdout: r.stdout, stderr: r.stderr };
}

export function runWebProcess(args, input, cwd) {
  const r = spawnSync(process.execPath, [webCli, ...args], { input, cwd, encoding: 'latin1', timeout: 20000 });
  return { status: r.status, stdout: r.stdout, stderr: r.stderr };
}

// telk-cli.mjs's commands in this process, over captured streams.
export async function webInProcess() {
  const cli = await import(webCli);
  const { readRegularFile } = await import(path.join(root, 'web/cli/nodeio.mjs'));
  const telk = await cli.engine();
  return (args, input) => {
    let stdout = '';
    let stderr = '';
    // The input's lines; a last one without its line feed still counts.
    const lines = input === '' ? [] : input.split('\n');
    if (input.endsWith('\n')) lines.pop();
    const io = {
      readProgram: (p) => readRegularFile(p, 65535),
      openData: (p) => readRegularFile(p),
      out: (t) => { stdout += t; },
      err: (t) => { stderr += t; },
      readLine: () => {
        if (lines.length === 0) return null;
        let line = lines.shift();
        const tooLong = line.length > 7;
        line = line.slice(0, 7);
        if (line.endsWith('\r') && !tooLong) line = line.slice(0, -1);
        return { line, tooLong };
      },
    };
    const status = cli.runCli(telk, args, io);
    return { status, stdout, stderr };
  };
}

// The first difference of two results, or null when they agree.
export function difference(native, web) {
  for (const key of ['status', 'stdout', 'stderr']) {
    if (native[key] === web[key]) continue;
    if (key === 'status') return `status: native ${native.status}, web ${web.status}`;
    const a = native[key];
    const b = web[key];
    let i = 0;
    while (i < a.length && a[i] === b[i]) i++;
    return `${key} differs at byte ${i}: native ${JSON.stringify(a.slice(i, i + 60))}, web ${JSON.stringify(b.slice(i, i + 60))}`;
  }
  return null;
}
