// What assistive technology reads of the tabs, through Qt's accessibility interfaces: names,
// descriptions and value texts of the controls, the readings with their units after a slider
// moves or a press, the plots in words, Enter in an edit box, and the error box's text.
#include "tests/ui/charging.h"
#include "tests/ui/printers.h"
#include "circuits/lessons.h"
#include "circuits/ui/slidertab.h"
#include "common/errors.h"
#include "common/ui/accessibility.h"
#include "common/ui/controls.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/errorbox.h"
#include "tests/ui/shellsupport.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"
#include "transients/ui/resultgrid.h"
#include "transients/ui/surfaceview.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <array>
#include <memory>
#include <ostream>

using namespace vorneta;

namespace {

// Readings as the program writes them: with its decimal separator between the digits.
QString sep(const char *text)
{
    // Static, so the pattern is compiled once; it matches a comma only between two digits, so "2,5
    // A" becomes "2.5 A" under a dot separator, while the comma in "Czas t, koniec osi" is left
    // alone.
    static const QRegularExpression decimalComma(QStringLiteral("(\\d),(\\d)"));
    // \\1 and \\2 put back the two digits that the pattern consumed around the comma.
    return QString::fromUtf8(text).replace(
        decimalComma, QStringLiteral("\\1") + QLatin1Char(decimalSeparator()) + QStringLiteral("\\2"));
}

QAccessibleInterface *accessible(QWidget *tab, const char *name)
{
    // An empty name asks for the tab page itself; otherwise findChild searches the tab's
    // descendants by object name.
    QWidget *widget = *name ? tab->findChild<QWidget *>(QString::fromLatin1(name)) : tab;
    // A missing widget is reported with its name but does not end the test here; the caller gets
    // nullptr and asserts on it.
    EXPECT_NE(widget, nullptr) << name;
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

class Accessibility : public testing::Test
{
protected:
    // Sets the application up once for all tests of the suite, before any fixture builds its tabs.
    static void SetUpTestSuite() { test::initialiseOnce(); }

    // The six tabs, as the main window orders them.
    QWidget *tab(int number) { return tabs[number - 1].get(); }

    // Built anew with each test's fixture, so slider positions and pressed plots of one test never
    // reach the next; tab(n) counts from 1, with the first four being slider lessons and the last
    // two transient lessons.
    std::array<std::unique_ptr<QWidget>, 6> tabs = {
        std::make_unique<SliderTab>(*sliderLessons()[0]),  std::make_unique<SliderTab>(*sliderLessons()[1]),
        std::make_unique<SliderTab>(*sliderLessons()[2]),  std::make_unique<SliderTab>(*sliderLessons()[3]),
        std::make_unique<TransientTab>(capacitorLesson()), std::make_unique<TransientTab>(rcLesson()),
    };
};

}  // namespace

TEST_F(Accessibility, EveryControlHasItsNameAndDescription)
{
    // Sliders: named by their captions as shown (in correct Polish where a caption has a typo),
    // their value texts their readings with units.
    // Edit boxes: named by their captions, described by their units. Readouts: the meter and its
    // reading. The description is matched in part where it is a sentence.
    struct Case
    {
        int tab;
        const char *object;  // "" for the tab page itself
        const char *name;
        // An empty description is matched whole; any other is matched as a part of the control's
        // description.
        const char *description;
        const char *caption = nullptr;  // the label a control is labelled by
    };
    // Each row is one control; the rows for the tab pages themselves have an empty object and an
    // empty description.
    const Case cases[] = {
        {1, "", "Prawo Ohma", ""},
        {1, "TrackBar1", "Regulacja prądu", "0 A", "Label1"},
        {1, "TrackBar2", "Regulacja rezystancji", "0 Ω", "Label2"},
        {1, "Label3", "Amperomierz I: 0 A", ""},
        {1, "Label4", "Rezystancja R: 0 Ω", ""},
        {1, "Label5", "Woltomierz U: 0 V", ""},
        {1, "Image1", "Schemat obwodu", "Woltomierz dołączony do końców rezystora mierzy napięcie U."},
        {2, "", "I prawo Kirchhoffa", ""},
        {2, "TrackBar3", "Regulacja prądu J1", "0 A", "Label15"},
        {2, "TrackBar4", "Regulacja prądu J2", "0 A", "Label17"},
        {2, "TrackBar5", "Regulacja rezystancji R1", "1 Ω", "Label19"},
        {2, "TrackBar6", "Regulacja rezystancji R2", "1 Ω", "Label20"},
        {2, "TrackBar7", "Regulacja rezystancji R3", "1 Ω", "Label21"},
        {2, "Label18", "Amperomierz J2: 0 A", ""},
        {2, "Label37", "Amperomierz J3 w gałęzi R1: 0 A", ""},
        {2, "Label39", "Amperomierz J5 w gałęzi R3: 0 A", ""},
        {2, "Image2", "Schemat obwodu", "trzy równoległe gałęzie z rezystorami R1, R2 i R3"},
        {3, "", "II prawo Kirchhoffa", ""},
        {3, "TrackBar10", "Regulacja napięcia U1", "0 V", "Label52"},
        {3, "TrackBar11", "Regulacja napięcia U2", "0 V", "Label53"},
        {3, "TrackBar12", "Regulacja rezystancji R1", "1 Ω", "Label54"},
        {3, "TrackBar13", "Regulacja rezystancji R2", "1 Ω", "Label55"},
        {3, "TrackBar14", "Regulacja rezystancji R3", "1 Ω", "Label56"},
        {3, "Label75", "Woltomierz U5 na rezystorze R3: 0 V", ""},
        {3, "Label79", "Rezystancja R3: 1 Ω", ""},
        {3, "Image3", "Schemat obwodu", "szeregowo połączono źródła napięcia U1 i U2"},
        {4, "", "Pomiar mocy", ""},
        {4, "TrackBar8", "Regulacja siły elektromotorycznej", "0 V", "Label40"},
        {4, "TrackBar9", "Regulacja rezystancji", "1 Ω", "Label41"},
        {4, "TrackBar15", "Przesunięcie fazowe", "0°", "Label82"},
        {4, "Label84", "Fazomierz α: 0°", ""},
        {4, "Label85", "Miernik mocy, moc bierna Q: 0 VAr", ""},
        {4, "Image4", "Schemat obwodu", "moc pozorną S, moc bierną Q i moc czynną P"},
        {5, "", "Ładowanie kondensatora", ""},
        {5, "Czas", "Czas ładowania [s]", "Jednostka: sekunda (s). Enter rysuje wykres.", "Label90"},
        {5, "Napiecie", "Napięcie U [V]", "jednostka: wolt (V)", "Label91"},
        {5, "Rezystancja", "Rezystancja R [Ω]", "Jednostka: om (Ω)", "Label92"},
        {5, "pojemnosc", "Pojemność C [F]", "Jednostka: farad (F)", "Label94"},
        {5, "Button1", "Wykres", "rysuje wykres i wypełnia tabelę"},
        {5, "Button2", "Zapis tabeli", "Zapisuje tabelę wyników do pliku."},
        {5, "StringGrid1", "Tabela wyników ładowania kondensatora", "Czas t, napięcie U i prąd I"},
        {5, "Image5", "Wykres ładowania kondensatora", "Krzywe rysuje przycisk „Wykres”."},
        {5, "Image6", "Schemat obwodu", "Bateria o napięciu U, rezystor R, kondensator C i wyłącznik"},
        {5, "Label111", "Stała czasowa", ""},
        {6, "", "Obwód RC", ""},
        {6, "CzasRC", "Czas symulacji [s]", "Jednostka: sekunda (s)", "Label112"},
        {6, "RezystancjaRC", "Rezystancja R [Ω]", "Jednostka: om (Ω)", "Label113"},
        {6, "PojemnoscRC", "Pojemność C [F]", "Jednostka: farad (F)", "Label115"},
        {6, "Nap_PoczRC", "Nap. początkowe na C [V]", "jednostka: wolt (V)", "Label116"},
        {6, "Sklad_StalaRC", "Składowa stała [ V ]", "jednostka: wolt (V)", "Label117"},
        {6, "Sklad_ZmiennaRC", "Składowa zmienna [V]", "jednostka: wolt (V)", "Label118"},
        {6, "OkresRC", "Okres napięcia [Hz]", "jednostka: herc (Hz)", "Label119"},
        {6, "KatRC", "Kąt napięcia [deg]", "jednostka: stopień (°)", "Label120"},
        {6, "Button3", "Wykres", "rysuje wykres i wypełnia tabelę"},
        {6, "StringGrid2", "Tabela wyników obwodu RC", "napięcia Uz, Uc, Ur"},
        {6, "Image7", "Wykres napięć w obwodzie RC", "napięcie na rezystorze Ur (krzywa zielona)"},
        {6, "Image8", "Schemat obwodu", "Źródło napięcia U, rezystor R, kondensator C i wyłącznik"},
        {6, "Label124", "Czas t, koniec osi", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " " << c.object);
        QAccessibleInterface *iface = accessible(tab(c.tab), c.object);
        // Stops the test at the first case whose widget is missing, since the interface is used
        // below.
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        const QString description = iface->text(QAccessible::Description);
        if (*c.description == 0)
            EXPECT_EQ(description, "");
        else
            EXPECT_TRUE(description.contains(QString::fromUtf8(c.description))) << description.toStdString();
        // For a slider, the value text and the description carry the same reading, so the
        // description column doubles as the expected value text.
        if (iface->role() == QAccessible::Slider) {
            EXPECT_EQ(iface->text(QAccessible::Value), description);  // the value text
        }
        // Only names that begin with "Wykres" followed by a space are plots; the buttons named
        // just "Wykres" are not expected to be charts.
        if (QByteArray(c.name).startsWith("Wykres "))
            EXPECT_EQ(iface->role(), QAccessible::Chart);  // the plots
        if (c.caption) {
            const auto labels = iface->relations(QAccessible::Label);
            // Each captioned control has exactly one labelling widget, whose object name is the
            // caption column.
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels.front().first->object()->objectName(), c.caption);
            // A screen reader names a control by its caption first: the caption says the name in
            // full and in correct Polish, where it is drawn in pieces or with a typo.
            EXPECT_EQ(labels.front().first->text(QAccessible::Name), QString::fromUtf8(c.name));
        }
    }
}

