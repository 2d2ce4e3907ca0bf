#include "export/ui/tableexporter.h"

#include "export/tablefile.h"

#include <QFile>

namespace vorneta {

QString TableExporter::csvFilter()
{
    return QStringLiteral("Dzielony przecinkami (*.csv)");
}

QString TableExporter::txtFilter()
{
    return QStringLiteral("Tekstowy (*.txt)");
}

TableExporter::TableExporter() : TableExporter(RememberedSaveDialog::modal()) {}

// No overwrite prompt: choosing an existing file replaces it. The filter list shows the
// entries' names alone, as "Dzielony przecinkami" and "Tekstowy".
TableExporter::TableExporter(DialogRunner runner)
    : dialog_("SaveDialog1", QStringLiteral("Zapis tabeli"),
              {{csvFilter(), QStringLiteral("csv")}, {txtFilter(), QStringLiteral("txt")}},
              QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails, std::move(runner))
{}

void TableExporter::save(const TextTable &table, QWidget *parent)
{
    const QString fileName = dialog_.ask(parent);
    if (fileName.isEmpty())
        return;
    writeTableFile(QFile::encodeName(fileName).toStdString(), table);
}

}  // namespace vorneta
