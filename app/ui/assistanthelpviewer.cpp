#include "app/ui/assistanthelpviewer.h"

#include "help/keywords.h"  // made by the build from help/vorneta.qhp

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vorneta {

namespace {

// How long a viewer asked to end gets before it is made to. Assistant ends at once on the
// request, so this is for a viewer that does not.
constexpr int kEndGraceMs = 1000;
// The most the program waits for a viewer still ending when it goes, before and after making
// it end; the window never waits longer.
constexpr int kEndWaitMs = 50;

const QString kShowContents = QStringLiteral("show contents;expandToc -1");

// A remote-control argument must not end the command early or start another one.
QString sanitizedArgument(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char(';'), QLatin1Char(' '));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return result.trimmed();
}

}  // namespace

AssistantHelpViewer::AssistantHelpViewer(QString program, QString collection)
    : program_(std::move(program)), collection_(std::move(collection))
{}

AssistantHelpViewer::~AssistantHelpViewer()
{
    quit();
    // The program is going: a viewer still ending is made to end now, with a short wait.
    for (const QPointer<QProcess> &ending : ending_) {
        if (!ending)
            continue;
        if (ending->state() != QProcess::NotRunning && !ending->waitForFinished(kEndWaitMs)) {
            ending->kill();
            ending->waitForFinished(kEndWaitMs);
        }
        delete ending.data();
    }
}

QString AssistantHelpViewer::defaultProgram()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath(QStringLiteral("assistant"));
}

QString AssistantHelpViewer::findCollection()
{
    if (!QCoreApplication::instance())
        return {};
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        appDir.filePath(QStringLiteral("../share/vorneta/help/vorneta.qhc")),
        appDir.filePath(QStringLiteral("help/vorneta.qhc")),
    };
    for (const QString &candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isReadable())
            return info.canonicalFilePath();
    }
    return {};
}

QString AssistantHelpViewer::startPage()
{
    return QString::fromUtf8(helpindex::root) + QStringLiteral("index.html");
}

QString AssistantHelpViewer::pageForKeyword(const QString &keyword)
{
    const QByteArray name = keyword.toUtf8();
    QString page;
    for (const helpindex::Keyword &entry : helpindex::keywords) {
        if (name != entry.name)
            continue;
        const QString found = QString::fromUtf8(helpindex::root) + QString::fromUtf8(entry.ref);
        if (!page.isEmpty() && page != found)
            return {};  // more than one topic: Assistant's index lets the user choose
        page = found;
    }
    return page;
}

bool AssistantHelpViewer::isRunning() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

void AssistantHelpViewer::noticeEnd()
{
    if (!process_)
        return;
    // Waiting no time at all only collects an end that has already happened.
    if (process_->state() != QProcess::NotRunning)
        process_->waitForFinished(0);
    if (process_->state() == QProcess::NotRunning) {
        process_.reset();
        pending_.clear();
    }
}

bool AssistantHelpViewer::start(const QStringList &startArguments)
{
    const QFileInfo program(program_);
    if (program_.isEmpty() || !program.isFile() || !program.isExecutable())
        return false;
    const QFileInfo collection(collection_);
    if (collection_.isEmpty() || !collection.isFile())
        return false;

    auto process = std::make_unique<QProcess>();
    process->setProgram(program.absoluteFilePath());
    process->setArguments(QStringList{QStringLiteral("-collectionFile"), collection.absoluteFilePath(),
                                      QStringLiteral("-enableRemoteControl")}
                          + startArguments);
    // Whatever the viewer says is its own business.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QProcess *started = process.get();
    QObject::connect(started, &QProcess::started, started, [this, started] {
        if (process_.get() == started)
            deliver();
    });
    process_ = std::move(process);
    process_->start();  // in the background: started() says when it runs
    if (process_->state() == QProcess::NotRunning) {
        process_.reset();
        return false;
    }
    return true;
}

void AssistantHelpViewer::deliver()
{
    if (!process_ || process_->state() != QProcess::Running)
        return;
    // Assistant reads one line at a time and runs the commands in it separated by ';'.
    for (const QString &command : std::exchange(pending_, {}))
        process_->write((command + QStringLiteral(";\n")).toLocal8Bit());
}

void AssistantHelpViewer::request(const QString &command, const QStringList &startArguments)
{
    noticeEnd();
    if (!process_) {
        if (!start(startArguments))
            return;
        if (!startArguments.isEmpty())
            return;
    }
    pending_ << command;
    deliver();
}

void AssistantHelpViewer::showContents()
{
    request(kShowContents);
}

void AssistantHelpViewer::showPage(const QString &page)
{
    request(QStringLiteral("setSource ") + page, {QStringLiteral("-showUrl"), page});
}

void AssistantHelpViewer::showKeyword(const QString &keyword, const QString &topic)
{
    const QString argument = sanitizedArgument(keyword);
    if (argument.isEmpty()) {
        showContents();
        return;
    }
    QString page = topic.isEmpty() ? QString() : pageForKeyword(sanitizedArgument(topic));
    if (page.isEmpty())
        page = pageForKeyword(argument);
    // Shown as a page, so that nothing is typed into Assistant's index; a keyword of several
    // pages (or of none) is looked up there, and the user chooses.
    if (page.isEmpty())
        request(QStringLiteral("activateKeyword ") + argument);
    else
        showPage(page);
}

void AssistantHelpViewer::showContext(int)
{
    // The help file has one context topic: the start page, context 0. Any other number finds
    // nothing better than it.
    showPage(startPage());
}

void AssistantHelpViewer::quit()
{
    // Only the viewer open now is asked: "Koniec" and the shutdown both quit.
    if (!process_)
        return;
    pending_.clear();
    QProcess *ending = process_.release();
    if (ending->state() == QProcess::NotRunning) {
        delete ending;
        return;
    }
    // Assistant ignores the end of its input, so it is asked to end, and made to if it has not
    // after a while. It goes away by itself once it has ended.
    QObject::connect(ending, &QProcess::stateChanged, ending, [ending](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            ending->deleteLater();
    });
    QTimer::singleShot(kEndGraceMs, ending, [ending] { ending->kill(); });
    ending->terminate();
    std::erase_if(ending_, [](const QPointer<QProcess> &p) { return p.isNull(); });
    ending_.emplace_back(ending);
}

}  // namespace vorneta
