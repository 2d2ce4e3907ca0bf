// The application shell: start-up, the hand-over from the splash screen to the main window,
// the menu, help requests and shutdown.

#include "shellsupport.h"
#include "tests/ui/printers.h"

#include "app/ui/aboutbox.h"
#include "app/ui/helplayer.h"
#include "app/ui/mainwindow.h"
#include "app/ui/splashscreen.h"
#include "common/ui/controls.h"
#include "common/ui/errorbox.h"
#include "circuits/lessons.h"
#include "circuits/ui/slidertab.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorneta;
using vorneta::test::RecordingViewer;
using vorneta::test::whenModal;

namespace {

// FormActivate's trace: the empty frames on both plots and the tables' heading rows.
bool activated(TForm1 &form1)
{
    // True only when both plots have a surface and the two tables already show their heading
    // cells, which the activation handler puts there. It returns false as soon as one check fails,
    // so it tells whether FormActivate has run, not whether the window is the active one.
    return form1.TabSheet5->surface() && form1.TabSheet6->surface() && form1.TabSheet5->table().cell(0, 0) == "t [s]"
        && form1.TabSheet6->table().cell(3, 0) == "Ur [V]";
}

// Each test gets a new fixture object, so help and topics start empty and a fresh Program is built
// whose help viewer records into them. Tests then assert on help requests by comparing those
// lists.
class Shell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::initialiseOnce();
        // The recording viewer is handed to the Program at construction, so requests made while
        // the Program is built or destroyed land in help as well.
        program = std::make_unique<Program>(std::make_unique<RecordingViewer>(help, &topics));
    }

    // Destroying the Program runs shutdown, which the tests see as a "quit" request. Doing it here
    // keeps that inside the test; if the test already reset the pointer, this does nothing.
    void TearDown() override { program.reset(); }

    // Shows the main window the way the splash screen's tick does, runs `inside` once it is up,
    // and returns when the tick handler has finished.
    void tickWith(std::function<void(TForm1 &)> inside)
    {
        TForm1 &form1 = program->form1();
        // A zero-delay single shot is only queued. It runs once an event loop spins, which happens
        // inside the tick handler while the main window is shown, so inside sees the window up.
        // The callers end inside by closing the main window or by Koniec, which lets the handler
        // return.
        QTimer::singleShot(0, &form1, [&form1, inside] { inside(form1); });
        // Calling the tick handler directly makes the hand-over happen now instead of after
        // Timer1's 5000 ms interval.
        program->form3().Timer1Timer();
    }

    // Shows the main window, active, and brings each tab forward in turn with the keyboard focus
    // on the tab strip, where `onPage` takes over.
    void fromTheTabStripOfEachTab(const std::function<void(int page, QTabBar *strip)> &onPage)
    {
        TForm1 &form1 = program->form1();
        form1.show();
        form1.activateWindow();
        // activateWindow only asks for activation, and this waits until the window system grants
        // it. An ASSERT in a helper leaves only the helper, so the test body goes on without
        // onPage having run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
        QTabBar *strip = form1.PageControl1->tabBar();
        for (int page = 0; page < form1.PageControl1->count(); ++page) {
            // Failures are tagged with the 1-based tab number: the Ohm tab at index 0 shows as 1.
            SCOPED_TRACE(page + 1);
            form1.PageControl1->setCurrentIndex(page);
            strip->setFocus(Qt::TabFocusReason);
            // Both walks start from the strip and stop when focus comes back to it, so the strip
            // must really hold focus here.
            ASSERT_EQ(QApplication::focusWidget(), strip);
            onPage(page, strip);
        }
    }

    // Every request the viewer received, in order, such as "keyword:1", "context:0", "contents" or
    // "quit".
    QStringList help;
    QStringList topics;  // the topic each keyword request named
    std::unique_ptr<Program> program;
};

}  // namespace

TEST_F(Shell, WindowsAreCreatedHiddenAndTheTimerCountsFromTheStart)
{
    EXPECT_EQ(program->form3().objectName(), "Form3");
    EXPECT_EQ(program->form1().objectName(), "Form1");
    EXPECT_EQ(program->form2().objectName(), "Form2");
    EXPECT_FALSE(program->form3().isVisible());
    EXPECT_FALSE(program->form1().isVisible());
    EXPECT_FALSE(program->form2().isVisible());
    // Timer1 is already running as soon as the Program exists, with a 5000 ms interval.
    EXPECT_TRUE(program->form3().Timer1->isActive());
    EXPECT_EQ(program->form3().Timer1->interval(), 5000);
    EXPECT_EQ(program->help().applicationHelpFile(), "Help.hlp");
    EXPECT_EQ(program->form1().windowTitle(), "Vorneta 1.9");
    EXPECT_TRUE(help.isEmpty());
}

