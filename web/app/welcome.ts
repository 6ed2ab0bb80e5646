// The first steps (#welcome): a strip above the first program that names
// Run, Debug, Examples and Help. Closed once, it stays closed; it is not
// shown in an assignment's workspace.
import { within } from './dom';
import { PageStore } from './store';

export interface WelcomeActions { run: () => void; debug: () => void; examples: () => void; help: () => void; closed: () => void }

export class Welcome {
  private readonly part = within('welcome');
  private readonly root = this.part('welcome-close').parentElement!;

  constructor(private readonly store: PageStore, private readonly actions: WelcomeActions) {
    this.part('welcome-run').addEventListener('click', actions.run);
    this.part('welcome-debug').addEventListener('click', actions.debug);
    this.part('welcome-examples').addEventListener('click', actions.examples);
    this.part('welcome-help').addEventListener('click', actions.help);
    this.part('welcome-close').addEventListener('click', () => store.updateSettings({ welcomeClosed: true }));
    store.on(['settings', 'workspace'], () => this.render());
    this.render();
  }

  private render(): void {
    const strip = this.root;
    const closing = !strip.hidden && this.store.state.settings.welcomeClosed;
    // The first steps name the first program; an assignment has its own.
    strip.hidden = this.store.state.settings.welcomeClosed || this.store.state.workspace !== '';
    if (closing) this.actions.closed();
  }
}
