// The editor: CodeMirror 6 with what the desktop's editor adds to the text:
// live marks from the core's checks, field colours, column guides and
// ruler, field Tab, visible tabs, breakpoints in the gutter, the current
// line of the debugger, F8/Shift+F8 between errors, and zoom.
import { Compartment, EditorState, Extension, RangeSet, RangeSetBuilder, StateEffect, StateField } from '@codemirror/state';
import {
  Decoration, DecorationSet, EditorView, GutterMarker, MatchDecorator, ViewPlugin, ViewUpdate, WidgetType,
  drawSelection, gutter, highlightActiveLine, highlightActiveLineGutter, keymap, lineNumbers,
} from '@codemirror/view';
import { defaultKeymap, history, historyKeymap, insertNewline } from '@codemirror/commands';
import { Diagnostic, linter, lintGutter, nextDiagnostic, previousDiagnostic } from '@codemirror/lint';
import { searchKeymap } from '@codemirror/search';
import { Encoding, engineLoaded, indexOfByteColumn, theEngine, toBytes } from './engine';
import { COLOURED_FIELDS, GUIDE_COLUMNS, nextFieldStart, previousFieldStart } from './fields';

export type Kind = 'assembly' | 'machineCode' | 'dataSet';

export interface EditorHooks {
  kind: Kind;
  encoding: () => Encoding;
  onChange: (text: string) => void;
  onCaret: (line: number, column: number) => void;
  onToggleBreakpoint: (line: number) => void;
  keys: Record<string, () => boolean>;
  lineEnd: () => string;
}

// A mark of the core's: its line, its columns (lastColumn 0: the whole
// line) and the tip, the legend's text and what is wrong.
export interface Mark { line: number; firstColumn: number; lastColumn: number; tip: string }

// The core's live check of a document's text: the assembler's diagnostics,
// the loader's refusals of machine-code lines, a data set's bad lines.
export function liveCheck(kind: Kind, bytes: string): Mark[] {
  if (!engineLoaded()) return [];
  return theEngine().check(bytes, kind).map((d) => ({
    line: d.line, firstColumn: d.firstColumn, lastColumn: d.lastColumn,
    tip: d.message && d.message !== d.legend ? `${d.legend}: ${d.message}` : d.legend,
  }));
}

// The marks as the editor's diagnostics.
export function diagnosticsOf(state: EditorState, marks: Mark[], encoding: Encoding): Diagnostic[] {
  const diagnostics: Diagnostic[] = [];
  for (const mark of marks) {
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

// Column guides: thin lines after the fields' columns, drawn as the
// content's background so that they cost nothing per line.
const columnGuides = ViewPlugin.fromClass(class {
  constructor(readonly view: EditorView) { this.draw(); }
  update(update: ViewUpdate) { if (update.geometryChanged) this.draw(); }
  draw() {
    const width = this.view.defaultCharacterWidth;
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

// Tab and Shift+Tab between the fields of an assembly line; Tab pads the
// line with blanks up to the next field.
function moveToField(view: EditorView, forward: boolean): boolean {
  const head = view.state.selection.main.head;
  const line = view.state.doc.lineAt(head);
  const column = head - line.from + 1;
  const target = forward ? nextFieldStart(column) : previousFieldStart(column);
  if (target === 0) return false;
  const padding = Math.max(0, target - 1 - line.length);
  view.dispatch({
    changes: padding > 0 ? { from: line.to, insert: ' '.repeat(padding) } : undefined,
    selection: { anchor: line.from + target - 1 },
    scrollIntoView: true,
  });
  return true;
}

export const zoom = new Compartment();
export function zoomTheme(percent: number): Extension {
  return EditorView.theme({ '&': { fontSize: `${(13 * percent) / 100}px` } });
}

export function editorExtensions(hooks: EditorHooks, zoomPercent: number): Extension[] {
  const keys = Object.entries(hooks.keys).map(([key, run]) => ({ key, run, preventDefault: true }));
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
    zoom.of(zoomTheme(zoomPercent)),
    keymap.of([
      ...keys,
      // A new line starts at column 1: the columns are the fields.
      { key: 'Enter', run: insertNewline },
      { key: 'F8', run: nextDiagnostic, preventDefault: true },
      { key: 'Shift-F8', run: previousDiagnostic, preventDefault: true },
      ...(hooks.kind === 'assembly' ? [
        { key: 'Tab', run: (v: EditorView) => moveToField(v, true) },
        { key: 'Shift-Tab', run: (v: EditorView) => moveToField(v, false) },
      ] : []),
      ...defaultKeymap, ...historyKeymap, ...searchKeymap,
    ]),
    EditorView.updateListener.of((update) => {
      if (update.docChanged) hooks.onChange(update.state.doc.sliceString(0, update.state.doc.length, hooks.lineEnd()));
      if (update.selectionSet || update.docChanged) {
        const head = update.state.selection.main.head;
        const line = update.state.doc.lineAt(head);
        hooks.onCaret(line.number, head - line.from + 1);
      }
    }),
    EditorView.contentAttributes.of({ 'aria-label': 'Document text', spellcheck: 'false' }),
  ];
  if (hooks.kind === 'assembly') extensions.push(fieldColours, columnGuides);
  return extensions;
}
