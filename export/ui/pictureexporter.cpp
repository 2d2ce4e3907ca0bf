#include "export/ui/pictureexporter.h"

#include "common/errors.h"
#include "export/filewriter.h"
#include "export/ui/documentfont.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgGenerator>

#include <string_view>

namespace vorneta {

namespace {

QString initialFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

// The full filter entry for what the dialog reports as selected.
QString fullFilter(const QString &selected)
{
    return selected == PictureExporter::svgFilter() ? PictureExporter::svgFilter() : PictureExporter::pngFilter();
}

QString suffixFor(const QString &filter)
{
    return fullFilter(filter) == PictureExporter::svgFilter() ? QStringLiteral("svg") : QStringLiteral("png");
}

bool isSvg(const QString &fileName, const QString &filter)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("png"))
        return suffix == QLatin1String("svg");
    return suffixFor(filter) == QLatin1String("svg");
}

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

PictureExporter::PictureExporter()
    : PictureExporter([](QFileDialog &dialog) { return dialog.exec() == QDialog::Accepted; })
{
}

PictureExporter::PictureExporter(DialogRunner runner) : runner_(std::move(runner)) {}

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

void PictureExporter::prepare(QFileDialog &dialog) const
{
    dialog.setObjectName(QStringLiteral("SaveDialog2"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({pngFilter(), svgFilter()});
    dialog.setSizeGripEnabled(true);

    const QString filter = filter_.isEmpty() ? pngFilter() : filter_;
    dialog.selectNameFilter(filter);
    dialog.setDefaultSuffix(suffixFor(filter));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString &selected) { dialog.setDefaultSuffix(suffixFor(selected)); });

    const QFileInfo last(fileName_);
    if (fileName_.isEmpty()) {
        dialog.setDirectory(initialFolder());
    } else if (last.dir().exists()) {
        dialog.selectFile(fileName_);
    } else {
        dialog.setDirectory(initialFolder());
        dialog.selectFile(last.fileName());
    }
}

void PictureExporter::save(const PlotPicture &picture, QWidget *parent)
{
    QFileDialog dialog(parent);
    prepare(dialog);
    if (!runner_(dialog))
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;

    // The confirmed name and filter are offered next time, even if writing fails.
    fileName_ = chosen.first();
    filter_ = fullFilter(dialog.selectedNameFilter());

    const QByteArray bytes = isSvg(fileName_, filter_) ? svgBytes(picture) : pngBytes(picture.pixels);
    writeFileReplacing(QFile::encodeName(fileName_).toStdString(),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace vorneta
