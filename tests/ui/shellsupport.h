#pragma once

// What the shell tests share: a help viewer that records the requests, the program set up once
// per process, and a way to act on a modal window once it is up.

#include "app/ui/helpviewer.h"
#include "app/ui/program.h"
#include "common/ui/decimalseparator.h"

#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vorneta::test {

// Writes "contents", "keyword:<k>", "context:<n>" and "quit" into a log the test owns.
class RecordingViewer final : public HelpViewer
{
public:
    // topics, when given, gets the topic of each keyword request (empty when it names none).
    explicit RecordingViewer(QStringList &log, QStringList *topics = nullptr) : log_(log), topics_(topics) {}
    void showContents() override { log_ << QStringLiteral("contents"); }
    void showKeyword(const QString &keyword, const QString &topic) override
    {
        log_ << QStringLiteral("keyword:") + keyword;
        if (topics_)
            *topics_ << topic;
    }
    void showContext(int context) override { log_ << QStringLiteral("context:%1").arg(context); }
    void quit() override { log_ << QStringLiteral("quit"); }

private:
    QStringList &log_;
    QStringList *topics_;
};

inline void initialiseOnce()
{
    static bool done = false;
    if (!done) {
        initialiseApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        done = true;
    }
}

// Runs action on the first application-modal window that is not `besides` as soon as the event
// loop shows one and the window system has made it active, so that it has the keyboard focus
// (the calling test then enters that modal loop).
inline void whenModal(std::function<void(QWidget *)> action, QWidget *besides = nullptr)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action, besides] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == besides || !modal->isVisible() || !modal->isActiveWindow())
            return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

// Runs action on the popup menu as soon as the event loop shows one (the calling test then
// opens it).
inline void whenMenu(std::function<void(QMenu *)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(menu);
    });
    poll->start();
}

// A number text written with a comma, in the program's decimal separator.
inline QString sep(const char *text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char(','), QLatin1Char(decimalSeparator()));
    return s;
}

}  // namespace vorneta::test
