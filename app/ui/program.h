#pragma once

#include "app/ui/helplayer.h"
#include "app/ui/helpviewer.h"

#include <QString>

#include <memory>

class QApplication;

namespace vorneta {

class TForm1;
class TForm2;
class TForm3;

// The application object's settings, in two steps. First what the splash screen needs: name
// and version, the quit rule and the program's style. Then, once the splash screen is up, the
// rest: the program's font (the bitmap sans serif, or a scalable one), Qt's own texts in Polish,
// the program icon and the decimal separator with its watcher; it runs once, whoever asks
// first. The application title, "Współpraca aplikacji z pomocą Windows", is
// applicationTitle(); it is deliberately not Qt's display name, which Qt would append to every
// window caption. initialiseApplication() does both steps.
void initialiseForSplash(QApplication &app);
void completeInitialisation(QApplication &app);
void initialiseApplication(QApplication &app);

// Loads Qt's Polish translations of its own dialogs and buttons; false when they are missing.
bool installQtTranslations(QApplication &app);

// How the program starts: with the splash screen or straight into the main window, and the
// lesson file the main window opens as it is shown (none when empty).
struct StartOptions
{
    bool splash = true;
    QString lesson;
};

// The whole program from its windows' creation to its shutdown: the splash screen Form3, the
// main window Form1 and the about box Form2, created hidden in that order, and the help layer.
// The splash screen is made first and shown at once; the main window and the about box are
// made while it is on the screen (or when first asked for).
class Program
{
public:
    explicit Program(std::unique_ptr<HelpViewer> viewer = makeHelpViewer());
    // The shutdown clean-up: the help viewer hears that the program no longer needs it,
    // whichever way the program ended.
    ~Program();

    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Shows the splash screen, makes the rest of the program once it is on the screen, and
    // runs the message loop until the splash screen has closed; returns the exit status. Without
    // the splash screen, the rest is made at once and the splash screen's timer handler runs
    // first thing in the loop, never showing it.
    int run(const StartOptions &start = {});

    TForm3 &form3() { return *form3_; }
    TForm1 &form1() { return makeWindows(), *form1_; }
    TForm2 &form2() { return makeWindows(), *form2_; }
    HelpLayer &help() { return help_; }

private:
    // The main window and the about box, after the rest of the application's settings.
    void makeWindows();

    HelpLayer help_;
    QString startLesson_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
};

}  // namespace vorneta
