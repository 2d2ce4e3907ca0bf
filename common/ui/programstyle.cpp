#include "common/ui/programstyle.h"

#include "common/ui/zoom.h"

#include <QStyleOption>
#include <QWidget>

namespace vorneta {

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // Some measures are asked for with the option alone, which names its control.
    if (!widget && option)
        widget = qobject_cast<const QWidget *>(option->styleObject);
    const qreal zoom = styleZoomOf(widget);
    return zoom == 1.0 ? value : qRound(value * zoom);
}

}  // namespace vorneta
