// A lesson in the page's address, in Debian's chromium: the address sets the controls as the user
// would, a copied link gives the same setup back, and a bad one changes nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPage } from './browser.mjs';

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

const frontTab = (page) => page.evaluate(() => document.querySelector('#PageControl1 [role=tabpanel]:not([hidden])')?.id);
const values = (page, ids) => page.evaluate((names) => names.map((n) => {
  const e = document.getElementById(n);
  return e instanceof HTMLInputElement ? e.value : e.textContent;
}), ids);

// A setup on two tabs: slider positions and the tab in front.
const lessonIds = ['TrackBar1', 'Label3', 'TrackBar3', 'TrackBar4'];

test('a lesson in the address sets the controls; a copied link gives back the same setup', async () => {
  const { page, context, errors } = await openPage(browser, { query: '?PageControl1=TabSheet2&TrackBar1=7' });
  assert.deepEqual(errors, []);
  assert.equal(await frontTab(page), 'TabSheet2');
  const opened = await values(page, ['TrackBar1', 'Label3']);
  assert.equal(opened[0], '7');
  // The readout follows, as if the user had moved the slider: the core's own step.
  const want = await page.evaluate(() => window.vorneta.core.step(0, 'TrackBar1', 7, ',').readouts.Label3);
  assert.equal(opened[1], want);

  // Moved by hand, then copied by the keys.
  await page.evaluate(() => { window.vorneta.tabs[0].setSlider('TrackBar3', 4); window.vorneta.tabs[3].setSlider('TrackBar9', 2); });
  await page.click('#TabSheet4-tab');
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.keyboard.press('Control+Shift+L');
  await page.waitForFunction(() => document.getElementById('Status').textContent !== '');
  const link = await page.evaluate(() => navigator.clipboard.readText());
  assert.match(link, /^file:.*vorneta\.html\?PageControl1=TabSheet4&TrackBar1=7&/);
  const setup = await page.evaluate(() => [...document.querySelectorAll('#PageControl1 input[id]')].map((e) => [e.id, e.value]));
  const readouts = await page.evaluate(() => [...document.querySelectorAll('#PageControl1 output[id]')].map((e) => [e.id, e.textContent]));

  const again = await context.newPage();
  await again.goto(link);
  await again.waitForSelector('html[data-ready="true"]', { state: 'attached' });
  assert.equal(await frontTab(again), 'TabSheet4');
  assert.deepEqual(await again.evaluate(() => [...document.querySelectorAll('#PageControl1 input[id]')].map((e) => [e.id, e.value])), setup);
  assert.deepEqual(await again.evaluate(() => [...document.querySelectorAll('#PageControl1 output[id]')].map((e) => [e.id, e.textContent])), readouts);
  await context.close();
});

test('a bad lesson in the address gets its message, titled as the desktop\'s, and the page stays at its start', async () => {
  const start = await (async () => {
    const { page, context } = await openPage(browser);
    const shown = [await frontTab(page), await values(page, lessonIds)];
    await context.close();
    return shown;
  })();
  const cases = [
    ['?TrackBar1=5&TrackBar99=1', /^Link do lekcji, parametr 2: .*TrackBar99/],
    ['?PageControl1=TabSheet3&TrackBar1=100000', /^Link do lekcji, parametr 2: .*TrackBar1/],
    ['?PageControl1=TabSheet9', /^Link do lekcji, parametr 1: .*TabSheet9/],
    ['?TrackBar1=5&TrackBar1=6', /^Link do lekcji, parametr 2: /],
    ['?TrackBar1=%E2%82', /^Link do lekcji, parametr 1: /],
  ];
  for (const [query, message] of cases) {
    const { page, context } = await openPage(browser, { query });
    await page.waitForSelector('#ErrorBox[open]');
    assert.equal(await page.textContent('#ErrorBoxTitle'), await page.evaluate(() => window.vorneta.frame.shell.errorTitle));
    assert.match(await page.textContent('#ErrorBox p'), message, query);
    assert.deepEqual([await frontTab(page), await values(page, lessonIds)], start, query);
    await context.close();
  }
});