TEST_F(Accessibility, SlidersReadTheQuantityTheySetAndTheirReadoutsFollow)
{
    // position is the slider's integer setting; value, minimum, maximum and step are the quantity
    // it reads as, so TrackBar1 at 25 with step 0.1 reads 2.5 A within -5 to 5.
    struct Case
    {
        int tab;
        const char *slider;
        int position;
        const char *valueText;
        double value, minimum, maximum, step;
        const char *readout;
        const char *readoutName;
    };
    const Case cases[] = {
        {1, "TrackBar1", 25, "2,5 A", 2.5, -5, 5, 0.1, "Label3", "Amperomierz I: 2,5 A"},
        {1, "TrackBar2", 3, "0,3 Ω", 0.3, 0, 10, 0.1, "Label4", "Rezystancja R: 0,3 Ω"},
        {2, "TrackBar4", -50, "-5 A", -5, -5, 5, 0.1, "Label37", "Amperomierz J3 w gałęzi R1: -1,7 A"},
        {2, "TrackBar7", 55, "5,5 Ω", 5.5, 1, 10, 0.1, "Label24", "Rezystancja R3: 5,5 Ω"},
        {3, "TrackBar10", 123, "12,3 V", 12.3, -50, 50, 0.1, "Label74", "Woltomierz U3 na rezystorze R1: 4,1 V"},
        {4, "TrackBar8", 100, "10 V", 10, 0, 10, 0.1, "Label49", "Miernik mocy, moc pozorna S: 100 VA"},
        {4, "TrackBar15", 45, "45°", 45, 0, 180, 1, "Label84", "Fazomierz α: 45°"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slider);
        auto *slider = tab(c.tab)->findChild<QSlider *>(QString::fromLatin1(c.slider));
        ASSERT_NE(slider, nullptr);
        // Moving the slider also updates the readout named in the case, which is read after the
        // value checks.
        slider->setValue(c.position);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(slider);
        EXPECT_EQ(iface->role(), QAccessible::Slider);
        // Both texts go through sep, so the expectations hold whatever decimal separator the
        // program uses.
        EXPECT_EQ(iface->text(QAccessible::Value), sep(c.valueText));
        EXPECT_EQ(iface->text(QAccessible::Description), sep(c.valueText));
        QAccessibleValueInterface *value = iface->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.value);
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), c.minimum);
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), c.maximum);
        EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), c.step);
        auto *readout = tab(c.tab)->findChild<QLabel *>(QString::fromLatin1(c.readout));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(readout)->text(QAccessible::Name), sep(c.readoutName));
        // Assistive technology sets the quantity; the slider goes to its position.
        value->setCurrentValue(c.minimum + c.step);
        EXPECT_EQ(slider->value(), slider->minimum() + 1);
    }
}

