#include "export/ui/resultprinter.h"

#include "common/errors.h"
#include "common/ui/controls.h"
#include "common/ui/helpmarks.h"
#include "export/ui/documentfont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <string>

namespace vorneta {

namespace {

// Where everything goes on the pages of one printer, in its device pixels.
struct Layout
{
    QSizeF page;  // the printable area; the painter's origin is its top-left corner
    QFont titleFont, textFont, cellFont, headingFont;
    qreal textLine = 0;  // a line of the first page
    qreal row = 0;       // a row of the table
    qreal cell = 0;      // a column of the table
    qreal gap = 0;       // between two blocks of columns
    int rowsPerBlock = 1;
    int blocksPerPage = 1;
    int tablePages = 0;
    qreal body = 0;  // the height above each page's foot

    Layout(const PrintDocument &document, QPrinter &printer)
        : page(printer.pageLayout().paintRectPixels(printer.resolution()).size()), titleFont(documentFont(16, true)),
          textFont(documentFont(10)), cellFont(documentFont(9)), headingFont(documentFont(9, true))
    {
        textLine = QFontMetricsF(textFont, &printer).height() * 1.2;
        const QFontMetricsF cells(cellFont, &printer);
        const QFontMetricsF headings(headingFont, &printer);
        row = cells.height() * 1.25;
        // The foot's line, with half a line between it and the page's content.
        body = std::max(0.0, page.height() - textLine * 1.5);

        if (!document.table)
            return;
        const TextTable &table = *document.table;
        for (int column = 0; column < table.columnCount(); ++column) {
            cell = std::max(cell, headings.horizontalAdvance(qtText(table.cell(column, 0))));
            for (int r = 1; r < table.rowCount(); ++r)
                cell = std::max(cell, cells.horizontalAdvance(qtText(table.cell(column, r))));
        }
        cell += 2 * cells.averageCharWidth();
        gap = 2 * cells.averageCharWidth();

        const qreal block = cell * table.columnCount();
        blocksPerPage = std::max(1, int((page.width() + gap) / (block + gap)));
        // Under the page's caption and each block's heading row.
        rowsPerBlock = std::max(1, int((body - textLine - row * 1.5) / row));
        tablePages = hasSamples(table) ? (samples(table) + rowsOnPage() - 1) / rowsOnPage() : 0;
    }

    static int samples(const TextTable &table) { return table.rowCount() - 1; }
    int rowsOnPage() const { return rowsPerBlock * blocksPerPage; }

