// The shell as data: what the desktop's windows and the page are both built from.
#include "app/shell.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace vorneta;

namespace {

// True when the rectangle lies wholly inside a width-by-height box at the origin, with its edges
// allowed to touch. For example, x 10 with width 90 fits a width of 100, because 10 + 90 <= 100. A
// negative x or y fails.
bool inside(const ShellRect &r, int width, int height)
{
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height;
}

}  // namespace

// Every menu, item and lesson-command name goes into one set, so a repeated name anywhere shows up
// as a failed insert.
TEST(Shell, EveryTabIsReachedFromTheMenuOnceAndEveryNameIsUnique)
{
    const Shell &shell = programShell();
    // The set starts with the shell's top-level names, so a menu or item that reuses one of them
    // is also caught.
    std::set<std::string> names = {shell.windowName, shell.menuBar, shell.lessonMenu, shell.pageLessonMenu};
    std::vector<int> tabs;
    std::vector<ShellCommand> others;
    // insert(...).second is false for a name already in the set, and the streamed name tells which
    // one was repeated.
    const auto add = [&](const std::string &name) { EXPECT_TRUE(names.insert(name).second) << name; };
    for (const ShellMenu &menu : shell.menus) {
        add(menu.name);
        for (const ShellItem &item : menu.items) {
            add(item.name);
            // Menu items must be on both the desktop and the page. Lesson commands are checked
            // only for their names, because they may be on one side only, as saveLesson and
            // copyLessonLink are in the JSON below.
            EXPECT_TRUE(item.desktop && item.page) << item.name;
            // ShowTab items record the tab they show, and all other items record their command,
            // both in menu order.
            if (item.command == ShellCommand::ShowTab)
                tabs.push_back(item.tab);
            else
                others.push_back(item.command);
        }
    }
    for (const ShellItem &item : shell.lessonCommands)
        add(item.name);
    // Comparing whole vectors means the tabs must come in menu order as 0 to 5, each exactly once.
    EXPECT_EQ(tabs, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The non-tab commands must be exactly these three, in this order.
    EXPECT_EQ(others, (std::vector<ShellCommand>{ShellCommand::Quit, ShellCommand::Help, ShellCommand::About}));
}

// Every placed part of the about box and the splash must fit within its own box.
TEST(Shell, TheAboutBoxAndTheSplashHoldTheirPartsInside)
{
    const AboutBoxShell &a = programShell().about;
    EXPECT_TRUE(inside(a.bevelPlace, a.width, a.height));
    EXPECT_TRUE(inside(a.picturePlace, a.width, a.height));
    EXPECT_TRUE(inside(a.buttonPlace, a.width, a.height));
    bool link = false;
    for (const ShellLabel &label : a.labels) {
        EXPECT_TRUE(inside(label.place, a.width, a.height)) << label.name;
        // The flag stays true once any label has the link's name and shows the contact address.
        link = link || (label.name == a.link && label.text == a.contactAddress);
    }
    EXPECT_TRUE(link) << "the link shows the contact address";
    const SplashShell &s = programShell().splash;
    EXPECT_TRUE(inside(s.picturePlace, s.width, s.height));
    // A splash time of zero or less fails.
    EXPECT_GT(s.milliseconds, 0);
}

// The JSON the page reads: the texts exactly, non-ASCII letters as UTF-8, and each command by its
// name with the tab it shows.
TEST(Shell, TheJsonCarriesTheTextsAndCommands)
{
    // The exported text must equal a fresh serialisation of the same shell.
    const std::string json = vorneta_shell_json();
    EXPECT_EQ(json, toJson(programShell()));
    EXPECT_EQ(vorneta_shell_json(), vorneta_shell_json()) << "one text for the whole run";
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    for (
        const char *piece :
        {R"("windowTitle":"Vorneta 1.9")",
         R"({"name":"adowaniekondensatora1","caption":"Ładowanie kondensatora","command":"showTab","tab":4,)",
         R"({"name":"K1","caption":"Koniec","command":"quit","desktop":true,"page":true})",
         R"({"name":"Pomoc2","caption":"Pomoc","command":"help",)",
         R"({"name":"Oprogramie1","caption":"O programie","command":"about",)",
         R"({"name":"ZapiszLekcje1","caption":"Zapisz lekcję…","command":"saveLesson","keys":"Ctrl+S","desktop":true,"page":false})",
         R"({"name":"KopiujLink1","caption":"Kopiuj link do lekcji","command":"copyLessonLink","keys":"Ctrl+Shift+L","desktop":false,"page":true})",
         R"("textColour":"#0000ff")",
         R"({"name":"Label1","text":"Wydanie 2026, Zespół Vorneta","place":[64,112,243,16],"font":{"family":"Arial","pixelSize":13,"underline":false},"wordWrap":false})",
         R"("buttonPlace":[56,168,75,25])", R"("background":"#00ff00")", R"("milliseconds":5000)",
         R"("errorTitle":"Współpraca aplikacji z pomocą Windows")", ",,", ",}", ",]", "{,", "[,"}) {
        // Pieces of two characters or fewer are the malformed punctuation pairs, such as ",]", and
        // they must not appear. Every longer piece must appear word for word.
        const bool wanted = std::string(piece).size() > 2;
        EXPECT_EQ(json.find(piece) != std::string::npos, wanted) << piece;
    }
}
