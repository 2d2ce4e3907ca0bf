/*
 * Sets up the Qt application and wires the program's three windows together. initialiseApplication
 * gives the application its names, icon, style, fonts, Qt's Polish translations and the
 * decimal-separator watcher. Program then makes the splash screen, the main window and the about
 * box, links them, and quits the event loop once the splash screen's closed signal arrives.
 */
#include "app/program.h"

#include "app/aboutbox.h"
#include "common/ui/fonts.h"
#include "app/mainwindow.h"
#include "app/pictures.h"
#include "app/splashscreen.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/programstyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorneta {

bool installQtTranslations(QApplication &app)
{
    // Parented to app so an installed translator is deleted with it; a failed load deletes it at
    // once and reports false.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_pl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

void initialiseApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("vorneta"));
    QApplication::setApplicationVersion(QStringLiteral("1.9"));
    QApplication::setDesktopFileName(QStringLiteral("vorneta"));
    // The program ends when the splash screen closes, not when the last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());

    // The program's style: the platform's own, with its measures following the zoom.
    QApplication::setStyle(new ProgramStyle);
    loadBitmapSansSerif();
    loadScalableSansSerif();
    setDeviceScaled(anyScreenScaled());
    // Set after the fonts are loaded and the scaling is decided, the order these calls keep.
    QApplication::setFont(programFont(11));
    installQtTranslations(app);
    // Read once now; the watcher installed next catches later changes.
    refreshDecimalSeparator();
    app.installEventFilter(new DecimalSeparatorWatcher(&app));
}

Program::Program(std::unique_ptr<HelpViewer> viewer) : help_(std::move(viewer))
{
    help_.setApplicationHelpFile(QStringLiteral("Help.hlp"));

    form3_ = std::make_unique<TForm3>();
    // form1_ gets help_, which already exists because members are initialised before this body
    // runs.
    form1_ = std::make_unique<TForm1>(help_);
    form2_ = std::make_unique<TForm2>();

    form3_->setMainWindow(form1_.get());
    form1_->setAboutBox(form2_.get());
    help_.watchF1(form1_->menuBar());
    // Queued, so quit runs from the event loop after the closed signal's handlers have returned.
    QObject::connect(form3_.get(), &TForm3::closed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
}

Program::~Program()
{
    help_.quit();
}

int Program::run()
{
    form3_->show();
    return QApplication::exec();
}

}  // namespace vorneta
