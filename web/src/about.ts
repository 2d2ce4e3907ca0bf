// The about box from the shell's data: the icon, the texts in their fonts and places, the
// contact address as a mail link and OK, in a modal dialog titled as the desktop's window.
import type { AboutShell, Rect } from './shell';
import { paintPicture, type Picture } from './picture';

function place(element: HTMLElement, id: string, [x, y, width, height]: Rect): void {
  element.id = id;
  element.style.position = 'absolute';
  element.style.left = `${x}px`;
  element.style.top = `${y}px`;
  if (width > 0) element.style.width = `${width}px`;
  if (height > 0) element.style.height = `${height}px`;
}

// The dialog, made once and shown by showAbout. Ids are the controls' names after the box's own
// ("Form2-Image1"), since the tabs have an Image1 and a Label3 of their own.
export function buildAbout(about: AboutShell, icon: Picture | null): HTMLDialogElement {
  const dialog = document.createElement('dialog');
  dialog.id = about.name;
  dialog.className = 'about';
  dialog.setAttribute('aria-labelledby', `${about.name}-title`);
  const title = document.createElement('h2');
  title.id = `${about.name}-title`;
  title.className = 'title';
  title.textContent = about.title;
  const face = document.createElement('div');
  face.className = 'face';
  face.style.width = `${about.width}px`;
  face.style.height = `${about.height}px`;
  const id = (name: string) => `${about.name}-${name}`;

  const bevel = document.createElement('div');
  place(bevel, id(about.bevel), about.bevelPlace);
  bevel.className = 'bevel lowered';
  bevel.setAttribute('aria-hidden', 'true');
  face.append(bevel);

  const canvas = document.createElement('canvas');
  place(canvas, id(about.picture), about.picturePlace);
  canvas.setAttribute('aria-hidden', 'true');
  if (icon) {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.ceil(icon.width * ratio);
    canvas.height = Math.ceil(icon.height * ratio);
    canvas.style.width = `${icon.width}px`;
    canvas.style.height = `${icon.height}px`;
    const ctx = canvas.getContext('2d');
    if (ctx) {
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      paintPicture(ctx, icon);
    }
  }
  face.append(canvas);

  for (const label of about.labels) {
    const link = label.name === about.link;
    const element = document.createElement(link ? 'a' : 'p');
    place(element, id(label.name), label.place);
    element.textContent = label.text;
    element.className = 'label';
    element.style.color = about.textColour;
    element.style.fontSize = `${label.font.pixelSize}px`;
    if (label.font.family) element.style.fontFamily = `"${label.font.family}", "Liberation Sans", VornetaSans, sans-serif`;
    element.style.whiteSpace = label.wordWrap ? 'normal' : 'pre';
    if (link) {
      const a = element as HTMLAnchorElement;
      a.href = `mailto:${about.contactAddress}`;
      a.setAttribute('aria-label', about.linkName);
      a.title = about.linkDescription;
    }
    face.append(element);
  }

  const form = document.createElement('form');
  form.method = 'dialog';
  const ok = document.createElement('button');
  place(ok, id(about.button), about.buttonPlace);
  ok.textContent = about.buttonCaption;
  ok.autofocus = true;
  form.append(ok);
  face.append(form);
  // The link comes after OK in the Tab order, as on the desktop.
  face.append(face.querySelector(`#${id(about.link)}`)!);

  dialog.append(title, face);
  dialog.dataset.help = about.helpKeyword;
  document.body.append(dialog);
  return dialog;
}

export function showAbout(dialog: HTMLDialogElement): void {
  const returnFocus = document.activeElement as HTMLElement | null;
  dialog.addEventListener('close', () => returnFocus?.focus(), { once: true });
  dialog.showModal();
  dialog.querySelector<HTMLElement>('button')?.focus();
}
