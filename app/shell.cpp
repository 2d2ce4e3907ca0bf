/*
 * Describes the window's shell as data: its menus, lesson commands, about box, splash screen and
 * error box title. makeShell fills one Shell, programShell keeps it in a static, and toJson writes
 * it in a fixed key order with the appendJson helpers. vorneta_shell_json caches that JSON for the
 * page for the whole run, and shellCommandName gives each command the name the JSON uses.
 */
#include "app/shell.h"

#include "common/errors.h"
#include "common/json.h"

namespace vorneta {

namespace {

Shell makeShell()
{
    using C = ShellCommand;
    Shell s;
    s.windowName = "Form1";
    s.windowTitle = "Vorneta 1.9";
    s.menuBar = "MainMenu1";
    // ShowTab items carry their tab's index in window order, 0 to 5; the Quit, Help and About
    // items carry none.
    s.menus = {
        {"Menu1",
         "Menu",
         {{"PrawoOhma1", "Prawo Ohma", C::ShowTab, 0},
          {"IprawoKirch1", "I prawo Kirchhoffa", C::ShowTab, 1},
          {"IIprawoKirchoffa1", "II prawo Kirchoffa", C::ShowTab, 2},
          {"Pomiarmocy1", "Pomiar mocy", C::ShowTab, 3},
          {"adowaniekondensatora1", "Ładowanie kondensatora", C::ShowTab, 4},
          {"Koniec1", "Obwód RC", C::ShowTab, 5},
          {"K1", "Koniec", C::Quit}}},
        {"Pomoc1", "Pomoc", {{"Pomoc2", "Pomoc", C::Help}, {"Oprogramie1", "O programie", C::About}}},
    };
    // These commands open no tab, hence the -1; save and open set the first of the two flags, the
    // link command the second.
    s.lessonCommands = {
        {"ZapiszLekcje1", "Zapisz lekcję…", C::SaveLesson, -1, "Ctrl+S", true, false},
        {"OtworzLekcje1", "Otwórz lekcję…", C::OpenLesson, -1, "Ctrl+O", true, false},
        // Ctrl+Shift+C is the browser's own (it picks an element for its developer tools).
        {"KopiujLink1", "Kopiuj link do lekcji", C::CopyLessonLink, -1, "Ctrl+Shift+L", false, true},
    };
    s.lessonMenu = "PopupMenu1";
    s.pageLessonMenu = "Lekcja1";
    s.pageLessonMenuCaption = "Lekcja";

    AboutBoxShell &a = s.about;
    a.name = "Form2";
    a.title = "O programie";
    a.helpKeyword = "O programie";
    // The about box's places below are written out by appendRect as [x, y, width, height].
    a.width = 321;
    a.height = 200;
    a.textColour = kBlue;
    a.bevel = "Bevel1";
    a.bevelPlace = {56, 8, 257, 153};
    a.picture = "Image1";
    a.picturePlace = {8, 8, 33, 33};
    a.contactAddress = "kontakt@vorneta.example";
    // Two labels give width and height as 0; the link label's text is the contact address itself.
    a.labels = {
        {"Label3",
         "Obwody elektryczne w ćwiczeniach. Dla wszystkich, którzy uczą się elektrotechniki",
         {64, 16, 238, 60},
         {"", 16},
         true},
        {"Label4", "Wersja 1.9", {64, 88, 0, 0}, {"", 11}},
        {"Label1", "Wydanie 2026, Zespół Vorneta", {64, 112, 243, 16}, {"Arial", 13}},
        {"Label2", a.contactAddress, {64, 136, 0, 0}, {"", 13, true}},
    };
    a.link = "Label2";
    // Built from contactAddress, so the link's accessible name follows the address when it
    // changes.
    a.linkName = "Adres e-mail " + a.contactAddress;
    a.linkDescription = "Kliknięcie, Enter albo spacja otwiera nową wiadomość e-mail.";
    a.button = "Button1";
    a.buttonCaption = "OK";
    a.buttonPlace = {56, 168, 75, 25};

    SplashShell &sp = s.splash;
    sp.name = "Form3";
    sp.title = "Vorneta";
    sp.width = 409;
    sp.height = 402;
    sp.background = kLime;
    sp.picture = "Image1";
    sp.picturePlace = {8, 0, 401, 401};
    sp.timer = "Timer1";
    // The splash screen's timer runs for 5000 ms.
    sp.milliseconds = 5000;

    s.errorTitle = errorBoxTitle();
    s.errorHelpKeyword = "komunikaty";
    return s;
}

void appendRect(std::string &out, const char *key, const ShellRect &r)
{
    // A rectangle becomes a four-number array under key, in the order x, y, width, height: {8, 8,
    // 33, 33} gives [8,8,33,33].
    appendJsonKey(out, key);
    out += '[' + std::to_string(r.x) + ',' + std::to_string(r.y) + ',' + std::to_string(r.width) + ','
        + std::to_string(r.height) + ']';
}

void appendItem(std::string &out, const ShellItem &item)
{
    out += '{';
    appendJsonField(out, "name", item.name);
    appendJsonField(out, "caption", item.caption);
    appendJsonField(out, "command", shellCommandName(item.command));
    // tab is written only for ShowTab and keys only when set; desktop and page are written for
    // every item.
    if (item.command == ShellCommand::ShowTab)
        appendJsonField(out, "tab", item.tab);
    if (!item.keys.empty())
        appendJsonField(out, "keys", item.keys);
    appendJsonFlag(out, "desktop", item.desktop);
    appendJsonFlag(out, "page", item.page);
    out += '}';
}

void appendItems(std::string &out, const char *key, const std::vector<ShellItem> &items)
{
    appendJsonKey(out, key);
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A comma goes before every item but the first.
        if (i)
            out += ',';
        appendItem(out, items[i]);
    }
    out += ']';
}

}  // namespace

