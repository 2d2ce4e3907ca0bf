#include "app/ui/windowzoom.h"

#include "common/ui/errorbox.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>

namespace vorneta {

namespace {

constexpr char kZoomKey[] = "zoom";

QSettings settings()
{
    return QSettings(QStringLiteral("vorneta"), QStringLiteral("vorneta"));
}

// A zoom chosen but not yet written (0: none). Qt writes a settings file to the disk and waits
// for it there, which takes from under a millisecond to tens of them on a busy disk: more than
// a zoom step's frame. So the zoom is written once the steps have come to rest, and at the
// latest when the window goes.
int g_unsavedPercent = 0;

void writeUnsavedPercent()
{
    if (g_unsavedPercent == 0)
        return;
    settings().setValue(QLatin1String(kZoomKey), g_unsavedPercent);
    g_unsavedPercent = 0;
}

constexpr int kWriteAfterMs = 1000;

QAction *makeAction(QMainWindow *window, const char *name, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

}  // namespace

WindowZoom::WindowZoom(QMainWindow *window, QScrollArea *scroll, QSize clientAt100)
    : QObject(window), window_(window), scroll_(scroll), clientAt100_(clientAt100)
{
    zoomContent(scroll->widget(), 1.0);  // its size at 100 % noted, and menus followed from now on
    // Kept out of the menu bar, which keeps its two menus; the help names the keys.
    zoomIn_ = makeAction(window, "Powieksz", QStringLiteral("Powiększ"),
                         {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_ = makeAction(window, "Pomniejsz", QStringLiteral("Pomniejsz"), {QKeySequence::ZoomOut});
    reset_ = makeAction(window, "RozmiarPierwotny", QStringLiteral("Rozmiar pierwotny"),
                        {QKeySequence(Qt::CTRL | Qt::Key_0)});
    fullScreenAction_ = makeAction(window, "PelnyEkran", QStringLiteral("Pełny ekran"), {QKeySequence(Qt::Key_F11)});
    connectGuarded(zoomIn_, &QAction::triggered, window, [this] { zoomIn(); });
    connectGuarded(zoomOut_, &QAction::triggered, window, [this] { zoomOut(); });
    connectGuarded(reset_, &QAction::triggered, window, [this] { resetZoom(); });
    connectGuarded(fullScreenAction_, &QAction::triggered, window, [this] { toggleFullScreen(); });
    saveTimer_ = new QTimer(this);
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(kWriteAfterMs);
    connectGuarded(saveTimer_, &QTimer::timeout, window, [] { writeUnsavedPercent(); });
    qApp->installEventFilter(this);
}

QSize WindowZoom::decoration() const
{
    return window_->frameGeometry().size() - window_->geometry().size();
}

WindowZoom::~WindowZoom()
{
    writeUnsavedPercent();
}

int WindowZoom::rememberedPercent()
{
    writeUnsavedPercent();
    bool ok = false;
    const int stored = settings().value(QLatin1String(kZoomKey), 100).toInt(&ok);
    return ok ? nearestZoomStep(stored) : 100;
}

void WindowZoom::restoreRemembered()
{
    const int remembered = rememberedPercent();
    if (remembered == percent())
        return;
    apply(remembered / 100.0);
    normalPercent_ = percent();
    fitWindow();
}

void WindowZoom::setPercent(int percent)
{
    const int before = this->percent();
    apply(nearestZoomStep(percent) / 100.0);
    if (fullScreen_)
        return;  // on the screen as it is; what does not fit scrolls
    normalPercent_ = this->percent();
    if (normalPercent_ != before) {
        g_unsavedPercent = normalPercent_;
        saveTimer_->start();
    }
    fitWindow();
}

void WindowZoom::apply(qreal zoom)
{
    zoom_ = zoom;
    setProgramZoom(zoom);
    // The menu bar and its menus (any other menu follows as it opens).
    zoomControl(window_->menuBar(), zoom);
    for (QMenu *menu : window_->menuBar()->findChildren<QMenu *>())
        zoomControl(menu, zoom);
    zoomContent(scroll_->widget(), zoom);
}

qreal WindowZoom::zoomFilling(QSize room)
{
    // The menu bar grows with the zoom: fitted first below the menu bar at 100 %, then below the
    // one at that zoom, which is no lower than the menu bar at the zoom that comes out.
    QMenuBar *bar = window_->menuBar();
    qreal zoom = 1.0;
    for (int round = 0; round < 2; ++round) {
        zoomControl(bar, zoom);
        zoom = fullScreenZoom(sizeAt100(scroll_->widget()), room - QSize(0, bar->sizeHint().height()));
    }
    return zoom;
}

void WindowZoom::fitWindow()
{
    const QSize wanted(zoomed(clientAt100_.width(), zoom_),
                       zoomed(clientAt100_.height(), zoom_) + window_->menuBar()->sizeHint().height());
    QSize client = wanted;
    QRect frame = window_->frameGeometry();
    const QSize decoration = this->decoration();
    fittedDecoration_ = decoration;
    if (const QScreen *screen = window_->screen()) {
        const QRect room = screen->availableGeometry();
        client = client.boundedTo(room.size() - decoration);
        window_->resize(client);
        // A window that has grown past the screen's edge comes back onto it.
        frame = QRect(window_->frameGeometry().topLeft(), client + decoration);
        QPoint topLeft = frame.topLeft();
        topLeft.setX(qBound(room.left(), topLeft.x(), room.right() + 1 - frame.width()));
        topLeft.setY(qBound(room.top(), topLeft.y(), room.bottom() + 1 - frame.height()));
        if (topLeft != frame.topLeft())
            window_->move(topLeft);
        return;
    }
    window_->resize(client);
}

void WindowZoom::toggleFullScreen()
{
    if (!fullScreen_) {
        fullScreen_ = true;
        normalPercent_ = percent();
        normalGeometry_ = window_->geometry();
        scroll_->setAlignment(Qt::AlignCenter);
        window_->showFullScreen();
        const QSize room = window_->screen() ? window_->screen()->geometry().size() : window_->size();
        apply(zoomFilling(room));
    } else {
        fullScreen_ = false;
        scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        window_->showNormal();
        apply(normalPercent_ / 100.0);
        // Back where it stood: its client area's place, which does not depend on the frame the
        // window manager may not yet have put back.
        window_->setGeometry(normalGeometry_);
        fitWindow();
    }
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    // A window fitted to the screen before the window manager framed it is fitted again with
    // its frame, so that neither its bottom nor its right edge stands off the screen.
    if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        const QScreen *screen = window_->screen();
        if (!fullScreen_ && !window_->isFullScreen() && window_->isVisible() && screen
            && decoration() != fittedDecoration_ && !screen->availableGeometry().contains(window_->frameGeometry()))
            guarded([this] { fitWindow(); }, window_);
        return false;
    }
    if (event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!(wheel->modifiers() & Qt::ControlModifier) || !widget || widget->window() != window_)
        return false;
    // A notch (120) is a step; a touchpad's smaller deltas add up to one.
    wheelDelta_ += wheel->angleDelta().y();
    guarded(
        [this] {
            while (wheelDelta_ >= 120) {
                wheelDelta_ -= 120;
                zoomIn();
            }
            while (wheelDelta_ <= -120) {
                wheelDelta_ += 120;
                zoomOut();
            }
        },
        window_);
    return true;
}

}  // namespace vorneta
