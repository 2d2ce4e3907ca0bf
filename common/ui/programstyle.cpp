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
    if (!widget && option)
        widget = qobject_cast<const QWidget *>(option->styleObject);
    return widget;
}

// The focus mark: a solid frame inside `rect`, in the text colour, which stands out against the
// light faces, the white fields and the selection colour alike; as much wider as `control` is
// zoomed.
void fillFocusMark(QPainter *painter, const QRect &rect, const QWidget *control, const QColor &colour)
{
    const int width = std::max(kFocusMarkWidth, zoomed(kFocusMarkWidth, zoomOf(control)));
    if (rect.width() <= 2 * width || rect.height() <= 2 * width)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    painter->fillRect(QRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width), colour);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width), colour);
    painter->restore();
}

// The mark for a control the style draws, in the colours its option gives.
void markFocus(QPainter *painter, const QStyleOption *option, const QRect &rect, const QWidget *widget)
{
    fillFocusMark(painter, rect, controlOf(option, widget), option->palette.color(QPalette::WindowText));
}

}  // namespace

void drawFocusMark(QPainter *painter, const QRect &rect, const QWidget *control)
{
    fillFocusMark(painter, rect, control, control->palette().color(QPalette::WindowText));
}

namespace {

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
    QString key() const override { return QStringLiteral("vorneta-deferred"); }

private:
    const QIcon &made()
    {
        if (!made_)
            made_ = style_->standardIcon(icon_);
        return *made_;
    }

    const QStyle *style_;
    QStyle::StandardPixmap icon_;
    std::optional<QIcon> made_;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *, const QWidget *) const
{
    return QIcon(new DeferredIconEngine(baseStyle(), icon));
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // Some measures are asked for with the option alone, which names its control.
    const qreal zoom = zoomOf(controlOf(option, widget));
    return zoom == 1.0 ? value : qRound(value * zoom);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type != CT_MenuItem && type != CT_MenuBarItem)
        return base;
    const qreal zoom = zoomOf(controlOf(option, widget));
    if (zoom == 1.0)
        return base;
    const QSize padding = base - size;
    return size + QSize(qRound(padding.width() * zoom), qRound(padding.height() * zoom));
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
    // The current cell of a table asks for its focus frame only while it has the focus; the
    // platform's own is a faint tint.
    if (element == PE_FrameFocusRect)
        markFocus(painter, option, option->rect, widget);
    // An edit box with a frame of its own (not the edit line inside a spin box or a list).
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus)) {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (frame && frame->lineWidth > 0)
            markFocus(painter, option, option->rect, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_Slider && (option->state & State_HasFocus))
        markFocus(painter, option, option->rect, widget);
}

}  // namespace vorneta
