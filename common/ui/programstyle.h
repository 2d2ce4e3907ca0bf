#pragma once

#include <QProxyStyle>

class QPainter;
class QRect;
class QWidget;

namespace vorneta {

// The focus mark's width at 100 %, in pixels.
inline constexpr int kFocusMarkWidth = 2;

// The focus mark inside `rect`, as the style draws it for `control`: in its text colour, as
// much wider as it is zoomed. For a control whose look the style does not draw (the plots).
void drawFocusMark(QPainter *painter, const QRect &rect, const QWidget *control);

// The program's style: the platform's own, with every pixel measure scaled by the zoom of the
// control it is asked for (zoomOf), so a zoomed slider has a zoomed handle and groove.
//
// The control with the keyboard focus (a slider, a button, an edit box, a table's current cell,
// the current tab) also shows the focus mark: a solid frame in the text colour, 2 pixels wide at
// 100 % and as much wider as the control is zoomed, drawn over the platform's own look. Nothing
// else differs from the platform's style. The plots draw the same mark through drawFocusMark.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    // A menu's and a menu bar's items: the platform's padding around their contents, scaled.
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