TEST_F(Shell, SplashLooksAsDesigned)
{
    TForm3 &splash = program->form3();
    splash.show();
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // The picture covers 401 by 401 from x 8 inside a 409 by 402 window. That leaves an 8-pixel
    // strip on the left and one row at the bottom where the window's own background shows.
    EXPECT_EQ(splash.size(), QSize(409, 402));
    EXPECT_EQ(splash.Image1->geometry(), QRect(8, 0, 401, 401));
    // grab renders the widget itself, so the colours checked do not depend on what lies around it
    // on screen.
    const QImage shot = splash.grab().toImage();
    // Lime left of the picture, right of it and below it, and the picture's own lime ground.
    for (const QPoint p : {QPoint(3, 200), QPoint(408, 5), QPoint(200, 401), QPoint(12, 4)})
        EXPECT_EQ(shot.pixelColor(p), QColor(0, 255, 0)) << p.x() << "," << p.y();
}

TEST_F(Shell, TheTickHidesTheSplashShowsTheMainWindowOnceAndClosesTheSplashAfterwards)
{
    TForm3 &splash = program->form3();
    // Emissions are counted rather than flagged, so a second emission would break the expected
    // count of 1.
    QSignalSpy ended(&splash, &TForm3::closed);
    splash.show();

    bool seen = false;
    tickWith([&](TForm1 &form1) {
        seen = true;
        EXPECT_TRUE(form1.isVisible());
        EXPECT_FALSE(splash.isVisible());
        EXPECT_FALSE(splash.Timer1->isActive()) << "a second tick would show the window again";
        EXPECT_EQ(form1.PageControl1->currentWidget(), static_cast<QWidget *>(form1.TabSheet1));
        EXPECT_TRUE(activated(form1));
        EXPECT_TRUE(form1.isModal() || form1.windowModality() == Qt::ApplicationModal);
        // The splash must not report closing while the main window is still up.
        EXPECT_EQ(ended.count(), 0);
        form1.close();  // the title-bar close button
    });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(program->form1().isVisible());
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(ended.count(), 1);
    // What the activation handler drew stays after the main window closes.
    EXPECT_TRUE(activated(program->form1()));
    EXPECT_TRUE(help.isEmpty());

    // Closing the windows made no help request; only destroying the Program asks the viewer to
    // quit.
    program.reset();  // shutdown
    EXPECT_EQ(help, QStringList{"quit"});
}

TEST_F(Shell, TheRealTimerFiresOnceAndHandsOver)
{
    TForm3 &splash = program->form3();
    QSignalSpy ended(&splash, &TForm3::closed);
    // With a 1 ms interval the real timer fires from the event loop. shown counts how often the
    // main window appears as a modal widget, which must be once.
    splash.Timer1->start(1);
    splash.show();
    int shown = 0;
    whenModal([&](QWidget *modal) {
        ++shown;
        EXPECT_EQ(modal, &program->form1());
        QTest::qWait(30);  // long enough for many more ticks if the timer still ran
        modal->close();
    });
    // Spins the event loop for up to 5000 ms until closed has been emitted once; false means the
    // hand-over never finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 5000));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(activated(program->form1()));
}

TEST_F(Shell, ClosingTheSplashFirstEndsWithoutTheMainWindow)
{
    TForm3 &splash = program->form3();
    QSignalSpy ended(&splash, &TForm3::closed);
    splash.Timer1->setInterval(1);
    splash.show();
    // Closing the splash before its 1 ms tick stops the timer. The 20 ms wait below is many
    // intervals long, yet the main window never appears and activation never runs.
    splash.close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(splash.Timer1->isActive());
    QTest::qWait(20);
    EXPECT_FALSE(program->form1().isVisible());
    EXPECT_FALSE(activated(program->form1()));
    program.reset();
    EXPECT_EQ(help, QStringList{"quit"});
}

