#pragma once

#include <string>
#include <vector>

namespace vorneta {

// What the command line asks for:
//
//     vorneta [--no-splash] [--] [PLIK_LEKCJI]
//     vorneta --help | -h
//     vorneta --version
//
// Qt takes its own options (-platform, -style and the like) out of the command line when the
// application object is made; the program reads what is left. --help and --version win over
// anything else before "--" and are read before the application object exists, so that they
// need no display. Our own small reader rather than Qt's: its messages and its help are Polish,
// and it runs before Qt does.
struct CommandLine
{
    enum class Action {
        Run,
        Help,
        Version,
        Refuse,
    };
    Action action = Action::Run;
    bool splash = true;
    // The lesson file as given, in the system's 8-bit encoding; empty for none.
    std::string lesson;
    // For Refuse: what is wrong, in Polish.
    std::string problem;
};

// The arguments after the program's name.
CommandLine readCommandLine(const std::vector<std::string> &arguments);

// What --help and --version print to standard output, and what a refused command line prints to
// standard error before the program ends with status 2.
std::string helpText();
std::string versionText();
std::string refusalText(const CommandLine &line);

}  // namespace vorneta
