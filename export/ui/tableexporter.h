#pragma once

#include "export/ui/remembereddialog.h"
#include "transients/texttable.h"

#include <QString>

class QWidget;

namespace vorneta {

// "Zapis tabeli": asks for a file name through the one save dialog that both result tables
// share, and writes the table there. Failures are thrown as FileError.
//
// The dialog, SaveDialog1, is a RememberedSaveDialog: at first use it opens in the user's
// documents folder (the home folder when there is none) with "Dzielony przecinkami" selected;
// afterwards it offers the last confirmed full file name and filter, whichever table is being
// saved. A cancelled dialog changes nothing and writes nothing. A name typed without extension
// gets the selected filter's one ("csv" or "txt"). An existing file is replaced without a
// question; the filter list shows the entries' names alone.
class TableExporter
{
public:
    // Shows the prepared dialog modally; true when the user confirmed a file name. Tests put
    // in a runner that fills in and accepts the dialog instead of showing it.
    using DialogRunner = RememberedSaveDialog::Runner;

    TableExporter();
    explicit TableExporter(DialogRunner runner);

    void save(const TextTable &table, QWidget *parent);

    // What the dialog offers at its next use; empty before the first confirmed name.
    const QString &lastFileName() const { return dialog_.lastFileName(); }
    const QString &lastFilter() const { return dialog_.lastFilter(); }

    static QString csvFilter();
    static QString txtFilter();

private:
    RememberedSaveDialog dialog_;
};

}  // namespace vorneta
