// The transient tabs in Debian's chromium as the user uses them: Enter in an edit box presses
// "Wykres", a block of the table copied with Ctrl+C or the grid's menu (text and HTML, as the core
// makes them for the desktop), the plot's menu saving PNG and SVG, the plot drawn again as vectors when the device
// pixel ratio changes, and axe on a tab that has drawn.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { openBrowser, openPage } from './browser.mjs';

const require = createRequire(import.meta.url);
const rcInputs = ['0,06', '100', '0,0001', '2', '5', '10', '50', '30'];
let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser?.close(); });

// The RC tab in front, its edit boxes typed; its description and its panel.
async function rcTab(page) {
  const lesson = await page.evaluate(() => window.vorneta.core.tab(5));
  await page.click(`#${lesson.name}-tab`);
  const panel = page.locator(`#${lesson.name}`);
  for (const [k, name] of lesson.inputs.entries()) await panel.locator(`#${name}`).fill(rcInputs[k]);
  return { lesson, panel, plot: lesson.plot, grid: lesson.grid, press: lesson.pressButton };
}

async function downloaded(download) {
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  return Buffer.concat(chunks);
}

test('Tab goes through the tab\'s order; Enter in an edit box presses "Wykres"; a bad number gets its message and the focus comes back', async () => {
  const { page, context } = await openPage(browser);
  const { lesson, panel, grid } = await rcTab(page);
  await panel.locator(`#${lesson.tabOrder[0]}`).focus();
  const visited = [await page.evaluate(() => document.activeElement.id)];
  for (let i = 1; i < lesson.tabOrder.length; ++i) {
    await page.keyboard.press('Tab');
    visited.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(visited, lesson.tabOrder);
  const last = panel.locator(`#${lesson.inputs.at(-1)}`);
  await last.press('Enter');
  const first = await page.evaluate(() => window.vorneta.core.tableCell(5, 1, 1));
  assert.notEqual(first, '');
  assert.equal(await panel.locator(`#${grid} [data-row="1"][data-col="1"]`).textContent(), first);
  await last.fill('3x');
  await last.press('Enter');
  await page.waitForSelector('#ErrorBox[open]');
  assert.equal(await page.textContent('#ErrorBox p'), "'3x' is not a valid floating point value");
  await page.keyboard.press('Enter');
  assert.equal(await page.isVisible('#ErrorBox[open]'), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), lesson.inputs.at(-1));
  await context.close();
});

test('Ctrl+C copies the chosen block as text and HTML, as the desktop copies it', async () => {
  const { page, context } = await openPage(browser);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const { panel, grid, press } = await rcTab(page);
  await panel.locator(`#${press}`).click();
  // What the clipboard holds and what the core makes of the block for the desktop, the HTML as its
  // table's cells (the browser hands the HTML over its own way, a <tbody> added).
  const copied = (b) => page.evaluate(async (b) => {
    const cellsOf = (html) => [...new DOMParser().parseFromString(html, 'text/html').querySelectorAll('tr')]
      .map((tr) => [...tr.cells].map((c) => c.textContent));
    // The browser hands the copy to the system's clipboard a moment after the copy event; a read
    // that meets the handing-over is read again (up to a deadline).
    const read = async () => {
      const [item] = await navigator.clipboard.read();
      return { text: await (await item.getType('text/plain')).text(), html: await (await item.getType('text/html')).text() };
    };
    let got = null;
    for (const deadline = Date.now() + 5000; !got;) {
      try {
        got = await read();
      } catch (e) {
        if (Date.now() > deadline || !String(e).includes('changed')) throw e;
      }
    }
    const { core } = window.vorneta;
    return {
      got: { text: got.text, html: cellsOf(got.html) },
      want: { text: core.copyBlock(5, ...b, false), html: cellsOf(core.copyBlock(5, ...b, true)) },
    };
  }, b);
  const cell = (r, c) => panel.locator(`#${grid} [data-row="${r}"][data-col="${c}"]`);
  // A block by the mouse (a click and a shift-click), one by the keys, a single cell, and all.
  const cases = [
    { choose: async () => { await cell(2, 1).click(); await cell(4, 3).click({ modifiers: ['Shift'] }); }, want: [1, 2, 3, 4] },
    { choose: async () => { await cell(3, 0).click(); for (const k of ['Shift+ArrowRight', 'Shift+ArrowDown', 'Shift+ArrowDown']) await page.keyboard.press(k); }, want: [0, 3, 1, 5] },
    { choose: async () => { await cell(7, 2).click(); }, want: [2, 7, 2, 7] },
    { choose: async () => { await cell(1, 0).click(); await page.keyboard.press('Control+A'); }, want: [0, 1, 3, 419] },
    // The headings are never chosen: the keys stop at the first row of samples.
    { choose: async () => { await cell(2, 0).click(); await page.keyboard.press('Shift+ArrowUp'); await page.keyboard.press('Shift+ArrowUp'); }, want: [0, 1, 0, 2] },
  ];
  for (const { choose, want } of cases) {
    await choose();
    await page.keyboard.press('Control+C');
    const { got, want: expected } = await copied(want);
    assert.equal(got.text, expected.text, JSON.stringify(want));
    assert.equal(expected.html.length, want[3] - want[1] + 1);
    assert.deepEqual(got.html, expected.html, JSON.stringify(want));
    assert.equal(await panel.locator(`#${grid} [aria-selected=true]`).count(), (want[2] - want[0] + 1) * (want[3] - want[1] + 1));
  }
  // The grid's menu: "Kopiuj" the block a right click chose, "Kopiuj całą tabelę" with the headings,
  // "Zaznacz wszystko" the samples.
  const menuCases = [
    { item: 'copy', at: [5, 2], want: [2, 5, 2, 5] },
    { item: 'copyAll', at: [9, 1], want: [0, 0, 3, 419] },
  ];
  for (const { item, at, want } of menuCases) {
    await cell(...at).click({ button: 'right' });
    await page.click(`#${grid}-${item}`);
    const { got, want: expected } = await copied(want);
    assert.equal(got.text, expected.text, item);
    assert.deepEqual(got.html, expected.html, item);
  }
  await cell(3, 3).click({ button: 'right' });
  await page.click(`#${grid}-selectAll`);
  assert.equal(await panel.locator(`#${grid} [aria-selected=true]`).count(), 4 * 419);
  await context.close();
});

