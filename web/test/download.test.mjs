// Saving a file: through the browser's save picker where a page may use it (the name chosen last
// offered again), a download where it may not, nothing when the user cancels, and a download when
// the picker fails otherwise. The browser is stood in for by the few objects the module touches.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { importTs } from './load.mjs';

const { saveBytes } = await importTs('download.ts');

// A browser with a picker that answers `answers` in turn (a name chosen, or an error's name).
function browserWith({ protocol = 'https:', secure = true, answers = [] } = {}) {
  const seen = { offered: [], written: [], downloads: [] };
  globalThis.window = {
    isSecureContext: secure,
    showSaveFilePicker: answers.length ? async (options) => {
      seen.offered.push(options.suggestedName);
      const answer = answers.shift();
      if (answer.error) throw Object.assign(new Error(answer.error), { name: answer.error });
      return {
        name: answer.name,
        createWritable: async () => ({
          write: async (blob) => seen.written.push(Buffer.from(await blob.arrayBuffer())),
          close: async () => {},
        }),
      };
    } : undefined,
  };
  globalThis.location = { protocol };
  globalThis.URL.createObjectURL = () => 'blob:x';
  globalThis.URL.revokeObjectURL = () => {};
  globalThis.document = {
    createElement: () => ({ click() { seen.downloads.push(this.download); }, remove() {} }),
    body: { append() {} },
  };
  return seen;
}

const bytes = new Uint8Array([0x74, 0x0d, 0x0a, 0xb9]);

test('the picker where the page may use it, the name chosen last offered next time', async () => {
  const seen = browserWith({ answers: [{ name: 'pomiary.csv' }, { name: 'drugi.csv' }] });
  await saveBytes(bytes, 'Obwód RC.csv', 'text/csv', '.csv', 'Dzielony przecinkami');
  await saveBytes(bytes, 'Ładowanie kondensatora.csv', 'text/csv', '.csv', 'Dzielony przecinkami');
  assert.deepEqual(seen.offered, ['Obwód RC.csv', 'pomiary.csv']);
  assert.deepEqual(seen.written, [Buffer.from(bytes), Buffer.from(bytes)]);
  assert.deepEqual(seen.downloads, []);
});

test('a download where the page may not ask, or the picker fails; nothing when the user cancels', async () => {
  const cases = [
    { browser: { protocol: 'file:', answers: [{ name: 'x.csv' }] }, downloads: ['Obwód RC.csv'], offered: 0 },
    { browser: { protocol: 'http:', secure: false, answers: [{ name: 'x.csv' }] }, downloads: ['Obwód RC.csv'], offered: 0 },
    { browser: {}, downloads: ['Obwód RC.csv'], offered: 0 },
    { browser: { answers: [{ error: 'SecurityError' }] }, downloads: ['Obwód RC.csv'], offered: 1 },
    { browser: { answers: [{ error: 'AbortError' }] }, downloads: [], offered: 1 },
  ];
  for (const c of cases) {
    const seen = browserWith(c.browser);
    await saveBytes(bytes, 'Obwód RC.csv', 'text/csv', '.csv', 'Dzielony przecinkami');
    assert.deepEqual(seen.downloads, c.downloads, JSON.stringify(c.browser));
    assert.equal(seen.offered.length, c.offered, JSON.stringify(c.browser));
  }
});
