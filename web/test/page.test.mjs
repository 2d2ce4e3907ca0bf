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

test('axe finds no violations', async () => {
  const { page, context } = await openPage(browser);
  await page.addScriptTag({ content: readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8') });
  const result = await page.evaluate(() => window.axe.run(document));
  assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
  await context.close();
});
