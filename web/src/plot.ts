// A transient tab's plot on a canvas: at one device pixel per page pixel the core's surface itself,
// pixel for pixel; at any other ratio (a dense screen, the browser's zoom) the vectors of what the
// surface shows, drawn sharp at that ratio.
import { paintPicture, type Picture } from './picture';

export interface PlotCore {
  plot(tab: number, into?: Uint8ClampedArray<ArrayBuffer>): { width: number; height: number; rgba: Uint8ClampedArray<ArrayBuffer> };
  plotVectors(tab: number, shown: boolean): string;
}

function context(canvas: HTMLCanvasElement): CanvasRenderingContext2D {
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('Przeglądarka nie udostępnia rysowania na płótnie.');
  return ctx;
}

const images = new WeakMap<HTMLCanvasElement, ImageData>();

// Draws the plot on `canvas` at `ratio` canvas pixels per plot pixel.
export function paintPlot(canvas: HTMLCanvasElement, core: PlotCore, tab: number, ratio: number): void {
  if (ratio === 1) {
    // The pixels go through the canvas's own image of them, kept from press to press.
    const kept = images.get(canvas);
    const { width, height, rgba } = core.plot(tab, kept?.data);
    const image = kept?.data === rgba && kept.width === width ? kept : new ImageData(rgba, width, height);
    images.set(canvas, image);
    // A canvas given its size again is cleared and made anew: only when the size changes.
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    context(canvas).putImageData(image, 0, 0);
    return;
  }
  const picture = JSON.parse(core.plotVectors(tab, true)) as Picture;
  canvas.width = Math.ceil(picture.width * ratio);
  canvas.height = Math.ceil(picture.height * ratio);
  const ctx = context(canvas);
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  paintPicture(ctx, picture);
}

// A text shown over the plot (a scale's reading, a curve's key), in plot pixels: its box, its
// text, colour, background (none: the plot shows through) and character height.
export interface PlotLabel {
  left: number;
  top: number;
  width: number;
  height: number;
  text: string;
  colour: string;
  background: string | null;
  fontSize: number;
}

// The box of a label's text: as high as a line of it (as the page sets a readout's line) and as
// wide as the text.
export function labelBox(text: string, fontSize: number, font: string): { width: number; height: number } {
  measure ??= document.createElement('canvas').getContext('2d');
  if (!measure) throw new Error('Przeglądarka nie udostępnia rysowania na płótnie.');
  measure.font = `${fontSize}px ${font}`;
  return { width: Math.ceil(measure.measureText(text).width), height: Math.round(fontSize * 1.25) };
}
let measure: CanvasRenderingContext2D | null = null;

// Draws the labels over what `ctx` holds, `scale` canvas pixels to a plot pixel.
export function paintPlotLabels(ctx: CanvasRenderingContext2D, labels: PlotLabel[], scale: number, font: string): void {
  ctx.setTransform(scale, 0, 0, scale, 0, 0);
  ctx.textBaseline = 'top';
  for (const label of labels) {
    if (!label.text) continue;
    if (label.background) {
      ctx.fillStyle = label.background;
      ctx.fillRect(label.left, label.top, label.width, label.height);
    }
    ctx.font = `${label.fontSize}px ${font}`;
    ctx.fillStyle = label.colour;
    ctx.fillText(label.text, label.left, label.top + Math.max(0, (label.height - label.fontSize) / 2));
  }
}

// The labels alone on a canvas of their own over the plot, so that the plot's canvas stays the
// surface itself: cleared and drawn again at `ratio` canvas pixels per plot pixel.
export function paintLabelLayer(canvas: HTMLCanvasElement, width: number, height: number, labels: PlotLabel[],
  ratio: number, font: string): void {
  const [w, h] = [Math.ceil(width * ratio), Math.ceil(height * ratio)];
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  } else {
    context(canvas).setTransform(1, 0, 0, 1, 0, 0);
    context(canvas).clearRect(0, 0, w, h);
  }
  paintPlotLabels(context(canvas), labels, ratio, font);
}

// The plot with its labels as one picture for a PNG file: the surface at scale 1, the vectors of
// what it shows at a larger one.
export function plotImage(core: PlotCore, tab: number, labels: PlotLabel[], scale: number, font: string): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  paintPlot(canvas, core, tab, scale);
  paintPlotLabels(context(canvas), labels, scale, font);
  return canvas;
}
