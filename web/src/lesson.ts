// The lessons as the core describes them (common/lessonmodel.h, its JSON), built into the page:
// every control at its 100 % place, with its name as its id, and the sliders driving the core.
import { paintPicture, type Picture } from './picture';

export interface Control {
  kind: 'picture' | 'bevel' | 'caption' | 'readout' | 'explanation' | 'slider' | 'editBox' | 'button' | 'plot' | 'resultGrid';
  name: string;
  geometry: [number, number, number, number];
  text?: string;
  font?: 'small' | 'large';
  fontSize?: number;
  colour?: string | null; // null: the window's text colour
  background?: string | null; // null: the tab's own face
  style?: 'raised' | 'lowered';
  picture?: Picture | null;
  accessibleName?: string;
  accessibleDescription?: string;
  unit?: string;
  helpKeyword?: string;
  minimum?: number;
  maximum?: number;
  position?: number;
  tickInterval?: number;
  pageStep?: number;
  perUnit?: number;
  caption?: string;
  readout?: string;
  // A transient tab's: a caption standing right after another one, a label over the plot, an edit
  // box's greatest length, a result grid's size and its columns' and rows' size at 100 %.
  follows?: string;
  overPlot?: boolean;
  maxLength?: number;
  columns?: number;
  rows?: number;
  columnWidth?: number;
  rowHeight?: number;
}

export interface SliderLesson {
  kind: 'sliders';
  name: string;
  title: string;
  helpTopic: string;
  controls: Control[];
  tabOrder: string[];
  results: string[];
}

// What the page needs of the core for a slider tab.
export interface SliderCore {
  step(tab: number, slider: string, position: number, separator: string): { readouts?: Record<string, string>; error?: string };
}

function px(n: number): string {
  return `${n}px`;
}

export function place(element: HTMLElement, c: Control, sized: boolean): void {
  const [left, top, width, height] = c.geometry;
  element.id = c.name;
  element.style.position = 'absolute';
  element.style.left = px(left);
  element.style.top = px(top);
  if (sized) {
    element.style.width = px(width);
    element.style.height = px(height);
  }
}

export function text(element: HTMLElement, c: Control): void {
  element.textContent = c.text ?? '';
  element.style.fontSize = px(c.fontSize ?? 11);
  element.style.color = c.colour ?? '#000000';
  // An explanation wraps at its width and keeps its spaces, as the desktop's does: a run of them
  // can push an equation onto a line of its own.
  element.style.whiteSpace = c.kind === 'explanation' ? 'pre-wrap' : 'pre';
}

// A picture on a canvas as sharp as the screen: drawn again whenever the device pixel ratio
// (browser zoom, a screen of another density) changes.
function pictureCanvas(c: Control): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  place(canvas, c, true);
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', `${c.accessibleName ?? ''}. ${c.accessibleDescription ?? ''}`.trim());
  const picture = c.picture;
  if (!picture) return canvas;
  const draw = () => {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.ceil(picture.width * ratio);
    canvas.height = Math.ceil(picture.height * ratio);
    const ctx = canvas.getContext('2d');
    if (!ctx) return;
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    paintPicture(ctx, picture);
    matchMedia(`(resolution: ${ratio}dppx)`).addEventListener('change', draw, { once: true });
  };
  draw();
  return canvas;
}

export interface BuiltTab {
  panel: HTMLElement;
  // Puts a slider at a position as the user would (its readouts follow); false if no such slider.
  setSlider(name: string, position: number): boolean;
}

// The tab page of a lesson, empty: its name, title and help topic.
export function tabPanel(lesson: { name: string; title: string; helpTopic: string }): HTMLElement {
  const panel = document.createElement('section');
  panel.id = lesson.name;
  panel.className = 'page';
  panel.setAttribute('role', 'tabpanel');
  panel.setAttribute('aria-label', lesson.title);
  panel.dataset.help = lesson.helpTopic;
  return panel;
}

