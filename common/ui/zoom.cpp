#include "common/ui/zoom.h"

#include "common/ui/controls.h"
#include "common/ui/fonts.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace vorneta {

namespace {

qreal g_programZoom = 1.0;
// How many marks are set: while none, every widget is at 1 and the style asks no widget.
int g_marks = 0;

// What a widget carries for the zoom (dynamic properties): its mark; its geometry, font, whether
// that font was its own, and its drawn frame line at 100 %; a zoomed root's size at 100 %.
constexpr char kZoomMark[] = "vornetaZoom";
constexpr char kGeometryAt100[] = "vornetaGeometryAt100";
constexpr char kFontAt100[] = "vornetaFontAt100";
constexpr char kFontSetAt100[] = "vornetaFontSetAt100";
constexpr char kLineAt100[] = "vornetaLineAt100";
constexpr char kRootSizeAt100[] = "vornetaRootSizeAt100";

// A value of a widget at 100 %: the one noted, else `now`, noted once the widget leaves 100 %.
template <typename T>
T at100(QWidget *widget, const char *name, const T &now, qreal zoom)
{
    if (const QVariant noted = widget->property(name); noted.isValid())
        return noted.value<T>();
    if (zoom != 1.0)
        widget->setProperty(name, QVariant::fromValue(now));
    return now;
}

// A widget's font at `zoom` from its font at 100 %; at 100 % its own again, or its parent's.
void zoomFont(QWidget *widget, qreal zoom)
{
    const bool own = at100(widget, kFontSetAt100, widget->testAttribute(Qt::WA_SetFont), zoom);
    const QFont font = at100(widget, kFontAt100, widget->font(), zoom);
    widget->setFont(zoom != 1.0 ? zoomedFont(font, zoom) : own ? font : QFont());
}

// Every menu follows the program's zoom as it opens (it is measured after aboutToShow); a tooltip
// and a window opened by a zoomed widget (the question before a file is replaced) as they are
// polished, before they are measured.
class WindowFollower : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Polish || !window || !window->isWindow())
            return false;
        if (auto *menu = qobject_cast<QMenu *>(window))
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { zoomControl(menu, programZoom()); });
        else if (window->inherits("QTipLabel") || (window->parentWidget() && zoomOf(window->parentWidget()) != 1.0))
            zoomControl(window, programZoom());
        return false;
    }
};

void followWindows()
{
    static const bool watching = [] {
        qApp->installEventFilter(new WindowFollower(qApp));
        return true;
    }();
    Q_UNUSED(watching);
}

}  // namespace

int zoomStepAfter(int percent, int direction)
{
    if (direction > 0) {
        const auto larger = std::ranges::upper_bound(kZoomSteps, percent);
        return larger == kZoomSteps.end() ? kZoomSteps.back() : *larger;
    }
    const auto notSmaller = std::ranges::lower_bound(kZoomSteps, percent);
    return notSmaller == kZoomSteps.begin() ? kZoomSteps.front() : notSmaller[-1];
}

int nearestZoomStep(int percent)
{
    const auto distance = [percent](int step) { return std::abs(step - percent); };
    return percent <= 0 ? kZoomSteps.front() : std::ranges::min(kZoomSteps, {}, distance);
}

qreal fullScreenZoom(QSize content, QSize room)
{
    for (int perMille = kZoomSteps.back() * 10; perMille / 1000.0 >= 1.0 + kCrispZoomMargin; --perMille) {
        const qreal zoom = perMille / 1000.0;
        if (zoomed(content.width(), zoom) <= room.width() && zoomed(content.height(), zoom) <= room.height())
            return zoom;
    }
    return 1.0;
}

int zoomed(int length, qreal zoom)
{
    return zoom == 1.0 ? length : qRound(length * zoom);
}

QRect zoomed(const QRect &rect, qreal zoom)
{
    const int left = zoomed(rect.left(), zoom), top = zoomed(rect.top(), zoom);
    return QRect(left, top, zoomed(rect.left() + rect.width(), zoom) - left,
                 zoomed(rect.top() + rect.height(), zoom) - top);
}

void placeAt100(QWidget *control, const QRect &geometry)
{
    control->setProperty(kGeometryAt100, geometry);
    control->setGeometry(geometry);
}

qreal zoomOf(const QWidget *widget)
{
    for (const QWidget *w = g_marks > 0 ? widget : nullptr; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (const QVariant mark = w->property(kZoomMark); mark.isValid())
            return mark.toReal();
    return 1.0;
}

void setZoomMark(QWidget *widget, qreal zoom)
{
    const QVariant mark = widget->property(kZoomMark);
    if ((mark.isValid() ? mark.toReal() : 1.0) == zoom)
        return;
    g_marks += int(zoom != 1.0) - int(mark.isValid());
    widget->setProperty(kZoomMark, zoom == 1.0 ? QVariant() : QVariant(zoom));
}

bool isZoomChange(const QEvent *event)
{
    return event->type() == QEvent::DynamicPropertyChange
        && static_cast<const QDynamicPropertyChangeEvent *>(event)->propertyName() == kZoomMark;
}

QSize sizeAt100(const QWidget *root)
{
    const QVariant noted = root->property(kRootSizeAt100);
    return noted.isValid() ? noted.toSize() : root->size();
}

void zoomContent(QWidget *root, qreal zoom)
{
    followWindows();
    const QSize size = sizeAt100(root);
    root->setProperty(kRootSizeAt100, size);
    if (const QVariant mark = root->property(kZoomMark); (mark.isValid() ? mark.toReal() : 1.0) == zoom)
        return;
    setZoomMark(root, zoom);
    root->setFixedSize(zoomed(size.width(), zoom), zoomed(size.height(), zoom));
    const QList<QWidget *> controls = root->findChildren<QWidget *>();
    for (QWidget *widget : controls) {
        const QVariant geometry = widget->property(kGeometryAt100);
        if (!geometry.isValid() || widget->window() != root->window())
            continue;
        zoomFont(widget, zoom);
        // Frames drawn with lines of their own (the bevels) get thicker lines; the style draws the rest.
        auto *frame = qobject_cast<QFrame *>(widget);
        if (frame && frame->frameShape() != QFrame::NoFrame && frame->frameShape() != QFrame::StyledPanel)
            frame->setLineWidth(std::max(1, zoomed(at100(widget, kLineAt100, frame->lineWidth(), zoom), zoom)));
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && fitsText(label))
            placeOnDesignBaseline(label, geometry.toRect().topLeft(), at100(widget, kFontAt100, widget->font(), zoom),
                                  zoom);
        else
            widget->setGeometry(zoomed(geometry.toRect(), zoom));
        setZoomMark(widget, zoom);
    }
    // The rest of a caption, after its first part at the size that part now has.
    for (QWidget *widget : controls)
        if (auto *label = qobject_cast<QLabel *>(widget))
            placeAfterLeader(label, zoom);
}

qreal programZoom()
{
    return g_programZoom;
}

void setProgramZoom(qreal zoom)
{
    g_programZoom = zoom;
    followWindows();
}

void zoomControl(QWidget *widget, qreal zoom)
{
    // At 100 % and never zoomed, or already at the zoom (a menu of a window that follows it).
    if (!widget->property(kFontAt100).isValid() && (zoom == 1.0 || zoomOf(widget) == zoom))
        return;
    // The measures first, then the font: a menu lays out its items again when its font changes,
    // and is told of the measures too, for a font that stays as it was.
    setZoomMark(widget, zoom);
    zoomFont(widget, zoom);
    QEvent measures(QEvent::StyleChange);
    QApplication::sendEvent(widget, &measures);
}

}  // namespace vorneta
