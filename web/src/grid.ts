// A result table (StringGrid1, StringGrid2) as an ARIA grid: every cell the core's text, a block
// of the samples chosen by mouse or keys, and Ctrl+C copying it as the desktop does (text and HTML,
// both made by the core), or from its menu ("Kopiuj", "Kopiuj całą tabelę", "Zaznacz wszystko").
// Row 0 is the headings, which a chosen block never takes, as on the desktop; the whole table
// copied takes them.
// A refresh takes every cell's text from the core in one call and writes only the cells whose text
// changed; rows out of sight are skipped by the browser's layout (content-visibility), so that a
// press, which rewrites the whole table, repaints in a few milliseconds.

export interface GridCore {
  tableSize(tab: number): { columns: number; rows: number };
  tableCell(tab: number, column: number, row: number): string;
  // Every cell's text, row by row from the headings.
  tableCells(tab: number): string[];
  copyBlock(tab: number, firstColumn: number, firstRow: number, lastColumn: number, lastRow: number, html: boolean): string;
}

export interface Grid {
  // The scrolling box, and the grid itself in it (which takes the focus).
  element: HTMLElement;
  table: HTMLElement;
  refresh(): void;
  // The cell at row r, column c, as the desktop's grid counts them (row 0 the headings).
  cell(row: number, column: number): HTMLElement;
}
import { popUpMenu } from './popup';

interface At { row: number; column: number }
type Block = readonly [number, number, number, number];

