/*
 * Implements the cursor as a sibling widget laid over the SurfaceView that watches the view
 * through an event filter. Mouse moves become a sample and a box height via nearestSample and
 * moveTo, and keys go through stepKey. setSamples supplies count_, firstColumn_ and the readings
 * callback, while sample_ and boxTop_ hold where the cursor stands. lineRect maps the sample's
 * surface column through surfaceToWidget into this widget's coordinates, and boxRect sizes the box
 * from the readings' texts. paintEvent draws the focus mark, the line and the box, in that order.
 */
#include "transients/ui/plotcursor.h"

#include "common/ui/accessibility.h"
#include "common/ui/controls.h"
#include "common/ui/programstyle.h"
#include "transients/surface.h"
#include "transients/ui/surfaceview.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vorneta {

namespace {

constexpr int kPadding = 3;  // inside the box, around its lines
constexpr int kGap = 4;      // between the line and the box
const QColor kLineColour(128, 128, 128);
const QColor kBoxBorder(128, 128, 128);

}  // namespace

// The parent is the view's parent, so the cursor is the view's sibling; mouse events pass through
// it to the view, and mouse tracking makes the view report moves with no button held.
PlotCursor::PlotCursor(SurfaceView *view) : QWidget(view->parentWidget()), view_(view)
{
    setObjectName(view->objectName() + QStringLiteral("Cursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(tabFont(kSmallFont));
    placeAt100(this, view->geometry());
    view->setMouseTracking(true);
    view->installEventFilter(this);
}

void PlotCursor::setSamples(int count, Pixel firstColumn, Readings readings)
{
    // The old areas must be taken before the state changes, because lineArea and boxArea read
    // sample_ and the readings.
    const QRegion before = QRegion(lineArea()) | boxArea();
    count_ = std::max(count, 0);
    firstColumn_ = firstColumn;
    readings_ = std::move(readings);
    // A cursor beyond the new count falls back to the last sample: sample 40 with a new count of
    // 25 becomes 25. A count of 0 makes it 0, which hides it.
    sample_ = std::min(sample_, count_);
    update(before | lineArea() | boxArea());  // the box's texts are new
}

QList<PlotCursor::Reading> PlotCursor::readings() const
{
    // With no readings callback set, or while hidden, the box has no lines.
    return sample_ > 0 && readings_ ? readings_(sample_) : QList<Reading>();
}

void PlotCursor::showSample(int sample)
{
    // With count 25, showSample(30) lands on 25; any sample of 0 or below, or no samples at all,
    // hides it. The box keeps its current height.
    moveTo(count_ > 0 && sample > 0 ? std::min(sample, count_) : 0, boxTop_);
}

QRect PlotCursor::lineArea() const
{
    return sample_ == 0 ? QRect() : lineRect().toAlignedRect();
}

QRect PlotCursor::boxArea() const
{
    return sample_ == 0 ? QRect() : boxRect(readings());
}

void PlotCursor::moveTo(int sample, int boxTop)
{
    // The pointer staying in one column at one height repaints nothing.
    if (sample == sample_ && boxTop == boxTop_)
        return;
    // The box's texts are made once here: within one sample's column the same box only moves.
    const QList<Reading> lines = readings();
    // The old line and box are taken from the old state, before sample_ and boxTop_ change.
    const QRect line = lineArea(), box = sample_ == 0 ? QRect() : boxRect(lines);
    const bool newSample = sample != sample_;
    sample_ = sample;
    boxTop_ = boxTop;
    // A new sample repaints the old and new line and box; boxArea reads the new sample's readings.
    if (newSample) {
        update(QRegion(line) | box | lineArea() | boxArea());
        return;
    }
    // Within one sample the line stays put and the texts are the same, so only the box's old and
    // new places are repainted, and only if clamping did not leave it where it was.
    const QRect newBox = sample_ == 0 ? QRect() : boxRect(lines);
    if (newBox != box)
        update(QRegion(box) | newBox);
}

void PlotCursor::hideCursor()
{
    showSample(0);
}

QRectF PlotCursor::lineRect() const
{
    const Surface *surface = view_->surface();
    // The line spans the surface's height in surface pixels, or the view's height when there is no
    // surface.
    const qreal height = surface ? surface->height() : view_->height();
    // The column is one surface pixel wide: with firstColumn_ 40 and sample_ 3 it is column 42.
    const QRectF column(qreal(firstColumn_ + sample_ - 1), 0, 1, height);
    // The offset between the view's and this widget's positions turns view coordinates into this
    // widget's.
    return view_->surfaceToWidget().mapRect(column).translated(view_->pos() - pos());
}

QRect PlotCursor::boxRect(const QList<Reading> &lines) const
{
    const QFontMetrics metrics(font());
    int width = 0;
    for (const Reading &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line.text));
    const QSize size(width + 2 * kPadding, int(lines.size()) * metrics.height() + 2 * kPadding);

    // Right of the line, or left of it where the box would leave the plot; at the pointer's
    // height, inside the plot.
    const QRectF line = lineRect();
    // The box starts kGap to the right of the line's right edge, rounded up: a right edge at 300.2
    // gives 305.
    int left = int(std::ceil(line.right())) + kGap;
    if (left + size.width() > this->width())
        left = int(std::floor(line.left())) - kGap - size.width();
    // boxTop_ is in view coordinates, so the same offset moves it into this widget's; -1 centres
    // the box vertically.
    const int wanted = boxTop_ >= 0 ? boxTop_ + (view_->pos() - pos()).y() : (height() - size.height()) / 2;
    // The upper bound is kept at 0 or more so a box taller than the widget still gets valid clamp
    // bounds and sits at the top.
    const int top = std::clamp(wanted, 0, std::max(0, height() - size.height()));
    return QRect(QPoint(std::max(left, 0), top), size);
}

int PlotCursor::nearestSample(QPointF viewPoint) const
{
    const QPointF onSurface = view_->surfaceToWidget().inverted().map(viewPoint);
    // The point is mapped back onto the surface, and its column counted from firstColumn_: x 42.7
    // with firstColumn_ 40 gives sample 3.
    const qreal k = std::floor(onSurface.x()) - qreal(firstColumn_) + 1;
    // Callers use this only while count_ > 0, so the bounds 1 and count_ are in order.
    return int(std::clamp<qreal>(k, 1, count_));
}

QPoint PlotCursor::menuPoint() const
{
    if (sample_ == 0)
        return view_->rect().center();
    // The line is brought back into view coordinates; the menu goes at its centre, halfway down
    // the view.
    const QRectF line = lineRect().translated(pos() - view_->pos());
    return QPoint(int(line.center().x()), view_->height() / 2);
}

bool PlotCursor::stepKey(int key)
{
    if (count_ == 0)
        return false;
    switch (key) {
    // From hidden, Left starts at the last sample and Right at the first; Left stops at 1, and
    // Right past the end is held at count_ by showSample.
    case Qt::Key_Left: showSample(sample_ == 0 ? count_ : std::max(sample_ - 1, 1)); break;
    case Qt::Key_Right: showSample(sample_ == 0 ? 1 : sample_ + 1); break;
    case Qt::Key_Home: showSample(1); break;
    case Qt::Key_End: showSample(count_); break;
    case Qt::Key_Escape:
        if (sample_ == 0)
            return false;  // nothing to hide: the key goes on as before
        hideCursor();
        return true;
    default: return false;
    }
    // A screen reader hears the sample the key went to.
    QStringList texts;
    // The announced text is the new sample's readings joined by "; ".
    for (const Reading &line : readings())
        texts << line.text;
    announce(view_, texts.join(QStringLiteral("; ")));
    return true;
}

bool PlotCursor::eventFilter(QObject *watched, QEvent *event)
{
    // Only the view's events are handled; anything else this filter sees is left alone.
    if (watched != view_)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (count_ > 0) {
            const QPointF at = static_cast<QMouseEvent *>(event)->position();
            // The box's four lines about the pointer.
            moveTo(nearestSample(at), int(at.y()) - 2 * fontMetrics().height());
        }
        break;
    case QEvent::Leave: hideCursor(); break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only bare or keypad keys step the cursor; a key with Shift, Ctrl or Alt goes on to the
        // view.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (stepKey(key->key())) {
                // A key the cursor used is consumed, so the view does not act on it as well.
                key->accept();
                return true;
            }
        }
        break;
    }
    case QEvent::FocusIn:
    // The whole widget is repainted so the focus mark appears or goes away.
    case QEvent::FocusOut: update(); break;
    case QEvent::Move:
    // The cursor follows the view so it keeps covering it.
    case QEvent::Resize: setGeometry(view_->geometry()); break;
    default: break;
    }
    // The view still gets every event the cursor did not consume, mouse moves included.
    return false;
}

void PlotCursor::paintEvent(QPaintEvent *)
{
    // While suppressed even the focus mark is left out.
    if (suppressed_)
        return;
    QPainter painter(this);
    // The focus mark frames the view's area, given in this widget's coordinates, whether or not
    // the cursor is in sight.
    if (view_->hasFocus())
        drawFocusMark(&painter, QRect(view_->pos() - pos(), view_->size()), view_);
    if (sample_ == 0)
        return;

    painter.fillRect(lineRect(), kLineColour);

    const QList<Reading> lines = readings();
    const QRect box = boxRect(lines);
    painter.fillRect(box, Qt::white);
    painter.setPen(kBoxBorder);
    // The rectangle is shrunk by one pixel so the border's right and bottom edges fall inside the
    // box that was cleared.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    int top = box.top() + kPadding;
    for (const Reading &line : lines) {
        painter.setPen(line.colour);
        // Each reading is drawn in its own curve's colour, one font line below the last.
        painter.drawText(QRect(box.left() + kPadding, top, box.width() - 2 * kPadding, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, line.text);
        top += metrics.height();
    }
}

}  // namespace vorneta
