// The page's one key handler: every key of the page's keys table, bound
// once for the whole page. It listens in the capture phase, before the
// editor or any control sees the key, and marks the key handled, so that a
// key acts once wherever the focus is and a command key never reaches the
// text.
import { Action, PAGE_KEYS, keyNameOf } from './keys';

export function bindPageKeys(perform: (action: Action) => void): void {
  const byName = new Map(PAGE_KEYS.map((key) => [key.key, key.action]));
  document.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    const action = byName.get(keyNameOf(event));
    if (!action) return;
    event.preventDefault();
    event.stopPropagation();
    perform(action);
  }, { capture: true });
}
