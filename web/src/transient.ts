// A transient lesson (the capacitor's charging, the RC circuit) built into the page from the
// core's description: its edit boxes, "Wykres" pressing the core, the plot, the result table,
// "Zapis tabeli" giving the table's file, and the plot saved as PNG or SVG.
import { addCommonControl, place, tabPanel, type BuiltTab, type Control } from './lesson';
import { buildGrid, type Grid, type GridCore } from './grid';
import { labelBox, paintLabelLayer, paintPlot, plotImage, type PlotCore, type PlotLabel } from './plot';
import { saveBytes } from './download';
import { popUpMenu } from './popup';
import { toSvg } from './svg';
import type { Picture } from './picture';
import type { PressAnswer } from './core';

export interface TransientLesson {
  kind: 'transient';
  name: string;
  title: string;
  helpTopic: string;
  controls: Control[];
  tabOrder: string[];
  // The edit boxes in the order a press takes their texts; the readouts a press writes; the plot,
  // the result grid, and the buttons that press "Wykres" and save the table.
  inputs: string[];
  readouts: string[];
  plot: string;
  grid: string;
  pressButton: string;
  saveButton: string;
}

export interface TransientCore extends PlotCore, GridCore {
  press(tab: number, inputs: string[], separator: string): PressAnswer;
  described(tab: number): string;
  tableFileBytes(tab: number): Uint8Array<ArrayBuffer>;
}

// The family the page's texts are drawn in (page.html).
const fontFamily = 'VornetaSans, sans-serif';