test('the plot\'s menu saves the plot as PNG and as SVG, with the labels over it, and copies it', async () => {
  const { page, context } = await openPage(browser);
  const { lesson, panel, plot, press } = await rcTab(page);
  await panel.locator(`#${press}`).click();
  const top = await panel.locator('#Label122').textContent();
  // By the mouse and by the keyboard's menu key.
  await panel.locator(`#${plot}`).click({ button: 'right' });
  const [png] = await Promise.all([page.waitForEvent('download'), page.click(`#${plot}-png`)]);
  const bytes = await downloaded(png);
  assert.equal(bytes.subarray(0, 8).toString('hex'), '89504e470d0a1a0a');
  const size = await page.evaluate((name) => window.vorneta.core.plot(5), plot).then((p) => [p.width, p.height]);
  assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], size);
  assert.equal(png.suggestedFilename(), `${lesson.title}.png`);

  await panel.locator(`#${plot}`).focus();
  await page.keyboard.press('Shift+F10');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'menuitem');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  const [svg] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  const text = (await downloaded(svg)).toString('utf8');
  assert.match(text, new RegExp(`<svg xmlns="http://www.w3.org/2000/svg" width="${size[0]}" height="${size[1]}"`));
  assert.ok(text.includes(`>${top}</text>`), 'the top of the scale is in the picture');
  assert.match(text, /<polyline points="[^"]+" fill="none" stroke="#/);
  assert.equal(svg.suggestedFilename(), `${lesson.title}.svg`);
  // "Kopiuj wykres" puts the PNG picture into the clipboard.
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await panel.locator(`#${plot}`).click({ button: 'right' });
  await page.click(`#${plot}-copy`);
  // The picture is made after the click; the clipboard holds it a moment later.
  let copied = null;
  for (const deadline = Date.now() + 10000; !copied && Date.now() < deadline;) {
    copied = await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      if (!item.types.includes('image/png')) return null;
      return Array.from(new Uint8Array(await (await item.getType('image/png')).arrayBuffer()).subarray(0, 24));
    });
  }
  assert.ok(copied, 'a PNG picture in the clipboard');
  const header = Buffer.from(copied);
  assert.deepEqual([header.readUInt32BE(16), header.readUInt32BE(20)], size);
  // Escape closes the menu and gives the focus back to the plot.
  await page.keyboard.press('Shift+F10');
  await page.keyboard.press('Escape');
  assert.equal(await page.evaluate(() => document.activeElement.id), plot);
  assert.equal(await page.locator('.menu[role=menu]').count(), 0, 'the plot\'s menu is closed');
  await context.close();
});