export function buildGrid(name: string, label: string, core: GridCore, tab: number,
  onError: (message: string) => void): Grid {
  const box = document.createElement('div');
  box.className = 'grid';
  const table = document.createElement('div');
  table.id = name;
  table.setAttribute('role', 'grid');
  table.setAttribute('aria-label', label);
  table.setAttribute('aria-multiselectable', 'true');
  table.setAttribute('aria-readonly', 'true');
  table.tabIndex = 0;
  box.append(table);
  const { columns, rows } = core.tableSize(tab);
  table.setAttribute('aria-rowcount', String(rows));
  table.setAttribute('aria-colcount', String(columns));
  const cells: HTMLElement[][] = [];
  for (let r = 0; r < rows; ++r) {
    const row = document.createElement('div');
    row.setAttribute('role', 'row');
    row.className = r === 0 ? 'headings' : 'samples';
    cells.push([]);
    for (let c = 0; c < columns; ++c) {
      const cell = document.createElement('div');
      cell.setAttribute('role', r === 0 ? 'columnheader' : 'gridcell');
      cell.id = `${name}-r${r}c${c}`;
      cell.dataset.row = String(r);
      cell.dataset.col = String(c);
      row.append(cell);
      cells[r].push(cell);
    }
    table.append(row);
  }

  // The chosen block: an anchor and the cell the user moved to, both among the samples.
  let anchor: At = { row: 1, column: 0 };
  let focus: At = { row: 1, column: 0 };
  let chosen: HTMLElement[] = [];
  const block = () => [Math.min(anchor.column, focus.column), Math.min(anchor.row, focus.row),
    Math.max(anchor.column, focus.column), Math.max(anchor.row, focus.row)] as const;
  const rowHeight = () => cells[Math.min(1, rows - 1)][0].offsetHeight || 1;
  const show = (scroll: boolean) => {
    for (const cell of chosen) cell.removeAttribute('aria-selected');
    const [c0, r0, c1, r1] = block();
    chosen = [];
    for (let r = r0; r <= r1; ++r) {
      for (let c = c0; c <= c1; ++c) {
        cells[r][c].setAttribute('aria-selected', 'true');
        chosen.push(cells[r][c]);
      }
    }
    const current = cells[focus.row][focus.column];
    table.setAttribute('aria-activedescendant', current.id);
    if (scroll) {
      // Into sight below the headings, which stay at the top; the rows are all one height.
      const heading = cells[0][0].offsetHeight;
      const top = heading + (focus.row - 1) * rowHeight();
      if (top - heading < box.scrollTop) box.scrollTop = top - heading;
      else if (top + rowHeight() > box.scrollTop + box.clientHeight) box.scrollTop = top + rowHeight() - box.clientHeight;
      const left = current.offsetLeft;
      if (left < box.scrollLeft) box.scrollLeft = left;
      else if (left + current.offsetWidth > box.scrollLeft + box.clientWidth)
        box.scrollLeft = left + current.offsetWidth - box.clientWidth;
    }
  };
  const clamp = (at: At): At => ({
    row: Math.max(1, Math.min(rows - 1, at.row)),
    column: Math.max(0, Math.min(columns - 1, at.column)),
  });
  const sampleAt = (target: EventTarget | null): At | null => {
    const cell = (target as Element | null)?.closest<HTMLElement>('[role=gridcell]');
    return cell ? { row: Number(cell.dataset.row), column: Number(cell.dataset.col) } : null;
  };

  table.addEventListener('mousedown', (event) => {
    const at = sampleAt(event.target);
    if (!at || event.button !== 0) return;
    focus = at;
    if (!event.shiftKey) anchor = { ...focus };
    show(false);
  });
  table.addEventListener('mouseover', (event) => {
    const at = sampleAt(event.target);
    if (!at || !(event.buttons & 1)) return;
    focus = at;
    show(false);
  });
  table.addEventListener('keydown', (event) => {
    // A page is as many rows as the grid shows below its headings.
    const page = Math.max(1, Math.floor((box.clientHeight - cells[0][0].offsetHeight) / rowHeight()));
    const moves: Record<string, [number, number]> = {
      ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1], PageUp: [-page, 0], PageDown: [page, 0],
    };
    const move = moves[event.key];
    if (move && !event.altKey) {
      focus = clamp({ row: focus.row + move[0], column: focus.column + move[1] });
      if (!event.shiftKey) anchor = { ...focus };
      show(true);
      event.preventDefault();
    } else if ((event.key === 'Home' || event.key === 'End') && event.ctrlKey) {
      focus = clamp(event.key === 'Home' ? { row: 1, column: 0 } : { row: rows - 1, column: columns - 1 });
      if (!event.shiftKey) anchor = { ...focus };
      show(true);
      event.preventDefault();
    } else if (event.ctrlKey && (event.key === 'a' || event.key === 'A')) {
      chooseAll();
      event.preventDefault();
    }
  });
  // A copy from the menu goes through the browser's clipboard; Ctrl+C through the copy event below.
  const copy = ([c0, r0, c1, r1]: Block) => {
    const item = (type: string, text: string) => new Blob([text], { type });
    navigator.clipboard.write([new ClipboardItem({
      'text/plain': item('text/plain', core.copyBlock(tab, c0, r0, c1, r1, false)),
      'text/html': item('text/html', core.copyBlock(tab, c0, r0, c1, r1, true)),
    })]).catch(() => onError('Nie udało się skopiować do schowka: przeglądarka nie pozwoliła.'));
  };
  const chooseAll = () => {
    anchor = { row: 1, column: 0 };
    focus = { row: rows - 1, column: columns - 1 };
    show(false);
  };
  table.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    const at = sampleAt(event.target);
    if (at && !chosen.includes(cells[at.row][at.column])) {
      anchor = focus = at;
      show(false);
    }
    // From the keyboard a browser may give no point: then at the current cell.
    const place = cells[focus.row][focus.column].getBoundingClientRect();
    const pointed = event.clientX !== 0 || event.clientY !== 0;
    popUpMenu(table, pointed ? event.clientX : place.left, pointed ? event.clientY : place.bottom, [
      [`${name}-copy`, 'Kopiuj', () => copy(block())],
      [`${name}-copyAll`, 'Kopiuj całą tabelę', () => copy([0, 0, columns - 1, rows - 1])],
      [`${name}-selectAll`, 'Zaznacz wszystko', chooseAll],
    ]);
  });
  table.addEventListener('copy', (event) => {
    const [c0, r0, c1, r1] = block();
    event.clipboardData?.setData('text/plain', core.copyBlock(tab, c0, r0, c1, r1, false));
    event.clipboardData?.setData('text/html', core.copyBlock(tab, c0, r0, c1, r1, true));
    event.preventDefault();
  });

  // The texts the cells show, row by row.
  let shown: string[] = [];
  const refresh = () => {
    const texts = core.tableCells(tab);
    for (let i = 0; i < texts.length; ++i) {
      if (texts[i] === shown[i]) continue;
      // The cell's text node changed in place, which costs the browser less than a new one.
      const cell = cells[Math.floor(i / columns)][i % columns];
      if (cell.firstChild instanceof Text && texts[i] !== '') cell.firstChild.data = texts[i];
      else cell.textContent = texts[i];
    }
    shown = texts;
  };
  refresh();
  show(false);
  return { element: box, table, refresh, cell: (row, column) => cells[row][column] };
}
