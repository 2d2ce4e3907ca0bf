// The built page in Debian's chromium: it opens from the disk with the network blocked, its core
// answers as node's does, and axe finds nothing wrong.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { openBrowser, openPage, pageFile } from './browser.mjs';

const require = createRequire(import.meta.url);
let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

test('one file, opened from the disk, that asks the network for nothing', async () => {
  assert.ok(statSync(pageFile).size <= 2 * 1024 * 1024, 'at most 2 MB');
  assert.doesNotMatch(readFileSync(pageFile, 'utf8'), /(src|href)="https?:/);
  const { page, context, outside, errors } = await openPage(browser);
  assert.deepEqual(outside, []);
  assert.deepEqual(errors, []);
  const answer = await page.evaluate(() => window.vorneta.core.press(5, ['1', '1000', '0,0001', '0', '10', '0', '50', '0'], ','));
  assert.equal(answer.error, null);
  await context.close();
});

test('the texts put into the file when it was built are the core\'s own, byte for byte', async () => {
  const { page, context } = await openPage(browser);
  const differ = await page.evaluate(() => {
    const { made, module } = window.vorneta.core;
    const text = (name, args, ...values) => module.UTF8ToString(module.cwrap(name, 'number', args)(...values));
    const differ = [];
    if (made.shell !== text('vorneta_shell_json', [])) differ.push('shell');
    if (made.tabs.length !== module.cwrap('vorneta_tab_count', 'number', [])()) differ.push('count');
    made.tabs.forEach((tab, i) => { if (tab !== text('vorneta_tab_json', ['number'], i)) differ.push(`tab ${i}`); });
    for (const [name, picture] of Object.entries(made.pictures)) {
      if (picture !== text('vorneta_picture', ['string'], name)) differ.push(name);
    }
    return differ;
  });
  assert.deepEqual(differ, []);
  await context.close();
});

test('axe finds no violations', async () => {
  const { page, context } = await openPage(browser);
  await page.addScriptTag({ content: readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8') });
  const result = await page.evaluate(() => window.axe.run(document));
  assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
  await context.close();
});

test('the content fits a 1024×768 screen and a 390 px wide one without scrolling sideways', async () => {
  for (const viewport of [{ width: 1024, height: 768 }, { width: 390, height: 844 }]) {
    const { page, context } = await openPage(browser, { viewport });
    const { scrollWidth, clientWidth, formRight } = await page.evaluate(() => ({
      scrollWidth: document.documentElement.scrollWidth,
      clientWidth: document.documentElement.clientWidth,
      formRight: document.getElementById('Form1').getBoundingClientRect().right,
    }));
    assert.ok(scrollWidth <= clientWidth, `${viewport.width}: the page is ${scrollWidth} wide in ${clientWidth}`);
    assert.ok(formRight <= clientWidth + 0.5, `${viewport.width}: the window ends at ${formRight}`);
    await context.close();
  }
});

test('keyboard alone: tabs by arrows, a slider by arrows with its readouts, F1 the tab\'s help page', async () => {
  const { page, context } = await openPage(browser);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Prawo Ohma');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'I prawo Kirchhoffa');
  assert.equal(await page.isVisible('#TabSheet2'), true);
  assert.equal(await page.isVisible('#TabSheet1'), false);
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'TrackBar1');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.textContent('#Label3'), '0,1');
  assert.equal(await page.getAttribute('#TrackBar1', 'aria-valuetext'), '0,1 A');
  await page.keyboard.press('F1');
  await page.waitForSelector('#Help[open]');
  assert.match(await page.textContent('#HelpTitle'), /Prawo Ohma/);
  await context.close();
});
