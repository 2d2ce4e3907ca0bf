// What a screen reader is told as the program is used, as the program hands it to Qt's bridge to
// AT-SPI: the events in the order a screen reader needs them (an edit box's focus before its
// caret, a tab strip as its current tab, no bare value of a quantity slider), and the messages
// announced as a status bar's notification (a slider's step, a tab chosen, a press's result, the
// plot cursor's sample). Enter on a button, and the focus after the error box, belong here too:
// they are what a screen reader's user does and hears. Orca itself is heard in tests/e2e/orca.sh.
#include "app/ui/mainwindow.h"
#include "circuits/lessons.h"
#include "circuits/ui/slidertab.h"
#include "common/ui/accessibility.h"
#include "common/ui/controls.h"
#include "tests/ui/charging.h"
#include "tests/ui/printers.h"
#include "tests/ui/shellsupport.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"
#include "transients/ui/plotcursor.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"
#include "transients/ui/surfaceview.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace vorneta;
using vorneta::test::sep;

namespace {

// Everything the program tells assistive technology while it lives, in order.
class Listener
{
public:
    struct Told
    {
        QAccessible::Event type;
        QPointer<QObject> object;
        int child;
        QString name;  // the object's accessible name as it was told
    };

    Listener()
    {
        setAccessibleEventSink([this](QAccessibleEvent *event) {
            QAccessibleInterface *iface = event->accessibleInterface();
            told.push_back(
                {event->type(), event->object(), event->child(), iface ? iface->text(QAccessible::Name) : QString()});
        });
    }
    ~Listener() { setAccessibleEventSink(nullptr); }

    // The messages announced: the notifications shown, by their texts.
    QStringList announced() const
    {
        QStringList texts;
        for (const Told &t : told)
            if (t.type == QAccessible::ObjectShow && t.object && t.object->objectName() == "SpokenMessage")
                texts << t.name;
        return texts;
    }

    // Where the first event of `type` for `object` is among what was told; -1 if none.
    int indexOf(QAccessible::Event type, const QObject *object) const
    {
        for (size_t i = 0; i < told.size(); ++i)
            if (told[i].type == type && told[i].object == object)
                return int(i);
        return -1;
    }

    // Where the first announcement is; -1 if none.
    int firstAnnouncement() const
    {
        for (size_t i = 0; i < told.size(); ++i)
            if (told[i].type == QAccessible::ObjectShow && told[i].object
                && told[i].object->objectName() == "SpokenMessage")
                return int(i);
        return -1;
    }

    void clear() { told.clear(); }

    std::vector<Told> told;
};

// Whether Qt tells assistive technology anything: only while a bridge to it is active, which the
// offscreen platform has none of. ctest runs these tests again with one (ui.speech); it comes up
// as the program starts, and is waited for once.
bool bridgeActive()
{
    static const bool active = QGuiApplication::platformName() != QLatin1String("offscreen")
        && QTest::qWaitFor([] { return QAccessible::isActive(); }, 2000);
    return active;
}
#define NEEDS_BRIDGE()                                                                                                 \
    if (!bridgeActive())                                                                                               \
    GTEST_SKIP() << "no bridge to assistive technology: run with tests/ui/withbridge.sh (ui.speech)"

// A window shown and active, so that it takes the focus and its keys.
void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

class Speech : public testing::Test
{
protected:
    static void SetUpTestSuite() { test::initialiseOnce(); }
};

}  // namespace

