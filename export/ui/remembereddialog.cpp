/*
 * Builds and runs save dialogs that remember the last confirmed file name and format. ask prepares
 * a fresh QFileDialog from the fixed settings and from fileName_ and filter_, runs it through the
 * runner and stores what was confirmed; formatOf maps whatever filter text the dialog reports back
 * to one of formats_. offerFile and documentsFolder decide where a dialog opens and also serve the
 * lesson open dialog.
 */
#include "export/ui/remembereddialog.h"

#include "common/ui/helpmarks.h"
#include "common/ui/zoom.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace vorneta {

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The location can be empty or name a folder that was never made; both fall back to the home
    // folder.
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

void offerFile(QFileDialog &dialog, const QString &fileName)
{
    const QFileInfo last(fileName);
    if (fileName.isEmpty()) {
        dialog.setDirectory(documentsFolder());
    } else if (last.dir().exists()) {
        dialog.selectFile(fileName);
    } else {
        dialog.setDirectory(documentsFolder());
        dialog.selectFile(last.fileName());
    }
}

RememberedSaveDialog::RememberedSaveDialog(const char *objectName, QString helpKeyword, std::vector<Format> formats,
                                           QFileDialog::Options options, Runner runner)
    : objectName_(QString::fromLatin1(objectName)), helpKeyword_(std::move(helpKeyword)), formats_(std::move(formats)),
      options_(options), runner_(std::move(runner))
{}

RememberedSaveDialog::Runner RememberedSaveDialog::modal()
{
    return [](QFileDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
}

const RememberedSaveDialog::Format &RememberedSaveDialog::formatOf(const QString &selected) const
{
    for (const Format &format : formats_) {
        const QString &filter = format.filter;
        // For "Obraz PNG (*.png)" both the full entry and "Obraz PNG" match; an entry without " ("
        // has indexOf -1, and left(-1) keeps it whole.
        if (selected == filter || selected == filter.left(filter.indexOf(QLatin1String(" ("))))
            return format;
    }
    // formats_ must not be empty.
    return formats_.front();
}

void RememberedSaveDialog::prepare(QFileDialog &dialog) const
{
    dialog.setObjectName(objectName_);
    setHelpKeyword(&dialog, helpKeyword_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (options_ != QFileDialog::Options())
        dialog.setOptions(options_);
    QStringList filters;
    for (const Format &format : formats_)
        filters << format.filter;
    dialog.setNameFilters(filters);
    dialog.setSizeGripEnabled(true);

    // filter_ is empty before the first confirmed name, so the first format is chosen.
    const QString filter = filter_.isEmpty() ? formats_.front().filter : filter_;
    dialog.selectNameFilter(filter);
    dialog.setDefaultSuffix(formatOf(filter).suffix);
    // The dialog is the connection's context, so it ends with the dialog; the lambda keeps the
    // default suffix in step with a filter the user switches to.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [this, &dialog](const QString &selected) { dialog.setDefaultSuffix(formatOf(selected).suffix); });

    offerFile(dialog, fileName_);
}

QString RememberedSaveDialog::ask(QWidget *parent)
{
    QFileDialog dialog(parent);
    prepare(dialog);
    followProgramZoom(&dialog);
    if (!runner_(dialog))
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return QString();
    // Remembered before the caller writes, so a failed write still offers the name next time.
    fileName_ = chosen.first();
    // Stored as the full entry formatOf finds, even when the dialog reported the entry's name
    // alone.
    filter_ = formatOf(dialog.selectedNameFilter()).filter;
    return fileName_;
}

}  // namespace vorneta