TEST_F(Shell, MainWindowFrameAndTabs)
{
    TForm1 &form1 = program->form1();
    // The frame offers only the close button; there is no minimise or maximise.
    EXPECT_FALSE(form1.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form1.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form1.windowFlags() & Qt::WindowCloseButtonHint);
    // The tab control sits at a fixed 785 by 537 from (8, 24), so the contents need 793 by 561.
    EXPECT_EQ(form1.PageControl1->geometry(), QRect(8, 24, 785, 537));

    const QStringList captions = {"Prawo Ohma",  "I prawo Kirchhoffa",     "II prawo Kirchhoffa",
                                  "Pomiar mocy", "Ładowanie kondensatora", "Obwód RC"};
    ASSERT_EQ(form1.PageControl1->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(form1.PageControl1->tabText(i), captions[i]);
        EXPECT_EQ(form1.PageControl1->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
    }

    // Smaller than the contents: scroll bars, the tab control stays put; larger: none.
    form1.show();
    QScrollArea *scroll = form1.ScrollBox;
    form1.resize(500, 300);
    // Letting the resize and layout events run first, 500 by 300 is smaller than 793 by 561 in
    // both directions, so both bars show; 1000 by 800 is larger, so neither does. The tab
    // control's rectangle never changes.
    QTest::qWait(1);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(form1.PageControl1->geometry(), QRect(8, 24, 785, 537));
    form1.resize(1000, 800);
    QTest::qWait(1);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(form1.PageControl1->geometry(), QRect(8, 24, 785, 537));
}

TEST_F(Shell, MenuItemsHaveTheirNamesCaptionsAndAccessKeys)
{
    TForm1 &form1 = program->form1();
    QMenuBar *bar = form1.menuBar();
    EXPECT_EQ(bar->objectName(), "MainMenu1");
    const QList<QAction *> top = bar->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "&Menu");
    EXPECT_EQ(top[0]->menu()->objectName(), "Menu1");
    EXPECT_EQ(top[1]->text(), "&Pomoc");
    EXPECT_EQ(top[1]->menu()->objectName(), "Pomoc1");

    // Names are compared as they stand: Koniec1 is the item captioned "O&bwód RC", and K1 is the
    // one captioned "&Koniec".
    const QList<std::pair<QString, QString>> menu = {{"PrawoOhma1", "&Prawo Ohma"},
                                                     {"IprawoKirch1", "&I prawo Kirchhoffa"},
                                                     {"IIprawoKirchoffa1", "II p&rawo Kirchoffa"},
                                                     {"Pomiarmocy1", "P&omiar mocy"},
                                                     {"adowaniekondensatora1", "Ł&adowanie kondensatora"},
                                                     {"Koniec1", "O&bwód RC"},
                                                     {"K1", "&Koniec"}};
    const QList<std::pair<QString, QString>> pomoc = {{"Pomoc2", "&Pomoc"}, {"Oprogramie1", "&O programie"}};
    // The same checks run over both menus, each paired with its own expected list of names and
    // captions.
    for (const auto &[level, expected] : {std::pair{top[0]->menu(), menu}, std::pair{top[1]->menu(), pomoc}}) {
        const QList<QAction *> items = level->actions();
        ASSERT_EQ(items.size(), expected.size());
        for (int i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->objectName(), expected[i].first);
            EXPECT_EQ(items[i]->text(), expected[i].second);
            // No item has a shortcut; the & in each caption only marks a menu access key.
            EXPECT_TRUE(items[i]->shortcut().isEmpty());
            EXPECT_FALSE(items[i]->isCheckable());
            EXPECT_FALSE(items[i]->isSeparator());
        }
    }
}

TEST_F(Shell, MenuBringsEveryTabForwardAndKoniecEndsTheProgram)
{
    QSignalSpy ended(&program->form3(), &TForm3::closed);
    tickWith([&](TForm1 &form1) {
        // Items are triggered out of menu order, and Koniec1 twice, so each check shows the action
        // selects its own page rather than stepping forward. The repeated trigger must leave
        // TabSheet6 in front.
        const std::vector<std::pair<QAction *, QWidget *>> items = {
            {form1.Pomiarmocy1, form1.TabSheet4},       {form1.IprawoKirch1, form1.TabSheet2},
            {form1.IIprawoKirchoffa1, form1.TabSheet3}, {form1.adowaniekondensatora1, form1.TabSheet5},
            {form1.Koniec1, form1.TabSheet6},           {form1.Koniec1, form1.TabSheet6},  // again: no change
            {form1.PrawoOhma1, form1.TabSheet1}};
        for (const auto &[action, page] : items) {
            action->trigger();
            EXPECT_EQ(form1.PageControl1->currentWidget(), page) << action->objectName().toStdString();
            EXPECT_TRUE(form1.isVisible()) << action->objectName().toStdString();
        }
        EXPECT_EQ(ended.count(), 0);
        EXPECT_TRUE(help.isEmpty());
        // K1 ends the program while it still exists: the main window and splash close and one quit
        // request is made.
        form1.K1->trigger();
    });
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(help, QStringList{"quit"});
    program.reset();
    // Destroying the Program afterwards asks the viewer to quit a second time.
    EXPECT_EQ(help, (QStringList{"quit", "quit"}));
}