TEST_F(Accessibility, APressNamesTheReadingsAndDescribesThePlot)
{
    // The array built tabs 5 and 6 as TransientTab, so these downcasts are to their real type.
    auto &capacitor = static_cast<TransientTab &>(*tab(5));
    auto &rc = static_cast<TransientTab &>(*tab(6));
    for (TransientTab *t : {static_cast<TransientTab *>(&capacitor), static_cast<TransientTab *>(&rc)}) {
        t->drawActivationFrame();
        t->writeHeadings();
    }
    const auto name = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    const auto description = [](QWidget *w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };

    // The readings expected below, such as the 1 s axis end and the 0,1 s time constant, follow
    // from the values that test::typeCharge types into the tab.
    test::typeCharge(capacitor);
    // Pressing Wykres computes and fills the labels and the plot description read below.
    capacitor.pressButton()->click();
    EXPECT_EQ(name(test::label(capacitor, "Label111")), sep("Stała czasowa: 0,1 s"));
    EXPECT_EQ(name(test::label(capacitor, "Label96")), sep("Napięcie U, podziałka środkowa: 6,667 V"));
    EXPECT_EQ(name(test::label(capacitor, "Label105")), sep("Prąd I, podziałka środkowa: 0,0067 A"));
    // No sep here: this text has no comma between digits, so the separator cannot change it.
    EXPECT_EQ(name(test::label(capacitor, "Label101")), "Czas t, koniec osi: 1 s");
    EXPECT_EQ(description(capacitor.plot()),
              sep("Ładowanie kondensatora w ciągu 1 s: napięcie na kondensatorze (krzywa niebieska) od 0 do 10,000 V, "
                  "prąd (krzywa czerwona) od 0,01 do 0,000000 A, ładunek (krzywa zielona) rośnie tak jak napięcie, "
                  "dążąc do 0,001 C."));

    test::typeCharge(rc);
    rc.pressButton()->click();
    EXPECT_EQ(name(test::label(rc, "Label122")), "Napięcie, podziałka górna: 10 V");
    EXPECT_EQ(name(test::label(rc, "Label123")), "Napięcie, podziałka dolna: -10 V");
    EXPECT_EQ(description(rc.plot()),
              sep("Napięcia w obwodzie RC w ciągu 1 s: napięcie źródła Uz (krzywa niebieska) w zakresie od 10,000000 "
                  "do 10,000000 V, napięcie na kondensatorze Uc (krzywa czerwona) od 0,235000 do 10,000000 V, "
                  "napięcie na rezystorze Ur (krzywa zielona) od 0,000465 do 9,760000 V. Skala od -10 do 10 V."));

    // After a press that fails, the plot may be half drawn, and its description says so.
    test::edit(capacitor, "Napiecie")->setText("0");
    // Registered before the press, so the error box that the failing press opens is closed at once
    // and click returns.
    test::whenModal([](QWidget *box) { box->close(); });
    capacitor.pressButton()->click();
    // After the failure, the description is this notice rather than an account of the curves.
    EXPECT_EQ(description(capacitor.plot()), "Obliczenie przerwał błąd; wykres może być niepełny.");
}

