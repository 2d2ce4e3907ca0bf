// The frame in Debian's chromium: the splash, the menu bar and its commands, the about box, the
// lesson in the address and its link, printing, touch, and axe over every tab and dialog.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { openBrowser, openPage } from './browser.mjs';

const require = createRequire(import.meta.url);
const axeScript = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const frontTab = (page) => page.evaluate(() => document.querySelector('#PageControl1 [role=tabpanel]:not([hidden])')?.id);
const values = (page, ids) => page.evaluate((names) => names.map((n) => {
  const e = document.getElementById(n);
  return e instanceof HTMLInputElement ? e.value : e.textContent;
}), ids);

test('the menu bar from the keyboard: F10 and Alt, arrows, Enter runs the item, Escape goes back', async () => {
  const { page, context, errors } = await openPage(browser);
  const shell = await page.evaluate(() => window.vorneta.frame.shell);
  assert.equal(await page.title(), shell.windowTitle);
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[role=menubar] > li > [role=menuitem]')].map((e) => e.textContent)),
    ['Menu', 'Pomoc', 'Lekcja']);
  await page.keyboard.press('F10');
  assert.equal(await focusedId(page), 'Menu1');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focusedId(page), 'PrawoOhma1');
  assert.equal(await page.getAttribute('#Menu1', 'aria-expanded'), 'true');
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
  assert.equal(await focusedId(page), 'Pomiarmocy1');
  await page.keyboard.press('Enter');
  assert.equal(await frontTab(page), 'TabSheet4');
  assert.equal(await page.isVisible('#Menu1-items'), false);
  // Alt alone: into the bar, a menu open, Escape closes it, Escape leaves the bar where the user was.
  await page.click('#TabSheet2-tab');
  await page.keyboard.press('Alt');
  assert.equal(await focusedId(page), 'Menu1');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  assert.equal(await focusedId(page), 'Pomoc2');
  await page.keyboard.press('Escape');
  assert.equal(await focusedId(page), 'Pomoc1');
  await page.keyboard.press('Escape');
  assert.equal(await focusedId(page), 'TabSheet2-tab');
  // By the mouse: every tab item brings its tab.
  const tabs = await page.evaluate(() => document.querySelectorAll('[role=tab]').length);
  for (const [item, tab] of [['PrawoOhma1', 'TabSheet1'], ['IprawoKirch1', 'TabSheet2'], ['IIprawoKirchoffa1', 'TabSheet3'],
    ['Pomiarmocy1', 'TabSheet4'], ['adowaniekondensatora1', 'TabSheet5'], ['Koniec1', 'TabSheet6']].slice(0, tabs)) {
    await page.click('#Menu1');
    await page.click(`#${item}`);
    assert.equal(await frontTab(page), tab, item);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('"O programie", "Pomoc" and "Koniec" do what they say', async () => {
  const { page, context } = await openPage(browser);
  const about = await page.evaluate(() => window.vorneta.frame.shell.about);
  await page.click('#Pomoc1');
  await page.click('#Oprogramie1');
  await page.waitForSelector('#Form2[open]');
  assert.equal(await page.textContent('#Form2-title'), about.title);
  for (const label of about.labels) assert.equal(await page.textContent(`#Form2-${label.name}`), label.text);
  assert.equal(await page.getAttribute('#Form2-Label2', 'href'), `mailto:${about.contactAddress}`);
  const box = await page.evaluate(() => { const r = document.querySelector('#Form2 .face').getBoundingClientRect(); return [r.width, r.height]; });
  assert.deepEqual(box, [about.width, about.height]);
  assert.equal(await focusedId(page), 'Form2-Button1');
  await page.keyboard.press('Tab');
  assert.equal(await focusedId(page), 'Form2-Label2');
  await page.click('#Form2-Button1');
  assert.equal(await page.isVisible('#Form2'), false);

  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#Help[open]');
  assert.match(await page.textContent('#HelpTitle'), /Vorneta/);
  await page.click('#Help button');

  await page.click('#Menu1');
  await page.click('#K1');
  assert.equal(await page.isVisible('#Form1'), false);
  assert.match(await page.textContent('#Ended'), /zakończony/);
  assert.equal(await focusedId(page), 'StartAgain');
  await page.keyboard.press('Enter');
  assert.equal(await page.isVisible('#Form1'), true);
  await context.close();
});

test('the splash: shown over the content at start, gone at the first key, at once with reduced motion', async () => {
  for (const reducedMotion of ['no-preference', 'reduce']) {
    const { page, context } = await openPage(browser);
    await page.emulateMedia({ reducedMotion });
    assert.equal(await page.isVisible('#Form3'), true);
    const size = await page.evaluate(() => { const s = window.vorneta.frame.shell.splash; return [s.width, s.height]; });
    assert.deepEqual(await page.evaluate(() => [document.getElementById('Form3').offsetWidth, document.getElementById('Form3').offsetHeight]), size);
    // Painted: the picture's lime and the pylon's colours, not a blank canvas.
    assert.ok(await page.evaluate(() => {
      const canvas = document.getElementById('Form3-Image1');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      return new Set(Array.from({ length: pixels.length / 4 }, (_, i) => pixels[4 * i] * 65536 + pixels[4 * i + 1] * 256 + pixels[4 * i + 2])).size > 10;
    }));
    // The key goes on to the page: Tab reaches the tab strip as if the splash were not there.
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'TabSheet1-tab');
    if (reducedMotion === 'reduce') assert.equal(await page.$('#Form3'), null);
    await page.waitForSelector('#Form3', { state: 'detached', timeout: 2000 });
    await context.close();
  }
});

