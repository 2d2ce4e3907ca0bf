#include "common/ui/zoom.h"

#include "common/ui/controls.h"
#include "common/ui/fonts.h"

#include <QApplication>
#include <QChildEvent>
#include <QDynamicPropertyChangeEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace vorneta {

namespace {

qreal g_programZoom = 1.0;
// How many marks were set and not taken away again (a widget may go with its mark): while
// none, every widget is at 1 and the style asks nothing of the widgets.
int g_marks = 0;

// What a widget carries for the zoom (dynamic properties): its mark, its geometry, font and
// drawn frame line at 100 %, whether that font was its own rather than its parent's, and a
// zoomed content's own size at 100 %.
constexpr char kZoomMark[] = "vornetaZoom";
constexpr char kGeometryAt100[] = "vornetaGeometryAt100";
constexpr char kFontAt100[] = "vornetaFontAt100";
constexpr char kFontSetAt100[] = "vornetaFontSetAt100";
constexpr char kLineAt100[] = "vornetaLineAt100";
constexpr char kRootSizeAt100[] = "vornetaRootSizeAt100";

// A value of a widget at 100 %: the one noted, else `now`, noted unless the widget is still at
// 100 % (nothing to note yet).
template <typename T>
T at100(QWidget *widget, const char *name, const T &now, qreal zoom)
{
    const QVariant noted = widget->property(name);
    if (noted.isValid())
        return noted.value<T>();
    if (zoom != 1.0)
        widget->setProperty(name, QVariant::fromValue(now));
    return now;
}

// A widget's font at `zoom`, from its font at 100 %; at 100 % its own font again, or its
// parent's where it had none of its own.
void zoomFont(QWidget *widget, qreal zoom)
{
    const bool own = at100(widget, kFontSetAt100, widget->testAttribute(Qt::WA_SetFont), zoom);
    const QFont font = at100(widget, kFontAt100, widget->font(), zoom);
    widget->setFont(zoom != 1.0 ? zoomedFont(font, zoom) : own ? font : QFont());
}

}  // namespace

int zoomStepAfter(int percent, int direction)
{
    if (direction > 0) {
        const auto larger = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
        return larger == kZoomSteps.end() ? kZoomSteps.back() : *larger;
    }
    const auto notSmaller = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return notSmaller == kZoomSteps.begin() ? kZoomSteps.front() : *(notSmaller - 1);
}

int nearestZoomStep(int percent)
{
    if (percent <= 0)
        return kZoomSteps.front();
    return *std::min_element(kZoomSteps.begin(), kZoomSteps.end(),
                             [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
}

qreal fullScreenZoom(QSize content, QSize room)
{
    const auto fits = [&](int perMille) {
        const qreal zoom = perMille / 1000.0;
        return zoomed(content.width(), zoom) <= room.width() && zoomed(content.height(), zoom) <= room.height();
    };
    // The largest thousandth that fits, between the smallest and the largest step.
    const auto perMille = std::views::iota(kZoomSteps.front() * 10, kZoomSteps.back() * 10 + 1);
    const auto tooLarge = std::ranges::partition_point(perMille, fits);
    const qreal zoom = (tooLarge == perMille.begin() ? perMille.front() : *std::ranges::prev(tooLarge)) / 1000.0;
    return zoom < 1.0 + kCrispZoomMargin ? 1.0 : zoom;
}

int zoomed(int length, qreal zoom)
{
    return zoom == 1.0 ? length : qRound(length * zoom);
}

QRect zoomed(const QRect &rect, qreal zoom)
{
    if (zoom == 1.0)
        return rect;
    const int left = zoomed(rect.left(), zoom);
    const int top = zoomed(rect.top(), zoom);
    return QRect(left, top, zoomed(rect.left() + rect.width(), zoom) - left,
                 zoomed(rect.top() + rect.height(), zoom) - top);
}

namespace {

// Makes every menu follow the program's zoom as it opens (its size is measured after it has been
// told it is about to show), and the tooltips' label as it is made.
class PopupFollower : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish || !watched->isWidgetType())
            return false;
        if (auto *menu = qobject_cast<QMenu *>(watched))
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { zoomControl(menu, programZoom()); });
        else if (watched->inherits("QTipLabel"))
            setZoomMark(static_cast<QWidget *>(watched), programZoom());
        return false;
    }
};

// Makes the windows a following window opens (the file dialog's question before it replaces a
// file) follow the zoom too, as they are made ready to be shown.
class ChildWindowFollower : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow())
                followProgramZoom(static_cast<QWidget *>(child));
        }
        return false;
    }
};

// Watches for menus from here on: a menu made before the content first zooms follows as well.
void followZoomInPopups()
{
    static const QPointer<PopupFollower> follower = [] {
        auto *made = new PopupFollower(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
}

}  // namespace

void placeAt100(QWidget *control, const QRect &geometry)
{
    control->setProperty(kGeometryAt100, geometry);
    control->setGeometry(geometry);
}

qreal zoomOf(const QWidget *widget)
{
    for (const QWidget *w = g_marks > 0 ? widget : nullptr; w; w = w->parentWidget()) {
        if (const QVariant mark = w->property(kZoomMark); mark.isValid())
            return mark.toReal();
        if (w->isWindow())
            break;
    }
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
    followZoomInPopups();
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
        // Frames drawn with lines of their own (the bevels) get thicker lines; frames the style
        // draws follow its scaled measures.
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
    if (zoom == g_programZoom)
        return;
    g_programZoom = zoom;
    // The tooltips' font is touched only once the zoom first leaves 100 %.
    static const QFont tooltipsAt100 = QToolTip::font();
    followZoomInPopups();
    QToolTip::setFont(zoomedFont(tooltipsAt100, zoom));
}

void zoomControl(QWidget *widget, qreal zoom)
{
    // At 100 % and never zoomed, or already drawn at the zoom (a menu of a window that follows it).
    if (!widget->property(kFontAt100).isValid() && (zoom == 1.0 || zoomOf(widget) == zoom))
        return;
    // The style's measures first, then the font: a menu bar or a menu lays out its items again
    // when its font changes, and is told of the measures too, for a font that stays as it was.
    setZoomMark(widget, zoom);
    zoomFont(widget, zoom);
    QEvent measures(QEvent::StyleChange);
    QApplication::sendEvent(widget, &measures);
}

void followProgramZoom(QWidget *window)
{
    const qreal zoom = programZoom();
    if (zoom == 1.0 || zoomOf(window) == zoom)
        return;
    zoomControl(window, zoom);
    static const QPointer<ChildWindowFollower> follower = new ChildWindowFollower(qApp);
    window->installEventFilter(follower);
}

}  // namespace vorneta
