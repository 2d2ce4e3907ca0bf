#pragma once

#include "app/ui/helpviewer.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QProcess;

namespace vorneta {

// The help file shown by Qt Assistant, driven by remote-control commands on its standard input.
//
// Nothing here waits for the viewer. It is started in the background on the first request,
// with the program's help collection, and the requests made until it runs are told it then, in
// order. A viewer that has ended in between (the user closed it, or it died) is noticed by the
// next request, which starts it again and goes to the new one. A request that starts the viewer
// names its page on the command line where it can, since Assistant replaces a page asked for
// while it is still starting with its start page. A keyword is shown as its page (or the page of
// the topic the request names), found in the help's keyword index, which the build makes from
// the help project (tools/helpkeywords.cpp): Assistant opens the page and its index field stays
// as it was. Only a keyword with no single page is left to Assistant's index. Quit asks the
// viewer to end, once, and goes on; a viewer still there a little later is made to end, and so
// is one still ending when this object goes. A viewer that is not installed, a collection that
// is missing or a viewer that fails is nobody's business: the request is dropped without a word
// and nothing else changes.
class AssistantHelpViewer final : public HelpViewer
{
public:
    // program: the Assistant executable; collection: the help collection file (.qhc).
    AssistantHelpViewer(QString program, QString collection);
    ~AssistantHelpViewer() override;

    AssistantHelpViewer(const AssistantHelpViewer &) = delete;
    AssistantHelpViewer &operator=(const AssistantHelpViewer &) = delete;

    void showContents() override;
    void showKeyword(const QString &keyword, const QString &topic = {}) override;
    void showContext(int context) override;
    void quit() override;

    // Whether a viewer process is starting or running now; one asked to end is not counted.
    bool isRunning() const;

    // Qt Assistant in Qt's own binary folder.
    static QString defaultProgram();
    // The help collection found next to the running program: the installed layout
    // (<prefix>/bin/vorneta and <prefix>/share/vorneta/help/vorneta.qhc) first, then the build
    // folder's (help/vorneta.qhc beside the executable). Empty when there is none.
    static QString findCollection();
    // The start page, the topic of context number 0.
    static QString startPage();
    // The one page that the help's keyword index gives for keyword, as a qthelp URL; empty when
    // there is none, or more than one.
    static QString pageForKeyword(const QString &keyword);

private:
    // Tells the viewer command, starting it first when it is not running; a viewer started
    // now gets startArguments instead when there are any (the same request on its command line).
    void request(const QString &command, const QStringList &startArguments = {});
    void showPage(const QString &page);
    // Lets go of a viewer that has ended, even before the event loop has reported it.
    void noticeEnd();
    bool start(const QStringList &startArguments);
    // Writes the waiting commands once the viewer runs.
    void deliver();

    QString program_;
    QString collection_;
    std::unique_ptr<QProcess> process_;       // the viewer, starting or running
    QStringList pending_;                     // commands waiting for it to run
    std::vector<QPointer<QProcess>> ending_;  // viewers asked to end that may not have yet
};

}  // namespace vorneta