TEST_F(Speech, AnAnnouncementIsAStatusNotificationThatOnlyAssistiveTechnologySees)
{
    NEEDS_BRIDGE();
    QWidget window;
    window.resize(200, 100);
    auto *control = new QPushButton(QStringLiteral("Przycisk"), &window);
    showActive(&window);
    const QImage before = window.grab().toImage();
    Listener listener;

    announce(control, QStringLiteral("Pierwszy komunikat"));
    announce(control, QStringLiteral("Drugi komunikat"));
    EXPECT_EQ(listener.announced(), (QStringList{"Pierwszy komunikat", "Drugi komunikat"}));
    // Each new text is told as a name change before the notification shows, so that assistive
    // technology reads the name anew rather than from what it kept.
    const int renamed = listener.indexOf(QAccessible::NameChanged, listener.told.back().object);
    EXPECT_TRUE(renamed >= 0 && renamed < listener.firstAnnouncement());

    auto *status = window.findChild<QWidget *>("SpokenStatus");
    auto *message = window.findChild<QWidget *>("SpokenMessage");
    ASSERT_TRUE(status && message);
    QAccessibleInterface *note = QAccessible::queryAccessibleInterface(message);
    EXPECT_EQ(note->role(), QAccessible::Notification);
    EXPECT_EQ(note->parent()->role(), QAccessible::StatusBar);
    EXPECT_EQ(note->parent()->text(QAccessible::Name), "Drugi komunikat");  // Orca's "speak status bar"
    EXPECT_GE(QAccessible::queryAccessibleInterface(&window)->indexOfChild(note->parent()), 0);
    // It draws nothing, takes no input and no focus.
    EXPECT_FALSE(status->isVisible());
    EXPECT_FALSE(message->isVisible());
    EXPECT_EQ(window.grab().toImage(), before);

    // Nothing to say, or nobody to hear it: nothing is told.
    listener.clear();
    announce(control, QString());
    QWidget hidden;
    announce(new QPushButton(&hidden), QStringLiteral("Niewidoczny"));
    EXPECT_TRUE(listener.told.empty());
    EXPECT_EQ(hidden.findChild<QWidget *>("SpokenStatus"), nullptr);
}

TEST_F(Speech, AnEditBoxsFocusIsToldBeforeItsCaretAndItsTypingAtOnce)
{
    NEEDS_BRIDGE();
    TransientTab tab{capacitorLesson()};
    showActive(&tab);
    for (QLineEdit *box : {test::edit(tab, "Czas"), test::edit(tab, "Napiecie"), test::edit(tab, "Rezystancja")})
        box->setText("12");
    test::edit(tab, "Czas")->setFocus();
    Listener listener;
    // Tab and Shift+Tab: Qt selects the text and moves the caret as the box takes the focus.
    for (auto [from, key, modifiers, to] :
         {std::tuple{test::edit(tab, "Czas"), Qt::Key_Tab, Qt::NoModifier, test::edit(tab, "Napiecie")},
          {test::edit(tab, "Napiecie"), Qt::Key_Tab, Qt::NoModifier, test::edit(tab, "Rezystancja")},
          {test::edit(tab, "Rezystancja"), Qt::Key_Backtab, Qt::ShiftModifier, test::edit(tab, "Napiecie")}}) {
        SCOPED_TRACE(to->objectName().toStdString());
        listener.clear();
        QTest::keyClick(from, key, modifiers);
        ASSERT_EQ(QApplication::focusWidget(), to);
        const int focus = listener.indexOf(QAccessible::Focus, to);
        ASSERT_GE(focus, 0);
        int textEvents = 0;
        for (size_t i = 0; i < listener.told.size(); ++i) {
            const Listener::Told &t = listener.told[i];
            if (t.object == to
                && (t.type == QAccessible::TextCaretMoved || t.type == QAccessible::TextSelectionChanged)) {
                EXPECT_GT(int(i), focus) << "a text event before the focus";
                ++textEvents;
            }
        }
        EXPECT_GT(textEvents, 0);  // told after it, not left out
    }
    // Typed in the focused box: the text and the caret are told as they change.
    listener.clear();
    QTest::keyClick(test::edit(tab, "Napiecie"), Qt::Key_End);
    QTest::keyClick(test::edit(tab, "Napiecie"), Qt::Key_5);
    EXPECT_GE(listener.indexOf(QAccessible::TextInserted, test::edit(tab, "Napiecie")), 0);
    EXPECT_GE(listener.indexOf(QAccessible::TextCaretMoved, test::edit(tab, "Napiecie")), 0);
}

