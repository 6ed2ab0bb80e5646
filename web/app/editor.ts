// The editor: CodeMirror 6 with what the desktop's editor adds to the text:
// live marks from the core's checks, field colours, column guides and
// ruler, field Tab, visible tabs, breakpoints in the gutter, the current
// line of the debugger, a tip on each machine-code word, and the size limit.
import { EditorState, Extension, RangeSet, RangeSetBuilder, StateEffect, StateField } from '@codemirror/state';
import {
  Decoration, DecorationSet, EditorView, GutterMarker, MatchDecorator, ViewPlugin, ViewUpdate, WidgetType,
  drawSelection, gutter, highlightActiveLine, highlightActiveLineGutter, hoverTooltip, keymap, lineNumbers,
} from '@codemirror/view';
import { defaultKeymap, history, historyKeymap, insertNewline } from '@codemirror/commands';
import { Diagnostic, linter, lintGutter } from '@codemirror/lint';
import { searchKeymap } from '@codemirror/search';
import { Encoding, engineLoaded, indexOfByteColumn, theEngine, toBytes } from './engine';
import { DOCUMENT_LIMIT } from './files';
import { COLOURED_FIELDS, GUIDE_COLUMNS, nextFieldStart, previousFieldStart } from './fields';

export type Kind = 'assembly' | 'machineCode' | 'dataSet';

export interface EditorHooks {
  kind: Kind;
  encoding: () => Encoding;
  onChange: (text: string) => void;
  onCaret: (line: number, column: number) => void;
  onToggleBreakpoint: (line: number) => void;
  lineEnd: () => string;
  // The document's size in bytes, were its text this; a change past the
  // limit is refused and its reason told through refuse.
  refuse: (bytes: number, pasted: boolean) => void;
}


// The size in bytes of text written with lineEnd in encoding (text that
// Latin-1 cannot hold is written as UTF-8, as toBytes writes it).
export function byteSizeOf(text: string, lineEnd: string, encoding: Encoding): number {
  const lineEnds = lineEnd === '\n' ? 0 : text.split('\n').length - 1;
  const latin1 = encoding === 'latin1' && !/[^\x00-\xff]/.test(text);
  return (latin1 ? text.length : new TextEncoder().encode(text).length) + lineEnds * (lineEnd.length - 1);
}

// A mark of the core's: its line, its columns (lastColumn 0: the whole
// line) and the tip, the legend's text and what is wrong.
export interface Mark { line: number; firstColumn: number; lastColumn: number; tip: string; pastEnd?: boolean }

// The core's live check of a document's text: the assembler's diagnostics,
// the loader's refusals of machine-code lines, a data set's bad lines.
// A missing end is marked just past the last line, so that a line being
// typed is not marked for it. A data set's legend is the Input box's
// whole text; its tip takes only the first line of it.
export function liveCheck(kind: Kind, bytes: string): Mark[] {
  if (!engineLoaded()) return [];
  return theEngine().check(bytes, kind).map((d) => {
    const legend = kind === 'dataSet' ? d.legend.trim().split('\n')[0] : d.legend;
    return {
      line: d.line, firstColumn: d.firstColumn, lastColumn: d.lastColumn,
      tip: d.message && d.message !== legend ? `${legend}: ${d.message}` : legend,
      pastEnd: d.field === 'line' && /Missing End/i.test(d.legend),
    };
  });
}

// The marks as the editor's diagnostics.
export function diagnosticsOf(state: EditorState, marks: Mark[], encoding: Encoding): Diagnostic[] {
  const diagnostics: Diagnostic[] = [];
  for (const mark of marks) {
    if (mark.pastEnd) {
      diagnostics.push({ from: state.doc.length, to: state.doc.length, severity: 'error', message: mark.tip });
      continue;
    }
    if (mark.line < 1 || mark.line > state.doc.lines) continue;
    const line = state.doc.line(mark.line);
    const whole = mark.lastColumn === 0;
    const from = whole ? line.from : line.from + indexOfByteColumn(line.text, mark.firstColumn, encoding);
    const to = whole ? line.to : line.from + indexOfByteColumn(line.text, mark.lastColumn + 1, encoding);
    diagnostics.push({ from, to: Math.max(from, to), severity: 'error', message: mark.tip });
  }
  return diagnostics;
}

