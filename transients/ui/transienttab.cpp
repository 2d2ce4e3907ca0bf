#include "transients/ui/transienttab.h"

#include "transients/ui/resultgrid.h"
#include "transients/ui/surfaceview.h"

#include <QEvent>

namespace vorneta {

TransientTab::TransientTab(const char *name, const Kind &kind, QWidget *parent)
    : QWidget(parent), kind_(kind), table_(kind.makeTable())
{
    setObjectName(QString::fromLatin1(name));
}

SurfaceView *TransientTab::makePlot(const char *name, const QRect &geometry)
{
    plot_ = new SurfaceView(this, name, geometry);
    plot_->installEventFilter(this);
    return plot_;
}

ResultGrid *TransientTab::makeGrid(const char *name, const QRect &geometry)
{
    grid_ = new ResultGrid(this, name, geometry, table_);
    return grid_;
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

bool TransientTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == plot_ && event->type() == QEvent::Paint && framePending_)
        makeSurface();
    return QWidget::eventFilter(watched, event);
}

void TransientTab::writeHeadings()
{
    kind_.writeHeadings(table_);
    grid_->tableModel()->headingsChanged();
}

void TransientTab::press(const std::function<void(Surface &, TextTable &)> &run)
{
    const auto show = [this] {
        showReadouts();
        plot_->refresh();
        grid_->tableModel()->samplesChanged();
    };
    try {
        run(plotSurface(), table_);
    } catch (...) {
        show();
        throw;
    }
    show();
}

}  // namespace vorneta
