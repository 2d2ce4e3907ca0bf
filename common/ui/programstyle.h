#pragma once

#include <QProxyStyle>

namespace vorneta {

// The program's style: the platform's own, with every pixel measure scaled by the zoom of the
// control it is asked for (styleZoomOf), so a zoomed slider has a zoomed handle and groove.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

}  // namespace vorneta