TEST_F(Accessibility, EnterInEveryEditBoxPressesWykres)
{
    auto &capacitor = static_cast<TransientTab &>(*tab(5));
    auto &rc = static_cast<TransientTab &>(*tab(6));
    const std::vector<QLineEdit *> &capacitorBoxes = capacitor.inputs();
    const std::vector<QLineEdit *> &rcBoxes = rc.inputs();
    // Four boxes on the capacitor tab and eight on the RC tab, the same edit boxes the first test
    // names.
    ASSERT_EQ(capacitorBoxes.size(), 4u);
    ASSERT_EQ(rcBoxes.size(), 8u);
    // Every box gets a value before any key is pressed, so each press has all of its inputs
    // filled.
    for (QLineEdit *box : capacitorBoxes)
        box->setText("1");
    for (QLineEdit *box : rcBoxes)
        box->setText("1");
    // Counts keys across both tabs: odd counts send Return and even ones Enter, so the first box
    // gets Return, the second Enter, and so on through all 12.
    int key = 0;
    for (auto [tabWidget, boxes, grid] :
         {std::tuple{&capacitor, capacitorBoxes, capacitor.grid()}, std::tuple{&rc, rcBoxes, rc.grid()}}) {
        tabWidget->drawActivationFrame();
        QSignalSpy presses(grid->model(), &QAbstractItemModel::dataChanged);  // one per press
        for (QLineEdit *box : boxes) {
            SCOPED_TRACE(box->objectName().toStdString());
            const int before = presses.count();
            QTest::keyClick(box, ++key % 2 ? Qt::Key_Return : Qt::Key_Enter);
            // Exactly one new dataChanged per key shows that each key pressed Wykres once and not
            // twice.
            EXPECT_EQ(presses.count(), before + 1);
        }
    }
}

