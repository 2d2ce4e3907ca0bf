// The page: the core in WebAssembly, and the program built over it from the core's descriptions.
import { Core, type CoreModule } from './core';
import { buildSliderTab, type BuiltTab, type SliderLesson } from './lesson';
import { buildTransientTab, type TransientLesson } from './transient';
import { paintPicture, type Picture } from './picture';
import { pageOf, showHelp } from './help';
import { buildFrame, openAddressLesson, startSplash } from './frame';

declare const createVornetaCore: () => Promise<CoreModule>;

// Numbers are written as the user's language writes them; the page is Polish.
const separator = ',';

function errorBox(message: string): void {
  const dialog = document.getElementById('ErrorBox') as HTMLDialogElement;
  const returnFocus = document.activeElement as HTMLElement | null;
  dialog.querySelector('p')!.textContent = message;
  dialog.addEventListener('close', () => returnFocus?.focus(), { once: true });
  dialog.showModal();
}

function buildTabs(core: Core): BuiltTab[] {
  const strip = document.getElementById('PageControl1')!;
  const tabs: BuiltTab[] = [];
  const buttons: HTMLButtonElement[] = [];
  const show = (index: number, focus: boolean) => {
    buttons.forEach((button, i) => {
      const chosen = i === index;
      button.setAttribute('aria-selected', String(chosen));
      button.tabIndex = chosen ? 0 : -1;
      tabs[i].panel.hidden = !chosen;
    });
    if (focus) buttons[index].focus();
  };
  for (let i = 0; i < core.tabCount(); ++i) {
    const lesson = core.tab(i) as SliderLesson | TransientLesson;
    const tab = lesson.kind === 'transient'
      ? buildTransientTab(lesson, i, core, separator, errorBox)
      : buildSliderTab(lesson, i, core, separator, errorBox);
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('role', 'tab');
    button.id = `${lesson.name}-tab`;
    button.textContent = lesson.title;
    button.setAttribute('aria-controls', lesson.name);
    button.addEventListener('click', () => show(i, false));
    strip.querySelector('[role=tablist]')!.append(button);
    strip.append(tab.panel);
    tabs.push(tab);
    buttons.push(button);
  }
  strip.querySelector('[role=tablist]')!.addEventListener('keydown', (event) => {
    const key = (event as KeyboardEvent).key;
    const at = buttons.findIndex((b) => b.getAttribute('aria-selected') === 'true');
    if (key === 'ArrowRight' || key === 'ArrowLeft') {
      show((at + (key === 'ArrowRight' ? 1 : buttons.length - 1)) % buttons.length, true);
      event.preventDefault();
    }
  });
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey && event.key === 'Tab') {
      const at = buttons.findIndex((b) => b.getAttribute('aria-selected') === 'true');
      show((at + (event.shiftKey ? buttons.length - 1 : 1)) % buttons.length, true);
      event.preventDefault();
    }
  });
  show(0, false);
  return tabs;
}

// F1 asks for the help of what has the focus, else of the tab in front, as on the desktop.
function helpOnF1(): void {
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'F1') return;
    event.preventDefault();
    const focused = document.activeElement as HTMLElement | null;
    const page = document.querySelector<HTMLElement>('.page:not([hidden])');
    showHelp(pageOf(focused?.dataset.help ?? page?.dataset.help));
  });
}

// The window's content scales down to fit a narrow screen (a tablet, a phone held upright), as a
// whole, so that the page never scrolls sideways; it is never drawn larger than designed, which the
// browser's own zoom does sharply.
function fitToWidth(): void {
  const form = document.getElementById('Form1')!;
  const frame = document.getElementById('Fit')!;
  const fit = () => {
    form.style.transform = '';
    const width = form.offsetWidth;
    const height = form.offsetHeight;
    const scale = Math.min(1, document.documentElement.clientWidth / width);
    form.style.transform = scale < 1 ? `scale(${scale})` : '';
    frame.style.width = `${Math.floor(width * scale)}px`;
    frame.style.height = `${Math.ceil(height * scale)}px`;
  };
  new ResizeObserver(fit).observe(document.documentElement);
  fit();
}

async function start(): Promise<void> {
  helpOnF1();
  const core = new Core(await createVornetaCore());
  const frame = buildFrame(core, errorBox);
  const tabs = buildTabs(core);
  fitToWidth();
  startSplash(core, frame.shell);
  openAddressLesson(core, location.search, errorBox);
  (window as unknown as { vorneta: unknown }).vorneta = {
    core,
    tabs,
    frame,
    paintPicture,
    picture: (name: string) => JSON.parse(core.pictureJson(name)) as Picture,
  };
  document.documentElement.dataset.ready = 'true';
}

void start();
