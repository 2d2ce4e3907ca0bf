#include "transients/ui/tableclipboard.h"

#include "common/ui/controls.h"
#include "transients/texttable.h"

#include <QMimeData>
#include <QString>

namespace vorneta {

namespace {

QString tableBlockText(const TextTable &table, const TableBlock &block)
{
    QString text;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            if (column > block.firstColumn)
                text += QLatin1Char('\t');
            text += qtText(table.cell(column, row));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString tableBlockHtml(const TextTable &table, const TableBlock &block)
{
    QString html = QStringLiteral("<html><head><meta http-equiv=\"content-type\" content=\"text/html; "
                                  "charset=utf-8\"></head><body><table>\n");
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        const QLatin1String cell = row == 0 ? QLatin1String("th") : QLatin1String("td");
        html += QLatin1String("<tr>");
        for (int column = block.firstColumn; column <= block.lastColumn; ++column)
            html += QLatin1Char('<') + cell + QLatin1Char('>') + qtText(table.cell(column, row)).toHtmlEscaped()
                + QLatin1String("</") + cell + QLatin1Char('>');
        html += QLatin1String("</tr>\n");
    }
    html += QLatin1String("</table></body></html>\n");
    return html;
}

}  // namespace

QMimeData *tableBlockMimeData(const TextTable &table, const TableBlock &block)
{
    auto *data = new QMimeData;
    data->setText(tableBlockText(table, block));
    data->setHtml(tableBlockHtml(table, block));
    return data;
}

}  // namespace vorneta
