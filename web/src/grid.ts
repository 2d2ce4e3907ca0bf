// A result table (StringGrid1, StringGrid2) as a native table: every cell the core's text, a
// block chosen by mouse or keys, and Ctrl+C copying it as the desktop does (text and HTML, both
// made by the core).

export interface GridCore {
  tableSize(tab: number): { columns: number; rows: number };
  tableCell(tab: number, column: number, row: number): string;
  copyBlock(tab: number, firstColumn: number, firstRow: number, lastColumn: number, lastRow: number, html: boolean): string;
}

export interface Grid {
  element: HTMLElement;
  refresh(): void;
  // The cell at row r, column c, as the desktop's grid counts them (row 0 the headings).
  cell(row: number, column: number): HTMLTableCellElement;
}

export function buildGrid(name: string, label: string, core: GridCore, tab: number): Grid {
  const box = document.createElement('div');
  box.className = 'grid';
  const table = document.createElement('table');
  table.id = name;
  table.setAttribute('aria-label', label);
  table.tabIndex = 0;
  box.append(table);
  const { columns, rows } = core.tableSize(tab);
  const cells: HTMLTableCellElement[][] = [];
  for (let r = 0; r < rows; ++r) {
    const tr = table.insertRow();
    cells.push([]);
    for (let c = 0; c < columns; ++c) {
      const cell = document.createElement(r === 0 ? 'th' : 'td');
      if (r === 0) cell.scope = 'col';
      cell.dataset.row = String(r);
      cell.dataset.column = String(c);
      tr.append(cell);
      cells[r].push(cell);
    }
  }

  // The chosen block: an anchor and the cell the user moved to.
  let anchor = { row: 1, column: 0 };
  let focus = { row: 1, column: 0 };
  const show = () => {
    const [r0, r1] = [Math.min(anchor.row, focus.row), Math.max(anchor.row, focus.row)];
    const [c0, c1] = [Math.min(anchor.column, focus.column), Math.max(anchor.column, focus.column)];
    cells.forEach((row, r) => row.forEach((cell, c) => {
      const chosen = r >= r0 && r <= r1 && c >= c0 && c <= c1;
      cell.classList.toggle('chosen', chosen);
      if (chosen) cell.setAttribute('aria-selected', 'true');
      else cell.removeAttribute('aria-selected');
    }));
    const current = cells[focus.row][focus.column];
    table.setAttribute('aria-activedescendant', (current.id ||= `${name}-r${focus.row}c${focus.column}`));
    current.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  };
  const block = () => [Math.min(anchor.column, focus.column), Math.min(anchor.row, focus.row),
    Math.max(anchor.column, focus.column), Math.max(anchor.row, focus.row)] as const;

  table.addEventListener('mousedown', (event) => {
    const cell = (event.target as Element).closest<HTMLTableCellElement>('td, th');
    if (!cell) return;
    focus = { row: Number(cell.dataset.row), column: Number(cell.dataset.column) };
    if (!event.shiftKey) anchor = { ...focus };
    show();
  });
  table.addEventListener('mouseover', (event) => {
    if (!(event.buttons & 1)) return;
    const cell = (event.target as Element).closest<HTMLTableCellElement>('td, th');
    if (!cell) return;
    focus = { row: Number(cell.dataset.row), column: Number(cell.dataset.column) };
    show();
  });
  table.addEventListener('keydown', (event) => {
    const moves: Record<string, [number, number]> = {
      ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1], PageUp: [-20, 0], PageDown: [20, 0],
    };
    const move = moves[event.key];
    if (move) {
      focus = {
        row: Math.max(0, Math.min(rows - 1, focus.row + move[0])),
        column: Math.max(0, Math.min(columns - 1, focus.column + move[1])),
      };
      if (!event.shiftKey) anchor = { ...focus };
      show();
      event.preventDefault();
    } else if (event.ctrlKey && event.key === 'a') {
      anchor = { row: 0, column: 0 };
      focus = { row: rows - 1, column: columns - 1 };
      show();
      event.preventDefault();
    }
  });
  table.addEventListener('copy', (event) => {
    const [c0, r0, c1, r1] = block();
    event.clipboardData?.setData('text/plain', core.copyBlock(tab, c0, r0, c1, r1, false));
    event.clipboardData?.setData('text/html', core.copyBlock(tab, c0, r0, c1, r1, true));
    event.preventDefault();
  });

  const refresh = () => {
    for (let r = 0; r < rows; ++r)
      for (let c = 0; c < columns; ++c) cells[r][c].textContent = core.tableCell(tab, c, r);
  };
  refresh();
  show();
  return { element: box, refresh, cell: (row, column) => cells[row][column] };
}