const char *shellCommandName(ShellCommand command)
{
    switch (command) {
    case ShellCommand::ShowTab: return "showTab";
    case ShellCommand::Quit: return "quit";
    case ShellCommand::Help: return "help";
    case ShellCommand::About: return "about";
    case ShellCommand::SaveLesson: return "saveLesson";
    case ShellCommand::OpenLesson: return "openLesson";
    case ShellCommand::CopyLessonLink: return "copyLessonLink";
    }
    // Reached only by a value outside the listed cases; it gives "".
    return "";
}

const Shell &programShell()
{
    // Built on the first call and kept, so the reference returned stays valid for the whole run.
    static const Shell shell = makeShell();
    return shell;
}

std::string toJson(const Shell &s)
{
    std::string out = "{";
    appendJsonField(out, "windowName", s.windowName);
    appendJsonField(out, "windowTitle", s.windowTitle);
    appendJsonField(out, "menuBar", s.menuBar);
    appendJsonKey(out, "menus");
    out += '[';
    // Menus come out in their order in the Shell, each with its name, caption and items.
    for (std::size_t m = 0; m < s.menus.size(); ++m) {
        if (m)
            out += ',';
        out += '{';
        appendJsonField(out, "name", s.menus[m].name);
        appendJsonField(out, "caption", s.menus[m].caption);
        appendItems(out, "items", s.menus[m].items);
        out += '}';
    }
    out += ']';
    // The lesson commands stand apart from the menus in the JSON, as one list under their own key.
    appendItems(out, "lessonCommands", s.lessonCommands);
    appendJsonField(out, "lessonMenu", s.lessonMenu);
    appendJsonField(out, "pageLessonMenu", s.pageLessonMenu);
    appendJsonField(out, "pageLessonMenuCaption", s.pageLessonMenuCaption);

    const AboutBoxShell &a = s.about;
    appendJsonKey(out, "about");
    out += '{';
    appendJsonField(out, "name", a.name);
    appendJsonField(out, "title", a.title);
    appendJsonField(out, "helpKeyword", a.helpKeyword);
    appendJsonField(out, "width", a.width);
    appendJsonField(out, "height", a.height);
    appendJsonKey(out, "textColour");
    appendJsonColour(out, a.textColour);
    appendJsonField(out, "bevel", a.bevel);
    appendRect(out, "bevelPlace", a.bevelPlace);
    appendJsonField(out, "picture", a.picture);
    appendRect(out, "picturePlace", a.picturePlace);
    appendJsonKey(out, "labels");
    out += '[';
    for (std::size_t i = 0; i < a.labels.size(); ++i) {
        const ShellLabel &l = a.labels[i];
        if (i)
            out += ',';
        out += '{';
        appendJsonField(out, "name", l.name);
        appendJsonField(out, "text", l.text);
        appendRect(out, "place", l.place);
        // Each label's font comes out as a nested object: family, pixelSize and underline.
        appendJsonKey(out, "font");
        out += '{';
        appendJsonField(out, "family", l.font.family);
        appendJsonField(out, "pixelSize", l.font.pixelSize);
        appendJsonFlag(out, "underline", l.font.underline);
        out += '}';
        appendJsonFlag(out, "wordWrap", l.wordWrap);
        out += '}';
    }
    out += ']';
    appendJsonField(out, "link", a.link);
    appendJsonField(out, "contactAddress", a.contactAddress);
    appendJsonField(out, "linkName", a.linkName);
    appendJsonField(out, "linkDescription", a.linkDescription);
    appendJsonField(out, "button", a.button);
    appendJsonField(out, "buttonCaption", a.buttonCaption);
    appendRect(out, "buttonPlace", a.buttonPlace);
    out += '}';

    const SplashShell &sp = s.splash;
    appendJsonKey(out, "splash");
    out += '{';
    appendJsonField(out, "name", sp.name);
    appendJsonField(out, "title", sp.title);
    appendJsonField(out, "width", sp.width);
    appendJsonField(out, "height", sp.height);
    appendJsonKey(out, "background");
    // Colours go through appendJsonColour, the same helper the about box's text colour uses.
    appendJsonColour(out, sp.background);
    appendJsonField(out, "picture", sp.picture);
    appendRect(out, "picturePlace", sp.picturePlace);
    appendJsonField(out, "timer", sp.timer);
    appendJsonField(out, "milliseconds", sp.milliseconds);
    out += '}';

    appendJsonField(out, "errorTitle", s.errorTitle);
    appendJsonField(out, "errorHelpKeyword", s.errorHelpKeyword);
    out += '}';
    return out;
}

}  // namespace vorneta

const char *vorneta_shell_json(void)
{
    // Built on the first call and kept, so the pointer returned stays valid for the whole run.
    static const std::string json = vorneta::toJson(vorneta::programShell());
    return json.c_str();
}
