// Random TELK programs for comparing two builds of telk-cli: machine code
// and assembly, mostly well formed and with the common mistakes mixed in,
// with data sets and keyboard answers to go with them. Seeded, so a
// failing program can be made again from its seed.

// A small, fast generator (mulberry32).
export function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (n) => Math.floor(next() * n);
  const pick = (items) => items[int(items.length)];
  const chance = (p) => next() < p;
  return { int, pick, chance };
}

const OPCODES = ['00', '12', '14', '15', '16', '20', '21', '24', '25', '36', '37', '50', '65', '66', '75'];
const MNEMONICS = ['HLT', 'LDA', 'IAD', 'ISB', 'LDQ', 'STA', 'STQ', 'IMU', 'IDV', 'NOP', 'UNJ', 'AZJ', 'AMJ', 'RDI', 'PRI'];
const pad = (text, width) => (text + ' '.repeat(width)).slice(0, width);
const two = (n) => String(n).padStart(2, '0');

function number(r) {
  if (r.chance(0.3)) return '-' + String(r.int(1000)).padStart(3, '0');
  return String(r.pick([r.int(10), r.int(100), r.int(10000), 9999])).padStart(4, '0');
}

// A data set line: mostly a number, now and then a remark or a bad line.
function dataLine(r) {
  const roll = r.int(20);
  if (roll === 0) return r.pick(['', '12', ' 123', '12345', 'abcd', '-12a']);
  if (roll === 1) return number(r) + ' a remark';
  return number(r);
}

export function dataSet(r) {
  const lines = Array.from({ length: r.int(8) }, () => dataLine(r));
  return lines.join(r.chance(0.2) ? '\r\n' : '\n') + (r.chance(0.7) ? '\n' : '');
}

// Keyboard answers: numbers, refused answers, and sometimes too few.
export function answers(r) {
  const count = r.int(8);
  const lines = [];
  for (let i = 0; i < count; i++) {
    lines.push(r.chance(0.15) ? r.pick(['', '12', '12345', 'x', '-1234', ' 12', '00000000']) : number(r));
  }
  return lines.join('\n') + (r.chance(0.8) ? '\n' : '');
}

function machineWord(r, length) {
  const roll = r.int(30);
  if (roll === 0) return number(r);
  if (roll === 1) return r.pick(['', '12', '1a34', ' 1234', '123456', '-12']);
  const address = r.chance(0.8) ? r.int(Math.max(length + 4, 1)) : r.int(100);
  return r.pick(OPCODES) + two(Math.min(address, 99));
}

export function machineCode(r) {
  const length = 1 + r.int(r.chance(0.05) ? 110 : 25);
  const lines = Array.from({ length }, () => machineWord(r, length));
  for (let i = 0; i < lines.length; i++) {
    if (lines[i].length >= 4 && r.chance(0.1)) lines[i] += ' remark';
  }
  if (r.chance(0.85)) lines.push('99' + two(r.chance(0.8) ? 0 : r.int(length)));
  return lines.join(r.chance(0.2) ? '\r\n' : '\n') + (r.chance(0.8) ? '\n' : '');
}

// labels: the data words' names; jumps: the lines' labels.
function assemblyLine(r, labels, label, jumps) {
  const roll = r.int(12);
  let operation;
  let operand;
  if (roll === 0 && r.chance(0.2)) {
    operation = 'DEC';
    operand = number(r);
  } else if (roll === 1 && r.chance(0.2)) {
    operation = 'BSS';
    operand = String(r.int(r.chance(0.1) ? 200 : 4)).padStart(4, '0');
  } else {
    operation = r.chance(0.01) ? r.pick(['XYZ', 'lda', 'DC ']) : r.pick(MNEMONICS);
    const target = ['UNJ', 'AZJ', 'AMJ'].includes(operation) ? r.pick(jumps) : r.pick(labels);
    operand = operation === 'HLT' || operation === 'NOP' ? '' : target;
  }
  const sign = r.chance(0.05) ? r.pick(['+', '-']) : ' ';
  const digit = sign === ' ' ? ' ' : String(r.int(10));
  let line = pad(label, 4) + '  ' + pad(operation, 3) + ' ' + pad(operand, 4) + sign + digit;
  if (r.chance(0.3)) line = pad(line, 19) + 'a remark';
  if (r.chance(0.01)) line = line.slice(0, r.int(line.length + 1));
  if (r.chance(0.01)) line = ' ' + line;
  return line.trimEnd();
}

export function assembly(r) {
  const labels = ['X', 'Y', 'SUM', 'LOOP', 'K', 'ONE', 'N2', 'Q9'];
  const length = 1 + r.int(r.chance(0.05) ? 110 : 20);
  // A line's own label is unique but for a rare mistake.
  const own = Array.from({ length }, (_, i) => (r.chance(0.3) ? (r.chance(0.03) ? r.pick(labels) : `L${i}`) : ''));
  const jumps = own.filter((label) => label !== '').concat(r.chance(0.05) ? ['NONE'] : []);
  if (jumps.length === 0) jumps.push('X');
  const lines = own.map((label) => assemblyLine(r, labels, label, jumps));
  for (const name of labels.slice(0, r.chance(0.9) ? 8 : 4 + r.int(4))) lines.push(pad(name, 4) + '  DEC ' + number(r));
  if (r.chance(0.9)) lines.push('      END' + (r.chance(0.3) ? ' ' + r.pick(labels) : ''));
  return lines.join(r.chance(0.2) ? '\r\n' : '\n') + (r.chance(0.8) ? '\n' : '');
}
