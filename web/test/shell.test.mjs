// The page's own modules for the frame: the lesson link's encoding, the menu bar's keyboard and
// the shell's keys, in node without a browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { importTs } from './load.mjs';

const link = await importTs('link.ts');
const menu = await importTs('menu.ts');
const shell = await importTs('shell.ts');

test('a setup goes through the link and comes back the same, whatever its texts hold', () => {
  const setups = [
    [['PageControl1', 'TabSheet6'], ['CzasRC', '0,06']],
    [['TrackBar1', '-12'], ['Edit1', '']],
    [['Edit1', 'a=b&c=d'], ['Edit2', '1+2 %41#x?y']],
    [['Edit1', 'zażółć gęślą jaźń „cytat” Ω µ €'], ['Edit2', '😀 ']],
  ];
  for (const pairs of setups) {
    const address = link.lessonLink('file:///home/nauczyciel/vorneta.html?Stare=1#koniec', pairs);
    assert.match(address, /^file:\/\/\/home\/nauczyciel\/vorneta\.html\?[^#\s]*$/);
    const parsed = link.parseLessonQuery(new URL(address).search);
    assert.deepEqual(parsed.pairs, pairs.map(([id, value], place) => ({ place, id, value })), address);
  }
  // The example as a teacher would type it, readable in the address.
  assert.equal(link.lessonQuery([['PageControl1', 'TabSheet6'], ['CzasRC', '0,06']]), 'PageControl1=TabSheet6&CzasRC=0,06');
  assert.equal(link.lessonLink('https://szkola.example/v.html', []), 'https://szkola.example/v.html');
});

test('a query typed by hand: pairs as they stand, and a broken escape named by its place', () => {
  const cases = [
    ['', []],
    ['?', []],
    ['?a=1&&b=', [{ place: 0, id: 'a', value: '1' }, { place: 2, id: 'b', value: '' }]],
    ['?TrackBar1', [{ place: 0, id: 'TrackBar1', value: null }]],
    ['?x=1=2', [{ place: 0, id: 'x', value: '1=2' }]],
    ['?Edit1=1+2', [{ place: 0, id: 'Edit1', value: '1+2' }]],
    ['?Edit1=%C4%85', [{ place: 0, id: 'Edit1', value: 'ą' }]],
  ];
  for (const [search, pairs] of cases) assert.deepEqual(link.parseLessonQuery(search), { pairs }, search);
  for (const [search, place] of [['?Edit1=%E2%82', 'parametr 1'], ['?a=1&b=%zz', 'parametr 2'], ['?%FF=1', 'parametr 1'],
    ['?a=1&&Edit1=x%0ATrackBar1=3', 'parametr 3'], ['?Edit1=%0D', 'parametr 1'], ['?Edit%00=1', 'parametr 1']]) {
    const parsed = link.parseLessonQuery(search);
    assert.ok('error' in parsed, search);
    assert.ok(parsed.error.startsWith(`${place}: `), parsed.error);
  }
  // Each on the line of its place, so that the core names the parameter the address has there.
  assert.equal(link.lessonText(link.parseLessonQuery('?a=1&&b&c=').pairs), 'a=1\n\nb\nc=');
});

test('the menu bar from the keyboard: Alt or F10 in and out, arrows round, Enter runs, Escape steps back', () => {
  const counts = [7, 2, 1];
  // Key after key from the bar unused, with where the keyboard is after each and what ran.
  const walks = [
    [['F10', 'Enter'], [[0, -1], [0, 0]]],
    [['Alt', 'ArrowDown', 'ArrowDown', 'Enter'], [[0, -1], [0, 0], [0, 1], [-1, -1, [0, 1]]]],
    [['Alt', 'ArrowUp', 'Enter'], [[0, -1], [0, 6], [-1, -1, [0, 6]]]],
    [['F10', 'ArrowLeft', 'ArrowLeft', 'ArrowRight'], [[0, -1], [2, -1], [1, -1], [2, -1]]],
    [['F10', 'Enter', 'ArrowRight', 'ArrowUp', ' '], [[0, -1], [0, 0], [1, 0], [1, 1], [-1, -1, [1, 1]]]],
    [['F10', 'ArrowDown', 'Escape', 'Escape'], [[0, -1], [0, 0], [0, -1], [-1, -1]]],
    [['F10', 'ArrowDown', 'End', 'Home', 'F10'], [[0, -1], [0, 0], [0, 6], [0, 0], [-1, -1]]],
    [['F10', 'End', 'Home'], [[0, -1], [2, -1], [0, -1]]],
    [['F10', 'ArrowDown', 'ArrowUp', 'ArrowUp'], [[0, -1], [0, 0], [0, 6], [0, 5]]],
  ];
  for (const [keys, after] of walks) {
    let state = menu.idle;
    keys.forEach((key, i) => {
      const answer = menu.menuKey(counts, state, key);
      assert.equal(answer.handled, true, `${keys.slice(0, i + 1)}`);
      state = answer.state;
      const [m, item, run] = after[i];
      assert.deepEqual([state.menu, state.item, answer.run], [m, item, run], `${keys.slice(0, i + 1)}`);
    });
  }
  // Keys of the page, not the bar's, while it is unused; Tab leaves it.
  for (const key of ['ArrowDown', 'Enter', 'Escape', 'a']) assert.equal(menu.menuKey(counts, menu.idle, key).handled, false, key);
  assert.deepEqual(menu.menuKey(counts, { menu: 1, item: 0 }, 'Tab'), { state: menu.idle, handled: false });
});

test('a command\'s keys match that press and no other', () => {
  const press = (key, mods = {}) => ({ key, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false, ...mods });
  assert.equal(shell.matchesKeys('Ctrl+Shift+L', press('L', { ctrlKey: true, shiftKey: true })), true);
  assert.equal(shell.matchesKeys('Ctrl+Shift+L', press('l', { ctrlKey: true, shiftKey: true })), true);
  for (const other of [press('L', { ctrlKey: true }), press('L', { ctrlKey: true, shiftKey: true, altKey: true }), press('K', { ctrlKey: true, shiftKey: true })])
    assert.equal(shell.matchesKeys('Ctrl+Shift+L', other), false, JSON.stringify(other));
});
