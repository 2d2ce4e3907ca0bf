// The page's door into the core, run in node over the very script the page carries.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore } from './load.mjs';

const core = await loadCore();

test('the pictures come as display lists, the unknown ones as nothing', () => {
  for (const name of ['Image1', 'Image2', 'Image3', 'Image4', 'Image6', 'Image8']) {
    const picture = JSON.parse(core.pictureJson(name));
    assert.ok(picture.width > 0 && picture.height > 0 && picture.items.length > 0, name);
  }
  assert.equal(core.pictureJson('Image7'), '');
  assert.equal(core.pictureJson(''), '');
});

test('an RC press gives the readouts, the table and the file, and a bad input its message', () => {
  const good = core.press(5, ['1', '1000', '0,0001', '0', '10', '0', '50', '0'], ',');
  assert.equal(good.error, null);
  assert.equal(good.readouts.Label124, '1');
  assert.equal(core.tableSize(5).rows, 420);
  const file = core.tableFileBytes(5);
  // Windows-1250 with CR LF, the heading first.
  const text = Buffer.from(file).toString('latin1');
  assert.match(text, /^[^\r\n]*\r\n/);
  assert.equal(text.split('\r\n').length, 421);
  const bad = core.press(5, ['x', '1000', '0,0001', '0', '10', '0', '50', '0'], ',');
  assert.equal(bad.error, "'x' is not a valid floating point value");
  // What the failed press did not reach stays: the table is the good press's.
  assert.deepEqual(core.tableFileBytes(5), file);
});

test('the plot is the surface, pixel for pixel', () => {
  const { width, height, rgba } = core.plot(5);
  assert.equal(rgba.length, width * height * 4);
  assert.ok(rgba.some((byte, i) => i % 4 !== 3 && byte !== 255), 'something is drawn');
});
