#include "transients/ui/transienttab.h"

#include "common/numbertext.h"
#include "common/ui/accessibility.h"
#include "common/ui/controls.h"
#include "common/ui/errorbox.h"
#include "common/ui/picturepainter.h"
#include "common/ui/zoom.h"
#include "transients/plotpicture.h"
#include "transients/ui/plotcursor.h"
#include "transients/ui/resultgrid.h"
#include "transients/ui/surfaceview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

namespace vorneta {

namespace {

QColor colourOf(Colour colour)
{
    return QColor(QRgb(colour));
}

}  // namespace

TransientTab::TransientTab(const char *name, const Kind &kind, QWidget *parent)
    : QWidget(parent), kind_(kind), table_(kind.makeTable()), trace_(std::make_unique<PlotTrace>())
{
    setObjectName(QString::fromLatin1(name));
}

TransientTab::~TransientTab()
{
    // The widgets that read this tab's surface, table and trace go before them: the base
    // class's destructor, which deletes the children, may still hide (and so lay out) a tab
    // that is shown on its own.
    delete cursor_;
    delete grid_;
    plot_->setSurface(nullptr);
}

SurfaceView *TransientTab::makePlot(const char *name, const QRect &geometry)
{
    plot_ = new SurfaceView(this, name, geometry);
    // After the buttons in the tab order (each tab sets it), for the cursor keys and the menu.
    plot_->setFocusPolicy(Qt::StrongFocus);
    plot_->installEventFilter(this);
    markAsChart(plot_);
    cursor_ = new PlotCursor(plot_);
    plot_->setVectors([this] { return shownPlot(*surface_, kind_.frameUnder, *trace_, kind_.frameOver); });
    return plot_;
}

ResultGrid *TransientTab::makeGrid(const char *name, const QRect &geometry)
{
    grid_ = new ResultGrid(this, name, geometry, table_);
    return grid_;
}

void TransientTab::setPlotLabels(std::initializer_list<QLabel *> labels)
{
    for (QLabel *label : labels) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        plotLabels_.append({label, label->font()});
    }
    cursor_->raise();
}

void TransientTab::speakEdits(std::initializer_list<SpokenEdit> edits, const std::function<void()> &pressPlot)
{
    for (const SpokenEdit &e : edits) {
        labelWith(e.edit, e.caption, e.name);
        e.edit->setAccessibleDescription(e.description + QStringLiteral(" Enter rysuje wykres."));
        connectGuarded(e.edit, &QLineEdit::returnPressed, this, pressPlot);
    }
}

QString TransientTab::reading(const std::string &text)
{
    return qtText(text).trimmed();
}

void TransientTab::makeSurface()
{
    if (!surface_) {
        surface_.emplace(kind_.makeSurface());
        plot_->setSurface(&*surface_);
    }
    if (framePending_) {
        framePending_ = false;
        kind_.drawFrame(*surface_);
        plot_->refresh();
    }
}

Surface &TransientTab::plotSurface()
{
    makeSurface();
    return *surface_;
}

const Surface *TransientTab::surface()
{
    if (framePending_)
        makeSurface();
    return surface_ ? &*surface_ : nullptr;
}

void TransientTab::drawActivationFrame()
{
    framePending_ = true;
    if (surface_)
        makeSurface();
    else
        plot_->update();
}

void TransientTab::writeHeadings()
{
    kind_.writeHeadings(table_);
    grid_->tableModel()->headingsChanged();
}

QString TransientTab::sampleText(int column, int sample) const
{
    return qtText(sample < table_.rowCount() ? table_.cell(column, sample)
                                             : trace_->held[static_cast<std::size_t>(column)]);
}

QList<PlotCursor::Reading> TransientTab::readingsAt(int sample) const
{
    // The table's texts (the held ones beyond its last row); a curve the table does not list
    // shows its value with four significant digits.
    QList<PlotCursor::Reading> lines{{QStringLiteral("t = %1 s").arg(sampleText(0, sample)), Qt::black}};
    for (int c = 0; c < trace_->curveCount; ++c) {
        const PlotTrace::Curve &curve = trace_->curves[static_cast<std::size_t>(c)];
        const CurveName &name = kind_.curves[static_cast<std::size_t>(c)];
        const QString value = curve.column >= 0
            ? sampleText(curve.column, sample)
            : qtText(formatGeneral(curve.values[static_cast<std::size_t>(sample)], 4, 0, trace_->separator));
        lines.append(
            {QStringLiteral("%1 = %2 %3").arg(QString::fromUtf8(name.symbol), value, QString::fromUtf8(name.unit)),
             colourOf(curve.colour)});
    }
    return lines;
}

