// The benchmarks' main: UI benchmarks need an application object, on the offscreen
// platform unless the caller chose another one, set up as the program sets up its own (its
// fonts, style and texts), so that the widgets measured are the program's.
//
// The benchmark flags are read before the application object exists: it sets the C
// library's locale from the environment, under which "0.2" would not read as a number.
// The numeric locale is then put back to "C" for the reports, which are written through
// the C library too.
#include "app/program.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <clocale>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vorneta::initialiseApplication(app);
    std::setlocale(LC_NUMERIC, "C");
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
