// A display list of the core (its JSON, see common/drawing.h) drawn on a canvas. The list is in
// the picture's own pixels at 100 %; the canvas may be scaled (device pixel ratio, zoom), and
// everything is drawn as vectors at that scale.

export type Colour = string; // "#rrggbb"
export interface Pen { colour: Colour; width: number; cap: 'flat' | 'square' | 'round'; join: 'miter' | 'bevel' | 'round' }
export interface Font { face: 'program' | 'scalable'; size: number }
export interface Span { text: string; font: Font; colour: Colour }
export type Item =
  | { line: number[]; pen: Pen; smooth?: boolean }
  | { polyline: number[]; pen: Pen; smooth?: boolean }
  | { polygon: number[]; pen: Pen | null; fill: Colour | null; smooth?: boolean }
  | { rect: number[]; pen: Pen | null; fill: Colour | null; smooth?: boolean }
  | { ellipse: number[]; pen: Pen | null; fill: Colour | null; smooth?: boolean }
  | { arc: number[]; pen: Pen; smooth?: boolean }
  | { text: number[]; across: 'left' | 'inkRight'; down: 'inkTop' | 'inkMiddle' | 'lineTop'; font: Font; lines: Span[][] };
export interface Picture { width: number; height: number; background: Colour; items: Item[] }

// The part of CanvasRenderingContext2D the painter uses (a test can stand in for it).
export type Context = Pick<CanvasRenderingContext2D,
  'save' | 'restore' | 'beginPath' | 'moveTo' | 'lineTo' | 'closePath' | 'stroke' | 'fill' | 'fillRect' |
  'ellipse' | 'fillText' | 'measureText' | 'setTransform' | 'getTransform'> & {
  strokeStyle: string | CanvasGradient | CanvasPattern;
  fillStyle: string | CanvasGradient | CanvasPattern;
  lineWidth: number;
  lineCap: CanvasLineCap;
  lineJoin: CanvasLineJoin;
  font: string;
  textBaseline: CanvasTextBaseline;
  imageSmoothingEnabled: boolean;
};

// The font family the page draws a role in (the fonts are inside the page, see fonts.ts).
export function cssFont(font: Font): string {
  return `${font.size}px VornetaSans, sans-serif`;
}

const caps: Record<Pen['cap'], CanvasLineCap> = { flat: 'butt', square: 'square', round: 'round' };
const joins: Record<Pen['join'], CanvasLineJoin> = { miter: 'miter', bevel: 'bevel', round: 'round' };

// The canvas's scale: one picture pixel is this many canvas pixels.
function scaleOf(ctx: Context): number {
  const m = ctx.getTransform();
  return Math.hypot(m.a, m.b) || 1;
}

function setPen(ctx: Context, pen: Pen, scale: number): void {
  ctx.strokeStyle = pen.colour;
  // Width 0 is the thinnest line there is: one device pixel at 100 %, one picture pixel larger.
  ctx.lineWidth = pen.width === 0 ? Math.max(1, scale) / scale : pen.width;
  ctx.lineCap = caps[pen.cap];
  ctx.lineJoin = joins[pen.join];
}

// An aliased shape at 100 % stands on whole pixels: a one-pixel line runs through pixel centres.
function offset(pen: Pen | null, smooth: boolean | undefined, scale: number): number {
  if (smooth || !pen || scale !== 1) return 0;
  const width = pen.width === 0 ? 1 : pen.width;
  return width % 2 === 1 ? 0.5 : 0;
}

function path(ctx: Context, xy: number[], d: number, close: boolean): void {
  ctx.beginPath();
  for (let i = 0; i + 1 < xy.length; i += 2) {
    if (i === 0) ctx.moveTo(xy[i] + d, xy[i + 1] + d);
    else ctx.lineTo(xy[i] + d, xy[i + 1] + d);
  }
  if (close) ctx.closePath();
}

function paintShape(ctx: Context, pen: Pen | null, fill: Colour | null, scale: number): void {
  if (fill) {
    ctx.fillStyle = fill;
    ctx.fill();
  }
  if (pen) {
    setPen(ctx, pen, scale);
    ctx.stroke();
  }
}