export function buildTransientTab(lesson: TransientLesson, index: number, core: TransientCore, separator: string,
  onError: (message: string) => void): BuiltTab {
  const panel = tabPanel(lesson);
  const readouts = new Map<string, HTMLElement>();
  const edits = new Map<string, HTMLInputElement>();
  const focusable = new Map<string, HTMLElement>();
  const overPlot: { control: Control; element: HTMLElement }[] = [];
  const plotControl = lesson.controls.find((c) => c.name === lesson.plot);
  let canvas: HTMLCanvasElement | null = null;
  let labelLayer: HTMLCanvasElement | null = null;
  let grid: Grid | null = null;
  // Where the plot in words is said once a press has drawn it, as the desktop announces it.
  let said: HTMLElement | null = null;

  const repaint = () => {
    const ratio = window.devicePixelRatio || 1;
    if (canvas) paintPlot(canvas, core, index, ratio);
    if (labelLayer && plotControl) {
      paintLabelLayer(labelLayer, plotControl.geometry[2], plotControl.geometry[3], labels(), ratio, fontFamily);
    }
  };
  const press = () => {
    const answer = core.press(index, lesson.inputs.map((name) => edits.get(name)?.value ?? ''), separator);
    for (const [name, value] of Object.entries(answer.readouts)) {
      const element = readouts.get(name);
      if (element) element.textContent = value;
    }
    // What the press left, also when it failed part-way, and then its message.
    repaint();
    grid?.refresh();
    const described = core.described(index);
    if (canvas && plotControl && described) {
      canvas.setAttribute('aria-label', `${plotControl.accessibleName ?? plotControl.name}. ${described}`);
      // Said aloud after a press that went through; a failure's message is said by its dialog.
      if (said && answer.error === null) said.textContent = described;
    }
    if (answer.error !== null) onError(answer.error);
  };
  const labels = (): PlotLabel[] => overPlot.map(({ control, element }) => ({
    left: control.geometry[0] - plotControl!.geometry[0],
    top: control.geometry[1] - plotControl!.geometry[1],
    ...labelBox(element.textContent ?? '', control.fontSize ?? 11, fontFamily),
    text: element.textContent ?? '',
    colour: control.colour ?? '#000000',
    background: control.background ?? null,
    fontSize: control.fontSize ?? 11,
  }));
  const pngOfPlot = async () => {
    const image = plotImage(core, index, labels(), (window.devicePixelRatio || 1) > 1 ? 2 : 1, fontFamily);
    const blob = await new Promise<Blob | null>((resolve) => image.toBlob(resolve, 'image/png'));
    if (!blob) throw new Error('Nie udało się utworzyć obrazu PNG wykresu.');
    return blob;
  };
  const savePng = async () => {
    const blob = await pngOfPlot();
    await saveBytes(new Uint8Array(await blob.arrayBuffer()), `${lesson.title}.png`, 'image/png', '.png', 'Obraz PNG');
  };
  const copyPng = async () => {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': pngOfPlot() })]);
    } catch {
      throw new Error('Nie udało się skopiować wykresu do schowka: przeglądarka nie pozwoliła.');
    }
  };
  const saveSvg = () => {
    const picture = JSON.parse(core.plotVectors(index, false)) as Picture;
    return saveBytes(toSvg(picture, lesson.title, labels()), `${lesson.title}.svg`, 'image/svg+xml', '.svg', 'Rysunek SVG');
  };
  const saveTable = () => saveBytes(core.tableFileBytes(index), `${lesson.title}.csv`, 'text/csv', '.csv',
    'Dzielony przecinkami');
  const failing = (run: () => Promise<void>) => () => {
    run().catch((e: unknown) => onError(e instanceof Error ? e.message : String(e)));
  };

  for (const c of lesson.controls) {
    const made = addCommonControl(panel, c);
    if (made) {
      if (c.kind === 'readout') readouts.set(c.name, made);
      if (c.overPlot) {
        // The texts over the plot are part of its picture, drawn on a layer over it as the
        // picture files draw them; their elements stay for a screen reader, out of sight. The
        // plot's own name and description say what its captions show (the curves' keys in their
        // colours, the axis' name); its readouts stay, as live regions.
        made.classList.add('over-plot');
        if (c.kind === 'caption') made.setAttribute('aria-hidden', 'true');
        overPlot.push({ control: c, element: made });
      }
      continue;
    }
    switch (c.kind) {
      case 'editBox': {
        const input = document.createElement('input');
        input.type = 'text';
        input.inputMode = 'decimal';
        input.autocomplete = 'off';
        input.spellcheck = false;
        place(input, c, true);
        input.className = 'edit';
        if (c.maxLength) input.maxLength = c.maxLength;
        // Its caption's text names it, where the description gives no name of its own.
        const caption = lesson.controls.find((x) => x.name === c.caption);
        input.setAttribute('aria-label', c.accessibleName || caption?.text || c.name);
        input.style.fontSize = `${c.fontSize ?? 11}px`;
        if (c.accessibleDescription) input.setAttribute('aria-description', c.accessibleDescription);
        if (c.helpKeyword) input.dataset.help = c.helpKeyword;
        input.addEventListener('keydown', (event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            press();
          }
        });
        panel.append(input);
        edits.set(c.name, input);
        focusable.set(c.name, input);
        break;
      }
      case 'button': {
        const button = document.createElement('button');
        button.type = 'button';
        place(button, c, true);
        button.className = 'button';
        button.textContent = c.text ?? '';
        button.style.fontSize = `${c.fontSize ?? 11}px`;
        button.style.color = c.colour ?? '#000000';
        if (c.accessibleDescription) button.setAttribute('aria-description', c.accessibleDescription);
        if (c.name === lesson.pressButton) button.addEventListener('click', press);
        else if (c.name === lesson.saveButton) button.addEventListener('click', failing(saveTable));
        panel.append(button);
        focusable.set(c.name, button);
        break;
      }
      case 'plot': {
        const plot = document.createElement('canvas');
        place(plot, c, true);
        plot.className = 'plot';
        plot.tabIndex = 0;
        plot.setAttribute('role', 'img');
        plot.setAttribute('aria-label', `${c.accessibleName ?? c.name}. ${c.accessibleDescription ?? ''}`.trim());
        plot.setAttribute('aria-haspopup', 'menu');
        plot.addEventListener('contextmenu', (event) => {
          event.preventDefault();
          // From the keyboard a browser may give no point: then at the plot's top-left corner.
          const at = plot.getBoundingClientRect();
          const pointed = event.clientX !== 0 || event.clientY !== 0;
          popUpMenu(plot, pointed ? event.clientX : at.left + 8, pointed ? event.clientY : at.top + 8, [
            [`${c.name}-copy`, 'Kopiuj wykres', failing(copyPng)],
            [`${c.name}-png`, 'Zapisz wykres jako PNG…', failing(savePng)],
            [`${c.name}-svg`, 'Zapisz wykres jako SVG…', failing(saveSvg)],
          ]);
        });
        panel.append(plot);
        canvas = plot;
        labelLayer = document.createElement('canvas');
        place(labelLayer, c, true);
        labelLayer.id = `${c.name}-labels`;
        labelLayer.className = 'plot-labels';
        labelLayer.setAttribute('aria-hidden', 'true');
        focusable.set(c.name, plot);
        said = document.createElement('div');
        said.id = `${c.name}-said`;
        said.className = 'unseen';
        said.setAttribute('role', 'status');
        const watch = () => {
          matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
            repaint();
            watch();
          }, { once: true });
        };
        watch();
        break;
      }
      case 'resultGrid': {
        grid = buildGrid(c.name, c.accessibleName ?? c.name, core, index, onError);
        grid.element.style.setProperty('--column-width', `${c.columnWidth}px`);
        grid.element.style.setProperty('--row-height', `${c.rowHeight}px`);
        place(grid.element, c, true);
        grid.element.id = `${c.name}-box`;
        grid.table.id = c.name;
        if (c.accessibleDescription) grid.table.setAttribute('aria-description', c.accessibleDescription);
        panel.append(grid.element);
        focusable.set(c.name, grid.element);
        break;
      }
    }
  }
  repaint();
  // The labels' font may come after the first drawing.
  document.fonts?.ready.then(repaint).catch(() => undefined);

  // The keyboard goes through the tab's controls in its order: the document's order, so they come
  // last in it, the texts over the plot staying in front of it.
  for (const name of lesson.tabOrder) {
    const element = focusable.get(name);
    if (element) panel.append(element);
  }
  if (labelLayer) panel.append(labelLayer);
  for (const { element } of overPlot) panel.append(element);
  if (said) panel.append(said);

  return { panel, setSlider: () => false };
}
