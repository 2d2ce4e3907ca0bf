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

test('every press gives the native core\'s readouts, message, file and plot', async () => {
  const { page, context } = await openPage(browser);
  const pressed = await page.evaluate((presses) => {
    const { core } = window.vorneta;
    const digest = (rgba) => {
      let hash = 2166136261;
      for (let i = 0; i < rgba.length; i += 4) {
        hash ^= (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2];
        hash = Math.imul(hash, 16777619) >>> 0;
      }
      return hash;
    };
    return presses.map((p) => {
      const answer = core.press(p.tab, p.inputs, p.separator);
      const file = Array.from(core.tableFileBytes(p.tab), (b) => b.toString(16).padStart(2, '0')).join('');
      return { answer, file, plot: digest(core.plot(p.tab).rgba) };
    });
  }, cases.presses);
  pressed.forEach((got, i) => {
    const want = cases.presses[i];
    assert.deepEqual(got.answer, want.answer, JSON.stringify(want.inputs));
    assert.equal(got.file, want.file, JSON.stringify(want.inputs));
    assert.equal(got.plot, want.plot, JSON.stringify(want.inputs));
  });
  await context.close();
});