TEST_F(Speech, ASliderStepSaysTheSettingWithItsUnitAndTheReadingsItChanged)
{
    NEEDS_BRIDGE();
    SliderTab tab(*sliderLessons()[0]);
    showActive(&tab);
    auto *current = tab.findChild<QSlider *>("TrackBar1");
    auto *resistance = tab.findChild<QSlider *>("TrackBar2");
    struct Case
    {
        const char *what;
        std::function<void()> act;
        QStringList said;  // with a comma for the decimal separator
    };
    const auto wheelUp = [](QSlider *slider) {
        const QPointF middle = QRectF(slider->rect()).center();
        QWheelEvent wheel(middle, slider->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
    };
    const Case cases[] = {
        {"a key on the focused current slider: the setting alone, the voltage stays 0 V",
         [&] {
             current->setFocus();
             QTest::keyClick(current, Qt::Key_Right);
         },
         {"0,1 A"}},
        {"Page Up on the resistance: the setting and the voltage it changed",
         [&] {
             resistance->setFocus();
             QTest::keyClick(resistance, Qt::Key_PageUp);
         },
         {"0,2 Ω; Woltomierz U: 0,02 V"}},
        {"the wheel over the current slider while the resistance has the focus: named first",
         [&] { wheelUp(current); },
         {"Regulacja prądu: 0,3 A; Woltomierz U: 0,06 V"}},  // two positions: a page at most
        {"a drag: said once, where the thumb is let go, with all it changed",
         [&] {
             current->setSliderDown(true);
             for (int position : {5, 6, 10})
                 current->setSliderPosition(position);
             current->setSliderDown(false);
         },
         {"Regulacja prądu: 1 A; Woltomierz U: 0,2 V"}},
        {"the thumb taken and let go without a move: nothing changed, nothing said",
         [&] {
             current->setSliderDown(true);
             current->setSliderDown(false);
         },
         {}},
        {"the same position again: nothing said", [&] { current->setValue(10); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Listener listener;
        c.act();
        QStringList expected;
        for (const QString &text : c.said)
            expected << sep(text.toUtf8().constData());
        EXPECT_EQ(listener.announced().join(" | ").toStdString(), expected.join(" | ").toStdString());
        // The bare value change (a number without its unit, with a point) is not told.
        EXPECT_EQ(listener.indexOf(QAccessible::ValueChanged, current), -1);
        EXPECT_EQ(listener.indexOf(QAccessible::ValueChanged, resistance), -1);
    }
    // A slider of no quantity tells its value as Qt does.
    QSlider plain(&tab);
    Listener listener;
    plain.setValue(5);
    EXPECT_GE(listener.indexOf(QAccessible::ValueChanged, &plain), 0);
}

TEST_F(Speech, APressSaysItsResultAndAFailedOneItsErrorWithTheFocusBackWhereItWas)
{
    NEEDS_BRIDGE();
    TransientTab capacitor{capacitorLesson()};
    TransientTab rc{rcLesson()};
    test::typeCharge(capacitor);
    test::typeCharge(rc);
    struct Case
    {
        TransientTab *tab;
        QWidget *plot;
        const char *how;
        std::function<void()> press;
    };
    const Case cases[] = {
        {&capacitor, capacitor.plot(), "a click on Wykres", [&] { capacitor.pressButton()->click(); }},
        {&capacitor, capacitor.plot(), "Enter in an edit box",
         [&] { QTest::keyClick(test::edit(capacitor, "pojemnosc"), Qt::Key_Return); }},
        {&rc, rc.plot(), "Enter on the focused Wykres",
         [&] {
             rc.pressButton()->setFocus();
             QSignalSpy clicked(rc.pressButton(), &QPushButton::clicked);
             QTest::keyClick(rc.pressButton(), Qt::Key_Return);
             ASSERT_TRUE(clicked.wait(2000));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        showActive(c.tab);
        c.tab->drawActivationFrame();
        Listener listener;
        c.press();
        const QString description = QAccessible::queryAccessibleInterface(c.plot)->text(QAccessible::Description);
        EXPECT_TRUE(description.contains(sep("w ciągu 1 s"))) << description.toStdString();
        EXPECT_EQ(listener.announced(), QStringList{description});
    }

    // A press that fails says nothing of a plot: the error box says the message, and once it is
    // closed the focus is where it was.
    showActive(&capacitor);
    test::edit(capacitor, "Napiecie")->setText("x");
    test::edit(capacitor, "Rezystancja")->setFocus();
    Listener listener;
    QString boxName;
    test::whenModal([&](QWidget *box) {
        boxName = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        box->close();
    });
    QTest::keyClick(test::edit(capacitor, "Rezystancja"), Qt::Key_Return);
    EXPECT_TRUE(boxName.endsWith(": 'x' is not a valid floating point value.")) << boxName.toStdString();
    EXPECT_TRUE(listener.announced().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == test::edit(capacitor, "Rezystancja"); }));
}

TEST_F(Speech, ThePlotCursorSaysTheSampleEachKeyStepsTo)
{
    NEEDS_BRIDGE();
    TransientTab tab{capacitorLesson()};
    showActive(&tab);
    tab.drawActivationFrame();
    test::typeCharge(tab);
    tab.pressButton()->click();
    tab.plot()->setFocus();
    PlotCursor *cursor = tab.plotCursor();
    const auto saying = [cursor] {
        QStringList texts;
        for (const PlotCursor::Reading &r : cursor->readings())
            texts << r.text;
        return texts.join("; ");
    };
    Listener listener;
    QStringList expected;
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_End, Qt::Key_Left, Qt::Key_Home}) {
        QTest::keyClick(tab.plot(), key);
        expected << saying();
    }
    EXPECT_EQ(listener.announced(), expected);
    // The table's texts, as the cursor's box shows them.
    EXPECT_EQ(expected.front(), sep("t = 0,002 s; U = 0,235 V; I = 0,009760 A; Q = 2,353E-5 C"));
    EXPECT_EQ(expected[2], sep("t = 0,998 s; U = 10,000 V; I = 0,000000 A; Q = 0,001 C"));
    // Escape hides the cursor: no sample, nothing to say.
    listener.clear();
    QTest::keyClick(tab.plot(), Qt::Key_Escape);
    EXPECT_TRUE(listener.announced().isEmpty());
}

TEST_F(Speech, EnterPressesTheFocusedButtonAsTheSpaceBarDoes)
{
    TransientTab capacitor{capacitorLesson()};
    TransientTab rc{rcLesson()};
    for (const TransientTab *tab : {&capacitor, &rc})
        for (QLineEdit *box : tab->inputs())
            box->setText("1");
    for (QPushButton *button : {capacitor.pressButton(), capacitor.saveButton(), rc.pressButton(), rc.saveButton()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        showActive(button->window());
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        for (auto [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                      {Qt::Key_Enter, Qt::KeypadModifier},
                                      {Qt::Key_Space, Qt::NoModifier}}) {
            const qsizetype before = clicked.count();
            QTest::keyClick(button, key, modifiers);
            EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == before + 1; }, 2000)) << key;
        }
        // With a modifier, Enter is not a press.
        const qsizetype before = clicked.count();
        QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
        QTest::qWait(300);
        EXPECT_EQ(clicked.count(), before);
    }
}

