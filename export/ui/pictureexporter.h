#pragma once

#include "export/ui/remembereddialog.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace vorneta {

// A plot as it leaves the program: its title, its pixels (a picture whose device pixel ratio
// says how many of its pixels make one of the plot's), and its drawing as vectors in the
// plot's coordinates, from (0, 0) to size, its texts in the painter's font family. The pixels
// are made when they are asked for: only a PNG file needs them.
struct PlotPicture
{
    QString title;
    std::function<QImage()> pixels;
    QSize size;
    std::function<void(QPainter &)> draw;
};

// "Zapisz wykres jako…": asks for a file name through the one picture dialog that both plots
// share, and writes the plot there as a PNG picture of its pixels (made after the dialog) or as
// an SVG drawing of its vectors. The file is written all or nothing (writeFileReplacing), failures thrown as
// FileError with the table export's messages; a failure leaves an earlier file as it was.
//
// The dialog, SaveDialog2, is a RememberedSaveDialog: it opens at first use in the user's
// documents folder (the home folder when there is none) with "Obraz PNG" selected, and
// afterwards offers the last confirmed file name and filter. A cancelled dialog writes nothing. A name typed without
// extension gets the selected filter's one; a name ending in ".png" or ".svg" is written in that format, any other in
// the selected filter's. An existing file is replaced after the dialog's question.
class PictureExporter
{
public:
    // Shows the prepared dialog modally; true when the user confirmed a file name. Tests put
    // in a runner that fills in and accepts the dialog instead of showing it.
    using DialogRunner = RememberedSaveDialog::Runner;

    PictureExporter();
    explicit PictureExporter(DialogRunner runner);

    void save(const PlotPicture &picture, QWidget *parent);

    const QString &lastFileName() const { return dialog_.lastFileName(); }
    const QString &lastFilter() const { return dialog_.lastFilter(); }

    static QString pngFilter();
    static QString svgFilter();

    // The file's bytes in either format.
    static QByteArray pngBytes(const QImage &pixels);
    static QByteArray svgBytes(const PlotPicture &picture);

private:
    RememberedSaveDialog dialog_;
};

}  // namespace vorneta
