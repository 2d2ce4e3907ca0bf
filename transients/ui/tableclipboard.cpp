/*
 * Wraps a table block in one clipboard object, so a pasting program can take either its plain-text
 * or its HTML form.
 */
#include "transients/ui/tableclipboard.h"

#include "common/ui/controls.h"

#include <QMimeData>
#include <QString>

namespace vorneta {

QMimeData *tableBlockMimeData(const TextTable &table, const TableBlock &block)
{
    auto *data = new QMimeData;
    data->setText(qtText(tableBlockText(table, block)));
    data->setHtml(qtText(tableBlockHtml(table, block)));
    return data;
}

}  // namespace vorneta
