#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

class QWidget;

namespace vorneta {

// The application title: caption of the error box and name on the taskbar.
QString applicationTitle();

// The error box: application-modal, the application title as caption, the stop icon,
// OK only, the failure's message followed by a full stop where it needs one. Once it is
// closed, the control that had the focus before it opened has it again.
void showErrorBox(const QString &message, QWidget *parent = nullptr);

// Runs one event handler. A failure it throws ends the handler where it happened; the
// error box reports it and the program goes on. Nothing escapes into the event loop.
void guarded(const std::function<void()> &handler, QWidget *parent = nullptr);

// The one way a handler is connected to what raises it: the signal runs the handler through
// the guard, with the owner as the error box's parent and as the connection's context. The
// handler itself never catches.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, QWidget *owner, Handler handler)
{
    return QObject::connect(sender, signal, owner, [owner, handler = std::move(handler)] { guarded(handler, owner); });
}

}  // namespace vorneta