// A control every lesson shows the same way (a picture, a bevel, a text, a readout), placed on
// `panel`; null for a control of another kind, which the lesson's own builder makes.
export function addCommonControl(panel: HTMLElement, c: Control): HTMLElement | null {
  switch (c.kind) {
    case 'picture': {
      const canvas = pictureCanvas(c);
      panel.append(canvas);
      return canvas;
    }
    case 'bevel': {
      const box = document.createElement('div');
      place(box, c, true);
      box.className = `bevel ${c.style ?? 'lowered'}`;
      box.setAttribute('aria-hidden', 'true');
      panel.append(box);
      return box;
    }
    case 'caption':
    case 'explanation': {
      const label = document.createElement('div');
      place(label, c, c.kind === 'explanation');
      text(label, c);
      label.className = c.kind;
      if (c.background) label.style.background = c.background;
      const leader = c.follows ? panel.querySelector<HTMLElement>(`#${c.follows}`) : null;
      if (leader) {
        // Right after the other caption's text, whatever its width in the page's font: both in
        // one line at the other one's place.
        const line = document.createElement('div');
        line.className = 'caption-line';
        line.style.left = leader.style.left;
        line.style.top = leader.style.top;
        leader.replaceWith(line);
        for (const part of [leader, label]) {
          part.style.position = 'static';
          line.append(part);
        }
      } else {
        panel.append(label);
      }
      return label;
    }
    case 'readout': {
      const value = document.createElement('output');
      place(value, c, false);
      text(value, c);
      value.className = 'readout';
      value.style.background = c.background === null ? 'transparent' : c.background ?? '#ffffff';
      value.setAttribute('aria-live', 'polite');
      value.setAttribute('aria-label', c.accessibleName ?? c.name);
      panel.append(value);
      return value;
    }
    default:
      return null;
  }
}

// The tab page of a slider lesson. `onError` shows a failure's message as the desktop's error box.
export function buildSliderTab(lesson: SliderLesson, index: number, core: SliderCore, separator: string,
  onError: (message: string) => void): BuiltTab {
  const panel = tabPanel(lesson);
  const sliders = new Map<string, HTMLInputElement>();
  const readouts = new Map<string, HTMLElement>();

  for (const c of lesson.controls) {
    const made = addCommonControl(panel, c);
    if (made) {
      if (c.kind === 'readout') readouts.set(c.name, made);
    } else if (c.kind === 'slider') {
      const input = document.createElement('input');
      input.type = 'range';
      place(input, c, true);
      input.min = String(c.minimum ?? 0);
      input.max = String(c.maximum ?? 0);
      input.step = '1';
      input.value = String(c.position ?? 0);
      input.className = 'slider';
      if (c.helpKeyword) input.dataset.help = c.helpKeyword;
      panel.append(input);
      sliders.set(c.name, input);
    }
  }

  // The slider's name and unit as a screen reader says them: its caption's text and its readout's unit.
  for (const c of lesson.controls.filter((x) => x.kind === 'slider')) {
    const input = sliders.get(c.name)!;
    const caption = lesson.controls.find((x) => x.name === c.caption);
    const readout = lesson.controls.find((x) => x.name === c.readout);
    input.setAttribute('aria-label', c.accessibleName || caption?.text || c.name);
    const unit = readout?.unit ?? '';
    const say = (setting: string) => input.setAttribute('aria-valuetext', unit ? `${setting} ${unit}` : setting);
    say(readouts.get(c.readout ?? '')?.textContent ?? input.value);
    const step = () => {
      const answer = core.step(index, c.name, Number(input.value), separator);
      if (answer.error !== undefined) {
        onError(answer.error);
        return;
      }
      for (const [name, value] of Object.entries(answer.readouts ?? {})) {
        const element = readouts.get(name);
        if (element) element.textContent = value;
      }
      say(answer.readouts?.[c.readout ?? ''] ?? input.value);
    };
    input.addEventListener('input', step);
  }

  // The keyboard goes through the sliders in the tab's order: the document's order, so they come
  // last in it, in front of everything else as on the desktop.
  for (const name of lesson.tabOrder) {
    const input = sliders.get(name);
    if (input) panel.append(input);
  }

  return {
    panel,
    setSlider(name: string, position: number): boolean {
      const input = sliders.get(name);
      if (!input) return false;
      input.value = String(position);
      input.dispatchEvent(new Event('input'));
      return true;
    },
  };
}
