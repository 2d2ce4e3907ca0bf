#include "common/ui/programstyle.h"

#include "common/ui/zoom.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace vorneta {

namespace {

// The control an option was made for, when the caller names none.
const QWidget *controlOf(const QStyleOption *option, const QWidget *widget)
{
    return widget || !option ? widget : qobject_cast<const QWidget *>(option->styleObject);
}

// The focus mark in the text colour, which stands out on the light faces, the white fields and the
// selection colour alike.
void fillFocusMark(QPainter *painter, const QRect &rect, const QWidget *control, const QColor &colour)
{
    const int width = std::max(kFocusMarkWidth, zoomed(kFocusMarkWidth, zoomOf(control)));
    if (rect.width() <= 2 * width || rect.height() <= 2 * width)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (const QRect &part : QRegion(rect).subtracted(rect.adjusted(width, width, -width, -width)))
        painter->fillRect(part, colour);
    painter->restore();
}

// The mark for a control the style draws, in the colours its option gives.
void markFocus(QPainter *painter, const QStyleOption *option, const QRect &rect, const QWidget *widget)
{
    fillFocusMark(painter, rect, controlOf(option, widget), option->palette.color(QPalette::WindowText));
}

// An icon of the base style, made when it is first drawn or measured.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap icon) : style_(style), icon_(icon) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new DeferredIconEngine(style_, icon_); }

private:
    const QIcon &made() { return made_ ? *made_ : made_.emplace(style_->standardIcon(icon_)); }

    const QStyle *style_;
    QStyle::StandardPixmap icon_;
    std::optional<QIcon> made_;
};

}  // namespace

void drawFocusMark(QPainter *painter, const QRect &rect, const QWidget *control)
{
    fillFocusMark(painter, rect, control, control->palette().color(QPalette::WindowText));
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *, const QWidget *) const
{
    return QIcon(new DeferredIconEngine(baseStyle(), icon));
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Some measures are asked for with the option alone, which names its control.
    return zoomed(QProxyStyle::pixelMetric(metric, option, widget), zoomOf(controlOf(option, widget)));
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type != CT_MenuItem && type != CT_MenuBarItem)
        return base;
    // The platform's padding around a menu item's contents, scaled.
    const qreal zoom = zoomOf(controlOf(option, widget));
    return size + QSize(zoomed(base.width() - size.width(), zoom), zoomed(base.height() - size.height(), zoom));
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    // The platform's style draws no focus frame of its own for these two.
    if (element == CE_PushButton) {
        markFocus(painter, option, subElementRect(SE_PushButtonFocusRect, option, widget), widget);
    } else if (element == CE_TabBarTabLabel) {
        const int inset = pixelMetric(PM_DefaultFrameWidth, option, widget) + 1;
        markFocus(painter, option, option->rect.adjusted(inset, inset, -inset, -inset), widget);
    }
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A table's current cell asks for its focus frame only while it has the focus (the platform's
    // own is a faint tint); an edit box with a frame of its own (not the edit line of a spin box).
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element == PE_FrameFocusRect
        || (element == PE_PanelLineEdit && (option->state & State_HasFocus) && frame && frame->lineWidth > 0))
        markFocus(painter, option, option->rect, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_Slider && (option->state & State_HasFocus))
        markFocus(painter, option, option->rect, widget);
}

}  // namespace vorneta
