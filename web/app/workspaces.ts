// The workspaces: the plain documents, and one workspace for each
// assignment opened, each with its own documents and tabs, kept in the
// browser. One is shown at a time; the page comes back to the one shown
// last.
import content from 'telk-content';
import { type Assignment, assignmentJson } from './assignment';
import { Doc, kindOfName, newDoc, newId } from './documents';
import type { Kind } from './editor';
import { DocumentStorage, KeptAssignment, Manifest } from './storage';
import { PageStore } from './store';
import type { Workspace } from './workspace';

export type Opening = 'new' | 'again';

// The documents an assignment starts with: its starters and data sets
// under their own names, and the program to hand in (a new one of that
// name when no starter has it), which reads the first data set.
export function startingDocs(assignment: Assignment, workspace: string): { docs: Doc[]; handIn: Doc } {
  const docs = assignment.files.map((file) => newDoc(kindOfName(file.name), file.text, file.name));
  let handIn = docs.find((doc) => doc.name === assignment.hand_in);
  if (!handIn) {
    const kind = kindOfName(assignment.hand_in) as Kind;
    handIn = newDoc(kind, content.skeletons[kind], assignment.hand_in);
    docs.unshift(handIn);
  }
  const dataSet = docs.find((doc) => doc.kind === 'dataSet');
  if (dataSet) handIn.options.dataSet = dataSet.id;
  for (const doc of docs) doc.workspace = workspace;
  return { docs, handIn };
}

export class Workspaces {
  // The documents of the workspaces not shown (the shown one's are the store's).
  private readonly docsOf = new Map<string, Doc[]>();
  private readonly manifests = new Map<string, Manifest>();

  constructor(private readonly page: PageStore, private readonly storage: DocumentStorage,
    private readonly workspace: Workspace, private readonly beforeSwitch: () => void) {}

  // Shows the workspace shown last, with its documents; false when it has none.
  async restore(): Promise<boolean> {
    let kept;
    try {
      kept = await this.storage.load();
    } catch {
      return false;
    }
    for (const doc of kept.docs) {
      const id = doc.workspace ?? '';
      this.docsOf.set(id, [...(this.docsOf.get(id) ?? []), doc]);
    }
    for (const [id, manifest] of kept.manifests) this.manifests.set(id, manifest);
    const current = kept.assignments.some((a) => a.id === kept.current) ? kept.current : '';
    this.page.update({ assignments: kept.assignments, workspace: current });
    return this.showKept(current);
  }

  private showKept(id: string): boolean {
    const manifest = this.manifests.get(id);
    return this.workspace.show(this.docsOf.get(id) ?? [], manifest?.order ?? null, manifest?.active ?? '');
  }

  // Puts the shown workspace's documents away (kept as they are now).
  private putAway(): void {
    const current = this.page.state.workspace;
    this.beforeSwitch();
    this.docsOf.set(current, this.page.state.docs);
    this.manifests.set(current, this.workspace.manifest());
    this.storage.flush(this.page.state.docs).catch((e) => this.storage.failed?.(e));
  }

  switchTo(id: string): void {
    if (id === this.page.state.workspace) return;
    if (id !== '' && !this.page.state.assignments.some((a) => a.id === id)) return;
    this.putAway();
    this.page.update({ workspace: id });
    this.showKept(id);
    this.storage.saveCurrent(id).catch((e) => this.storage.failed?.(e));
  }

  // An assignment opened again (the same link twice) goes to the workspace
  // it already has, with the student's work in it; another gets a new one.
  async open(assignment: Assignment): Promise<Opening> {
    const json = assignmentJson(assignment);
    const known = this.page.state.assignments.find((kept) => assignmentJson(kept.assignment) === json);
    if (known) {
      this.switchTo(known.id);
      return 'again';
    }
    const kept: KeptAssignment = { id: `a${newId()}`, opened: Date.now(), assignment };
    const { docs, handIn } = startingDocs(assignment, kept.id);
    const manifest: Manifest = { order: docs.map((d) => d.id), active: handIn.id };
    // Kept in one step: should the browser refuse, the workspace still
    // opens for as long as the page is open, and the refusal is told.
    await this.storage.addWorkspace(kept, docs, manifest).catch((e) => this.storage.failed?.(e));
    this.putAway();
    this.docsOf.set(kept.id, docs);
    this.manifests.set(kept.id, manifest);
    this.page.update({ assignments: [...this.page.state.assignments, kept], workspace: kept.id });
    this.showKept(kept.id);
    return 'new';
  }
}