function liveMarks(hooks: EditorHooks): Extension {
  return linter((view) => {
    const bytes = toBytes(view.state.doc.toString(), hooks.encoding());
    return diagnosticsOf(view.state, liveCheck(hooks.kind, bytes), hooks.encoding());
  }, { delay: 50 });
}

// Breakpoints by line (from 1), kept with the document.
export const setBreakpoints = StateEffect.define<number[]>();
class BreakpointMarker extends GutterMarker {
  toDOM() {
    const dot = document.createElement('span');
    dot.className = 'telk-breakpoint';
    dot.textContent = '●';
    return dot;
  }
}
const breakpointMarker = new BreakpointMarker();
const breakpointField = StateField.define<RangeSet<GutterMarker>>({
  create: () => RangeSet.empty,
  update(set, tr) {
    set = set.map(tr.changes);
    for (const effect of tr.effects) {
      if (!effect.is(setBreakpoints)) continue;
      const builder = new RangeSetBuilder<GutterMarker>();
      for (const line of [...effect.value].sort((a, b) => a - b)) {
        if (line >= 1 && line <= tr.state.doc.lines) builder.add(tr.state.doc.line(line).from, tr.state.doc.line(line).from, breakpointMarker);
      }
      set = builder.finish();
    }
    return set;
  },
});

function breakpointGutter(hooks: EditorHooks): Extension {
  return [breakpointField, gutter({
    class: 'telk-breakpoint-gutter',
    markers: (view) => view.state.field(breakpointField),
    initialSpacer: () => breakpointMarker,
    domEventHandlers: {
      mousedown(view, block) {
        hooks.onToggleBreakpoint(view.state.doc.lineAt(block.from).number);
        return true;
      },
    },
  })];
}

// The line the debugger is at (from 1; 0 for none).
export const setCurrentLine = StateEffect.define<number>();
const currentLineDecoration = Decoration.line({ class: 'telk-current-line' });
const currentLineField = StateField.define<DecorationSet>({
  create: () => Decoration.none,
  update(set, tr) {
    set = set.map(tr.changes);
    for (const effect of tr.effects) {
      if (!effect.is(setCurrentLine)) continue;
      const line = effect.value;
      set = line >= 1 && line <= tr.state.doc.lines
        ? Decoration.set([currentLineDecoration.range(tr.state.doc.line(line).from)]) : Decoration.none;
    }
    return set;
  },
  provide: (field) => EditorView.decorations.from(field),
});

// Field colours of assembly lines, over the lines in view.
const fieldMarks = Object.fromEntries(COLOURED_FIELDS.map(([, , name]) => [name, Decoration.mark({ class: `telk-field-${name}` })]));
const fieldColours = ViewPlugin.fromClass(class {
  decorations: DecorationSet;
  constructor(view: EditorView) { this.decorations = this.build(view); }
  update(update: ViewUpdate) {
    if (update.docChanged || update.viewportChanged) this.decorations = this.build(update.view);
  }
  build(view: EditorView): DecorationSet {
    const builder = new RangeSetBuilder<Decoration>();
    for (const { from, to } of view.visibleRanges) {
      for (let pos = from; pos <= to;) {
        const line = view.state.doc.lineAt(pos);
        if (!line.text.startsWith('*')) {
          for (const [first, last, name] of COLOURED_FIELDS) {
            const start = Math.min(first - 1, line.length);
            const end = Math.min(last, line.length);
            if (end > start) builder.add(line.from + start, line.from + end, fieldMarks[name]);
          }
        }
        pos = line.to + 1;
      }
    }
    return builder.finish();
  }
}, { decorations: (plugin) => plugin.decorations });

