// Vorneta: start-up and shutdown.
#include "app/commandline.h"
#include "app/ui/program.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    using vorneta::CommandLine;
    const auto arguments = [&argc, argv] { return std::vector<std::string>(argv + 1, argv + argc); };

    // --help and --version answer at once, with no display needed.
    if (const CommandLine line = vorneta::readCommandLine(arguments());
        line.action == CommandLine::Action::Help || line.action == CommandLine::Action::Version) {
        std::fputs((line.action == CommandLine::Action::Help ? vorneta::helpText() : vorneta::versionText()).c_str(),
                   stdout);
        return 0;
    }

    QApplication app(argc, argv);
    // What Qt left of the command line once it took its own options.
    const CommandLine line = vorneta::readCommandLine(arguments());
    if (line.action == CommandLine::Action::Refuse) {
        std::fputs(vorneta::refusalText(line).c_str(), stderr);
        return 2;
    }
    vorneta::initialiseForSplash(app);

    vorneta::Program program;
    return program.run({line.splash, QFile::decodeName(line.lesson.c_str())});
}
