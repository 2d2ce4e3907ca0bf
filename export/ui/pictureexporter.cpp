#include "export/ui/pictureexporter.h"

#include "common/errors.h"
#include "export/filewriter.h"
#include "export/ui/documentfont.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include <string_view>

namespace vorneta {

namespace {

constexpr double kScreenDotsPerInch = 96;
constexpr double kMetresPerInch = 0.0254;

}  // namespace

QString PictureExporter::pngFilter()
{
    return QStringLiteral("Obraz PNG (*.png)");
}

QString PictureExporter::svgFilter()
{
    return QStringLiteral("Rysunek SVG (*.svg)");
}

PictureExporter::PictureExporter() : PictureExporter(RememberedSaveDialog::modal()) {}

// The dialog's own question before an existing file is replaced.
PictureExporter::PictureExporter(DialogRunner runner)
    : dialog_("SaveDialog2", QStringLiteral("zapis wykresu"),
              {{pngFilter(), QStringLiteral("png")}, {svgFilter(), QStringLiteral("svg")}}, QFileDialog::Options(),
              std::move(runner))
{}

QByteArray PictureExporter::pngBytes(const QImage &pixels)
{
    // A picture at twice the plot's pixels says so in its resolution, so that it is printed or
    // placed in a document at the plot's size on screen.
    QImage image = pixels;
    const int dotsPerMetre = qRound(image.devicePixelRatio() * kScreenDotsPerInch / kMetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw Failure("Nie udało się utworzyć obrazu PNG");
    return bytes;
}

QByteArray PictureExporter::svgBytes(const PlotPicture &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture.size);
    svg.setViewBox(QRect(QPoint(), picture.size));
    svg.setTitle(picture.title);
    svg.setDescription(QStringLiteral("Vorneta"));
    QPainter painter;
    if (!painter.begin(&svg))
        throw Failure("Nie udało się utworzyć rysunku SVG");
    painter.setFont(documentFont(10));
    picture.draw(painter);
    painter.end();
    return bytes;
}

void PictureExporter::save(const PlotPicture &picture, QWidget *parent)
{
    const QString fileName = dialog_.ask(parent);
    if (fileName.isEmpty())
        return;

    // A name ending in ".png" or ".svg" is written in that format, any other in the filter's.
    QString format = QFileInfo(fileName).suffix().toLower();
    if (format != QLatin1String("svg") && format != QLatin1String("png"))
        format = dialog_.formatOf(dialog_.lastFilter()).suffix;
    const QByteArray bytes = format == QLatin1String("svg") ? svgBytes(picture) : pngBytes(picture.pixels());
    writeFileReplacing(QFile::encodeName(fileName).toStdString(),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace vorneta