TEST_F(Accessibility, TheErrorBoxIsReadAsItOpens)
{
    QString name, description, text;
    QAccessible::Role role = QAccessible::NoRole;
    // The callback reads the box while it is open and then closes it, so guarded below can return.
    test::whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        // Role, name, description and text are copied out here because the box is closed once the
        // callback ends.
        role = iface->role();
        name = iface->text(QAccessible::Name);
        description = iface->text(QAccessible::Description);
        text = box->text();
        box->close();
    });
    // guarded catches the conversion error and shows it as a modal message box, which the callback
    // above reads.
    guarded([] { throw ConversionError("1,5x"); });
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(text, "'1,5x' is not a valid floating point value.");
    EXPECT_EQ(description, text);
    // With the message in its name as well, a screen reader says the message once: it leaves out
    // a description, or a text of the box, that the name already says.
    EXPECT_EQ(name, applicationTitle() + ": " + text);
}

TEST(SpokenReading, TheReadingWithItsUnit)
{
    // Leading and trailing spaces go, and a bracketed unit matching the given one is dropped: "
    // 0,1 [s]" with s becomes "0,1 s", while "3 [V]" with s keeps its bracket and gains " s"; the
    // degree sign joins without a space, a blank reading gives an empty text, and an empty unit
    // leaves the number alone.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"0,42", "A", "0,42 A"},   {"-5", "V", "-5 V"}, {"45", "°", "45°"}, {" 0,1 [s]", "s", "0,1 s"},
        {" 0,2 ", "s", "0,2 s"},   {"", "V", ""},       {"  ", "A", ""},    {"12", "", "12"},
        {"3 [V]", "s", "3 [V] s"},
    };
    for (const auto &[reading, unit, spoken] : cases)
        EXPECT_EQ(spokenReading(QString::fromUtf8(reading), QString::fromUtf8(unit)), QString::fromUtf8(spoken))
            << reading;
}
