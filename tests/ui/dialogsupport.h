#pragma once

// What the saving tests share: a file dialog filled in as a user fills it in, and a file read
// back.

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>

namespace vorneta::test {

// Types a name into the dialog's file name box in folder, as a user does, optionally after
// picking a filter entry; false when the dialog lacks its usual widgets.
inline bool typeName(QFileDialog &dialog, const QString &folder, const QString &name, int filterEntry = -1)
{
    if (filterEntry >= 0) {
        auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        if (!types)
            return false;
        // What the combo box does when the user picks an entry.
        types->setCurrentIndex(filterEntry);
        emit types->activated(filterEntry);
        emit types->textActivated(types->currentText());
    }
    dialog.setDirectory(folder);
    auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *files = dialog.findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!nameBox || !files)
        return false;
    // Typing into the box replaces the file the dialog offered (it does where the box has the
    // focus, which it lacks here).
    files->clearSelection();
    nameBox->setText(name);
    return true;
}

// A file's bytes, or "(missing)".
inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace vorneta::test
