// The page's context menus (the plot's, the result grid's).

// A small menu at a point of the window, inside the window's content so
// that it scales with it: arrows move, Enter or a click chooses, Escape, Tab or a click elsewhere
// closes it, and the focus goes back where it was.
export function popUpMenu(owner: HTMLElement, clientX: number, clientY: number, items: [string, string, () => void][]): void {
  const form = owner.closest('main') ?? document.body;
  const box = form.getBoundingClientRect();
  const scale = box.width / (form.offsetWidth || box.width || 1);
  const menu = document.createElement('div');
  menu.setAttribute('role', 'menu');
  menu.className = 'menu';
  menu.style.left = `${(clientX - box.left) / scale}px`;
  menu.style.top = `${(clientY - box.top) / scale}px`;
  let open = true;
  const close = () => {
    if (!open) return;
    open = false;
    menu.remove();
    owner.focus();
  };
  const buttons = items.map(([id, caption, run]) => {
    const item = document.createElement('button');
    item.type = 'button';
    item.id = id;
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    item.textContent = caption;
    item.addEventListener('click', () => {
      close();
      run();
    });
    menu.append(item);
    return item;
  });
  menu.addEventListener('keydown', (event) => {
    const at = buttons.indexOf(document.activeElement as HTMLButtonElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      buttons[(at + (event.key === 'ArrowDown' ? 1 : buttons.length - 1)) % buttons.length].focus();
      event.preventDefault();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      close();
      event.preventDefault();
    }
  });
  menu.addEventListener('focusout', (event) => {
    if (!menu.contains(event.relatedTarget as Node | null)) close();
  });
  form.append(menu);
  buttons[0].focus();
}