// The tab control of the main window as a screen reader meets it.
class SpeechOfTabs : public Speech
{
protected:
    void SetUp() override
    {
        Speech::SetUp();
        program = std::make_unique<Program>(std::make_unique<test::RecordingViewer>(help));
        form1 = &program->form1();
        showActive(form1);
    }
    void TearDown() override
    {
        program.reset();
        Speech::TearDown();
    }

    QStringList help;
    std::unique_ptr<Program> program;
    TForm1 *form1 = nullptr;
};

TEST_F(SpeechOfTabs, EachTabSaysItsPlaceAndTheStackOfPagesOnlyGroups)
{
    QTabBar *strip = form1->PageControl1->tabBar();
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(strip);
    const char *names[] = {"Prawo Ohma, 1 z 6",  "I prawo Kirchhoffa, 2 z 6",     "II prawo Kirchhoffa, 3 z 6",
                           "Pomiar mocy, 4 z 6", "Ładowanie kondensatora, 5 z 6", "Obwód RC, 6 z 6"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tabs->child(i)->role(), QAccessible::PageTab);
        EXPECT_EQ(tabs->child(i)->text(QAccessible::Name), QString::fromUtf8(names[i]));
        EXPECT_EQ(strip->tabText(i), QString::fromUtf8(names[i]).section(',', 0, 0));  // as shown
    }
    auto *stack = form1->PageControl1->findChild<QStackedWidget *>();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(stack)->role(), QAccessible::Client);
    // Every box frame of every page only groups: a filler, which a screen reader passes over.
    for (QFrame *frame : form1->PageControl1->findChildren<QFrame *>(QRegularExpression("^Bevel"))) {
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(frame)->role(), QAccessible::Client);
    }
}

