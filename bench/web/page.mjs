// The page in Debian's chromium on this machine: the file's size, the first paint from file://,
// a slider step until its readouts are painted, and an RC press until its readouts, plot and
// table are painted. Medians of several runs; `make bench-web` runs it after `make web`.
import { statSync } from 'node:fs';
import { openBrowser, openPage, pageFile } from '../../web/test/browser.mjs';

const runs = Number(process.env.RUNS ?? 7);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await openBrowser();
const paints = [];
const steps = [];
const presses = [];
// The RC tab's inputs for the presses: the source's direct part changes from press to press, so
// that every press draws and writes the whole table anew.
const rcInputs = (run) => ['0,06', '100', '0,0001', '2', String(5 + run), '10', '50', '30'];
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
  // A press of "Wykres" on the RC tab in front, a press before it having drawn once: the click
  // to the end of the frame that paints it (the task after the animation frame's callbacks).
  const rc = await page.evaluate(() => window.vorneta.core.tab(5));
  if (rc.kind === 'transient') {
    await page.click(`#${rc.name}-tab`);
    for (const [k, name] of rc.inputs.entries()) await page.fill(`#${name}`, rcInputs(i)[k]);
    await page.click(`#${rc.pressButton}`);
    await page.fill(`#${rc.inputs[4]}`, rcInputs(i + 1)[4]);
    presses.push(await page.evaluate((button) => new Promise((resolve) => {
      const start = performance.now();
      document.getElementById(button).click();
      requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
    }), rc.pressButton));
  }
  await context.close();
}
await browser.close();
console.log(`page file:               ${statSync(pageFile).size} bytes (goal: at most 2 MB)`);
console.log(`first contentful paint:  ${median(paints).toFixed(1)} ms median of ${runs} (goal: at most 1000 ms)`);
console.log(`slider step to frame:    ${median(steps).toFixed(2)} ms median of ${runs} (goal: within the frame)`);
if (presses.length)
  console.log(`RC press to its paint:   ${median(presses).toFixed(1)} ms median of ${runs} (goal: at most 50 ms)`);
