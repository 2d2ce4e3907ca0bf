#include "app/ui/program.h"

#include "app/ui/aboutbox.h"
#include "common/ui/fonts.h"
#include "app/ui/mainwindow.h"
#include "app/ui/pictures.h"
#include "app/ui/splashscreen.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/errorbox.h"
#include "common/ui/programstyle.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>

namespace vorneta {

bool installQtTranslations(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

void initialiseForSplash(QApplication &)
{
    QApplication::setApplicationName(QStringLiteral("vorneta"));
    QApplication::setApplicationVersion(QStringLiteral("1.9"));
    QApplication::setDesktopFileName(QStringLiteral("vorneta"));
    // The program ends when the splash screen closes, not when the last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's style: the platform's own, with its measures following the zoom.
    QApplication::setStyle(new ProgramStyle);
}

void completeInitialisation(QApplication &app)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QApplication::setWindowIcon(programIcon());
    loadBitmapSansSerif();
    QApplication::setFont(programFont(11));
    installQtTranslations(app);
    refreshDecimalSeparator();
    app.installEventFilter(new DecimalSeparatorWatcher(&app));
}

void initialiseApplication(QApplication &app)
{
    initialiseForSplash(app);
    completeInitialisation(app);
}

Program::Program(std::unique_ptr<HelpViewer> viewer) : help_(std::move(viewer))
{
    help_.setApplicationHelpFile(QStringLiteral("Help.hlp"));
    form3_ = std::make_unique<TForm3>();
    form3_->setMainWindow([this] {
        TForm1 &main = form1();
        if (!startLesson_.isEmpty())
            main.openLessonOnShow(std::exchange(startLesson_, QString()));
        return &main;
    });
    QObject::connect(form3_.get(), &TForm3::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void Program::makeWindows()
{
    if (form1_)
        return;
    completeInitialisation(*qApp);
    form1_ = std::make_unique<TForm1>(help_);
    form2_ = std::make_unique<TForm2>();
    form1_->setAboutBox(form2_.get());
    help_.watchF1(form1_->menuBar());
}

Program::~Program()
{
    help_.quit();
}

int Program::run(const StartOptions &start)
{
    startLesson_ = start.lesson;
    if (!start.splash) {
        makeWindows();
        QTimer::singleShot(0, form3_.get(), [this] { guarded([this] { form3_->Timer1Timer(); }); });
        return QApplication::exec();
    }
    form3_->show();
    // The rest of the program is made while the splash screen is on the screen: once it has
    // been exposed and drawn (or after half a second, whatever the window system does). The
    // wait sleeps in the event loop until one of the two comes.
    const auto exposed = [this] { return form3_->windowHandle() && form3_->windowHandle()->isExposed(); };
    if (!exposed()) {
        QEventLoop waiting;
        QTimer::singleShot(500, &waiting, &QEventLoop::quit);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
            if (exposed() || !form3_->isVisible())
                waiting.quit();
        });
        poll.start(5);
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QCoreApplication::processEvents();
    makeWindows();
    return QApplication::exec();
}

}  // namespace vorneta