// How many screen pixels a CSS pixel of element takes (the page's zoom).
export function screenScale(element: HTMLElement): number {
  const width = element.offsetWidth;
  return width > 0 ? element.getBoundingClientRect().width / width : 1;
}

// Column guides: thin lines after the fields' columns, drawn as the
// content's background so that they cost nothing per line.
const columnGuides = ViewPlugin.fromClass(class {
  constructor(readonly view: EditorView) { this.draw(); }
  update(update: ViewUpdate) { if (update.geometryChanged) this.draw(); }
  draw() {
    // The character's width as the view measures it on the screen, in the
    // content's own pixels (the page may be zoomed).
    const width = this.view.defaultCharacterWidth / screenScale(this.view.contentDOM);
    const pad = parseFloat(getComputedStyle(this.view.contentDOM).paddingLeft) || 0;
    const gutterPad = 6;
    const layers = GUIDE_COLUMNS.map((column) => {
      const x = pad + gutterPad + column * width;
      return `linear-gradient(to right, transparent ${x}px, var(--guide) ${x}px, var(--guide) ${x + 1}px, transparent ${x + 1}px)`;
    });
    this.view.contentDOM.style.backgroundImage = layers.join(',');
  }
});

// Tabs shown as an arrow, so a tab is never taken for blanks.
class TabWidget extends WidgetType {
  toDOM() {
    const span = document.createElement('span');
    span.className = 'telk-tab';
    span.textContent = '→\t';
    return span;
  }
}
const tabMatcher = new MatchDecorator({ regexp: /\t/g, decoration: () => Decoration.replace({ widget: new TabWidget() }) });
const visibleTabs = ViewPlugin.fromClass(class {
  decorations: DecorationSet;
  constructor(view: EditorView) { this.decorations = tabMatcher.createDeco(view); }
  update(update: ViewUpdate) { this.decorations = tabMatcher.updateDeco(update, this.decorations); }
}, { decorations: (plugin) => plugin.decorations });

// Tab and Shift+Tab between the fields of an assembly line. Past the end of
// a short line the caret goes on over blanks that are not yet there: they
// are written only when something is typed there, so Tab across a line
// never pads it nor changes the document.
interface PendingPad { pos: number; count: number }
const setPendingPad = StateEffect.define<PendingPad | null>();
class PadWidget extends WidgetType {
  constructor(readonly count: number) { super(); }
  eq(other: PadWidget) { return other.count === this.count; }
  toDOM() {
    const span = document.createElement('span');
    span.className = 'telk-pad';
    span.textContent = ' '.repeat(this.count);
    span.append(Object.assign(document.createElement('span'), { className: 'telk-pad-caret' }));
    return span;
  }
}
const pendingPad = StateField.define<PendingPad | null>({
  create: () => null,
  update(value, tr) {
    for (const effect of tr.effects) if (effect.is(setPendingPad)) return effect.value;
    return tr.docChanged || tr.selection ? null : value;
  },
  provide: (field) => [
    EditorView.decorations.from(field, (pad) => (pad
      ? Decoration.set([Decoration.widget({ widget: new PadWidget(pad.count), side: 1 }).range(pad.pos)]) : Decoration.none)),
    EditorView.editorAttributes.from(field, (pad): Record<string, string> => (pad ? { class: 'telk-padding' } : {})),
  ],
});

// The caret's column (from 1), the blanks still to come counted.
export function caretColumn(state: EditorState): number {
  const head = state.selection.main.head;
  return head - state.doc.lineAt(head).from + 1 + (state.field(pendingPad, false)?.count ?? 0);
}

function moveToField(view: EditorView, forward: boolean): boolean {
  const head = view.state.selection.main.head;
  const line = view.state.doc.lineAt(head);
  const column = caretColumn(view.state);
  const target = forward ? nextFieldStart(column) : previousFieldStart(column);
  if (target === 0) return false;
  const padding = Math.max(0, target - 1 - line.length);
  view.dispatch({
    selection: { anchor: line.from + Math.min(target - 1, line.length) },
    effects: setPendingPad.of(padding > 0 ? { pos: line.to, count: padding } : null),
    scrollIntoView: true,
  });
  return true;
}

