#pragma once

#include "transients/texttable.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QPainter;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace vorneta {

// What a printout of a transient tab holds: the tab's title, the inputs as typed after their
// captions (units included), the readouts of the last press, the plot as vectors in its own
// coordinates (from (0, 0) to plotSize) and the result table.
struct PrintDocument
{
    QString title;
    QList<std::pair<QString, QString>> inputs;
    QStringList readouts;
    QSize plotSize;
    std::function<void(QPainter &)> drawPlot;
    const TextTable *table = nullptr;
};

// "Drukuj…": asks through the print dialog where to print (a printer, or a PDF file) and
// prints there. The first page has the title, the inputs, the readouts and the plot across the
// page's width; the following pages have the table's sample rows in columns side by side, each
// under the heading row (none before the first press). Every page ends with the date and time
// of printing and its number, "strona N z M". A page range typed in the dialog is kept to the
// pages there are on the paper chosen there. The printer's settings are kept for
// the next printout of either tab. A printer that cannot be printed on is a Failure.
class ResultPrinter
{
public:
    // Shows the prepared dialog modally; true when the user confirmed. Tests put in a runner
    // that answers instead.
    using DialogRunner = std::function<bool(QPrintDialog &dialog)>;

    ResultPrinter();
    explicit ResultPrinter(DialogRunner runner);
    ~ResultPrinter();

    void print(const PrintDocument &document, QWidget *parent);

    // The printout on printer as it is set up, within its page range when it has one, with its
    // copies where the printer does not make them; a range wholly past its end is a Failure
    // that says how many pages there are. printedAt is the time its pages say it was printed.
    static void render(const PrintDocument &document, QPrinter &printer,
                       const QDateTime &printedAt = QDateTime::currentDateTime());
    // How many pages the printout takes on printer.
    static int pageCount(const PrintDocument &document, QPrinter &printer);

private:
    DialogRunner runner_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace vorneta
