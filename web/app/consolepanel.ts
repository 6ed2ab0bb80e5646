// The console (#console-panel): the transcript of a run or a debug session
// as a terminal shows `telk-cli run` (the load report, each question with
// the answer typed, each printed word, the halt), the system's messages,
// and the question of a read instruction, asked here without ever blocking
// the page. The log is a live region, so a screen reader hears each line.
import { el, within } from './dom';

export type Answerer = { answer: (text: string) => void; cancel: () => void };

// What a read field takes: a minus sign and digits.
export function isNumberEntry(text: string): boolean {
  return /^-?[0-9]*$/.test(text);
}

export class ConsolePanel {
  private readonly part = within('console-panel');
  private readonly log = this.part('console');
  private readonly form = this.part('input-form') as HTMLFormElement;
  private readonly field = this.part('input-number') as HTMLInputElement;
  private readonly reading = this.part('input-reading');
  private answerer: Answerer | null = null;
  private question: HTMLElement | null = null;
  // Where the keyboard goes once a question is answered.
  onQuestionEnd: () => void = () => undefined;

  constructor() {
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      if (isNumberEntry(this.field.value)) this.answerer?.answer(this.field.value);
    });
    this.part('input-cancel').addEventListener('click', () => this.answerer?.cancel());
    this.field.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') { event.preventDefault(); this.answerer?.cancel(); }
    });
    // Letters never get in, typed, pasted or dropped.
    this.field.addEventListener('beforeinput', (event) => {
      const value = this.field.value;
      const start = this.field.selectionStart ?? value.length;
      const end = this.field.selectionEnd ?? value.length;
      const after = value.slice(0, start) + (event.data ?? event.dataTransfer?.getData('text/plain') ?? '') + value.slice(end);
      if (event.inputType.startsWith('insert') && !isNumberEntry(after)) event.preventDefault();
    });
    this.part('console-clear').addEventListener('click', () => this.clear());
  }

  clear(): void {
    this.log.textContent = '';
    this.question = null;
  }

  // Appends text as lines; kind styles it (a report, a refusal).
  write(text: string, kind = ''): void {
    this.question = null;
    const span = el('span', { className: kind }, text.endsWith('\n') ? text : text + '\n');
    this.log.append(span);
    this.log.scrollTop = this.log.scrollHeight;
  }

  // Shows the question of a read instruction: the prompt in the transcript
  // and the form under it; answerer gets the answer.
  ask(readingText: string, prompt: string, answerer: Answerer): void {
    this.answerer = answerer;
    this.reading.textContent = readingText;
    this.question = el('span', { className: 'question' }, prompt);
    this.log.append(this.question);
    this.log.scrollTop = this.log.scrollHeight;
    this.form.hidden = false;
    this.field.value = '';
    this.field.focus();
  }

  // The answer typed, after its prompt, as a terminal echoes it.
  echoAnswer(text: string): void {
    if (this.question) this.question.append(el('span', { className: 'answer' }, text), '\n');
    else this.write(text);
    this.question = null;
  }

  asking(): boolean {
    return !this.form.hidden;
  }

  // Asks again after a refused answer, the entry selected.
  askAgain(prompt: string): void {
    this.question = el('span', { className: 'question' }, prompt);
    this.log.append(this.question);
    this.field.select();
  }

  endQuestion(): void {
    const hadFocus = this.form.contains(document.activeElement);
    if (this.question) this.question.append('\n');
    this.question = null;
    this.answerer = null;
    this.form.hidden = true;
    if (hadFocus) this.onQuestionEnd();
  }
}
