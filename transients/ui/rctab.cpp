/*
 * Builds the RC circuit tab: the plot, the circuit picture, an explanation, the result grid, eight
 * input boxes with their labels, two buttons and the labels over the plot, all at fixed places,
 * with kRcKind telling TransientTab how to make and frame the RC surface and table. Button3Click
 * reads the eight boxes and runs rcPress inside press(), which fills the surface, the table and
 * readouts_. showReadouts copies readouts_ onto the scale labels, and plotDescription and
 * readoutLines turn the filled table and labels into sentences and lines. Button4Click leaves
 * saving the table to TransientTab.
 */
#include "transients/ui/rctab.h"

#include "common/numbertext.h"
#include "common/ui/accessibility.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/errorbox.h"
#include "common/ui/helpmarks.h"
#include "transients/plotframes.h"
#include "transients/circuitpictures.h"
#include "transients/ui/resultgrid.h"
#include "transients/ui/surfaceview.h"
#include "transients/ui/tablook.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorneta {

using namespace tablook;

namespace {

// The last entry names the three result columns with their units, in the order plotDescription
// reads columns 1 to 3: Uz, Uc, Ur, all in volts.
const TransientTab::Kind kRcKind = {makeRcSurface,
                                    drawRcFrame,
                                    makeRcTable,
                                    writeRcHeadings,
                                    kRcFrameLines,
                                    {},
                                    {{{"Uz", "V"}, {"Uc", "V"}, {"Ur", "V"}}}};

}  // namespace