TEST_F(Shell, HelpRequestsFromTheKeyboardAndTheMenu)
{
    TForm1 &form1 = program->form1();
    // The current slider of the Ohm tab carries its own keyword; a stand-in when it is absent.
    auto *slider = form1.findChild<QWidget *>(QStringLiteral("TrackBar1"));
    // If the Ohm tab has no widget named TrackBar1, one is added with its own help keyword so the
    // three presses below still cover a control with a keyword.
    if (!slider) {
        slider = new QWidget(form1.TabSheet1);
        slider->setObjectName(QStringLiteral("TrackBar1"));
        slider->setProperty(HelpLayer::keywordProperty, QStringLiteral("gdgdgdg"));
    }
    slider->setFocusPolicy(Qt::StrongFocus);
    auto *child = new QWidget(slider);  // a part of the slider without a keyword of its own
    child->setFocusPolicy(Qt::StrongFocus);

    form1.show();
    form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
    // Drops anything recorded while the window came up, so only the presses below count.
    help.clear();

    form1.PageControl1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    slider->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    child->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // The lookup order shows in the result: the tab control yields the window's keyword 1, the
    // slider its own keyword, and the child, having none, its parent slider's.
    EXPECT_EQ(help, (QStringList{"keyword:1", "keyword:gdgdgdg", "keyword:gdgdgdg"}));

    // F1 over an open menu asks for context 0.
    help.clear();
    form1.Menu1->popup(form1.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.Menu1));
    QTest::keyClick(form1.Menu1, Qt::Key_F1);
    form1.Menu1->close();
    // An open popup menu takes the key itself, so F1 there makes a context request numbered 0
    // rather than a keyword request.
    EXPECT_EQ(help, QStringList{"context:0"});

    help.clear();
    form1.Pomoc2->trigger();
    EXPECT_EQ(help, QStringList{"contents"});
    // Asking for contents leaves the application help file as it was.
    EXPECT_EQ(program->help().applicationHelpFile(), "Help.hlp");
}

// F1 asks for the window's keyword from every control of every tab, as before, and names the tab
// in front, whose page the help then shows; the current slider of "Prawo Ohma" keeps its own
// keyword. In a dialog F1 asks for the dialog's keyword.
TEST_F(Shell, F1OnEachTabNamesItsPageAndInADialogAsksForTheDialogs)
{
    // Indexed by page: the topic each tab passes along with keyword 1.
    const char *const tabTopics[] = {"prawo Ohma",  "I prawo Kirchhoffa",     "II prawo Kirchhoffa",
                                     "pomiar mocy", "ładowanie kondensatora", "obwód RC"};
    TForm1 &form1 = program->form1();
    fromTheTabStripOfEachTab([&](int page, QTabBar *strip) {
        // The tab strip, then every control of the page in its keyboard order.
        for (int step = 0; step < 20; ++step) {
            QWidget *focused = QApplication::focusWidget();
            help.clear();
            topics.clear();
            QTest::keyClick(focused, Qt::Key_F1);
            // Only the control named TrackBar1 keeps its own keyword, and then passes an empty
            // topic. Every other control, the strip included, sends keyword 1 with its tab's
            // topic.
            const bool ownKeyword = focused->objectName() == QLatin1String("TrackBar1");
            EXPECT_EQ(help, QStringList{ownKeyword ? "keyword:gdgdgdg" : "keyword:1"})
                << focused->objectName().toStdString();
            EXPECT_EQ(topics, QStringList{ownKeyword ? "" : QString::fromUtf8(tabTopics[page])})
                << focused->objectName().toStdString();
            QTest::keyClick(focused, Qt::Key_Tab);
            if (QApplication::focusWidget() == strip)
                break;
        }
    });

    // The dialogs, each with F1 pressed on the control that has the focus in it.
    const auto f1In = [&](const std::function<void()> &open) {
        help.clear();
        topics.clear();
        whenModal(
            [](QWidget *dialog) {
                // If no child of the dialog has focus, the key goes to the dialog itself.
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
                dialog->close();
            },
            &form1);
        open();
        return help;
    };
    EXPECT_EQ(f1In([&] { form1.Oprogramie1->trigger(); }), QStringList{"keyword:O programie"});
    EXPECT_EQ(f1In([&] { showErrorBox(QStringLiteral("Floating point overflow"), &form1); }),
              QStringList{"keyword:komunikaty"});
    EXPECT_EQ(f1In([&] { emit form1.TabSheet5->tableSaveRequested(); }), QStringList{"keyword:Zapis tabeli"});
    EXPECT_EQ(f1In([&] { emit form1.TabSheet6->plotSaveRequested(); }), QStringList{"keyword:zapis wykresu"});
    EXPECT_EQ(f1In([&] { emit form1.TabSheet6->printRequested(); }), QStringList{"keyword:drukowanie"});
    // topics is cleared on each call, so this checks that only the last dialog, printing, sent an
    // empty topic.
    EXPECT_EQ(topics, QStringList{""});
}

