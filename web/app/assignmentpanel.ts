// The assignment's panel (#assignment in the side panel): its title, Check
// and Hand in, the cases' verdicts and the statement. Check runs the
// visible cases with telk-cli test's own code in the engine, on the program
// to hand in and the workspace's data sets as they stand; each case shows
// the table's own lines for it, byte for byte.
import { renderStatement } from './assignment';
import { Doc, KIND_EXTENSIONS } from './documents';
import { el, within } from './dom';
import { CaseRow, CasesCheck, fromBytes, theEngine, toBytes } from './engine';
import { bytesOf, download } from './files';
import { PageStore } from './store';
import type { KeptAssignment } from './storage';

// The name the visible cases go by in the engine (and in its messages).
export const CASES_NAME = 'cases.toml';

// Every text of an assignment workspace, composed here.
export const assignmentTexts = {
  hiddenCases: (count: number) => count === 0
    ? 'There are no hidden cases: Check runs every case.'
    : count === 1 ? '1 hidden case is checked when you hand in.' : `${count} hidden cases are checked when you hand in.`,
  handInTitle: (name: string) => `Download ${name} to hand it in`,
  noProgram: (name: string) => `The program to hand in, ${name}, is not open in this workspace: open it, or make a program the current document.`,
  sofar: (check: CasesCheck) => `Points so far: ${check.points} of ${check.maxPoints}, ${check.passed} of ${check.total} cases passed.`,
  hiddenCase: 'a hidden case', // a hand-made assignment may keep one in its cases: its name stays hidden
  verdict: (row: CaseRow) => (row.passed ? 'passed' : 'failed'),
  points: (row: CaseRow) => `${row.points}/${row.maxPoints} ${row.maxPoints === '1' ? 'point' : 'points'}`,
  opened: (title: string) => `Opened the assignment ${title}: the task, Check and Hand in are in the Assignment tab.`,
  openedAgain: (title: string) => `The assignment ${title} is open already; here is its workspace, as you left it.`,
};

export interface AssignmentActions { textOf: (doc: Doc) => string; engineStarted: () => Promise<unknown> }

export class AssignmentPanel {
  private readonly part = within('assignment');
  private readonly results = this.part('assignment-results');
  private shown: KeptAssignment | null = null;

  constructor(private readonly store: PageStore, private readonly actions: AssignmentActions) {
    this.part('assignment-check').addEventListener('click', () => { this.check(); });
    this.part('assignment-hand-in').addEventListener('click', () => this.handIn());
    store.on(['workspace', 'assignments'], () => this.render());
  }

  private render(): void {
    const kept = this.store.assignment;
    if (kept === this.shown) return;
    this.shown = kept;
    this.results.replaceChildren();
    if (!kept) return;
    const { assignment } = kept;
    this.part('assignment-title').textContent = assignment.title;
    this.part('assignment-hand-in').title = assignmentTexts.handInTitle(assignment.hand_in);
    this.part('assignment-hidden').textContent = assignmentTexts.hiddenCases(assignment.hidden_cases);
    this.part('assignment-statement').replaceChildren(renderStatement(assignment.statement, document));
  }

  // The program to hand in: the workspace's document of the hand-in name,
  // or, once that is closed, the program in the editor.
  private program(): Doc | null {
    const name = this.store.assignment?.assignment.hand_in;
    const isProgram = (doc: Doc | null) => doc !== null && doc.kind !== 'dataSet';
    const named = this.store.state.docs.find((doc) => doc.name === name && isProgram(doc));
    return named ?? (isProgram(this.store.active) ? this.store.active : null);
  }

  // The program to hand in, or null after saying that there is none.
  private programOrSay(handIn: string): Doc | null {
    const doc = this.program();
    if (!doc) this.results.replaceChildren(el('p', { className: 'refused' }, assignmentTexts.noProgram(handIn)));
    return doc;
  }

  async check(): Promise<void> {
    const kept = this.store.assignment;
    if (!kept) return;
    const doc = this.programOrSay(kept.assignment.hand_in);
    if (!doc) return;
    await this.actions.engineStarted();
    const files: Record<string, string> = {};
    for (const data of this.store.state.docs.filter((d) => d.kind === 'dataSet' && d.name)) {
      files[toBytes(data.name, 'utf-8')] = toBytes(this.actions.textOf(data), data.encoding);
    }
    const check = theEngine().checkCases(CASES_NAME, toBytes(kept.assignment.cases, 'utf-8'), toBytes(doc.name || `untitled${KIND_EXTENSIONS[doc.kind]}`, 'utf-8'),
      toBytes(this.actions.textOf(doc), doc.encoding), files);
    this.showCheck(check, doc);
  }

  private showCheck(check: CasesCheck, doc: Doc): void {
    if (check.error !== undefined || !check.cases) {
      this.results.replaceChildren(el('p', { className: 'refused' }, fromBytes(check.error ?? '', 'utf-8')));
      return;
    }
    const rows = check.cases.map((row) => {
      const item = el('li', { className: row.passed ? 'passed' : 'failed' },
        el('span', { className: 'verdict' }, assignmentTexts.verdict(row)), ' ',
        el('span', { className: 'case-name' }, row.hidden ? assignmentTexts.hiddenCase : fromBytes(row.name, 'utf-8')), ' ',
        el('span', { className: 'points' }, assignmentTexts.points(row)));
      if (row.lines) item.append(el('pre', {}, fromBytes(row.lines, doc.encoding)));
      return item;
    });
    this.results.replaceChildren(el('p', { className: 'so-far' }, assignmentTexts.sofar(check)), el('ul', {}, ...rows));
  }

  // Hand in: the program as it stands, downloaded under the hand-in name.
  private handIn(): void {
    const kept = this.store.assignment;
    if (!kept) return;
    const doc = this.programOrSay(kept.assignment.hand_in);
    if (!doc) return;
    download(kept.assignment.hand_in, bytesOf(this.actions.textOf(doc), doc.encoding));
  }
}