RcTab::RcTab(QWidget *parent) : TransientTab("TabSheet6", kRcKind, parent)
{
    Image7 = makePlot("Image7", {8, 8, kRcPlotWidth, kRcPlotHeight});

    // The picture is drawn by rcCircuitPicture at the size given here.
    Image8 = makePicture(this, "Image8", {568, 8, 209, 124}, rcCircuitPicture);

    Bevel22 = makeBevel(this, "Bevel22", {568, 136, 209, 81}, Bevel::Raised);
    Label126 =
        makeExplanation(this, "Label126", {576, 144, 174, 65},
                        QStringLiteral("Szybkość zmian napięcia w czasie na kondensatorze C, w obwodzie prądu "
                                       "przemiennego opisuje równanie różniczkowe:")
                            + QString(23, QLatin1Char(' ')) + QStringLiteral("R * C * U'wy(t) + Uwy(t) = Uwe(t)"));

    StringGrid2 = makeGrid("StringGrid2", {568, 224, 209, 249});

    Bevel24 = makeBevel(this, "Bevel24", {8, 392, 553, 113}, Bevel::Raised);
    Label112 = label(this, "Label112", 16, 400, QStringLiteral("Czas symulacji [s]"), kLargeFont, kBlueText);
    Label113 = label(this, "Label113", 248, 400, QStringLiteral("Rezystancja R ["), kLargeFont, kBlueText);
    Label114 = label(this, "Label114", 342, 400, QStringLiteral("Ω]"), kLargeFont, kBlueText);
    // Label114 carries the rest of the resistance heading, "Ω]", and is tied to Label113, which
    // holds only "Rezystancja R [".
    keepAfter(Label114, Label113);
    Label115 = label(this, "Label115", 16, 425, QStringLiteral("Pojemność C [F]"), kLargeFont, kBlueText);
    Label116 = label(this, "Label116", 248, 425, QStringLiteral("Nap. początkowe na C [V]"), kLargeFont, kBlueText);
    Label117 = label(this, "Label117", 16, 450, QStringLiteral("Składowa stała [ V ]"), kLargeFont, kBlueText);
    Label118 = label(this, "Label118", 248, 450, QStringLiteral("Składowa zmienna [V]"), kLargeFont, kBlueText);
    Label119 = label(this, "Label119", 16, 475, QStringLiteral("Okres napięcia [Hz]"), kLargeFont, kBlueText);
    Label120 = label(this, "Label120", 248, 475, QStringLiteral("Kąt napięcia [deg]"), kLargeFont, kBlueText);
    CzasRC = edit(this, "CzasRC", {136, 400, 73, 21});
    RezystancjaRC = edit(this, "RezystancjaRC", {408, 400, 73, 21});
    PojemnoscRC = edit(this, "PojemnoscRC", {136, 425, 73, 21});
    Nap_PoczRC = edit(this, "Nap_PoczRC", {408, 425, 73, 21});
    Sklad_StalaRC = edit(this, "Sklad_StalaRC", {136, 450, 73, 21});
    Sklad_ZmiennaRC = edit(this, "Sklad_ZmiennaRC", {408, 450, 73, 21});
    OkresRC = edit(this, "OkresRC", {136, 475, 73, 21});
    KatRC = edit(this, "KatRC", {408, 475, 73, 21});

    Button3 = button(this, "Button3", {568, 480, 75, 25}, QStringLiteral("Wykres"), kLargeFont);
    Button4 = button(this, "Button4", {648, 480, 75, 25}, QStringLiteral("Zapis tabeli"));

    // Labels over the plot use the small font on a white background.
    const auto plotLabel = [this](const char *name, int left, int top, const QString &text, QColor colour) {
        return label(this, name, left, top, text, kSmallFont, colour, Background::White);
    };
    Label121 = plotLabel("Label121", 10, 10, QStringLiteral("U [V]"), kBlackText);
    // Readouts start empty and get their text from showReadouts after a press.
    const auto plotReadout = [this](const char *name, int left, int top) {
        return new ReadoutLabel(this, name, left, top, QString(), kSmallFont, QColor());
    };
    Label122 = plotReadout("Label122", 10, 32);
    Label123 = plotReadout("Label123", 10, 360);
    Label125 = plotLabel("Label125", 33, 203, QStringLiteral("0"), QColor());
    Label124 = plotReadout("Label124", 472, 208);
    Label127 = plotLabel("Label127", 504, 264, QStringLiteral("--- Uz"), kBlueText);
    Label128 = plotLabel("Label128", 504, 296, QStringLiteral("--- Ur"), kGreenText);
    Label129 = plotLabel("Label129", 504, 328, QStringLiteral("--- Uc"), kRedText);

    setPlotLabels({Label121, Label122, Label123, Label125, Label124, Label127, Label128, Label129});
    // The tab order runs through the edits row by row, left to right, then the buttons, the plot
    // and the grid.
    setTabChain({CzasRC, RezystancjaRC, PojemnoscRC, Nap_PoczRC, Sklad_StalaRC, Sklad_ZmiennaRC, OkresRC, KatRC,
                 Button3, Button4, Image7, StringGrid2});
    setUpSpeech();

    connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

// What a screen reader says of the tab: names and descriptions of its controls, the readings
// with their units, and Enter in an edit box pressing "Wykres".
void RcTab::setUpSpeech()
{
    setAccessibleName(QStringLiteral("Obwód RC"));
    // F1 anywhere on the tab opens its help page.
    setHelpTopic(this, QStringLiteral("obwód RC"));
    describe(Image8, QStringLiteral("Schemat obwodu"),
             QStringLiteral("Źródło napięcia U, rezystor R, kondensator C i wyłącznik połączone szeregowo."));
    describe(Image7, QStringLiteral("Wykres napięć w obwodzie RC"),
             QStringLiteral("Napięcie źródła Uz (krzywa niebieska), napięcie na kondensatorze Uc (krzywa czerwona) "
                            "i napięcie na rezystorze Ur (krzywa zielona) w funkcji czasu t. Krzywe rysuje przycisk "
                            "„Wykres”."));
    describe(StringGrid2, QStringLiteral("Tabela wyników obwodu RC"),
             QStringLiteral("Czas t i napięcia Uz, Uc, Ur w kolejnych chwilach; wypełnia ją przycisk „Wykres”."));
    Button3->setAccessibleDescription(
        QStringLiteral("Oblicza przebiegi dla wpisanych wartości, rysuje wykres i wypełnia tabelę."));
    Button4->setAccessibleDescription(QStringLiteral("Zapisuje tabelę wyników do pliku."));

    const QString volt = QStringLiteral("jednostka: wolt (V).");
    // Only RezystancjaRC is given its own spoken name, since its label Label113 holds just
    // "Rezystancja R [" with the rest in Label114. Each entry's last text gives the unit or
    // meaning, and the closing callback runs the Wykres press.
    speakEdits(
        {
            {CzasRC, Label112, QString(), QStringLiteral("Jednostka: sekunda (s).")},
            {RezystancjaRC, Label113, QStringLiteral("Rezystancja R [Ω]"), QStringLiteral("Jednostka: om (Ω).")},
            {PojemnoscRC, Label115, QString(), QStringLiteral("Jednostka: farad (F).")},
            {Nap_PoczRC, Label116, QString(), QStringLiteral("Napięcie początkowe na kondensatorze C; ") + volt},
            {Sklad_StalaRC, Label117, QString(), QStringLiteral("Składowa stała napięcia źródła; ") + volt},
            {Sklad_ZmiennaRC, Label118, QString(),
             QStringLiteral("Wartość skuteczna składowej zmiennej napięcia źródła; ") + volt},
            {OkresRC, Label119, QString(), QStringLiteral("Częstotliwość składowej zmiennej; jednostka: herc (Hz).")},
            {KatRC, Label120, QString(), QStringLiteral("Faza początkowa składowej zmiennej; jednostka: stopień (°).")},
        },
        [this] { Button3Click(); });

    // Each scale readout is spoken with its name and its unit.
    Label122->speakAs(QStringLiteral("Napięcie, podziałka górna"), QStringLiteral("V"));
    Label123->speakAs(QStringLiteral("Napięcie, podziałka dolna"), QStringLiteral("V"));
    Label124->speakAs(QStringLiteral("Czas t, koniec osi"), QStringLiteral("s"));
}

// The plot in words once a press has drawn it: the range of each curve's tabulated samples,
// over the time shown, and the scale.
QString RcTab::plotDescription() const
{
    const TextTable &grid = table();
    const char separator = decimalSeparator();  // the one the press wrote the table with
    QStringList ranges;
    // Columns 1 to 3 hold Uz, Uc and Ur; row 1 is the first sample, so the table must have been
    // filled by a press before this runs.
    for (int column = 1; column <= 3; ++column) {
        int lowest = 1, highest = 1;
        // Cells are compared as parsed quantities but reported as written, through reading() of
        // the row found.
        Quantity low = parseQuantity(grid.cell(column, 1), separator), high = low;
        for (int row = 2; row < grid.rowCount(); ++row) {
            const Quantity value = parseQuantity(grid.cell(column, row), separator);
            // Strict comparisons keep the first row among equal values: for Uz values 0, -2, 5, -2
            // in rows 1 to 4, the lowest is row 2 and the highest row 3.
            if (value < low) {
                low = value;
                lowest = row;
            }
            if (value > high) {
                high = value;
                highest = row;
            }
        }
        // Each column adds its low then its high, so ranges[0] and ranges[1] belong to Uz,
        // ranges[2] and ranges[3] to Uc, and ranges[4] and ranges[5] to Ur.
        ranges << reading(grid.cell(column, lowest)) << reading(grid.cell(column, highest));
    }
    // The time comes from the end-of-axis readout, and the scale is given from the lower readout
    // (label123) to the upper one (label122).
    return QStringLiteral("Napięcia w obwodzie RC w ciągu %1 s: napięcie źródła Uz (krzywa niebieska) w zakresie od "
                          "%2 do %3 V, napięcie na kondensatorze Uc (krzywa czerwona) od %4 do %5 V, napięcie na "
                          "rezystorze Ur (krzywa zielona) od %6 do %7 V. Skala od %8 do %9 V.")
        .arg(reading(readouts_.label124), ranges[0], ranges[1], ranges[2], ranges[3], ranges[4], ranges[5],
             reading(readouts_.label123), reading(readouts_.label122));
}

void RcTab::Button3Click()
{
    // The edit texts are passed to rcPress as they stand; parsing them with the current decimal
    // separator is left to rcPress.
    const RcInputs inputs = {CzasRC->text().toStdString(),        RezystancjaRC->text().toStdString(),
                             PojemnoscRC->text().toStdString(),   Nap_PoczRC->text().toStdString(),
                             Sklad_StalaRC->text().toStdString(), Sklad_ZmiennaRC->text().toStdString(),
                             OkresRC->text().toStdString(),       KatRC->text().toStdString()};
    // press hands the callback the tab's surface, table and trace, and rcPress writes the curves,
    // the rows and readouts_ into them.
    press([&](Surface &image7, TextTable &grid2, PlotTrace &trace) {
        rcPress(inputs, decimalSeparator(), image7, grid2, readouts_, &trace);
    });
}

void RcTab::Button4Click()
{
    requestSave();
}

QList<std::pair<QString, QString>> RcTab::typedInputs() const
{
    // The resistance heading is rebuilt from both of its labels, "Rezystancja R [" and "Ω]".
    return {{Label112->text(), CzasRC->text()},        {Label113->text() + Label114->text(), RezystancjaRC->text()},
            {Label115->text(), PojemnoscRC->text()},   {Label116->text(), Nap_PoczRC->text()},
            {Label117->text(), Sklad_StalaRC->text()}, {Label118->text(), Sklad_ZmiennaRC->text()},
            {Label119->text(), OkresRC->text()},       {Label120->text(), KatRC->text()}};
}

QStringList RcTab::readoutLines() const
{
    QStringList lines;
    // The scale line is written only once a press has given the upper readout text, listing the
    // lower value before the upper.
    if (!Label122->text().isEmpty())
        lines << QStringLiteral("Skala napięcia U [V]: %1; %2").arg(Label123->text(), Label122->text());
    // The time readout is trimmed so a value of blanks counts as empty and no padding reaches the
    // line.
    if (!Label124->text().trimmed().isEmpty())
        lines << QStringLiteral("Oś czasu t [s]: 0; %1").arg(Label124->text().trimmed());
    return lines;
}

void RcTab::showReadouts()
{
    // Copies the values the last press left in readouts_ onto the three readout labels.
    Label122->showReading(readouts_.label122);
    Label123->showReading(readouts_.label123);
    Label124->showReading(readouts_.label124);
}

}  // namespace vorneta
