#include "transients/ui/transienttab.h"

#include "common/numbertext.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/errorbox.h"
#include "transients/ui/plotcursor.h"
#include "transients/ui/resultgrid.h"
#include "transients/ui/surfaceview.h"

#include <QLabel>

#include <algorithm>

namespace vorneta {

namespace {

QString text(const std::string &s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QColor colourOf(Colour colour) { return QColor(QRgb(colour)); }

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
    // After the buttons in the tab order (each tab sets it), for the cursor keys.
    plot_->setFocusPolicy(Qt::StrongFocus);
    cursor_ = new PlotCursor(plot_);
    return plot_;
}

ResultGrid *TransientTab::makeGrid(const char *name, const QRect &geometry)
{
    grid_ = new ResultGrid(this, name, geometry, table_);
    return grid_;
}

void TransientTab::setPlotLabels(std::initializer_list<QLabel *> labels)
{
    plotLabels_ = labels;
    for (QLabel *label : labels)
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    cursor_->raise();
}

Surface &TransientTab::plotSurface()
{
    if (!surface_) {
        surface_.emplace(kind_.makeSurface());
        plot_->setSurface(&*surface_);
    }
    return *surface_;
}

void TransientTab::drawActivationFrame()
{
    kind_.drawFrame(plotSurface());
    plot_->refresh();
}

void TransientTab::writeHeadings()
{
    kind_.writeHeadings(table_);
    grid_->tableModel()->headingsChanged();
}

QString TransientTab::sampleText(int column, int sample) const
{
    return text(sample < table_.rowCount() ? table_.cell(column, sample)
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
        const QString value =
            curve.column >= 0
                ? sampleText(curve.column, sample)
                : text(formatGeneral(curve.values[static_cast<std::size_t>(sample)], 4, 0, decimalSeparator()));
        lines.append({QStringLiteral("%1 = %2 %3").arg(QString::fromUtf8(name.symbol), value, QString::fromUtf8(name.unit)),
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
    try {
        run(plotSurface(), table_, *trace_);
    } catch (...) {
        show();
        throw;
    }
    show();
}

}  // namespace vorneta
