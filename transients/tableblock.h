#pragma once

#include <string>

namespace vorneta {

class TextTable;

// A block of a result table's cells as the clipboard takes it: the table's rows firstRow to
// lastRow (row 0 is the heading row) and columns firstColumn to lastColumn.
struct TableBlock
{
    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;
};

// The block as plain text: the cells' exact texts (so with the program's decimal separator)
// joined by tabs, each row ended by a line feed. A spreadsheet reads a cell that holds a number
// in its locale's notation as a number, and the program writes its numbers in the notation of
// the user's locale.
std::string tableBlockText(const TextTable &table, const TableBlock &block);

// The block as HTML: one table whose cells hold the same texts, escaped, the heading row as
// heading cells.
std::string tableBlockHtml(const TextTable &table, const TableBlock &block);

}  // namespace vorneta
