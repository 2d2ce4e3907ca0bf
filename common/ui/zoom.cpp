#include "common/ui/zoom.h"

#include "common/ui/controls.h"
#include "common/ui/fonts.h"

#include <QApplication>
#include <QChildEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vorneta {

namespace {

qreal g_programZoom = 1.0;

// The widgets marked as drawn at a zoom other than 1 (the content of a zoomed window, a dialog
// that follows the zoom). The style asks for a control's zoom at every measure it takes, so
// this is a short list looked through by pointer, and empty when nothing is zoomed.
std::vector<std::pair<QPointer<const QWidget>, qreal>> g_styleZooms;

}  // namespace

int zoomStepAfter(int percent, int direction)
{
    if (direction > 0) {
        for (int step : kZoomSteps)
            if (step > percent)
                return step;
        return kZoomSteps.back();
    }
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < percent)
            return *it;
    return kZoomSteps.front();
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
    int low = kZoomSteps.front() * 10, high = kZoomSteps.back() * 10;
    if (fits(high))
        return high / 1000.0;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    const qreal zoom = low / 1000.0;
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

qreal programZoom()
{
    return g_programZoom;
}

namespace {

constexpr char kFontAt100[] = "vornetaFontAt100";
constexpr char kFontSetAt100[] = "vornetaFontSetAt100";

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
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { zoomControl(menu, programZoom()); });
        } else if (watched->inherits("QTipLabel")) {
            setStyleZoom(static_cast<QWidget *>(watched), programZoom());
        }
        return false;
    }
};

// Watches for menus from here on; a menu at 100 % is left as it is.
void followZoomInPopups()
{
    static QPointer<PopupFollower> follower;
    if (!follower && qApp) {
        follower = new PopupFollower(qApp);
        qApp->installEventFilter(follower);
    }
}

}  // namespace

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
    if (!widget->property(kFontAt100).isValid()) {
        // At 100 %, or already drawn at the zoom (a menu of a window that follows it).
        if (zoom == 1.0 || styleZoomOf(widget) == zoom)
            return;
        widget->setProperty(kFontAt100, widget->font());
        widget->setProperty(kFontSetAt100, widget->testAttribute(Qt::WA_SetFont));
    }
    const QFont at100 = widget->property(kFontAt100).value<QFont>();
    // The style's measures first, then the font: a menu bar or a menu lays out its items again
    // when its font changes, and is told of the measures too, for a font that stays as it was.
    setStyleZoom(widget, zoom);
    if (zoom != 1.0)
        widget->setFont(zoomedFont(at100, zoom));
    else
        widget->setFont(widget->property(kFontSetAt100).toBool() ? at100 : QFont());
    QEvent measures(QEvent::StyleChange);
    QApplication::sendEvent(widget, &measures);
}

void setStyleZoom(QWidget *widget, qreal zoom)
{
    std::erase_if(g_styleZooms, [widget](const auto &mark) { return !mark.first || mark.first == widget; });
    if (zoom != 1.0)
        g_styleZooms.emplace_back(widget, zoom);
}

qreal styleZoomOf(const QWidget *widget)
{
    if (g_styleZooms.empty())
        return 1.0;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        for (const auto &[marked, zoom] : g_styleZooms)
            if (marked == w)
                return zoom;
        if (w->isWindow())
            break;
    }
    return 1.0;
}

namespace {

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

}  // namespace

void followProgramZoom(QWidget *window)
{
    const qreal zoom = programZoom();
    if (zoom == 1.0 || styleZoomOf(window) == zoom)
        return;
    setStyleZoom(window, zoom);
    window->setFont(zoomedFont(window->font(), zoom));
    static QPointer<ChildWindowFollower> follower;
    if (!follower)
        follower = new ChildWindowFollower(qApp);
    window->installEventFilter(follower);
}

ContentZoom::ContentZoom(QWidget *root, const std::vector<QWidget *> &containers) : root_(root), rootSize_(root->size())
{
    followZoomInPopups();
    for (QWidget *container : containers) {
        for (QWidget *widget : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (widget->isWindow())
                continue;
            // Frames drawn with lines of their own (the bevels) get thicker lines; frames the
            // style draws follow its scaled measures.
            const auto *frame = qobject_cast<const QFrame *>(widget);
            const bool lined = frame
                && (frame->frameShape() == QFrame::Box || frame->frameShape() == QFrame::Panel
                    || frame->frameShape() == QFrame::WinPanel || frame->frameShape() == QFrame::HLine
                    || frame->frameShape() == QFrame::VLine);
            placed_.push_back({widget, widget->geometry(), widget->font(), lined ? frame->lineWidth() : 0});
        }
    }
}

void ContentZoom::setZoom(qreal zoom)
{
    if (!root_ || zoom == zoom_)
        return;
    zoom_ = zoom;
    setStyleZoom(root_, zoom);
    root_->setFixedSize(zoomed(rootSize_.width(), zoom), zoomed(rootSize_.height(), zoom));
    for (const Placed &p : placed_) {
        QWidget *widget = p.widget;
        if (!widget)
            continue;
        widget->setFont(zoomedFont(p.font, zoom));
        if (auto *frame = qobject_cast<QFrame *>(widget); frame && p.lineWidth > 0)
            frame->setLineWidth(std::max(1, zoomed(p.lineWidth, zoom)));
        if (auto *label = qobject_cast<QLabel *>(widget); label && fitsText(label)) {
            placeOnDesignBaseline(label, p.geometry.topLeft(), p.font, zoom);
        } else {
            widget->setGeometry(zoomed(p.geometry, zoom));
        }
        if (auto *zoomable = dynamic_cast<Zoomable *>(widget))
            zoomable->setZoom(zoom);
    }
    // The rest of a caption, after its first part at the size that part now has.
    for (const Placed &p : placed_)
        if (auto *label = qobject_cast<QLabel *>(p.widget.data()))
            placeAfterLeader(label, zoom);
}

}  // namespace vorneta