test('at another device pixel ratio the plot is drawn again as vectors, sharp, at that ratio', async () => {
  const { page, context } = await openPage(browser);
  const { panel, plot, press } = await rcTab(page);
  await panel.locator(`#${press}`).click();
  // The canvas's size, its size on the page, and how many of its pixels have a colour the surface
  // has (white, the frame's black, the curves' colours): a sharp drawing blends only along curves.
  const drawn = () => panel.locator(`#${plot}`).evaluate((canvas) => {
    const surface = window.vorneta.core.plot(5).rgba;
    const colours = new Set();
    for (let i = 0; i < surface.length; i += 4) colours.add((surface[i] << 16) | (surface[i + 1] << 8) | surface[i + 2]);
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let pure = 0;
    for (let i = 0; i < rgba.length; i += 4) if (colours.has((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2])) ++pure;
    return { width: canvas.width, height: canvas.height, shown: canvas.getBoundingClientRect().width, pure: pure / (rgba.length / 4) };
  });
  const start = await drawn();
  assert.equal(start.pure, 1);
  const session = await context.newCDPSession(page);
  for (const ratio of [2, 1.25]) {
    // As the browser's zoom changes the ratio; the frame drawn after it tells the page.
    await session.send('Emulation.setDeviceMetricsOverride', { width: 1024, height: 768, deviceScaleFactor: ratio, mobile: false });
    await session.send('Page.captureScreenshot', {});
    await page.waitForFunction(([name, w]) => document.getElementById(name).width === w, [plot, Math.ceil(start.width * ratio)]);
    const now = await drawn();
    assert.deepEqual([now.height, now.shown], [Math.ceil(start.height * ratio), start.shown], `ratio ${ratio}`);
    assert.ok(now.pure > 0.9, `ratio ${ratio}: ${now.pure} of the pixels in the plot's colours`);
  }
  await context.close();
});

test('axe finds nothing on either transient tab once it has drawn, the plot\'s menu open; the texts over the plot are drawn on its label layer', async () => {
  const { page, context } = await openPage(browser);
  await page.addScriptTag({ content: readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8') });
  const failures = [];
  for (const tab of [4, 5]) {
    const lesson = await page.evaluate((i) => window.vorneta.core.tab(i), tab);
    await page.click(`#${lesson.name}-tab`);
    const panel = page.locator(`#${lesson.name}`);
    const inputs = tab === 5 ? rcInputs : ['0,01', '10', '100', '0,0001'];
    for (const [k, name] of lesson.inputs.entries()) await panel.locator(`#${name}`).fill(inputs[k]);
    await panel.locator(`#${lesson.pressButton}`).click();
    // Every text over the plot shows on the layer, in its colour, where the description puts it.
    const missing = await page.evaluate(([index, plot]) => {
      const lesson = window.vorneta.core.tab(index);
      const at = lesson.controls.find((c) => c.name === plot).geometry;
      const layer = document.getElementById(`${plot}-labels`);
      const ratio = layer.width / at[2];
      const pixels = layer.getContext('2d').getImageData(0, 0, layer.width, layer.height);
      return lesson.controls.filter((c) => c.overPlot && document.getElementById(c.name).textContent.trim())
        .filter((c) => {
          const [r, g, b] = [1, 3, 5].map((i) => parseInt((c.colour ?? '#000000').slice(i, i + 2), 16));
          const x0 = Math.round((c.geometry[0] - at[0]) * ratio), y0 = Math.round((c.geometry[1] - at[1]) * ratio);
          for (let y = Math.max(0, y0); y < Math.min(layer.height, y0 + 16 * ratio); ++y) {
            for (let x = Math.max(0, x0); x < Math.min(layer.width, x0 + 60 * ratio); ++x) {
              const i = (y * layer.width + x) * 4;
              // Glyphs are antialiased: a nearly opaque pixel near the colour counts.
              if (pixels.data[i + 3] >= 160 && Math.abs(pixels.data[i] - r) + Math.abs(pixels.data[i + 1] - g) + Math.abs(pixels.data[i + 2] - b) < 120) return false;
            }
          }
          return true;
        }).map((c) => c.name);
    }, [tab, lesson.plot]);
    assert.deepEqual(missing, [], `tab ${tab}: texts over the plot not drawn`);
    await panel.locator(`#${lesson.plot}`).click({ button: 'right' });
    const result = await page.evaluate(() => window.axe.run(document));
    failures.push(...result.violations.flatMap((v) => v.nodes.map((n) => `tab ${tab}: ${v.id}: ${n.target}`)));
    await page.keyboard.press('Escape');
  }
  assert.deepEqual(failures, []);
  await context.close();
});

test('an explanation keeps its spaces and wraps as the desktop\'s: the RC equation stands on a line of its own, whole', async () => {
  const { page, context } = await openPage(browser);
  const { lesson } = await rcTab(page);
  const explanation = lesson.controls.find((c) => c.kind === 'explanation' && c.text.includes('Uwe(t)'));
  const lines = await page.evaluate((name) => {
    const node = document.getElementById(name).firstChild;
    const topOf = (text) => {
      const range = document.createRange();
      const at = node.textContent.indexOf(text);
      range.setStart(node, at);
      range.setEnd(node, at + text.length);
      return [...range.getClientRects()].map((r) => Math.round(r.top));
    };
    return { colon: topOf('różniczkowe:'), start: topOf('R * C'), end: topOf('Uwe(t)') };
  }, explanation.name);
  assert.ok(lines.start[0] > lines.colon[0], `the equation begins a line: ${JSON.stringify(lines)}`);
  assert.equal(lines.end[0], lines.start[0], `the equation is on one line: ${JSON.stringify(lines)}`);
  await context.close();
});