interface Measured { capHeight: number; lineHeight: number; ascent: number }
function measure(ctx: Context, font: Font, cache: Map<string, Measured>): Measured {
  const key = `${font.face}/${font.size}`;
  let m = cache.get(key);
  if (!m) {
    ctx.font = cssFont(font);
    const h = ctx.measureText('H');
    const box = ctx.measureText('Ąg');
    m = {
      capHeight: Math.round(h.actualBoundingBoxAscent),
      ascent: Math.round(box.fontBoundingBoxAscent ?? box.actualBoundingBoxAscent),
      lineHeight: Math.round((box.fontBoundingBoxAscent ?? 0) + (box.fontBoundingBoxDescent ?? 0)) || Math.round(font.size * 1.2),
    };
    cache.set(key, m);
  }
  return m;
}

function paintText(ctx: Context, item: Extract<Item, { text: number[] }>, cache: Map<string, Measured>): void {
  const base = measure(ctx, item.font, cache);
  let left = item.text[0];
  if (item.across === 'inkRight') {
    let widest = 0;
    for (const line of item.lines) {
      let advance = 0;
      line.forEach((span, i) => {
        ctx.font = cssFont(span.font);
        const m = ctx.measureText(span.text);
        advance += i + 1 < line.length ? m.width : m.actualBoundingBoxRight;
      });
      widest = Math.max(widest, advance);
    }
    left -= Math.round(widest);
  }
  let top = item.text[1];
  if (item.down === 'inkMiddle') top -= Math.floor(base.capHeight / 2);
  ctx.textBaseline = 'alphabetic';
  for (const line of item.lines) {
    let x = left;
    const baseline = item.down === 'lineTop' ? top + base.ascent : top + base.capHeight;
    for (const span of line) {
      ctx.font = cssFont(span.font);
      ctx.fillStyle = span.colour;
      ctx.fillText(span.text, x, baseline);
      x += ctx.measureText(span.text).width;
    }
    top += base.lineHeight;
  }
}

// Draws the picture with its top-left corner at the canvas's origin as the transform stands.
export function paintPicture(ctx: Context, picture: Picture): void {
  const scale = scaleOf(ctx);
  const cache = new Map<string, Measured>();
  ctx.save();
  ctx.fillStyle = picture.background;
  ctx.fillRect(0, 0, picture.width, picture.height);
  for (const item of picture.items) {
    if ('line' in item) {
      const d = offset(item.pen, item.smooth, scale);
      path(ctx, item.line, d, false);
      setPen(ctx, item.pen, scale);
      ctx.stroke();
    } else if ('polyline' in item) {
      path(ctx, item.polyline, offset(item.pen, item.smooth, scale), false);
      setPen(ctx, item.pen, scale);
      ctx.stroke();
    } else if ('polygon' in item) {
      path(ctx, item.polygon, offset(item.pen, item.smooth, scale), true);
      paintShape(ctx, item.pen, item.fill, scale);
    } else if ('rect' in item) {
      const [x, y, w, h] = item.rect;
      const d = offset(item.pen, item.smooth, scale);
      path(ctx, [x, y, x + w, y, x + w, y + h, x, y + h], d, true);
      paintShape(ctx, item.pen, item.fill, scale);
    } else if ('ellipse' in item) {
      const [cx, cy, rx, ry] = item.ellipse;
      ctx.beginPath();
      ctx.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
      paintShape(ctx, item.pen, item.fill, scale);
    } else if ('arc' in item) {
      const [cx, cy, rx, ry, start, span] = item.arc;
      // Degrees counter-clockwise from three o'clock, y down: the canvas turns the other way.
      ctx.beginPath();
      ctx.ellipse(cx, cy, rx, ry, 0, (-start * Math.PI) / 180, (-(start + span) * Math.PI) / 180, span > 0);
      setPen(ctx, item.pen, scale);
      ctx.stroke();
    } else if ('text' in item) {
      paintText(ctx, item, cache);
    }
  }
  ctx.restore();
}
