#include "transients/ui/transienttab.h"

#include "transients/ui/resultgrid.h"
#include "transients/ui/surfaceview.h"

namespace vorneta {

TransientTab::TransientTab(const char *name, const Kind &kind, QWidget *parent)
    : QWidget(parent), kind_(kind), table_(kind.makeTable())
{
    setObjectName(QString::fromLatin1(name));
}

TransientTab::~TransientTab()
{
    // The widgets that read this tab's surface and table go before them: the base class's
    // destructor, which deletes the children, may still hide (and so lay out) a tab that is
    // shown on its own.
    delete grid_;
    plot_->setSurface(nullptr);
}

SurfaceView *TransientTab::makePlot(const char *name, const QRect &geometry)
{
    plot_ = new SurfaceView(this, name, geometry);
    return plot_;
}

ResultGrid *TransientTab::makeGrid(const char *name, const QRect &geometry)
{
    grid_ = new ResultGrid(this, name, geometry, table_);
    return grid_;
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
