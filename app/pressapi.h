#pragma once

// The presses of the two transient tabs, and the core's pictures, for a face written in another
// language (the page, which loads the WebAssembly core): plain C, UTF-8 texts, and no exception
// ever crosses it; a failure comes out as the message the desktop's error box shows. A tab in use
// keeps what its presses leave (the plot's surface, the table, the readouts), as the desktop's
// tabs keep theirs. Tabs are counted in the window's order from 0: 4 is "Ładowanie kondensatora",
// 5 "Obwód RC". A text returned stays valid until the next call on the same tab.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// A picture's display list as JSON (common/drawing.h), by the control's name ("Image1"), or
// "splash" for the splash screen's and "icon" for the program icon at 32 pixels; "" for a name
// that is no picture of the core's. The text stays valid for the whole run.
const char *vorneta_picture(const char *name);

// A transient tab in use, its plot framed and its table headed as at start; null for a tab that
// is not a transient one. Freed with vorneta_transient_free.
typedef struct vorneta_transient vorneta_transient;
vorneta_transient *vorneta_transient_new(int tab);
void vorneta_transient_free(vorneta_transient *tab);

// A press of "Wykres" with the edit boxes' texts as typed, in the order the tab's inputs stand
// (4 on the capacitor tab, 8 on the RC tab), numbers written with `separator` ('.' or ','):
// {"error":MESSAGE|null,"readouts":{"Label111":"…",…}}, every readout as the press left it.
const char *vorneta_transient_press(vorneta_transient *tab, const char *const *inputs, int count, char separator);

// The plot in words after the last press, as a screen reader hears it on the desktop: what the
// curves show once a press has drawn them, or that a failure cut the drawing short; "" before
// the first press.
const char *vorneta_transient_described(const vorneta_transient *tab);

// The plot: its size, and its pixels row by row as 0xFFRRGGBB words.
int vorneta_transient_plot_width(const vorneta_transient *tab);
int vorneta_transient_plot_height(const vorneta_transient *tab);
const uint32_t *vorneta_transient_plot_pixels(const vorneta_transient *tab);

// The plot as a display list's JSON: with `shown` 1, what the surface shows, as vectors wherever
// they account for it (to draw it larger than 100 %); with `shown` 0, the frame and the last
// press's curves on white, as the SVG picture and the printout draw it.
const char *vorneta_transient_plot_vectors(vorneta_transient *tab, int shown);

// The table: its size, a cell as the grid shows it ("" outside the table), and the table's file
// as "Zapis tabeli" writes it (Windows-1250, CR LF), `size` set to its length in bytes.
int vorneta_transient_columns(const vorneta_transient *tab);
int vorneta_transient_rows(const vorneta_transient *tab);
const char *vorneta_transient_cell(vorneta_transient *tab, int column, int row);
// Every cell at once, as the grid shows them: a JSON array of the texts row by row from the
// headings, columns × rows of them ("[]" for no tab); one call where the page refreshes its grid.
const char *vorneta_transient_cells(vorneta_transient *tab);
const char *vorneta_transient_file(vorneta_transient *tab, int *size);

// A block of the table as the clipboard takes it: plain text (`html` 0) or HTML (`html` 1), as
// the desktop copies it; "" for a block that is not inside the table.
const char *vorneta_transient_copy(vorneta_transient *tab, int firstColumn, int firstRow, int lastColumn, int lastRow,
                                   int html);

#ifdef __cplusplus
}
#endif
