// The page against the desktop's core: the native core answers a table of cases through the C
// functions the page calls (tools/facecases.cpp), and the page, in Debian's chromium, must show
// the same readouts for the same slider steps and give the same files and plots for the same
// presses, byte for byte.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { openBrowser, openPage } from './browser.mjs';
import { root } from './load.mjs';

const tool = process.env.VORNETA_FACECASES ?? path.join(root, 'build', 'vorneta_facecases');
const cases = JSON.parse(execFileSync(tool, { maxBuffer: 64 << 20 }).toString('utf8'));
let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

test('every slider step shows the native core\'s readouts', async () => {
  const { page, context, errors } = await openPage(browser);
  const shown = await page.evaluate((steps) => {
    const { core, tabs } = window.vorneta;
    return steps.map((s) => {
      if (s.separator !== ',') return core.step(s.tab, s.slider, s.position, s.separator);
      // As the user moves it: the page's own slider, whose readouts then show the texts.
      tabs[s.tab].setSlider(s.slider, s.position);
      const readouts = {};
      for (const name of Object.keys(s.answer.readouts ?? {})) readouts[name] = document.getElementById(name).textContent;
      return { readouts };
    });
  }, cases.steps);
  shown.forEach((answer, i) => assert.deepEqual(answer, cases.steps[i].answer, JSON.stringify(cases.steps[i])));
  assert.deepEqual(errors, []);
  await context.close();
});

// A press through the tab as the user makes it: the edit boxes typed, "Wykres" clicked, the message
// (if any) read from the error box and the box closed, "Zapis tabeli" downloaded; then everything
// the tab shows. Numbers with a '.' the page's edit boxes would not take are pressed on the core.
test('every press shows the native core\'s readouts, message, cells, plot pixels and file', async () => {
  const { page, context, errors } = await openPage(browser);
  for (const [i, want] of cases.presses.entries()) {
    const what = `press ${i}: ${JSON.stringify(want.inputs)}`;
    const lesson = await page.evaluate((tab) => window.vorneta.core.tab(tab), want.tab);
    if (want.separator !== ',') {
      const answer = await page.evaluate((p) => window.vorneta.core.press(p.tab, p.inputs, p.separator), want);
      assert.deepEqual(answer, want.answer, what);
      continue;
    }
    await page.click(`#${lesson.name}-tab`);
    const panel = page.locator(`#${lesson.name}`);
    for (const [k, name] of lesson.inputs.entries()) await panel.locator(`#${name}`).fill(want.inputs[k]);
    await panel.locator(`#${lesson.pressButton}`).click();
    if (want.answer.error !== null) {
      await page.waitForSelector('#ErrorBox[open]');
      assert.equal(await page.textContent('#ErrorBox p'), want.answer.error, what);
      await page.click('#ErrorBox button');
    } else {
      assert.equal(await page.isVisible('#ErrorBox[open]'), false, what);
    }
    const shown = await page.evaluate(({ name, readouts, grid, plot }) => {
      const tab = document.getElementById(name);
      const texts = {};
      for (const readout of readouts) texts[readout] = tab.querySelector(`#${readout}`).textContent;
      const cells = [];
      for (const cell of tab.querySelectorAll(`#${grid} [data-row]`)) {
        (cells[Number(cell.dataset.row)] ??= [])[Number(cell.dataset.col)] = cell.textContent;
      }
      const canvas = tab.querySelector(`#${plot}`);
      const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let hash = 2166136261;
      for (let i = 0; i < rgba.length; i += 4) {
        hash ^= (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2];
        hash = Math.imul(hash, 16777619) >>> 0;
      }
      return { texts, cells, plot: hash, label: canvas.getAttribute('aria-label'), said: tab.querySelector(`#${plot}-said`).textContent };
    }, {
      name: lesson.name,
      readouts: Object.keys(want.answer.readouts),
      grid: lesson.grid,
      plot: lesson.plot,
    });
    assert.deepEqual(shown.texts, want.answer.readouts, what);
    assert.deepEqual(shown.cells, want.cells, what);
    assert.equal(shown.plot, want.plot, what);
    // The plot in words as the desktop's screen reader hears it: in its name, and said after a press
    // that went through.
    assert.ok(shown.label.endsWith(`. ${want.described}`), `${what}: ${shown.label}`);
    if (want.answer.error === null) assert.equal(shown.said, want.described, what);
    const [download] = await Promise.all([page.waitForEvent('download'), panel.locator(`#${lesson.saveButton}`).click()]);
    const chunks = [];
    for await (const chunk of await download.createReadStream()) chunks.push(chunk);
    const file = Buffer.concat(chunks);
    assert.equal(file.toString('hex'), want.file, what);
    assert.match(download.suggestedFilename(), /\.csv$/, what);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
