// A block of a table as the clipboard takes it: tabs and line feeds in the text, the heading row
// as heading cells in the HTML, and a cell's text escaped there, whatever it holds.
#include "transients/tableblock.h"
#include "transients/texttable.h"

#include <gtest/gtest.h>

using namespace vorneta;

TEST(TableBlock, TextAndHtmlOfAnInnerBlock)
{
    TextTable table(3, 3);
    const char *cells[3][3] = {{"t", "U", "I"}, {"0,1", "<b>", "a&b"}, {"\"q\"", "5", "-6"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            table.setCell(column, row, cells[row][column]);
    EXPECT_EQ(tableBlockText(table, {1, 2, 0, 2}), "U\tI\n<b>\ta&b\n5\t-6\n");
    EXPECT_EQ(
        tableBlockHtml(table, {0, 1, 1, 2}),
        "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></head><body><table>\n"
        "<tr><td>0,1</td><td>&lt;b&gt;</td></tr>\n<tr><td>&quot;q&quot;</td><td>5</td></tr>\n"
        "</table></body></html>\n");
    EXPECT_EQ(
        tableBlockHtml(table, {2, 2, 0, 0}),
        "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></head><body><table>\n"
        "<tr><th>I</th></tr>\n</table></body></html>\n");
}
