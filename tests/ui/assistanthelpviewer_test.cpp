// The help viewer behind the help layer: Qt Assistant, started on the first request and driven
// through its standard input. Stand-in scripts record how they are started, what they are told
// and which end requests they get; the real Assistant, where installed, must start, take the
// commands and end on quit.

#include "app/ui/assistanthelpviewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include <signal.h>

using vorneta::AssistantHelpViewer;

namespace {

bool waitFor(const std::function<bool()> &condition, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The same without running the event loop: the program has not yet heard of what happens.
bool waitOutsideTheEventLoop(const std::function<bool()> &condition, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whether the process pid is still there and has not ended (an ended one may wait to be reaped).
bool alive(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype name = text.lastIndexOf(')');
    return name >= 0 && text.mid(name + 2, 1) != "Z";
}

class AssistantViewer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        collection_ = dir_.filePath(QStringLiteral("vorneta.qhc"));
        QFile collection(collection_);
        ASSERT_TRUE(collection.open(QIODevice::WriteOnly));
        // Like Assistant, the stand-ins read commands until they are ended; "dying" reads one,
        // "slow" takes a second to come up before it reads, and "stubborn" notes each request
        // to end and goes on.
        writeScript(QStringLiteral("viewer"), "echo $$ >> \"$dir/pids\"\nexec cat >> \"$dir/commands\"\n");
        writeScript(QStringLiteral("slow"), "sleep 1\nexec cat >> \"$dir/commands\"\n");
        writeScript(QStringLiteral("dying"), "head -n 1 >> \"$dir/commands\"\nexit 0\n");
        writeScript(QStringLiteral("stubborn"),
                    "trap 'echo TERM >> \"$dir/signals\"' TERM\n"
                    "echo $$ >> \"$dir/pids\"\n"
                    "while :; do sleep 0.05; done\n");
    }

    void writeScript(const QString &name, const char *body)
    {
        QFile script(dir_.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ndir=$(dirname \"$0\")\necho \"$*\" >> \"$dir/starts\"\n");
        script.write(body);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString program(const QString &name = QStringLiteral("viewer")) const { return dir_.filePath(name); }
    QStringList starts() const { return linesOf(dir_.filePath(QStringLiteral("starts"))); }
    QStringList commands() const { return linesOf(dir_.filePath(QStringLiteral("commands"))); }
    QStringList pids() const { return linesOf(dir_.filePath(QStringLiteral("pids"))); }
    QStringList endRequests() const { return linesOf(dir_.filePath(QStringLiteral("signals"))); }
    QString started() const
    {
        return QStringLiteral("-collectionFile ") + collection_ + QStringLiteral(" -enableRemoteControl");
    }

    QTemporaryDir dir_;
    QString collection_;
};

TEST_F(AssistantViewer, StartsOnTheFirstRequestAndPassesEachRequestInOrderOnceItRuns)
{
    AssistantHelpViewer viewer(program(), collection_);
    EXPECT_FALSE(viewer.isRunning());
    EXPECT_TRUE(starts().isEmpty());

    // The first request starts the viewer; it and the others wait for it to run.
    viewer.showContents();
    EXPECT_TRUE(viewer.isRunning());
    viewer.showKeyword(QStringLiteral("gdgdgdg"));
    viewer.showContext(0);
    viewer.showKeyword(QStringLiteral("1"));
    ASSERT_TRUE(waitFor([&] { return commands().size() == 4; })) << commands().join('|').toStdString();

    EXPECT_TRUE(viewer.isRunning());
    EXPECT_EQ(starts(), QStringList{started()});
    EXPECT_EQ(commands(),
              (QStringList{
                  QStringLiteral("show contents;expandToc -1;"),
                  QStringLiteral("setSource qthelp://vorneta.pomoc/doc/prawo-ohma.html#regulacja-pradu;"),
                  QStringLiteral("setSource qthelp://vorneta.pomoc/doc/index.html;"),
                  QStringLiteral("setSource qthelp://vorneta.pomoc/doc/index.html;"),
              }));

    // Once it runs, a request goes straight to it.
    viewer.showKeyword(QStringLiteral("oczko"));
    ASSERT_TRUE(waitFor([&] { return commands().size() == 5; }));
    EXPECT_EQ(commands().last(), QStringLiteral("setSource qthelp://vorneta.pomoc/doc/prawo-kirchhoffa-2.html;"));
    EXPECT_EQ(starts().size(), 1);
}

// Nothing waits for the viewer: requests made while it is starting, and while it runs but has
// not yet come up, return at once (within about 100 ms), and reach it in order once it reads.
TEST_F(AssistantViewer, RequestsReturnAtOnceWhileTheViewerComesUpSlowlyAndReachItOnceItReads)
{
    AssistantHelpViewer viewer(program(QStringLiteral("slow")), collection_);
    QElapsedTimer clock;
    clock.start();
    viewer.showContents();
    viewer.showKeyword(QStringLiteral("1"));
    EXPECT_LT(clock.elapsed(), 100) << "the requests that start the viewer waited for it";

    ASSERT_TRUE(waitFor([&] { return starts().size() == 1; }));  // running, a second from reading
    clock.restart();
    viewer.showContext(0);
    EXPECT_LT(clock.elapsed(), 100) << "a request to the running viewer waited for it";
    EXPECT_TRUE(commands().isEmpty());

    ASSERT_TRUE(waitFor([&] { return commands().size() == 3; })) << commands().join('|').toStdString();
    EXPECT_EQ(commands(),
              (QStringList{QStringLiteral("show contents;expandToc -1;"),
                           QStringLiteral("setSource qthelp://vorneta.pomoc/doc/index.html;"),
                           QStringLiteral("setSource qthelp://vorneta.pomoc/doc/index.html;")}));
    EXPECT_EQ(starts(), QStringList{started()});
    EXPECT_TRUE(viewer.isRunning());
}

TEST_F(AssistantViewer, AKeywordCannotEndItsCommandOrStartAnother)
{
    AssistantHelpViewer viewer(program(), collection_);
    viewer.showKeyword(QStringLiteral("moc;show index\nczynna"));
    viewer.showKeyword(QStringLiteral(" ; "));
    ASSERT_TRUE(waitFor([&] { return commands().size() == 2; }));
    EXPECT_EQ(commands(),
              (QStringList{QStringLiteral("activateKeyword moc show index czynna;"),
                           QStringLiteral("show contents;expandToc -1;")}));
}

TEST_F(AssistantViewer, QuitEndsTheViewerAndALaterRequestStartsItAgain)
{
    AssistantHelpViewer viewer(program(), collection_);
    viewer.showContents();
    ASSERT_TRUE(waitFor([&] { return commands().size() == 1; }));

    viewer.quit();  // the viewer ignores the end of its input: it must be ended
    EXPECT_FALSE(viewer.isRunning());
    viewer.quit();  // "Koniec" and the shutdown both send it
    EXPECT_FALSE(viewer.isRunning());
    EXPECT_EQ(starts().size(), 1);

    // A request that starts the viewer names its page on the command line.
    viewer.showContext(0);
    ASSERT_TRUE(waitFor([&] { return starts().size() == 2; }));
    EXPECT_TRUE(viewer.isRunning());
    EXPECT_EQ(starts().last(),
              QStringLiteral("-collectionFile ") + collection_
                  + QStringLiteral(" -enableRemoteControl -showUrl qthelp://vorneta.pomoc/doc/index.html"));
    viewer.showContext(0);
    ASSERT_TRUE(waitFor([&] { return commands().size() == 2; }));
    EXPECT_EQ(commands().last(), QStringLiteral("setSource qthelp://vorneta.pomoc/doc/index.html;"));
    EXPECT_EQ(starts().size(), 2);
}

TEST_F(AssistantViewer, AViewerThatEndedByItselfIsStartedAgainByTheNextRequest)
{
    AssistantHelpViewer viewer(program(QStringLiteral("dying")), collection_);
    viewer.showContents();
    ASSERT_TRUE(waitFor([&] { return !viewer.isRunning(); }));
    EXPECT_EQ(commands(), QStringList{QStringLiteral("show contents;expandToc -1;")});

    viewer.showKeyword(QStringLiteral("nieznane słowo"));
    ASSERT_TRUE(waitFor([&] { return commands().size() == 2; }));
    EXPECT_EQ(starts().size(), 2);
    EXPECT_EQ(commands().last(), QStringLiteral("activateKeyword nieznane słowo;"));
}

TEST_F(AssistantViewer, AViewerClosedJustBeforeARequestIsNoticedAndTheRequestGoesToANewOne)
{
    AssistantHelpViewer viewer(program(), collection_);
    viewer.showContents();
    ASSERT_TRUE(waitFor([&] { return commands().size() == 1 && pids().size() == 1; }));

    // The user closes the viewer and asks for help again before the program has heard of it.
    const QString first = pids().first();
    ASSERT_EQ(::kill(first.toInt(), SIGTERM), 0);
    ASSERT_TRUE(waitOutsideTheEventLoop([&] { return !alive(first); }));
    viewer.showContents();
    viewer.showKeyword(QStringLiteral("nieznane słowo"));

    ASSERT_TRUE(waitFor([&] { return commands().size() == 3; })) << commands().join('|').toStdString();
    EXPECT_EQ(starts(), (QStringList{started(), started()}));
    EXPECT_EQ(commands().mid(1),
              (QStringList{QStringLiteral("show contents;expandToc -1;"),
                           QStringLiteral("activateKeyword nieznane słowo;")}));
    EXPECT_TRUE(viewer.isRunning());
}

TEST_F(AssistantViewer, QuitAsksTheViewerToEndOnceWithoutWaitingAndEndsOneThatStaysLater)
{
    AssistantHelpViewer viewer(program(QStringLiteral("stubborn")), collection_);
    viewer.showContents();
    ASSERT_TRUE(waitFor([&] { return pids().size() == 1; }));
    const QString pid = pids().first();

    viewer.quit();
    EXPECT_FALSE(viewer.isRunning());
    EXPECT_TRUE(alive(pid)) << "quit waited for the viewer to end";
    ASSERT_TRUE(waitFor([&] { return endRequests().size() == 1; }));
    viewer.quit();  // "Koniec" and the shutdown both quit: the viewer is asked once

    ASSERT_TRUE(waitFor([&] { return !alive(pid); })) << "the viewer was left running";
    EXPECT_EQ(endRequests(), QStringList{QStringLiteral("TERM")});
    EXPECT_FALSE(viewer.isRunning());
}

TEST_F(AssistantViewer, AViewerStillEndingWhenTheProgramGoesIsEndedWithIt)
{
    QString pid;
    {
        AssistantHelpViewer viewer(program(QStringLiteral("stubborn")), collection_);
        viewer.showContents();
        ASSERT_TRUE(waitFor([&] { return pids().size() == 1; }));
        pid = pids().first();
        viewer.quit();
        EXPECT_TRUE(alive(pid));
    }
    EXPECT_FALSE(alive(pid));
}

TEST_F(AssistantViewer, AMissingViewerOrCollectionChangesNothingAndShowsNothing)
{
    QFile notExecutable(dir_.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.close();

    const struct
    {
        const char *what;
        QString program;
        QString collection;
    } cases[] = {
        {"no viewer", dir_.filePath(QStringLiteral("missing/assistant")), collection_},
        {"a viewer that cannot run", notExecutable.fileName(), collection_},
        {"a folder for a viewer", dir_.path(), collection_},
        {"no collection", program(), dir_.filePath(QStringLiteral("missing.qhc"))},
        {"nothing found", QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto windowsBefore = QApplication::topLevelWidgets().size();
        {
            AssistantHelpViewer viewer(c.program, c.collection);
            viewer.showContents();
            viewer.showKeyword(QStringLiteral("gdgdgdg"));
            viewer.showContext(0);
            EXPECT_FALSE(viewer.isRunning());
            viewer.quit();
            viewer.showKeyword(QStringLiteral("1"));
            EXPECT_FALSE(viewer.isRunning());
        }
        QTest::qWait(50);
        EXPECT_TRUE(starts().isEmpty());
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
        for (QWidget *w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }
}

// The help collection the build made, beside the tests' folder; empty when it is missing.
QString builtCollection()
{
    const QFileInfo collection(QCoreApplication::applicationDirPath() + QStringLiteral("/../help/vorneta.qhc"));
    return collection.isFile() ? collection.canonicalFilePath() : QString();
}

TEST_F(AssistantViewer, AKeywordThatStartsTheViewerOpensItsPageFromTheCommandLine)
{
    // The keyword index is the program's own: any collection will do.
    AssistantHelpViewer viewer(program(), collection_);

    viewer.showKeyword(QStringLiteral("gdgdgdg"));
    ASSERT_TRUE(waitFor([&] { return starts().size() == 1; }));
    EXPECT_EQ(starts().last(),
              started() + QStringLiteral(" -showUrl qthelp://vorneta.pomoc/doc/prawo-ohma.html#regulacja-pradu"));
    viewer.showKeyword(QStringLiteral("1"));  // running: by remote control
    ASSERT_TRUE(waitFor([&] { return commands().size() == 1; }));
    EXPECT_EQ(commands().last(), QStringLiteral("setSource qthelp://vorneta.pomoc/doc/index.html;"));

    // A word the index does not know is left to Assistant's index.
    viewer.quit();
    viewer.showKeyword(QStringLiteral("nieznane słowo"));
    ASSERT_TRUE(waitFor([&] { return commands().size() == 2; }));
    EXPECT_EQ(starts().last(), started());
    EXPECT_EQ(commands().last(), QStringLiteral("activateKeyword nieznane słowo;"));
    EXPECT_EQ(starts().size(), 2);
}

// A keyword is shown as its page, or as the page of the topic the request names (the tab in
// front), and never typed into Assistant's index: only a keyword of no single page goes there.
TEST_F(AssistantViewer, AKeywordOrItsTopicIsShownAsAPageNotTypedIntoTheIndex)
{
    const QString root = QStringLiteral("qthelp://vorneta.pomoc/doc/");
    const struct
    {
        const char *keyword, *topic;
        QString command;
    } cases[] = {
        {"1", "", "setSource " + root + "index.html;"},
        {"1", "prawo Ohma", "setSource " + root + "prawo-ohma.html;"},
        {"1", "I prawo Kirchhoffa", "setSource " + root + "prawo-kirchhoffa-1.html;"},
        {"1", "II prawo Kirchhoffa", "setSource " + root + "prawo-kirchhoffa-2.html;"},
        {"1", "pomiar mocy", "setSource " + root + "pomiar-mocy.html;"},
        {"1", "ładowanie kondensatora", "setSource " + root + "ladowanie-kondensatora.html;"},
        {"1", "obwód RC", "setSource " + root + "obwod-rc.html;"},
        {"1", "nieznany temat", "setSource " + root + "index.html;"},  // the keyword's own page
        {"gdgdgdg", "", "setSource " + root + "prawo-ohma.html#regulacja-pradu;"},
        {"O programie", "", "setSource " + root + "obsluga.html#menu;"},
        {"komunikaty", "", "setSource " + root + "komunikaty.html;"},
        {"Zapis tabeli", "", "setSource " + root + "zapis-tabeli.html;"},
        {"zapis wykresu", "", "setSource " + root + "wykresy.html#menu-wykresu;"},
        {"drukowanie", "", "setSource " + root + "wykresy.html#menu-wykresu;"},
        {"nieznane słowo", "", "activateKeyword nieznane słowo;"},
        {"nieznane słowo", "obwód RC", "setSource " + root + "obwod-rc.html;"},
    };
    AssistantHelpViewer viewer(program(), collection_);
    viewer.showContents();  // running from here on: every request goes by remote control
    int sent = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " / " + c.topic);
        viewer.showKeyword(QString::fromUtf8(c.keyword), QString::fromUtf8(c.topic));
        ++sent;
        ASSERT_TRUE(waitFor([&] { return commands().size() == sent; })) << commands().join('|').toStdString();
        EXPECT_EQ(commands().last(), c.command);
    }
    EXPECT_EQ(starts().size(), 1);

    // A viewer started for a tab's topic opens that page from its command line.
    viewer.quit();
    viewer.showKeyword(QStringLiteral("1"), QStringLiteral("pomiar mocy"));
    ASSERT_TRUE(waitFor([&] { return starts().size() == 2; }));
    EXPECT_EQ(starts().last(), started() + QStringLiteral(" -showUrl ") + root + QStringLiteral("pomiar-mocy.html"));
}

TEST(AssistantViewerLookup, TheViewerIsQtsAssistantAndTheCollectionIsLookedUpBesideTheProgram)
{
    EXPECT_TRUE(AssistantHelpViewer::defaultProgram().endsWith(QLatin1String("/assistant")));
    // The tests run from a folder of the build tree that holds no help: nothing is found.
    const QString found = AssistantHelpViewer::findCollection();
    if (!found.isEmpty()) {
        EXPECT_TRUE(QFileInfo(found).isFile());
    }
    EXPECT_EQ(AssistantHelpViewer::startPage(), QStringLiteral("qthelp://vorneta.pomoc/doc/index.html"));
}

// The real Qt Assistant with the collection the build made, on the tests' own platform.
TEST(RealAssistant, StartsTakesTheRequestsStaysUpAndEndsOnQuit)
{
    const QString program = AssistantHelpViewer::defaultProgram();
    const QString collection = builtCollection();
    if (!QFileInfo(program).isExecutable() || collection.isEmpty())
        GTEST_SKIP() << "Qt Assistant or the built help collection is missing";

    // Assistant keeps its per-user copy of the collection under the data folder.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());

    {
        AssistantHelpViewer viewer(program, collection);
        viewer.showKeyword(QStringLiteral("gdgdgdg"));
        ASSERT_TRUE(viewer.isRunning());
        QTest::qWait(3000);
        EXPECT_TRUE(viewer.isRunning()) << "Assistant ended after the keyword request";
        viewer.showContents();
        viewer.showContext(0);
        QTest::qWait(1000);
        EXPECT_TRUE(viewer.isRunning()) << "Assistant ended after the contents request";
        EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("data/vorneta/pomoc-build/vorneta.qhc"))));

        viewer.quit();
        EXPECT_FALSE(viewer.isRunning());
    }

    qputenv("XDG_DATA_HOME", oldData);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    if (oldData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
