// The program's shell as the core gives it (app/shell.h, vorneta_shell_json): the window's
// title, the menus and their commands, the about box, the splash and the error box's title.

export type Command = 'showTab' | 'quit' | 'help' | 'about' | 'saveLesson' | 'openLesson' | 'copyLessonLink';
export type Rect = [number, number, number, number];

export interface ShellItem {
  name: string;
  caption: string;
  command: Command;
  tab?: number;
  keys?: string;
  desktop: boolean;
  page: boolean;
}

export interface ShellMenu { name: string; caption: string; items: ShellItem[] }

export interface ShellLabel {
  name: string;
  text: string;
  place: Rect;
  font: { family: string; pixelSize: number; underline: boolean };
  wordWrap: boolean;
}

export interface AboutShell {
  name: string;
  title: string;
  helpKeyword: string;
  width: number;
  height: number;
  textColour: string;
  bevel: string;
  bevelPlace: Rect;
  picture: string;
  picturePlace: Rect;
  labels: ShellLabel[];
  link: string;
  contactAddress: string;
  linkName: string;
  linkDescription: string;
  button: string;
  buttonCaption: string;
  buttonPlace: Rect;
}

export interface SplashShell {
  name: string;
  title: string;
  width: number;
  height: number;
  background: string;
  picture: string;
  picturePlace: Rect;
  timer: string;
  milliseconds: number;
}

export interface Shell {
  windowName: string;
  windowTitle: string;
  menuBar: string;
  menus: ShellMenu[];
  lessonCommands: ShellItem[];
  lessonMenu: string;
  pageLessonMenu: string;
  pageLessonMenuCaption: string;
  about: AboutShell;
  splash: SplashShell;
  errorTitle: string;
  errorHelpKeyword: string;
}

// The menus the page shows: the program's menus, then the lesson commands the page has in a menu
// of their own (on the desktop they sit beside the menu bar, on keys and the tab strip's menu).
export function pageMenus(shell: Shell): ShellMenu[] {
  const lesson = shell.lessonCommands.filter((item) => item.page);
  const menus = shell.menus.map((menu) => ({ ...menu, items: menu.items.filter((item) => item.page) }));
  return lesson.length ? [...menus, { name: shell.pageLessonMenu, caption: shell.pageLessonMenuCaption, items: lesson }] : menus;
}

// Whether a key press is the key sequence ("Ctrl+Shift+L", Qt's portable form).
export function matchesKeys(keys: string, event: { key: string; ctrlKey: boolean; shiftKey: boolean; altKey: boolean; metaKey: boolean }): boolean {
  const parts = keys.split('+');
  const key = parts.pop()!.toLowerCase();
  const wants = new Set(parts.map((p) => p.toLowerCase()));
  return event.key.toLowerCase() === key && event.ctrlKey === wants.has('ctrl') && event.shiftKey === wants.has('shift')
    && event.altKey === wants.has('alt') && event.metaKey === wants.has('meta');
}
