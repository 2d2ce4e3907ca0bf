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

#include <cstdlib>
#include <utility>

namespace vorneta {

namespace {

QSettings settings()
{
    return QSettings(QStringLiteral("vorneta"), QStringLiteral("vorneta"));
}

// A zoom chosen but not yet written (0: none). Writing the settings waits for the disk, from under
// a millisecond to tens of them: more than a step's frame. So it is written once the steps rest,
// and at the latest when the window goes.
int g_unsavedPercent = 0;

void writeUnsavedPercent()
{
    if (g_unsavedPercent != 0)
        settings().setValue(QStringLiteral("zoom"), std::exchange(g_unsavedPercent, 0));
}

// An action of the window (kept out of the menu bar, which keeps its two menus; the help names the keys).
template <typename Handler>
QAction *makeAction(QMainWindow *window, const char *name, const QString &text, const QList<QKeySequence> &keys,
                    Handler handler)
{
    auto *action = new QAction(text, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    connectGuarded(action, &QAction::triggered, window, handler);
    return action;
}

}  // namespace

WindowZoom::WindowZoom(QMainWindow *window, QScrollArea *scroll, QSize clientAt100)
    : QObject(window), window_(window), scroll_(scroll), clientAt100_(clientAt100)
{
    zoomContent(scroll->widget(), 1.0);  // its size at 100 % noted, and menus followed from now on
    zoomIn_ = makeAction(window, "Powieksz", QStringLiteral("Powiększ"),
                         {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { step(+1); });
    zoomOut_ =
        makeAction(window, "Pomniejsz", QStringLiteral("Pomniejsz"), {QKeySequence::ZoomOut}, [this] { step(-1); });
    reset_ = makeAction(window, "RozmiarPierwotny", QStringLiteral("Rozmiar pierwotny"),
                        {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setPercent(100); });
    fullScreenAction_ = makeAction(window, "PelnyEkran", QStringLiteral("Pełny ekran"), {QKeySequence(Qt::Key_F11)},
                                   [this] { toggleFullScreen(); });
    saveTimer_ = new QTimer(this);
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(1000);
    connectGuarded(saveTimer_, &QTimer::timeout, window, [] { writeUnsavedPercent(); });
    qApp->installEventFilter(this);
}

WindowZoom::~WindowZoom()
{
    writeUnsavedPercent();
}

QSize WindowZoom::decoration() const
{
    return window_->frameGeometry().size() - window_->geometry().size();
}

int WindowZoom::rememberedPercent()
{
    writeUnsavedPercent();
    bool ok = false;
    const int stored = settings().value(QStringLiteral("zoom"), 100).toInt(&ok);
    return ok ? nearestZoomStep(stored) : 100;
}

void WindowZoom::restoreRemembered()
{
    if (const int remembered = rememberedPercent(); remembered != percent()) {
        apply(remembered / 100.0);
        normalPercent_ = percent();
        fitWindow();
    }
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

void WindowZoom::fitWindow()
{
    QSize client(zoomed(clientAt100_.width(), zoom_),
                 zoomed(clientAt100_.height(), zoom_) + window_->menuBar()->sizeHint().height());
    fittedDecoration_ = decoration();
    const QScreen *screen = window_->screen();
    if (screen)
        client = client.boundedTo(screen->availableGeometry().size() - fittedDecoration_);
    window_->resize(client);
    if (!screen)
        return;
    // A window that has grown past the screen's edge comes back onto it.
    const QRect room = screen->availableGeometry();
    const QRect frame(window_->frameGeometry().topLeft(), client + fittedDecoration_);
    const QPoint topLeft(qBound(room.left(), frame.left(), room.right() + 1 - frame.width()),
                         qBound(room.top(), frame.top(), room.bottom() + 1 - frame.height()));
    if (topLeft != frame.topLeft())
        window_->move(topLeft);
}

void WindowZoom::toggleFullScreen()
{
    fullScreen_ = !fullScreen_;
    scroll_->setAlignment(fullScreen_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (!fullScreen_) {
        window_->showNormal();
        apply(normalPercent_ / 100.0);
        // Back at its client area's place, which does not depend on the frame the window manager
        // may not yet have put back.
        window_->setGeometry(normalGeometry_);
        fitWindow();
        return;
    }
    normalPercent_ = percent();
    normalGeometry_ = window_->geometry();
    window_->showFullScreen();
    const QSize room = window_->screen() ? window_->screen()->geometry().size() : window_->size();
    // The menu bar grows with the zoom: fitted below the menu bar at 100 %, then below the one at
    // that zoom, which is no lower than the one at the zoom that comes out.
    qreal zoom = 1.0;
    for (int round = 0; round < 2; ++round) {
        zoomControl(window_->menuBar(), zoom);
        zoom = fullScreenZoom(sizeAt100(scroll_->widget()), room - QSize(0, window_->menuBar()->sizeHint().height()));
    }
    apply(zoom);
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    // A window fitted to the screen before the window manager framed it is fitted again with its
    // frame, so that neither its bottom nor its right edge stands off the screen.
    if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        const QScreen *screen = window_->screen();
        if (!fullScreen_ && !window_->isFullScreen() && window_->isVisible() && screen
            && decoration() != fittedDecoration_ && !screen->availableGeometry().contains(window_->frameGeometry()))
            guarded([this] { fitWindow(); }, window_);
        return false;
    }
    auto *wheel = event->type() == QEvent::Wheel ? static_cast<QWheelEvent *>(event) : nullptr;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!wheel || !(wheel->modifiers() & Qt::ControlModifier) || !widget || widget->window() != window_)
        return false;
    // A notch (120) is a step; a touchpad's smaller deltas add up to one.
    wheelDelta_ += wheel->angleDelta().y();
    guarded(
        [this] {
            for (; std::abs(wheelDelta_) >= 120; wheelDelta_ -= wheelDelta_ > 0 ? 120 : -120)
                step(wheelDelta_ > 0 ? +1 : -1);
        },
        window_);
    return true;
}

}  // namespace vorneta
