// The console: what runs print, the load reports and the system's messages,
// and the question of a read instruction, asked here without ever blocking
// the page.
import { $, el } from './dom';

export type Answerer = { answer: (text: string) => void; cancel: () => void };

export class ConsolePanel {
  private readonly log = $('console');
  private readonly form = $('input-form') as HTMLFormElement;
  private readonly field = $('input-number') as HTMLInputElement;
  private readonly reading = $('input-reading');
  private answerer: Answerer | null = null;
  // Where the keyboard goes once a question is answered.
  onQuestionEnd: () => void = () => undefined;

  constructor() {
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      const answer = this.field.value;
      this.answerer?.answer(answer);
    });
    $('input-cancel').addEventListener('click', () => this.answerer?.cancel());
    this.field.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') { event.preventDefault(); this.answerer?.cancel(); }
    });
  }

  clear(): void {
    this.log.textContent = '';
  }

  // Appends text; kind styles it (a report, a refusal).
  write(text: string, kind = ''): void {
    const span = el('span', { className: kind }, text.endsWith('\n') ? text : text + '\n');
    this.log.append(span);
    this.log.scrollTop = this.log.scrollHeight;
  }

  // Shows the question of a read instruction; answerer gets the answer.
  ask(readingText: string, answerer: Answerer): void {
    this.answerer = answerer;
    this.reading.textContent = readingText;
    this.form.hidden = false;
    this.field.value = '';
    this.field.focus();
  }

  asking(): boolean {
    return !this.form.hidden;
  }

  // Keeps the question open for another answer, the entry selected.
  askAgain(): void {
    this.field.select();
  }

  endQuestion(): void {
    const hadFocus = this.form.contains(document.activeElement);
    this.answerer = null;
    this.form.hidden = true;
    if (hadFocus) this.onQuestionEnd();
  }
}
