// The page's keys: one table of the keys the whole page answers, wherever
// the focus is, and what each does. The key handler (keyhandler.ts) binds
// them all in one place, the buttons' titles name them from here, and the
// help's keys page lists them.

export type Action =
  | 'run' | 'assemble' | 'load' | 'save' | 'open'
  | 'step' | 'back' | 'go' | 'breakpoint' | 'nextError' | 'previousError';

export interface PageKey {
  key: string;    // as keyNameOf names a key press: "Ctrl-Shift-A", "Shift-F10"
  label: string;  // as the student reads it: "Ctrl+Shift+A"
  action: Action;
  does: string;
}

export const PAGE_KEYS: readonly PageKey[] = [
  { key: 'Ctrl-Enter', label: 'Ctrl+Enter', action: 'run', does: 'Run the program (in the debugger when Debug is ticked)' },
  { key: 'Ctrl-Shift-A', label: 'Ctrl+Shift+A', action: 'assemble', does: 'Asm: assemble and show the listing' },
  { key: 'Ctrl-Shift-L', label: 'Ctrl+Shift+L', action: 'load', does: 'Load into memory and show the load report' },
  { key: 'Ctrl-S', label: 'Ctrl+S', action: 'save', does: 'Save the document' },
  { key: 'Ctrl-O', label: 'Ctrl+O', action: 'open', does: 'Open files' },
  { key: 'F10', label: 'F10', action: 'step', does: 'Step: one instruction' },
  { key: 'Shift-F10', label: 'Shift+F10', action: 'back', does: 'Back one step (or undo a word set by hand)' },
  { key: 'F5', label: 'F5', action: 'go', does: 'Go on to a breakpoint or the halt' },
  { key: 'F9', label: 'F9', action: 'breakpoint', does: 'Breakpoint on the caret\'s line, or on the memory word in focus' },
  { key: 'F8', label: 'F8', action: 'nextError', does: 'Next marked mistake' },
  { key: 'Shift-F8', label: 'Shift+F8', action: 'previousError', does: 'Previous marked mistake' },
];

// Keys of one place of the page, handled there.
export const PLACE_KEYS: readonly { where: string; label: string; does: string }[] = [
  { where: 'In an assembly document', label: 'Tab, Shift+Tab', does: 'Next and previous field of the line' },
  { where: 'In the editor', label: 'Esc, then Tab', does: 'Tab leaves the editor instead' },
  { where: 'On the document tabs', label: 'Left, Right', does: 'Another document; Delete closes it, Enter goes to its text' },
  { where: 'On a memory word', label: 'Arrows', does: 'Another word' },
  { where: 'On a memory word', label: 'Enter', does: 'Set Word for it' },
  { where: 'In the console\'s question', label: 'Esc', does: 'Cancel the read' },
];

// The name of a key press as the table writes it; Cmd counts as Ctrl.
export function keyNameOf(event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey' | 'altKey' | 'shiftKey'>): string {
  const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  return (event.ctrlKey || event.metaKey ? 'Ctrl-' : '') + (event.altKey ? 'Alt-' : '') + (event.shiftKey ? 'Shift-' : '') + key;
}

export function keyOfAction(action: Action): PageKey | undefined {
  return PAGE_KEYS.find((k) => k.action === action);
}

// A control's title with the key of its action, when it has one.
export function titleWithKey(title: string, action: Action): string {
  const key = keyOfAction(action);
  return key ? `${title} (${key.label})` : title;
}