TEST_F(Shell, FormActivateRunsOnceAlsoAfterTheAboutBox)
{
    // Run again, FormActivate would draw the RC plot's axes over the curves of a press: the
    // sine below crosses the time axis many times.
    std::vector<std::uint32_t> plotted;
    const auto pixels = [](const Surface *s) {
        // Copies width times height 32-bit values from the surface, so two snapshots compare pixel
        // for pixel.
        return std::vector<std::uint32_t>(s->bits(), s->bits() + s->width() * s->height());
    };
    tickWith([&](TForm1 &form1) {
        ASSERT_TRUE(activated(form1));
        TransientTab &rc = *form1.TabSheet6;
        for (QLineEdit *box : rc.inputs())
            box->setText(QStringLiteral("1"));
        // Every input is 1 except a period of 10.
        rc.findChild<QLineEdit *>("OkresRC")->setText(QStringLiteral("10"));
        rc.pressButton()->click();
        plotted = pixels(rc.surface());

        whenModal([](QWidget *box) { box->close(); }, &form1);
        form1.Oprogramie1->trigger();
        form1.activateWindow();
        // Bringing the main window back after the about box is where a second activation would
        // redraw. The 10 ms wait lets those events run before the plot is compared.
        QTest::qWait(10);
        EXPECT_EQ(pixels(rc.surface()), plotted);
        form1.close();
    });
    // Checked out here because an ASSERT inside the lambda leaves only the lambda; an empty
    // snapshot means the press was never reached.
    EXPECT_FALSE(plotted.empty());
}

TEST(HelpLayer, ViewerFailuresStayInTheViewer)
{
    class Failing final : public HelpViewer
    {
    public:
        // Each viewer call throws, one of them an int rather than an exception object. The test
        // expects the layer to let none of the four reach its caller.
        void showContents() override { throw std::runtime_error("no viewer"); }
        void showKeyword(const QString &, const QString &) override { throw 1; }
        void showContext(int) override { throw std::runtime_error("no viewer"); }
        void quit() override { throw std::runtime_error("no viewer"); }
    };
    HelpLayer layer(std::make_unique<Failing>());
    EXPECT_NO_THROW(layer.showContents());
    EXPECT_NO_THROW(layer.showKeyword("1"));
    EXPECT_NO_THROW(layer.showContext(0));
    EXPECT_NO_THROW(layer.quit());
}

TEST_F(Shell, TabWalksEachPageInItsOrderFromTheTabStrip)
{
    // Indexed by page: the object names Tab should reach in order after the strip, with the strip
    // itself left out.
    const QStringList orders[] = {
        {"TrackBar1", "TrackBar2"},
        {"TrackBar3", "TrackBar4", "TrackBar5", "TrackBar6", "TrackBar7"},
        {"TrackBar10", "TrackBar11", "TrackBar12", "TrackBar13", "TrackBar14"},
        {"TrackBar8", "TrackBar9", "TrackBar15"},
        {"Czas", "Napiecie", "Rezystancja", "pojemnosc", "Button1", "Button2", "Image5", "StringGrid1"},
        {"CzasRC", "RezystancjaRC", "PojemnoscRC", "Nap_PoczRC", "Sklad_StalaRC", "Sklad_ZmiennaRC", "OkresRC", "KatRC",
         "Button3", "Button4", "Image7", "StringGrid2"},
    };
    fromTheTabStripOfEachTab([&](int page, QTabBar *strip) {
        // Tab from the strip through the page and back to the strip.
        QStringList walked;
        for (int step = 0; step < 20; ++step) {
            // Tab goes to whatever holds focus, so each press moves on from the last one; reaching
            // the strip again ends the page without recording it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == strip)
                break;
            walked << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(walked, orders[page]);
    });
}
