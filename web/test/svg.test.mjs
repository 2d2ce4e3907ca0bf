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

test('the labels over the plot as text on their grounds, spaces kept and markup escaped', () => {
  const labels = [
    { left: 10, top: 32, width: 30, height: 13, text: '  -1,5', colour: '#000000', background: '#ffffff', fontSize: 11 },
    { left: 504, top: 264, width: 40, height: 13, text: '--- U<z> & R', colour: '#0000ff', background: null, fontSize: 11 },
    { left: 0, top: 0, width: 0, height: 13, text: '', colour: '#000000', background: '#ffffff', fontSize: 11 },
  ];
  const svg = toSvg({ width: 600, height: 400, background: '#ffffff', items: [] }, 'Obwód RC', labels);
  assert.match(svg, /<rect x="10" y="32" width="30" height="13" fill="#ffffff" stroke="none"\/><text x="10" y="38.5" [^>]*xml:space="preserve"[^>]*font-size="11" fill="#000000">  -1,5<\/text>/);
  assert.match(svg, /<text x="504" y="270.5" [^>]*fill="#0000ff">--- U&lt;z> &amp; R<\/text>/);
  // An empty reading (before the first press) leaves no ground behind.
  assert.doesNotMatch(svg, /<rect x="0" y="0"/);
  assert.match(svg, /<\/svg>\n$/);
});

test('an item the picture cannot hold is an error, not a gap', () => {
  assert.throws(() => toSvg({ width: 1, height: 1, background: '#ffffff', items: [{ text: [0, 0], lines: [] }] }, ''), /text/);
});
