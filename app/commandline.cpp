/*
 * Turns the arguments after the program's name into a CommandLine and supplies the texts printed
 * for it. readCommandLine sorts each argument in one pass into a known flag, an unknown option or
 * a file name, then picks one action in a fixed order of precedence. helpText, versionText and
 * refusalText give what is printed for the Help, Version and Refuse actions.
 */
#include "app/commandline.h"

namespace vorneta {

CommandLine readCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine line;
    bool help = false, version = false;
    std::string unknown;
    std::vector<std::string> files;
    // Cleared by the first "--"; after it every argument, even "--help" or "-x", is taken as a
    // file name.
    bool options = true;
    for (const std::string &argument : arguments) {
        if (options && argument == "--")
            options = false;
        else if (options && (argument == "--help" || argument == "-h"))
            help = true;
        else if (options && argument == "--version")
            version = true;
        else if (options && argument == "--no-splash")
            line.splash = false;
        else if (options && argument.size() > 1 && argument.front() == '-') {
            // A lone "-" is too short to count as an option and falls through to the file names;
            // of several unknown options only the first is named in the message.
            if (unknown.empty())
                unknown = argument;
        } else
            files.push_back(argument);
    }
    // Help wins over Version, and both win over an unknown option or too many files, so "-x --help
    // a b" still gives Help; with none of these and no file the action stays Run and lesson stays
    // empty.
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (!unknown.empty()) {
        line.action = CommandLine::Action::Refuse;
        line.problem = "nieznana opcja „" + unknown + "”";
    } else if (files.size() > 1) {
        line.action = CommandLine::Action::Refuse;
        line.problem = "program otwiera jeden plik lekcji, a podano " + std::to_string(files.size());
    } else if (!files.empty())
        line.lesson = files.front();
    return line;
}

std::string helpText()
{
    return "Użycie: vorneta [OPCJE] [PLIK_LEKCJI]\n"
           "\n"
           "Vorneta – program do nauki podstaw obwodów elektrycznych.\n"
           "Podany plik lekcji (*.vorneta) program otwiera, gdy pokaże okno główne.\n"
           "\n"
           "Opcje:\n"
           "  --no-splash   bez ekranu powitalnego: od razu okno główne\n"
           "  -h, --help    pokazuje ten opis i kończy pracę\n"
           "  --version     pokazuje wersję programu i kończy pracę\n"
           "  --            dalej już nie ma opcji (dla nazwy pliku zaczynającej się od „-”)\n"
           "\n"
           "Program przyjmuje też opcje biblioteki Qt, na przykład -platform i -style.\n";
}

std::string versionText()
{
    return "Vorneta 1.9\n";
}

std::string refusalText(const CommandLine &line)
{
    return "vorneta: " + line.problem + "\nOpis opcji: vorneta --help\n";
}

}  // namespace vorneta
