// The command line: what each form asks for and what a refused one says.

#include "app/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorneta;
using Action = CommandLine::Action;

// Each case pairs an argument list with the whole CommandLine it must read as; -h or --help wins
// over an unknown option, --version ignores what follows it, and after -- every argument, even one
// that looks like an option, is taken as the lesson's name.
TEST(CommandLine, EachFormAndWhatItAsksFor)
{
    struct Case
    {
        std::vector<std::string> arguments;
        Action action;
        bool splash;
        std::string lesson;
        std::string problem;
    };
    // In a refused line a --no-splash met before the unknown option still shows as splash false,
    // while --no-splash=1 is itself unknown and leaves splash true.
    const std::vector<Case> cases = {
        {{}, Action::Run, true, "", ""},
        {{"--no-splash"}, Action::Run, false, "", ""},
        {{"lekcja.vorneta"}, Action::Run, true, "lekcja.vorneta", ""},
        {{"lekcja.vorneta", "--no-splash"}, Action::Run, false, "lekcja.vorneta", ""},
        {{"--", "-dziwna nazwa.vorneta"}, Action::Run, true, "-dziwna nazwa.vorneta", ""},
        {{"-"}, Action::Run, true, "-", ""},
        {{"--help"}, Action::Help, true, "", ""},
        {{"--bez-sensu", "-h"}, Action::Help, true, "", ""},
        {{"--version", "a", "b"}, Action::Version, true, "", ""},
        {{"--", "--help"}, Action::Run, true, "--help", ""},
        {{"--no-splash", "--bez-sensu", "-x"}, Action::Refuse, false, "", "nieznana opcja „--bez-sensu”"},
        {{"--no-splash=1"}, Action::Refuse, true, "", "nieznana opcja „--no-splash=1”"},
        {{"a.vorneta", "b.vorneta"}, Action::Refuse, true, "", "program otwiera jeden plik lekcji, a podano 2"},
    };
    for (const Case &c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        // The arguments joined with leading spaces, so each failing expectation names the case it
        // came from.
        std::string shown;
        for (const std::string &argument : c.arguments)
            shown += " " + argument;
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.splash, c.splash) << shown;
        EXPECT_EQ(line.lesson, c.lesson) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
    // refusalText puts the program's name before the problem and adds a second line that points to
    // --help.
    EXPECT_EQ(refusalText(readCommandLine({"--splash"})),
              "vorneta: nieznana opcja „--splash”\nOpis opcji: vorneta --help\n");
}