// Typing where the caret stands past the line's end writes the blanks first.
const typeOverPad = EditorView.inputHandler.of((view, from, to, text) => {
  const pad = view.state.field(pendingPad, false);
  if (!pad || from !== pad.pos || to !== pad.pos) return false;
  const insert = ' '.repeat(pad.count) + text;
  view.dispatch({ changes: { from, insert }, selection: { anchor: from + insert.length }, userEvent: 'input.type' });
  return true;
});

// A word of a machine-code document, described on hover as the desktop
// describes it ("14 IAD: A := A + word 06").
const wordTip = hoverTooltip((view, pos) => {
  if (!engineLoaded()) return null;
  const line = view.state.doc.lineAt(pos);
  const field = line.text.slice(0, 4);
  if (pos - line.from >= 4 || !theEngine().isWordField(field)) return null;
  const text = theEngine().describeWord(field);
  if (!text) return null;
  return {
    pos: line.from, end: line.from + field.length, above: true,
    create: () => ({ dom: Object.assign(document.createElement('div'), { className: 'telk-word-tip', textContent: text }) }),
  };
});

// A change that would take the document to the limit or past it is
// refused whole, and told why; the text stays as it was.
function sizeLimit(hooks: EditorHooks): Extension {
  return EditorState.transactionFilter.of((tr) => {
    if (!tr.docChanged || tr.newDoc.length < tr.startState.doc.length) return tr;
    // Most documents are far from the limit: a bound first, the bytes only near it.
    const bound = tr.newDoc.length * 3 + tr.newDoc.lines;
    if (bound < DOCUMENT_LIMIT) return tr;
    const bytes = byteSizeOf(tr.newDoc.toString(), hooks.lineEnd(), hooks.encoding());
    if (bytes < DOCUMENT_LIMIT) return tr;
    hooks.refuse(bytes, tr.isUserEvent('input.paste') || tr.isUserEvent('input.drop'));
    return [];
  });
}

// The page's keys (F10, F9, Ctrl+Enter, F8...) are not bound here: the
// page's one key handler takes them before the editor sees them.
export function editorExtensions(hooks: EditorHooks): Extension[] {
  const extensions: Extension[] = [
    breakpointGutter(hooks),
    lineNumbers(),
    highlightActiveLineGutter(),
    history(),
    drawSelection(),
    highlightActiveLine(),
    lintGutter(),
    liveMarks(hooks),
    currentLineField,
    visibleTabs,
    sizeLimit(hooks),
    keymap.of([
      // A new line starts at column 1: the columns are the fields.
      { key: 'Enter', run: insertNewline },
      ...(hooks.kind === 'assembly' ? [
        { key: 'Tab', run: (v: EditorView) => moveToField(v, true) },
        { key: 'Shift-Tab', run: (v: EditorView) => moveToField(v, false) },
      ] : []),
      ...defaultKeymap, ...historyKeymap, ...searchKeymap,
    ]),
    EditorView.updateListener.of((update) => {
      if (update.docChanged) hooks.onChange(update.state.doc.sliceString(0, update.state.doc.length, hooks.lineEnd()));
      const padMoved = update.startState.field(pendingPad, false) !== update.state.field(pendingPad, false);
      if (update.selectionSet || update.docChanged || padMoved) {
        const head = update.state.selection.main.head;
        hooks.onCaret(update.state.doc.lineAt(head).number, caretColumn(update.state));
      }
    }),
    // tabindex makes the text's scrolling box reachable for a screen reader's
    // user too: its one focusable part is this content.
    EditorView.contentAttributes.of({ 'aria-label': 'Document text', spellcheck: 'false', tabindex: '0' }),
  ];
  if (hooks.kind === 'assembly') extensions.push(fieldColours, columnGuides, pendingPad, typeOverPad);
  if (hooks.kind === 'machineCode') extensions.push(wordTip);
  return extensions;
}