    // Before the first press every sample row is empty: there is no table to print.
    static bool hasSamples(const TextTable &table)
    {
        if (table.rowCount() < 2)
            return false;
        for (int column = 0; column < table.columnCount(); ++column)
            if (!table.cell(column, 1).empty())
                return true;
        return false;
    }
};

void printFirstPage(QPainter &painter, const PrintDocument &document, const Layout &layout)
{
    const qreal width = layout.page.width();
    qreal y = 0;
    painter.setPen(Qt::black);
    painter.setFont(layout.titleFont);
    const qreal titleHeight = QFontMetricsF(layout.titleFont, painter.device()).height();
    painter.drawText(QRectF(0, y, width, titleHeight), Qt::AlignLeft | Qt::AlignTop, document.title);
    y += titleHeight * 1.5;

    painter.setFont(layout.textFont);
    const auto line = [&](const QString &text) {
        painter.drawText(QRectF(0, y, width, layout.textLine), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += layout.textLine;
    };
    for (const auto &[caption, typed] : document.inputs)
        line(caption + QStringLiteral(": ") + typed);
    if (!document.readouts.isEmpty()) {
        y += layout.textLine / 2;
        for (const QString &readout : document.readouts)
            line(readout);
    }
    y += layout.textLine;

    // The plot across the page's width, or as large as the rest of the page takes it.
    const QSizeF plot = document.plotSize;
    if (plot.isEmpty() || !document.drawPlot)
        return;
    const qreal scale = std::min(width / plot.width(), (layout.body - y) / plot.height());
    if (scale <= 0)
        return;
    painter.save();
    painter.translate((width - plot.width() * scale) / 2, y);
    painter.scale(scale, scale);
    painter.setFont(layout.textFont);
    document.drawPlot(painter);
    painter.restore();
}

void printTablePage(QPainter &painter, const PrintDocument &document, const Layout &layout, int tablePage)
{
    const TextTable &table = *document.table;
    painter.setPen(Qt::black);
    painter.setFont(layout.textFont);
    painter.drawText(QRectF(0, 0, layout.page.width(), layout.textLine), Qt::AlignLeft | Qt::AlignTop, document.title);

    const qreal top = layout.textLine + layout.row / 2;
    const qreal block = layout.cell * table.columnCount();
    const int firstRow = 1 + tablePage * layout.rowsOnPage();
    for (int b = 0; b < layout.blocksPerPage; ++b) {
        const int first = firstRow + b * layout.rowsPerBlock;
        if (first >= table.rowCount())
            break;
        const qreal left = b * (block + layout.gap);
        painter.setFont(layout.headingFont);
        for (int column = 0; column < table.columnCount(); ++column)
            painter.drawText(QRectF(left + column * layout.cell, top, layout.cell, layout.row),
                             Qt::AlignLeft | Qt::AlignVCenter, qtText(table.cell(column, 0)));
        painter.drawLine(QPointF(left, top + layout.row), QPointF(left + block - layout.gap, top + layout.row));
        painter.setFont(layout.cellFont);
        const int last = std::min(first + layout.rowsPerBlock, table.rowCount());
        for (int r = first; r < last; ++r) {
            const qreal y = top + (r - first + 1) * layout.row + layout.row / 4;
            for (int column = 0; column < table.columnCount(); ++column)
                painter.drawText(QRectF(left + column * layout.cell, y, layout.cell, layout.row),
                                 Qt::AlignLeft | Qt::AlignVCenter, qtText(table.cell(column, r)));
        }
    }
}

// The foot of every page: the time of printing on the left, the page's number on the right.
void printFoot(QPainter &painter, const Layout &layout, const QDateTime &printedAt, int page, int pages)
{
    painter.setPen(Qt::black);
    painter.setFont(layout.textFont);
    const QRectF line(0, layout.page.height() - layout.textLine, layout.page.width(), layout.textLine);
    // Digits only, the same under any locale.
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Wydrukowano %1").arg(printedAt.toString(QStringLiteral("dd.MM.yyyy, HH:mm"))));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("strona %1 z %2").arg(page).arg(pages));
}

constexpr int kMaxPage = 9999;

[[noreturn]] void printingFailed()
{
    throw Failure("Drukowanie nie powiodło się");
}

// A page range the printout does not reach: how many pages it has, in words.
std::string rangePastTheEnd(int pages)
{
    const int tens = pages % 100, units = pages % 10;
    const char *noun = pages == 1                                ? "stronę"
        : (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) ? "strony"
                                                                 : "stron";
    return "Wydruk ma tylko " + std::to_string(pages) + " " + noun + "; wybrany zakres stron jest poza nim.";
}

}  // namespace

ResultPrinter::ResultPrinter() : ResultPrinter([](QPrintDialog &dialog) { return dialog.exec() == QDialog::Accepted; })
{}

ResultPrinter::ResultPrinter(DialogRunner runner) : runner_(std::move(runner)) {}

ResultPrinter::~ResultPrinter() = default;

int ResultPrinter::pageCount(const PrintDocument &document, QPrinter &printer)
{
    return 1 + Layout(document, printer).tablePages;
}

void ResultPrinter::render(const PrintDocument &document, QPrinter &printer, const QDateTime &printedAt)
{
    const Layout layout(document, printer);
    const int pages = 1 + layout.tablePages;
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int first = range ? std::max(printer.fromPage(), 1) : 1;
    const int last = range && printer.toPage() > 0 ? std::min(printer.toPage(), pages) : pages;
    if (first > last)
        throw Failure(rangePastTheEnd(pages));

    // Where the printer makes no copies itself (a PDF file), the printout holds them: the whole
    // range once per copy when collated, else each page as many times in a row.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    const bool collated = printer.collateCopies();
    QPainter painter;
    if (!painter.begin(&printer))
        printingFailed();
    bool firstSheet = true;
    for (int round = 0; round < (collated ? copies : 1); ++round)
        for (int page = first; page <= last; ++page)
            for (int copy = 0; copy < (collated ? 1 : copies); ++copy) {
                if (!firstSheet && !printer.newPage())
                    printingFailed();
                firstSheet = false;
                if (page == 1)
                    printFirstPage(painter, document, layout);
                else
                    printTablePage(painter, document, layout, page - 2);
                printFoot(painter, layout, printedAt, page, pages);
            }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        printingFailed();
}

void ResultPrinter::print(const PrintDocument &document, QWidget *parent)
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(document.title);
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    setHelpKeyword(&dialog, QStringLiteral("drukowanie"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    // Any page number: how many pages there are depends on the paper chosen in the dialog, and
    // render() keeps to them.
    dialog.setMinMax(1, kMaxPage);
    if (!runner_(dialog))
        return;
    render(document, *printer_);
}

}  // namespace vorneta
