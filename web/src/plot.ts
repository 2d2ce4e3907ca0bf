// A transient tab's plot on a canvas: at 100 % the core's surface itself, pixel for pixel.
import type { Core } from './core';

export function paintSurface(canvas: HTMLCanvasElement, core: Core, tab: number): void {
  const { width, height, rgba } = core.plot(tab);
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d');
  if (!ctx) return;
  ctx.putImageData(new ImageData(rgba, width, height), 0, 0);
}
