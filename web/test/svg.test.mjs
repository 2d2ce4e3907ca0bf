// The plot's SVG picture from a display list: every shape the plot uses, aliased where the list
// says so, the title escaped, and an item it cannot hold refused rather than dropped.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { importTs } from './load.mjs';

const { toSvg } = await importTs('svg.ts');
const pen = { colour: '#ff0000', width: 1, cap: 'flat', join: 'round' };

test('shapes, background and title', () => {
  const svg = toSvg({ width: 10, height: 5, background: '#ffffff', items: [
    { line: [0, 1, 9, 1], pen },
    { polyline: [0, 0, 1, 2.5, 3, 4], pen: { ...pen, width: 0 }, smooth: true },
    { rect: [1, 1, 2, 2], pen: null, fill: '#0000ff' },
  ] }, 'Napięcia <RC> & prądy');
  assert.match(svg, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg xmlns="http:\/\/www.w3.org\/2000\/svg" width="10" height="5" viewBox="0 0 10 5">/);
  assert.match(svg, /<title>Napięcia &lt;RC> &amp; prądy<\/title>/);
  assert.match(svg, /<line x1="0" y1="1" x2="9" y2="1" stroke="#ff0000" stroke-width="1" stroke-linecap="butt" stroke-linejoin="round" shape-rendering="crispEdges"\/>/);
  assert.match(svg, /<polyline points="0 0 1 2.5 3 4" fill="none" stroke="#ff0000" stroke-width="1" [^>]*round"\/>/);
  assert.match(svg, /<rect x="1" y="1" width="2" height="2" fill="#0000ff" stroke="none" shape-rendering="crispEdges"\/>/);
});

test('an item the picture cannot hold is an error, not a gap', () => {
  assert.throws(() => toSvg({ width: 1, height: 1, background: '#ffffff', items: [{ text: [0, 0], lines: [] }] }, ''), /text/);
});
