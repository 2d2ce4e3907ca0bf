// The page: the core in WebAssembly, and the program built over it from the core's descriptions.
import { Core, type CoreModule, type MadeTexts } from './core';
import { buildSliderTab, type BuiltTab, type SliderLesson } from './lesson';
import { buildTransientTab, type TransientLesson } from './transient';
import { paintPicture, type Picture } from './picture';
import { pageOf, showHelp } from './help';
import { buildFrame, openAddressLesson, startSplash } from './frame';
import { parseLessonQuery } from './link';

declare const createVornetaCore: () => Promise<CoreModule>;
declare const VORNETA_MADE: MadeTexts;

// Numbers are written as the user's language writes them; the page is Polish.
const separator = ',';

function errorBox(message: string): void {
  const dialog = document.getElementById('ErrorBox') as HTMLDialogElement;
  const returnFocus = document.activeElement as HTMLElement | null;
  dialog.querySelector('p')!.textContent = message;
  dialog.addEventListener('close', () => returnFocus?.focus(), { once: true });
  dialog.showModal();
}

// The tab strip with every tab's button at once, and the tabs' pages as they are built: `build(i)`
// makes page i (and is called again harmlessly), in the document in the tabs' order, so that a
// page's controls are found in the same order whichever was built first. A tab shown before it was
// built is built then.
interface Tabs {
  tabs: BuiltTab[];
  build(index: number): void;
  show(index: number): void;
}

function buildTabs(core: Core): Tabs {
  const strip = document.getElementById('PageControl1')!;
  const list = strip.querySelector('[role=tablist]')!;
  const lessons = Array.from({ length: core.tabCount() }, (_, i) => core.tab(i) as SliderLesson | TransientLesson);
  const tabs: BuiltTab[] = [];
  const buttons: HTMLButtonElement[] = [];
  const build = (index: number) => {
    if (tabs[index]) return;
    const lesson = lessons[index];
    const tab = lesson.kind === 'transient'
      ? buildTransientTab(lesson, index, core, separator, errorBox)
      : buildSliderTab(lesson, index, core, separator, errorBox);
    tab.panel.hidden = buttons[index].getAttribute('aria-selected') !== 'true';
    const next = tabs.find((t, i) => t && i > index);
    strip.insertBefore(tab.panel, next?.panel ?? null);
    tabs[index] = tab;
  };
  const show = (index: number, focus: boolean) => {
    build(index);
    buttons.forEach((button, i) => {
      const chosen = i === index;
      button.setAttribute('aria-selected', String(chosen));
      button.tabIndex = chosen ? 0 : -1;
      if (tabs[i]) tabs[i].panel.hidden = !chosen;
    });
    if (focus) buttons[index].focus();
  };
  lessons.forEach((lesson, i) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('role', 'tab');
    button.id = `${lesson.name}-tab`;
    button.textContent = lesson.title;
    button.setAttribute('aria-controls', lesson.name);
    button.setAttribute('aria-selected', 'false');
    button.addEventListener('click', () => show(i, false));
    list.append(button);
    buttons.push(button);
  });
  list.addEventListener('keydown', (event) => {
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
  return { tabs, build, show: (index) => show(index, false) };
}

// The tab a lesson in the address puts in front, if it names one: the page builds that one first.
// Whether the lesson holds is checked once every tab is built; a bad one leaves the first tab in
// front, as the page starts.
function addressTab(core: Core, search: string): number {
  const parsed = parseLessonQuery(search);
  if ('error' in parsed) return 0;
  const name = parsed.pairs.filter((p) => p.id === 'PageControl1').pop()?.value;
  for (let i = 0; name && i < core.tabCount(); ++i) {
    if ((core.tab(i) as { name: string }).name === name) return i;
  }
  return 0;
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

// The next frame painted: the page goes on after it (at once in a tab out of sight, which paints
// no frames).
const painted = () => new Promise<void>((resolve) => {
  if (document.visibilityState === 'hidden') resolve();
  else requestAnimationFrame(() => setTimeout(resolve, 0));
});

// The frame, the tab in front and the splash first, painted at once; the other tabs after it, and
// then the lesson in the address. The document is "ready" when everything is built.
async function start(): Promise<void> {
  helpOnF1();
  const core = new Core(await createVornetaCore(), VORNETA_MADE);
  const frame = buildFrame(core, errorBox);
  const { tabs, build, show } = buildTabs(core);
  const front = addressTab(core, location.search);
  show(front);
  fitToWidth();
  startSplash(core, frame.shell);
  await painted();
  for (let i = 0; i < core.tabCount(); ++i) build(i);
  if (!openAddressLesson(core, location.search, errorBox) && front !== 0) show(0);
  core.prepareLessons();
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