test('printing: the tab in front with its readouts, no menu, tab strip or splash', async () => {
  const { page, context } = await openPage(browser);
  await page.click('#TabSheet4-tab');
  await page.emulateMedia({ media: 'print' });
  for (const hidden of ['[role=menubar]', '[role=tablist]', '#Form3', '#TabSheet1']) assert.equal(await page.isVisible(hidden), false, hidden);
  for (const shown of ['#TabSheet4', '#Image4']) assert.equal(await page.isVisible(shown), true, shown);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('Form1')).transform), 'none');
  const pdf = await page.pdf({ format: 'A4' });
  assert.equal(pdf.subarray(0, 5).toString('latin1'), '%PDF-');
  await context.close();
});

test('at 390 px wide the open menu, the splash and the about box fit without scrolling sideways', async () => {
  const { page, context } = await openPage(browser, { viewport: { width: 390, height: 844 } });
  const sideways = () => page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  const inside = (selector) => page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return r.left >= 0 && r.right <= document.documentElement.clientWidth;
  }, selector);
  assert.equal(await inside('#Form3'), true, 'the splash');
  await page.click('#Lekcja1');
  assert.equal(await inside('#Lekcja1-items'), true, 'the last menu');
  assert.equal(await sideways(), 0);
  await page.keyboard.press('Escape');
  await page.evaluate(() => window.vorneta.frame.run(window.vorneta.frame.shell.menus[1].items[1]));
  assert.equal(await inside('#Form2'), true, 'the about box');
  assert.equal(await sideways(), 0);
  await context.close();
});

test('touch drags a slider, and its readouts follow', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const { pageUrl } = await import('./browser.mjs');
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-ready="true"]', { state: 'attached' });
  const box = await page.locator('#TrackBar1').boundingBox();
  const before = await values(page, ['TrackBar1', 'Label3']);
  const cdp = await context.newCDPSession(page);
  const y = box.y + box.height / 2;
  const touch = (type, x) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await touch('touchStart', box.x + 2);
  for (let i = 1; i <= 10; ++i) await touch('touchMove', box.x + 2 + (box.width * 0.6 * i) / 10);
  await touch('touchEnd');
  const after = await values(page, ['TrackBar1', 'Label3']);
  assert.ok(Number(after[0]) > Number(before[0]) + 2, `the slider moved from ${before[0]} to ${after[0]}`);
  const want = await page.evaluate((p) => window.vorneta.core.step(0, 'TrackBar1', p, ',').readouts.Label3, Number(after[0]));
  assert.equal(after[1], want);
  await context.close();
});

test('axe finds no violations on any tab, in the open menu, or in any dialog', async () => {
  const { page, context } = await openPage(browser);
  await page.addScriptTag({ content: axeScript });
  const check = async (what) => {
    const result = await page.evaluate(() => window.axe.run(document));
    assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [], what);
  };
  const tabs = await page.evaluate(() => [...document.querySelectorAll('[role=tab]')].map((t) => t.id));
  for (const tab of tabs) {
    await page.click(`#${tab}`);
    await check(tab);
  }
  await page.click('#Menu1');
  await check('the open menu');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await page.evaluate(() => window.vorneta.frame.run(window.vorneta.frame.shell.menus[1].items[1]));
  await check('the about box');
  await page.click('#Form2-Button1');
  await page.evaluate(() => window.vorneta.frame.run({ command: 'help' }));
  await page.waitForFunction(() => document.getElementById('HelpTitle').textContent !== '');
  await check('the help');
  await context.close();

  const bad = await openPage(browser, { query: '?TrackBar99=1' });
  await bad.page.waitForSelector('#ErrorBox[open]');
  await bad.page.addScriptTag({ content: axeScript });
  const result = await bad.page.evaluate(() => window.axe.run(document));
  assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [], 'the error box');
  await bad.context.close();
});
