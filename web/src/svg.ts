// A display list as an SVG picture, for the plot's "save as SVG": the shapes the plot's vectors use
// (lines, polylines, rectangles), in the picture's own pixels, and the labels over the plot as text.
import type { Item, Pen, Picture } from './picture';
import type { PlotLabel } from './plot';

const caps: Record<Pen['cap'], string> = { flat: 'butt', square: 'square', round: 'round' };

function stroke(pen: Pen | null): string {
  if (!pen) return 'stroke="none"';
  return `stroke="${pen.colour}" stroke-width="${pen.width === 0 ? 1 : pen.width}" stroke-linecap="${caps[pen.cap]}" ` +
    `stroke-linejoin="${pen.join}"`;
}

const edges = (smooth: boolean | undefined) => (smooth ? '' : ' shape-rendering="crispEdges"');
const points = (xy: number[]) => xy.map(String).join(' ');
const escaped = (text: string) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');

function item(i: Item): string {
  if ('line' in i) {
    const [x0, y0, x1, y1] = i.line;
    return `<line x1="${x0}" y1="${y0}" x2="${x1}" y2="${y1}" ${stroke(i.pen)}${edges(i.smooth)}/>`;
  }
  if ('polyline' in i) return `<polyline points="${points(i.polyline)}" fill="none" ${stroke(i.pen)}${edges(i.smooth)}/>`;
  if ('polygon' in i) return `<polygon points="${points(i.polygon)}" fill="${i.fill ?? 'none'}" ${stroke(i.pen)}${edges(i.smooth)}/>`;
  if ('rect' in i) {
    const [x, y, w, h] = i.rect;
    return `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${i.fill ?? 'none'}" ${stroke(i.pen)}${edges(i.smooth)}/>`;
  }
  if ('ellipse' in i) {
    const [cx, cy, rx, ry] = i.ellipse;
    return `<ellipse cx="${cx}" cy="${cy}" rx="${rx}" ry="${ry}" fill="${i.fill ?? 'none'}" ${stroke(i.pen)}${edges(i.smooth)}/>`;
  }
  throw new Error(`the plot's picture has an item an SVG picture of it cannot hold: ${Object.keys(i)[0]}`);
}

function label(l: PlotLabel): string {
  const ground = l.background
    ? `<rect x="${l.left}" y="${l.top}" width="${l.width}" height="${l.height}" fill="${l.background}" stroke="none"/>`
    : '';
  // Keeps a reading's leading spaces, which place it as on the screen.
  return `${ground}<text x="${l.left}" y="${l.top + l.height / 2}" dominant-baseline="central" xml:space="preserve" ` +
    `font-family="Tahoma, sans-serif" font-size="${l.fontSize}" fill="${l.colour}">${escaped(l.text)}</text>`;
}

export function toSvg(picture: Picture, title: string, labels: PlotLabel[] = []): string {
  return `<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="${picture.width}" ` +
    `height="${picture.height}" viewBox="0 0 ${picture.width} ${picture.height}">\n<title>${escaped(title)}</title>\n` +
    `<rect width="100%" height="100%" fill="${picture.background}"/>\n${picture.items.map(item).join('\n')}\n` +
    labels.filter((l) => l.text).map((l) => `${label(l)}\n`).join('') + '</svg>\n';
}
