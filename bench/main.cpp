// The benchmarks' main: UI benchmarks need an application object, on the offscreen
// platform unless the caller chose another one, set up as the program sets up its own (its
// fonts, style and texts), so that the widgets measured are the program's.
//
// What the program remembers between runs (the zoom) goes to a folder of the run's own, set
// before Qt first looks for it. The offscreen screen is made large enough for the main window at its largest zoom (Qt's
// own is 800 by 800), so that a zoomed window is measured whole.
//
// The benchmark flags are read before the application object exists: it sets the C
// library's locale from the environment, under which "0.2" would not read as a number.
// The numeric locale is then put back to "C" for the reports, which are written through
// the C library too.
#include "app/ui/program.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <clocale>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QTemporaryFile screens;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        if (!screens.open())
            return 1;
        screens.write(R"({"screens": [{"name": "bench", "width": 3200, "height": 2400}]})");
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    vorneta::initialiseApplication(app);
    std::setlocale(LC_NUMERIC, "C");
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
