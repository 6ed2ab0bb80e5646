// telk-cli's files and streams in node: documents read as telk-cli reads
// them (never waiting on a FIFO or a device), standard input line by line,
// and every write checked.
import fs from 'node:fs';
import tty from 'node:tty';
import { shownOnTerminal } from './output.mjs';

// A document of this many bytes or more is not read.
const DOCUMENT_LIMIT = 65535;
// A line that has not ended after this many bytes is refused there.
const LONGEST_ANSWER_LINE = 65536;
// Bytes of an answer kept; more makes it too long.
const ANSWER_KEEP = 7;

const STRERROR = {
  EPIPE: 'Broken pipe', ENOSPC: 'No space left on device', EBADF: 'Bad file descriptor',
  EIO: 'Input/output error', EFBIG: 'File too large', EDQUOT: 'Disk quota exceeded',
  EINVAL: 'Invalid argument', EACCES: 'Permission denied',
};

// The bytes of a regular file as a byte string, or null; limit: refuse a
// file of that many bytes or more.
export function readRegularFile(path, limit = Infinity) {
  let fd;
  try {
    fd = fs.openSync(path, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
  } catch {
    return null;
  }
  try {
    if (!fs.fstatSync(fd).isFile()) return null;
    const chunks = [];
    let total = 0;
    const chunk = Buffer.alloc(65536);
    for (;;) {
      const got = fs.readSync(fd, chunk, 0, chunk.length, null);
      if (got === 0) break;
      chunks.push(Buffer.from(chunk.subarray(0, got)));
      total += got;
      if (total >= limit) return null;
    }
    return Buffer.concat(chunks).toString('latin1');
  } catch {
    return null;
  } finally {
    fs.closeSync(fd);
  }
}

function sleepBriefly() {
  Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 5);
}

// Reads standard input one byte at a time, so nothing past a line is taken.
class LineReader {
  constructor(fd) {
    this.fd = fd;
    this.byte = Buffer.alloc(1);
    this.ended = false;
  }

  next() {
    if (this.ended) return -1;
    for (;;) {
      try {
        if (fs.readSync(this.fd, this.byte, 0, 1, null) === 1) return this.byte[0];
        this.ended = true;
        return -1;
      } catch (error) {
        if (error.code === 'EAGAIN') { sleepBriefly(); continue; }
        this.ended = true;
        return -1;
      }
    }
  }

  // {line, tooLong}, or null at the end of input before any byte.
  readLine() {
    let line = '';
    let read = 0;
    let tooLong = false;
    let c = 0;
    while (read < LONGEST_ANSWER_LINE && (c = this.next()) !== -1 && c !== 0x0a) {
      read++;
      if (line.length < ANSWER_KEEP) line += String.fromCharCode(c);
      else tooLong = true;
    }
    if (read === LONGEST_ANSWER_LINE) tooLong = true;
    if (line.endsWith('\r') && !tooLong) line = line.slice(0, -1);
    if (c === -1 && line.length === 0 && !tooLong) return null;
    return { line, tooLong };
  }
}

class Writer {
  constructor(fd) {
    this.fd = fd;
    this.terminal = tty.isatty(fd);
  }

  write(text, failures) {
    const bytes = Buffer.from(this.terminal ? shownOnTerminal(text) : text, 'latin1');
    let done = 0;
    while (done < bytes.length) {
      try {
        done += fs.writeSync(this.fd, bytes, done, bytes.length - done);
      } catch (error) {
        if (error.code === 'EAGAIN') { sleepBriefly(); continue; }
        failures.push(error.code);
        return;
      }
    }
  }
}

// The io of the commands over the process's own streams.
export function processIo() {
  const failures = [];
  let stdout;
  let stderr;
  try { stdout = new Writer(1); } catch { stdout = null; }
  try { stderr = new Writer(2); } catch { stderr = null; }
  const input = new LineReader(0);
  return {
    failures,
    readProgram: (path) => readRegularFile(path, DOCUMENT_LIMIT),
    openData: (path) => readRegularFile(path),
    out: (text) => (stdout ? stdout.write(text, failures) : failures.push('EBADF')),
    err: (text) => (stderr ? stderr.write(text, failures) : failures.push('EBADF')),
    readLine: () => input.readLine(),
    // telk-cli's last word when a write failed: status 4 with the reason.
    finish(status) {
      if (failures.length === 0) return status;
      const reason = STRERROR[failures[0]] ?? failures[0];
      try { fs.writeSync(2, `telk-cli: cannot write output: ${reason}\n`); } catch { /* nowhere left to say it */ }
      return 4;
    },
  };
}