TEST_F(SpeechOfTabs, TheStripTakingTheFocusIsToldAsItsCurrentTab)
{
    NEEDS_BRIDGE();
    QTabBar *strip = form1->PageControl1->tabBar();
    form1->PageControl1->setCurrentIndex(2);
    form1->TabSheet3->findChild<QSlider *>("TrackBar10")->setFocus();
    Listener listener;
    strip->setFocus(Qt::TabFocusReason);
    const int focus = listener.indexOf(QAccessible::Focus, strip);
    ASSERT_GE(focus, 0);
    EXPECT_EQ(listener.told[focus].child, 2);
    EXPECT_EQ(listener.told[focus].name, "II prawo Kirchhoffa, 3 z 6");
    // Ctrl+Tab on the strip: the tab taking the focus says itself; nothing more is announced.
    listener.clear();
    QTest::keyClick(strip, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form1->PageControl1->currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), strip);
    EXPECT_TRUE(listener.announced().isEmpty());
}

TEST_F(SpeechOfTabs, ATabChosenFromElsewhereIsSaidBeforeTheControlThatTakesTheFocus)
{
    NEEDS_BRIDGE();
    QTabWidget *tabs = form1->PageControl1;
    QTabBar *strip = tabs->tabBar();
    struct Case
    {
        const char *how;
        QWidget *focusedBefore;
        std::function<void()> choose;
        QWidget *page;
        const char *said;
    };
    const Case cases[] = {
        {"Ctrl+Tab from a slider", form1->TabSheet1->findChild<QSlider *>("TrackBar2"),
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); }, form1->TabSheet2,
         "I prawo Kirchhoffa, 2 z 6"},
        {"Ctrl+Shift+Tab from a slider", form1->TabSheet2->findChild<QSlider *>("TrackBar3"),
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); },
         form1->TabSheet1, "Prawo Ohma, 1 z 6"},
        {"the menu", form1->TabSheet1->findChild<QSlider *>("TrackBar1"), [this] { form1->Koniec1->trigger(); },
         form1->TabSheet6, "Obwód RC, 6 z 6"},
        {"a click on the tab", test::edit(*form1->TabSheet6, "CzasRC"),
         [strip] { QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(4).center()); },
         form1->TabSheet5, "Ładowanie kondensatora, 5 z 6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        tabs->setCurrentWidget(c.focusedBefore->parentWidget());
        c.focusedBefore->setFocus();
        Listener listener;
        c.choose();
        ASSERT_EQ(tabs->currentWidget(), c.page);
        // The focus is on a control of the page now shown, never on one that is hidden.
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isVisible() && c.page->isAncestorOf(focus)) << focus->objectName().toStdString();
        EXPECT_EQ(listener.announced(), QStringList{QString::fromUtf8(c.said)});
        const int told = listener.indexOf(QAccessible::Focus, focus);
        ASSERT_GE(told, 0);
        EXPECT_LT(listener.firstAnnouncement(), told);
    }
}