void TransientTab::press(const std::function<void(Surface &, TextTable &, PlotTrace &)> &run)
{
    const auto show = [this] {
        showReadouts();
        plot_->refresh();
        grid_->tableModel()->samplesChanged();
        cursor_->setSamples(trace_->sampleCount, trace_->firstSampleX,
                            [this](int sample) { return readingsAt(sample); });
    };
    // Until the press is through, the plot may be half drawn.
    plot_->setAccessibleDescription(QStringLiteral("Obliczenie przerwał błąd; wykres może być niepełny."));
    try {
        run(plotSurface(), table_, *trace_);
    } catch (...) {
        show();
        throw;
    }
    show();
    const QString drawn = plotDescription();
    plot_->setAccessibleDescription(drawn);
    announce(plot_, drawn);
}

QSize TransientTab::plotSize() const
{
    return surface_ ? QSize(surface_->width(), surface_->height()) : plot_->size();
}

int TransientTab::pictureScale() const
{
    return plot_->devicePixelRatioF() * plot_->surfaceToWidget().m11() > 1 ? 2 : 1;
}

QImage TransientTab::plotImage(int scale)
{
    // The plot's part of the tab as it is on screen, labels included, the cursor left out, at
    // `scale` pixels per surface pixel whatever the zoom it is shown at.
    QImage image(plotSize() * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    cursor_->setSuppressed(true);
    plot_->setPixelsOnly(true);
    const qreal zoom = plot_->surfaceToWidget().m11();
    if (zoom == 1.0) {
        image.setDevicePixelRatio(scale);
        render(&image, QPoint(), QRegion(plot_->geometry()), DrawWindowBackground | DrawChildren);
    } else {
        QPainter painter(&image);
        painter.scale(scale / zoom, scale / zoom);
        render(&painter, QPoint(), QRegion(plot_->geometry()), DrawWindowBackground | DrawChildren);
    }
    cursor_->setSuppressed(false);
    plot_->setPixelsOnly(false);
    image.setDevicePixelRatio(scale);
    return image;
}

void TransientTab::drawPlot(QPainter &painter) const
{
    const QSize size = plotSize();
    painter.save();
    painter.setClipRect(QRect(QPoint(), size));
    paintPicture(painter, plotVectors(size.width(), size.height(), kind_.frameUnder, *trace_, kind_.frameOver),
                 painter.deviceTransform().m11());

    // The labels over the plot, where they stand on screen, on their own backgrounds, in the
    // painter's font family at their own size at 100 %, whatever the zoom they are shown at.
    const QTransform toSurface = plot_->surfaceToWidget().inverted();
    const QFont family = painter.font();
    for (const auto &[label, font100] : plotLabels_) {
        if (label->text().isEmpty() || !label->isVisibleTo(this))
            continue;
        const QRectF place = toSurface.mapRect(QRectF(label->geometry().translated(-plot_->pos())));
        if (label->autoFillBackground())
            painter.fillRect(place, label->palette().color(QPalette::Window));
        // Unhinted, so that a drawing scaled up for print keeps the glyphs' proportions.
        QFont font = family;
        font.setPixelSize(font100.pixelSize());
        font.setBold(font100.bold());
        font.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(font);
        painter.setPen(label->palette().color(QPalette::WindowText));
        painter.drawText(place, int(label->alignment()) | Qt::TextDontClip, label->text());
    }
    painter.restore();
}

bool TransientTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == plot_ && event->type() == QEvent::Paint && framePending_)
        makeSurface();
    if (watched == plot_ && event->type() == QEvent::ContextMenu) {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        showPlotMenu(menu->reason() == QContextMenuEvent::Keyboard ? plot_->mapToGlobal(cursor_->menuPoint())
                                                                   : menu->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TransientTab::showPlotMenu(QPoint globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PlotMenu"));
    const auto entry = [&](const char *name, const QString &caption, std::function<void()> handler) {
        QAction *action = menu.addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(surface_.has_value() || framePending_);  // nothing before the activation
        connectGuarded(action, &QAction::triggered, this, std::move(handler));
    };
    entry("copyPlot", QStringLiteral("Kopiuj wykres"), [this] { copyPlot(); });
    entry("savePlot", QStringLiteral("Zapisz wykres jako…"), [this] { emit plotSaveRequested(); });
    entry("printPlot", QStringLiteral("Drukuj…"), [this] { emit printRequested(); });
    menu.exec(globalPos);  // follows the program's zoom, as every menu does
}

void TransientTab::copyPlot()
{
    QApplication::clipboard()->setImage(plotImage(pictureScale()));
}

}  // namespace vorneta
