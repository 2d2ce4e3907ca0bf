// The page in Debian's chromium on this machine: the file's size, the first paint from file://,
// a slider step until its readouts are painted, and (once the RC tab is there) a press with its
// repaint. Medians of several runs; `make bench-web` runs it after `make web`.
import { statSync } from 'node:fs';
import { openBrowser, openPage, pageFile } from '../../web/test/browser.mjs';

const runs = Number(process.env.RUNS ?? 7);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await openBrowser();
const paints = [];
const steps = [];
for (let i = 0; i < runs; ++i) {
  const { page, context } = await openPage(browser);
  paints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN));
  // A step's work and the frame it is painted in: the input event to the next animation frame.
  steps.push(await page.evaluate(() => new Promise((resolve) => {
    const slider = document.getElementById('TrackBar1');
    const start = performance.now();
    slider.value = String(Number(slider.value) + 1);
    slider.dispatchEvent(new Event('input'));
    requestAnimationFrame(() => resolve(performance.now() - start));
  })));
  await context.close();
}
await browser.close();
console.log(`page file:               ${statSync(pageFile).size} bytes (goal: at most 2 MB)`);
console.log(`first contentful paint:  ${median(paints).toFixed(1)} ms median of ${runs} (goal: at most 1000 ms)`);
console.log(`slider step to frame:    ${median(steps).toFixed(2)} ms median of ${runs} (goal: within the frame)`);
