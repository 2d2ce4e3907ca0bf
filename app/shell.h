#pragma once

#include "common/colour.h"

#include <string>
#include <vector>

// The program's shell as data: the main window's title, its menu bar and the commands behind the
// items, the lesson commands, the about box and the splash screen, and the error box's title.
// The desktop's windows and the page are both built from it, so that no caption, name or place is
// written twice. Texts are UTF-8; places and sizes are pixels at 100 %.
namespace vorneta {

// What a menu item or a command does.
enum class ShellCommand {
    ShowTab,         // brings tab `tab` to the front (counted from 0 in the window's order)
    Quit,            // ends the program
    Help,            // opens the help's contents
    About,           // shows the about box
    SaveLesson,      // writes the inputs of every tab into a lesson file
    OpenLesson,      // puts a lesson file's inputs back
    CopyLessonLink,  // the page: puts a link carrying the current setup into the clipboard
};

// The command's name in the JSON text: "showTab", "quit", "help", "about", "saveLesson",
// "openLesson", "copyLessonLink".
const char *shellCommandName(ShellCommand command);

// An item of a menu, or a command reached by its keys.
struct ShellItem
{
    std::string name;     // the objectName, and the page's id: "PrawoOhma1"
    std::string caption;  // as shown, with no access key mark: "Prawo Ohma"
    ShellCommand command = ShellCommand::ShowTab;
    int tab = -1;         // for ShowTab
    std::string keys;     // the key sequence in Qt's portable form ("Ctrl+S"), or none
    bool desktop = true;  // whether the desktop has it
    bool page = true;     // whether the page has it
};

// A menu of the menu bar and its items, in their order.
struct ShellMenu
{
    std::string name;
    std::string caption;
    std::vector<ShellItem> items;
};

struct ShellRect
{
    int x = 0, y = 0, width = 0, height = 0;  // a width or height of 0: as the text needs
};

// A font of the shell's texts: the program's font, or the one named.
struct ShellFont
{
    std::string family;  // empty: the program's font
    int pixelSize = 11;
    bool underline = false;
};

// A text of the about box, a label on its face.
struct ShellLabel
{
    std::string name;
    std::string text;
    ShellRect place;
    ShellFont font;
    bool wordWrap = false;
};

struct AboutBoxShell
{
    std::string name;         // "Form2"
    std::string title;        // the window title
    std::string helpKeyword;  // what F1 in the box asks the help for
    int width = 0, height = 0;
    Colour textColour = 0;
    std::string bevel;  // the sunken frame's name, and its place
    ShellRect bevelPlace;
    std::string picture;  // the program icon's name, and its place
    ShellRect picturePlace;
    std::vector<ShellLabel> labels;  // in the order they are made
    std::string link;                // the label that opens a mail to the contact address
    std::string contactAddress;
    std::string linkName;  // the link's accessible name and description
    std::string linkDescription;
    std::string button;  // "OK" and its place
    std::string buttonCaption;
    ShellRect buttonPlace;
};

struct SplashShell
{
    std::string name;  // "Form3"
    std::string title;
    int width = 0, height = 0;
    Colour background = 0;
    std::string picture;  // the picture's name on the splash, and its place
    ShellRect picturePlace;
    std::string timer;  // the timer that ends the splash, and after how long
    int milliseconds = 0;
};

struct Shell
{
    std::string windowName;   // "Form1"
    std::string windowTitle;  // "Vorneta 1.9"
    std::string menuBar;      // the menu bar's name
    std::vector<ShellMenu> menus;
    // The lesson commands: on the desktop beside the menu bar, by their keys and in the tab
    // strip's context menu; in the page in a menu of their own after the others.
    std::vector<ShellItem> lessonCommands;
    std::string lessonMenu;                             // the tab strip's context menu
    std::string pageLessonMenu, pageLessonMenuCaption;  // the page's menu of them
    AboutBoxShell about;
    SplashShell splash;
    std::string errorTitle;  // the error box's title
    std::string errorHelpKeyword;
};

// The program's shell, made once.
const Shell &programShell();

// The shell as JSON, the same text on every target: {"windowTitle":…,"menus":[…],…}.
std::string toJson(const Shell &shell);

}  // namespace vorneta

// For the page: the shell's JSON (a text that stays valid for the whole run).
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define VORNETA_SHELL_API EMSCRIPTEN_KEEPALIVE
#else
#define VORNETA_SHELL_API
#endif
extern "C" VORNETA_SHELL_API const char *vorneta_shell_json(void);
