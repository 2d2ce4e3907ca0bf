/*
 * Turns a rectangular block of a result table into its two clipboard forms, plain text and HTML.
 * Both walk the same inclusive row and column ranges in row-major order, reading each cell through
 * TextTable::cell. An empty block, such as TableBlock's defaults with lastRow below firstRow,
 * gives empty text and an HTML table with no rows.
 */
#include "transients/tableblock.h"

#include "transients/texttable.h"

namespace vorneta {

std::string tableBlockText(const TextTable &table, const TableBlock &block)
{
    std::string text;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            // Tabs go only between cells, never before the first: columns 1 to 3 holding a, b, c
            // give "a\tb\tc\n".
            if (column > block.firstColumn)
                text += '\t';
            text += table.cell(column, row);
        }
        text += '\n';
    }
    return text;
}

namespace {

void appendEscaped(std::string &html, const std::string &text)
{
    for (const char c : text) {
        switch (c) {
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '&': html += "&amp;"; break;
        case '"': html += "&quot;"; break;
        default: html += c;
        }
    }
}

}  // namespace

std::string tableBlockHtml(const TextTable &table, const TableBlock &block)
{
    std::string html = "<html><head><meta http-equiv=\"content-type\" content=\"text/html; "
                       "charset=utf-8\"></head><body><table>\n";
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        // Only the table's row 0 uses heading cells, whatever row the block starts at, so a block
        // from row 2 down has only td cells.
        const char *cell = row == 0 ? "th" : "td";
        html += "<tr>";
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            html += '<';
            html += cell;
            html += '>';
            appendEscaped(html, table.cell(column, row));
            html += "</";
            html += cell;
            html += '>';
        }
        html += "</tr>\n";
    }
    html += "</table></body></html>\n";
    return html;
}

}  // namespace vorneta
