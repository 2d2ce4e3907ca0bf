/*
 * Forwards the program's help requests to the owned viewer and answers an unmodified F1 press for
 * the whole application. Each request goes through send, which drops it when there is no viewer
 * and swallows anything the viewer throws. watchF1 installs this object once as an
 * application-wide event filter, and the destructor removes it. An F1 press reaches helpRequested,
 * which asks for context 0 while a menu of the watched bar is active, and otherwise asks for the
 * keyword and topic found by walking up from the widget within its window.
 */
#include "app/ui/helplayer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QWidget>

namespace vorneta {

HelpLayer::HelpLayer(std::unique_ptr<HelpViewer> viewer, QObject *parent) : QObject(parent), viewer_(std::move(viewer))
{}

HelpLayer::~HelpLayer()
{
    // The filter is removed only if watchF1 installed it, and the qApp check covers a layer that
    // outlives the application object.
    if (watching_ && qApp)
        qApp->removeEventFilter(this);
}

void HelpLayer::setApplicationHelpFile(const QString &file)
{
    applicationHelpFile_ = file;
}

QString HelpLayer::applicationHelpFile() const
{
    return applicationHelpFile_;
}

template <typename Request>
void HelpLayer::send(Request request)
{
    if (!viewer_)
        return;
    // The viewer is not the program's business: whatever goes wrong there stays there.
    try {
        request(*viewer_);
    } catch (...) {
    }
}

void HelpLayer::showContents()
{
    send([](HelpViewer &v) { v.showContents(); });
}

void HelpLayer::showKeyword(const QString &keyword, const QString &topic)
{
    // Capturing by reference is enough because send runs the request before it returns.
    send([&](HelpViewer &v) { v.showKeyword(keyword, topic); });
}

void HelpLayer::showContext(int context)
{
    send([&](HelpViewer &v) { v.showContext(context); });
}

void HelpLayer::quit()
{
    send([](HelpViewer &v) { v.quit(); });
}

void HelpLayer::watchF1(QMenuBar *menuBar)
{
    menuBar_ = menuBar;
    if (!watching_ && qApp) {
        qApp->installEventFilter(this);
        watching_ = true;
    }
}

QString HelpLayer::keywordFor(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString keyword = w->property(keywordProperty).toString();
        if (!keyword.isEmpty())
            return keyword;
        // Stopping at the window keeps a dialog from taking its owner window's keyword.
        if (w->isWindow())
            break;
    }
    return {};
}

QString HelpLayer::topicFor(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString topic = w->property(kHelpTopicProperty).toString();
        if (!topic.isEmpty())
            return topic;
        // A topic above the keyword's widget does not belong to that keyword, so the walk ends
        // there.
        if (!w->property(keywordProperty).toString().isEmpty() || w->isWindow())
            break;
        // The tab strip and the tab control itself stand for the page in front.
        if (const auto *tabs = qobject_cast<const QTabWidget *>(w); tabs && tabs->currentWidget()) {
            const QString current = tabs->currentWidget()->property(kHelpTopicProperty).toString();
            if (!current.isEmpty())
                return current;
        }
    }
    return {};
}

bool HelpLayer::menuIsActive() const
{
    if (!menuBar_)
        return false;
    if (menuBar_->activeAction())
        return true;
    // An open menu is a popup window of its own; it belongs to the menu bar through its parents.
    for (const QWidget *w = QApplication::activePopupWidget(); w; w = w->parentWidget()) {
        if (w == menuBar_)
            return true;
        // Submenus are reached through their parent menus; any other popup ends the walk.
        if (!qobject_cast<const QMenu *>(w))
            break;
    }
    return false;
}

bool HelpLayer::helpRequested(const QWidget *pressedOn)
{
    if (menuIsActive()) {
        showContext(0);
        return true;
    }
    // The focus widget, then the active window, is the start when no widget is given.
    const QWidget *start = pressedOn ? pressedOn : QApplication::focusWidget();
    if (!start)
        start = QApplication::activeWindow();
    const QString keyword = keywordFor(start);
    // Returning false lets the F1 press go on to its widget as usual.
    if (keyword.isEmpty())
        return false;
    showKeyword(keyword, topicFor(start));
    return true;
}

bool HelpLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier)
            return helpRequested(static_cast<QWidget *>(watched));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vorneta
