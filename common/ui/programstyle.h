#pragma once

#include <QProxyStyle>

class QPainter;
class QRect;
class QWidget;

namespace vorneta {

// The focus mark's width at 100 %, in pixels.
inline constexpr int kFocusMarkWidth = 2;

// The focus mark inside `rect` for `control`, as the style draws it: a solid frame in its text
// colour, as much wider as it is zoomed. For a control whose look the style does not draw (a plot).
void drawFocusMark(QPainter *painter, const QRect &rect, const QWidget *control);

// The program's style: the platform's own, with every pixel measure and a menu item's padding
// scaled by the zoom of the control it is asked for (zoomOf), and the focus mark drawn over the
// focused control (a slider, a button, an edit box, a table's current cell, the current tab).
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // The platform's icons, read from their files only when one is first drawn: a menu bar makes
    // its overflow button's icon when it is made, and reading it brings in every image reader.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

}  // namespace vorneta
