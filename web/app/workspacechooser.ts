// The workspace chooser in the tabs bar (#tabs-bar): the plain documents or
// an assignment's workspace. It is shown once there is an assignment, so
// a page without one looks as it always did.
import { el, within } from './dom';
import { PageStore } from './store';

export const PLAIN_DOCUMENTS = 'My documents';

export class WorkspaceChooser {
  private readonly part = within('tabs-bar');
  private readonly select = this.part('workspace-choice') as HTMLSelectElement;

  constructor(private readonly store: PageStore, switchTo: (workspace: string) => void) {
    this.select.addEventListener('change', () => switchTo(this.select.value));
    store.on(['workspace', 'assignments'], () => this.render());
    this.render();
  }

  // Assignments of the same title are told apart by their number.
  private render(): void {
    const { assignments, workspace } = this.store.state;
    const seen = new Map<string, number>();
    const options = [el('option', { value: '', textContent: PLAIN_DOCUMENTS })];
    for (const kept of assignments) {
      const title = kept.assignment.title;
      const count = (seen.get(title) ?? 0) + 1;
      seen.set(title, count);
      options.push(el('option', { value: kept.id, textContent: `Assignment: ${title}${count > 1 ? ` (${count})` : ''}` }));
    }
    this.select.replaceChildren(...options);
    this.select.value = workspace;
    this.part('workspace-choice-wrap').hidden = assignments.length === 0;
  }
}
