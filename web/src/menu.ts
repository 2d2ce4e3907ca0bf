// The menu bar: the shell's menus as a menubar of menus and menu items, worked by the mouse and,
// as the desktop's, from the keyboard: Alt or F10 goes to the bar and back, the arrows move, Enter
// or the space bar opens a menu and runs an item, Escape closes the menu and then leaves the bar.
// The bar is not in the Tab order, as the desktop's is not.
import type { ShellItem, ShellMenu } from './shell';

// Where the keyboard is in the bar: `menu` is the top item (-1: the bar is not in use) and `item`
// the item in its open menu (-1: the menu is closed).
export interface MenuState { menu: number; item: number }
export const idle: MenuState = { menu: -1, item: -1 };

export interface MenuKeyResult {
  state: MenuState;
  handled: boolean;           // the key was the bar's: it goes no further
  run?: [number, number];     // the item chosen: menu, item
}

// The next state for a key (KeyboardEvent.key) on a bar whose menus have `counts` items each.
export function menuKey(counts: number[], state: MenuState, key: string): MenuKeyResult {
  const menus = counts.length;
  const wrap = (n: number, size: number) => (n + size) % size;
  const result = (menu: number, item: number, handled = true): MenuKeyResult => ({ state: { menu, item }, handled });
  if (state.menu < 0)
    return key === 'Alt' || key === 'F10' ? result(0, -1) : result(-1, -1, false);
  const { menu, item } = state;
  const count = counts[menu];
  switch (key) {
    case 'Alt':
    case 'F10':
      return result(-1, -1);
    case 'Escape':
      return item >= 0 ? result(menu, -1) : result(-1, -1);
    case 'ArrowLeft':
    case 'ArrowRight': {
      const next = wrap(menu + (key === 'ArrowRight' ? 1 : -1), menus);
      return result(next, item >= 0 ? 0 : -1);
    }
    case 'ArrowDown':
      return result(menu, item >= 0 ? wrap(item + 1, count) : 0);
    case 'ArrowUp':
      return result(menu, item >= 0 ? wrap(item - 1, count) : count - 1);
    case 'Home':
      return item >= 0 ? result(menu, 0) : result(0, -1);
    case 'End':
      return item >= 0 ? result(menu, count - 1) : result(menus - 1, -1);
    case 'Enter':
    case ' ':
      if (item < 0) return result(menu, 0);
      return { state: idle, handled: true, run: [menu, item] };
    case 'Tab':
      return result(-1, -1, false);
    default:
      // Other keys stay in the bar while it is in use, as on the desktop.
      return result(menu, item);
  }
}

export interface MenuBar {
  element: HTMLElement;
  // Whether the bar has the keyboard now.
  active(): boolean;
}

// Builds the bar into `host`; `run` does an item's command.
export function buildMenuBar(host: HTMLElement, name: string, menus: ShellMenu[], run: (item: ShellItem) => void): MenuBar {
  const bar = document.createElement('ul');
  bar.id = name;
  bar.setAttribute('role', 'menubar');
  bar.setAttribute('aria-label', 'Menu główne');
  const tops: HTMLElement[] = [];
  const lists: HTMLElement[] = [];
  const items: HTMLElement[][] = [];
  let state: MenuState = idle;
  let returnFocus: HTMLElement | null = null;

  const show = (next: MenuState, focus = true) => {
    const leaving = state.menu >= 0 && next.menu < 0;
    if (state.menu < 0 && next.menu >= 0) {
      const active = document.activeElement as HTMLElement | null;
      returnFocus = active && !bar.contains(active) ? active : null;
    }
    state = next;
    tops.forEach((top, m) => {
      const open = m === state.menu && state.item >= 0;
      top.setAttribute('aria-expanded', String(open));
      lists[m].hidden = !open;
      top.classList.toggle('current', m === state.menu);
    });
    if (!focus) return;
    if (state.menu >= 0) (state.item >= 0 ? items[state.menu][state.item] : tops[state.menu]).focus();
    else if (leaving) returnFocus?.focus();
  };

  // A menu item in its list entry: out of the Tab order, reached by the arrows.
  const menuItem = (id: string, caption: string): [HTMLLIElement, HTMLButtonElement] => {
    const entry = document.createElement('li');
    entry.setAttribute('role', 'none');
    const button = document.createElement('button');
    button.type = 'button';
    button.id = id;
    button.tabIndex = -1;
    button.setAttribute('role', 'menuitem');
    button.textContent = caption;
    return [entry, button];
  };

  menus.forEach((menu, m) => {
    const [entry, top] = menuItem(menu.name, menu.caption);
    top.setAttribute('aria-haspopup', 'menu');
    top.setAttribute('aria-expanded', 'false');
    const list = document.createElement('ul');
    list.id = `${menu.name}-items`;
    list.setAttribute('role', 'menu');
    list.setAttribute('aria-labelledby', menu.name);
    list.hidden = true;
    const buttons = menu.items.map((item, i) => {
      const [li, button] = menuItem(item.name, item.caption);
      // F1 on an item asks the help for the item's caption, as the help's index knows them.
      button.dataset.help = item.caption;
      if (item.keys) {
        button.setAttribute('aria-keyshortcuts', item.keys.replace(/Ctrl/g, 'Control'));
        const keys = document.createElement('span');
        keys.className = 'keys';
        keys.setAttribute('aria-hidden', 'true');
        keys.textContent = item.keys;
        button.append(keys);
      }
      button.addEventListener('click', () => {
        show(idle);
        run(item);
      });
      button.addEventListener('mouseenter', () => {
        if (state.menu === m) show({ menu: m, item: i });
      });
      li.append(button);
      list.append(li);
      return button;
    });
    top.addEventListener('click', () => show(state.menu === m && state.item >= 0 ? idle : { menu: m, item: 0 }));
    top.addEventListener('mouseenter', () => {
      if (state.item >= 0 && state.menu !== m) show({ menu: m, item: 0 });
    });
    entry.append(top, list);
    bar.append(entry);
    tops.push(top);
    lists.push(list);
    items.push(buttons);
  });

  const counts = menus.map((menu) => menu.items.length);
  // Alt alone, pressed and let go with no other key between, goes to the bar and back.
  let altAlone = false;
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Alt') {
      altAlone = !event.repeat;
      return;
    }
    altAlone = false;
    if (event.key !== 'F10' && state.menu < 0) return;
    if (event.key === 'F10' && (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey)) return;
    if (document.querySelector('dialog[open]')) return;
    const answer = menuKey(counts, state, event.key);
    if (!answer.handled) {
      if (state.menu >= 0) show(idle, false);
      return;
    }
    event.preventDefault();
    event.stopPropagation();
    show(answer.state);
    if (answer.run) run(menus[answer.run[0]].items[answer.run[1]]);
  }, true);
  document.addEventListener('keyup', (event) => {
    if (event.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    if (document.querySelector('dialog[open]')) return;
    event.preventDefault();
    show(menuKey(counts, state, 'Alt').state);
  }, true);
  // A click anywhere else closes an open menu.
  document.addEventListener('pointerdown', (event) => {
    if (state.menu >= 0 && !bar.contains(event.target as Node)) show(idle, false);
  });
  bar.addEventListener('focusout', (event) => {
    if (state.menu >= 0 && !bar.contains(event.relatedTarget as Node | null) && event.relatedTarget) show(idle, false);
  });
  host.prepend(bar);
  return { element: bar, active: () => state.menu >= 0 };
}
