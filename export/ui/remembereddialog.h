#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace vorneta {

// Where a file dialog opens at first use: the user's documents folder, the home folder when
// there is none.
QString documentsFolder();

// Opens a file dialog at fileName: in its folder with its name, or where its folder is gone (or
// never was), its name alone in the documents folder; in the documents folder for no name.
void offerFile(QFileDialog &dialog, const QString &fileName);

// The save dialog of one exporter, prepared anew for every save from what it remembers: at
// first use it opens in the user's documents folder (the home folder when there is none) with
// the first format selected; afterwards it offers the last confirmed full file name and format,
// and where that name's folder is gone, the name alone in the first folder. A name typed
// without extension gets the selected format's. The dialog follows the program's zoom; its
// window title stays the platform's own for a save dialog.
class RememberedSaveDialog
{
public:
    // Shows the prepared dialog modally; true when the user confirmed a file name. Tests put
    // in a runner that fills in and accepts the dialog instead of showing it.
    using Runner = std::function<bool(QFileDialog &dialog)>;

    // A filter entry ("Obraz PNG (*.png)") and the extension a name typed without one gets.
    struct Format
    {
        QString filter;
        QString suffix;
    };

    // `options` replace the dialog's own unless empty; `helpKeyword` is what F1 asks for in it.
    RememberedSaveDialog(const char *objectName, QString helpKeyword, std::vector<Format> formats,
                         QFileDialog::Options options, Runner runner);

    // The runner that shows the dialog to the user.
    static Runner modal();

    // Asks for a file name: the confirmed one, which is remembered with its format even if
    // writing it then fails (so that the user can correct it), or an empty one when the user
    // cancelled.
    QString ask(QWidget *parent);

    // What the dialog offers at its next use; empty before the first confirmed name.
    const QString &lastFileName() const { return fileName_; }
    // Offers fileName at the next use, as if it had been confirmed (a file opened elsewhere).
    void remember(const QString &fileName) { fileName_ = fileName; }
    const QString &lastFilter() const { return filter_; }

    // The format the dialog reports as selected: its full filter entry, or the entry's name
    // alone where the entries' details are hidden; the first format for anything else.
    const Format &formatOf(const QString &selected) const;

private:
    void prepare(QFileDialog &dialog) const;

    QString objectName_;
    QString helpKeyword_;
    std::vector<Format> formats_;
    QFileDialog::Options options_;
    Runner runner_;
    QString fileName_;
    QString filter_;
};

}  // namespace vorneta
