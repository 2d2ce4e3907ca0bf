// The program's frame around the tabs, from the shell's data: the window's title, the splash, the
// menu bar and its commands, the about box, the error box's title, the lesson in the address and
// the link that copies it.
import type { Core } from './core';
import type { Picture } from './picture';
import { pageMenus, matchesKeys, type Shell, type ShellItem } from './shell';
import { buildMenuBar } from './menu';
import { buildAbout, showAbout } from './about';
import { showSplash } from './splash';
import { pageOf, showHelp } from './help';
import { applySetting, lessonLink, lessonText, parseLessonQuery, readSetup } from './link';

export interface Frame {
  shell: Shell;
  run(item: ShellItem): void;
  copyLink(): Promise<string>;
}

function picture(core: Core, name: string): Picture | null {
  const text = core.pictureJson(name);
  return text ? (JSON.parse(text) as Picture) : null;
}

// "Koniec": a page cannot close a tab it did not open, so the program's content goes and the page
// says how to close the tab, with a way to start again.
function quit(): void {
  window.close();
  const content = document.getElementById('Fit');
  if (!content || content.hidden) return;
  content.hidden = true;
  const ended = document.createElement('section');
  ended.id = 'Ended';
  ended.setAttribute('aria-labelledby', 'EndedText');
  const text = document.createElement('p');
  text.id = 'EndedText';
  text.textContent = 'Program Vorneta został zakończony. Kartę przeglądarki zamyka się skrótem Ctrl+W.';
  const again = document.createElement('button');
  again.type = 'button';
  again.id = 'StartAgain';
  again.textContent = 'Uruchom ponownie';
  again.addEventListener('click', () => {
    ended.remove();
    content.hidden = false;
    content.querySelector<HTMLElement>('[role=tab][aria-selected=true]')?.focus();
  });
  ended.append(text, again);
  document.body.append(ended);
  again.focus();
}

async function copyText(text: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // Where the clipboard's interface is refused (a page from the disk in some browsers), the
    // older way through a selection.
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('aria-hidden', 'true');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.append(area);
    area.select();
    const copied = document.execCommand('copy');
    area.remove();
    if (!copied) throw new Error('nie udało się skopiować linku do schowka');
  }
}

export function buildFrame(core: Core, errorBox: (message: string) => void): Frame {
  const shell = core.shell();
  document.title = shell.windowTitle;
  document.getElementById('ErrorBoxTitle')!.textContent = shell.errorTitle;
  document.querySelector<HTMLElement>('#ErrorBox button')!.dataset.help = shell.errorHelpKeyword;
  const about = buildAbout(shell.about, picture(core, 'icon'));
  about.querySelectorAll<HTMLElement>('button, a').forEach((e) => { e.dataset.help = shell.about.helpKeyword; });
  const status = document.createElement('p');
  status.id = 'Status';
  status.className = 'unseen';
  status.setAttribute('role', 'status');
  document.body.append(status);

  const copyLink = async () => {
    const link = lessonLink(location.href, readSetup(document));
    await copyText(link);
    status.textContent = 'Link do lekcji skopiowano do schowka.';
    return link;
  };
  const run = (item: ShellItem) => {
    switch (item.command) {
      case 'showTab':
        document.querySelectorAll<HTMLElement>('#PageControl1 [role=tab]')[item.tab ?? 0]?.click();
        break;
      case 'quit': quit(); break;
      case 'help': showHelp(pageOf(undefined)); break;
      case 'about': showAbout(about); break;
      case 'copyLessonLink':
        copyLink().catch((e: unknown) => errorBox(e instanceof Error ? e.message : String(e)));
        break;
      default: break;
    }
  };
  const menus = pageMenus(shell);
  buildMenuBar(document.getElementById('Form1')!, shell.menuBar, menus, run);
  const keyed = menus.flatMap((m) => m.items).filter((item) => item.keys);
  document.addEventListener('keydown', (event) => {
    const item = keyed.find((i) => matchesKeys(i.keys!, event));
    if (!item || document.querySelector('dialog[open]')) return;
    event.preventDefault();
    run(item);
  });
  return { shell, run, copyLink };
}

// The lesson the address carries, checked by the core and put into the controls all at once; a
// bad one gets its message and the page stays as it started.
export function openAddressLesson(core: Core, search: string, errorBox: (message: string) => void): boolean {
  if (search === '' || search === '?') return false;
  const lead = 'Link do lekcji';
  const parsed = parseLessonQuery(search);
  if ('error' in parsed) {
    errorBox(`${lead}, ${parsed.error}`);
    return false;
  }
  if (!parsed.pairs.length) return false;
  let checked: ReturnType<Core['checkLesson']>;
  try {
    checked = core.checkLesson(lessonText(parsed.pairs));
  } catch (e) {
    errorBox(`${lead}: ${e instanceof Error ? e.message : String(e)}`);
    return false;
  }
  if ('error' in checked) {
    errorBox(`${lead}, ${checked.error}`);
    return false;
  }
  for (const { id, value } of checked.settings) applySetting(document, id, value);
  return true;
}

export function startSplash(core: Core, shell: Shell): void {
  showSplash(shell.splash, picture(core, 'splash'));
}
