/*
 * The desktop tab for a charging capacitor. It builds its widgets at fixed positions and sets up
 * speech and help. A press of "Wykres" hands the four typed texts to capacitorPress through the
 * base's press, which supplies the surface, table and trace. The readings the press leaves in
 * readouts_ reach the labels through showReadouts; plotDescription reads them back together with
 * the table's last row, and readoutLines reads the labels' texts for a printout.
 */
#include "transients/ui/capacitortab.h"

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

const TransientTab::Kind kCapacitorKind = {makeCapacitorSurface,
                                           drawCapacitorFrame,
                                           makeCapacitorTable,
                                           writeCapacitorHeadings,
                                           kCapacitorMarkLines,
                                           kCapacitorAxisLines,
                                           {{{"U", "V"}, {"I", "A"}, {"Q", "C"}}}};

// Joins only the non-empty texts with "; ", so readouts the press left blank leave no empty slots:
// "5", "" and "1" give "5; 1", and all blank gives an empty string.
QString joined(std::initializer_list<const QLabel *> readouts)
{
    QStringList texts;
    for (const QLabel *readout : readouts)
        if (!readout->text().isEmpty())
            texts << readout->text();
    return texts.join(QStringLiteral("; "));
}

}  // namespace

CapacitorTab::CapacitorTab(QWidget *parent) : TransientTab("TabSheet5", kCapacitorKind, parent)
{
    Image5 = makePlot("Image5", {8, 8, kCapacitorPlotWidth, kCapacitorPlotHeight});

    Image6 = makePicture(this, "Image6", {612, 8, 165, 124}, capacitorCircuitPicture);

    Bevel23 = makeBevel(this, "Bevel23", {612, 136, 165, 121}, Bevel::Raised);
    Label107 =
        makeExplanation(this, "Label107", {616, 144, 153, 104},
                        QStringLiteral("Proces ładowania kondensatora opisuje równanie: C(dU/dt) = (Uwe - U)/R "
                                       "Napięcie U na kondensatorze dąży wykładniczo do wartości Uwe. Obserwujemy "
                                       "również wyprzedzenie fazy prądu o 90 stopni w stosunku do napięcia."));

    StringGrid1 = makeGrid("StringGrid1", {616, 264, 161, 209});

    Bevel21 = makeBevel(this, "Bevel21", {8, 416, 601, 89}, Bevel::Raised);
    Label90 = label(this, "Label90", 16, 425, QStringLiteral("Czas ładowania [s]"), kLargeFont, kBlueText);
    Label91 = label(this, "Label91", 16, 450, QStringLiteral("Napięcie U [V]"), kLargeFont, kBlueText);
    // The resistance caption is split over Label92 and Label93, which together read "Rezystancja R
    // [Ω]".
    Label92 = label(this, "Label92", 272, 425, QStringLiteral("Rezystancja R ["), kLargeFont, kBlueText);
    Label93 = label(this, "Label93", 366, 425, QStringLiteral("Ω]"), kLargeFont, kBlueText);
    keepAfter(Label93, Label92);
    Label94 = label(this, "Label94", 272, 450, QStringLiteral("Pojemność C [F]"), kLargeFont, kBlueText);
    Czas = edit(this, "Czas", {144, 425, 81, 21});
    Napiecie = edit(this, "Napiecie", {144, 450, 81, 21});
    Rezystancja = edit(this, "Rezystancja", {384, 425, 81, 21});
    pojemnosc = edit(this, "pojemnosc", {384, 450, 81, 21});
    Label110 = label(this, "Label110", 16, 475, QStringLiteral("Stała czasowa ="), kLargeFont, kBlueText);
    // The time constant's readout sits on the tab's background, not over the plot.
    Label111 = new ReadoutLabel(this, "Label111", 112, 475, QString(), kLargeFont, kBlueText, Background::Tab);

    Button1 = button(this, "Button1", {616, 480, 75, 25}, QStringLiteral("Wykres"), kLargeFont, kBlueText);
    Button2 = button(this, "Button2", {696, 480, 75, 25}, QStringLiteral("Zapis tabeli"));

    // The labels over the plot.
    const auto plotLabel = [this](const char *name, int left, int top, const QString &text, QColor colour) {
        return label(this, name, left, top, text, kSmallFont, colour, Background::White);
    };
    const auto plotReadout = [this](const char *name, int left, int top, QColor colour) {
        return new ReadoutLabel(this, name, left, top, QString(), kSmallFont, colour);
    };
    // The curve names stand in columns at x 10, 50 and 90, with each curve's scale readouts
    // beneath them at y 30, 140 and 250; Q has no top readout.
    Label87 = plotLabel("Label87", 10, 10, QStringLiteral("U [V]"), kBlueText);
    Label102 = plotLabel("Label102", 50, 10, QStringLiteral("I [A]"), kRedText);
    Label103 = plotLabel("Label103", 90, 10, QStringLiteral("Q [C]"), kGreenText);
    Label95 = plotReadout("Label95", 10, 30, kBlueText);
    Label96 = plotReadout("Label96", 10, 140, kBlueText);
    Label97 = plotReadout("Label97", 10, 250, kBlueText);
    Label104 = plotReadout("Label104", 50, 30, kRedText);
    Label105 = plotReadout("Label105", 50, 140, kRedText);
    Label106 = plotReadout("Label106", 50, 250, kRedText);
    Label108 = plotReadout("Label108", 90, 140, kGreenText);
    Label109 = plotReadout("Label109", 90, 250, kGreenText);
    // The time axis along y 375: a fixed "0" at the origin, readouts at the quarter, half,
    // three-quarter and end marks, 105 pixels apart, and "t [s]" a row lower at the right.
    Label89 = plotLabel("Label89", 112, 375, QStringLiteral("0"), QColor());
    Label98 = plotReadout("Label98", 225, 375, QColor());
    Label99 = plotReadout("Label99", 330, 375, QColor());
    Label100 = plotReadout("Label100", 435, 375, QColor());
    Label101 = plotReadout("Label101", 540, 375, QColor());
    Label88 = plotLabel("Label88", 584, 392, QStringLiteral("t [s]"), QColor());

    setPlotLabels({Label87, Label102, Label103, Label95, Label96, Label97, Label104, Label105, Label106, Label108,
                   Label109, Label89, Label98, Label99, Label100, Label101, Label88});
    // The edits come in the same order as typedInputs lists them, then both buttons, the plot and
    // the grid.
    setTabChain({Czas, Napiecie, Rezystancja, pojemnosc, Button1, Button2, Image5, StringGrid1});
    setUpSpeech();

    connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// What a screen reader says of the tab: names and descriptions of its controls, the readings
// with their units, and Enter in an edit box pressing "Wykres".
void CapacitorTab::setUpSpeech()
{
    setAccessibleName(QStringLiteral("Ładowanie kondensatora"));
    // F1 anywhere on the tab opens its help page.
    setHelpTopic(this, QStringLiteral("ładowanie kondensatora"));
    describe(Image6, QStringLiteral("Schemat obwodu"),
             QStringLiteral("Bateria o napięciu U, rezystor R, kondensator C i wyłącznik połączone szeregowo."));
    describe(Image5, QStringLiteral("Wykres ładowania kondensatora"),
             QStringLiteral("Napięcie na kondensatorze U (krzywa niebieska), prąd I (krzywa czerwona) i ładunek Q "
                            "(krzywa zielona) w funkcji czasu t. Krzywe rysuje przycisk „Wykres”."));
    describe(StringGrid1, QStringLiteral("Tabela wyników ładowania kondensatora"),
             QStringLiteral("Czas t, napięcie U i prąd I kolejnych chwil ładowania; wypełnia ją przycisk „Wykres”."));
    Button1->setAccessibleDescription(
        QStringLiteral("Oblicza ładowanie dla wpisanych wartości, rysuje wykres i wypełnia tabelę."));
    Button2->setAccessibleDescription(QStringLiteral("Zapisuje tabelę wyników do pliku."));

    // Only Rezystancja gets an explicit spoken name, the whole caption its two labels show between
    // them; the others pass an empty one. Enter in any of the four edits runs Button1Click.
    speakEdits(
        {
            {Czas, Label90, QString(), QStringLiteral("Jednostka: sekunda (s).")},
            {Napiecie, Label91, QString(), QStringLiteral("Napięcie baterii; jednostka: wolt (V).")},
            {Rezystancja, Label92, QStringLiteral("Rezystancja R [Ω]"), QStringLiteral("Jednostka: om (Ω).")},
            {pojemnosc, Label94, QString(), QStringLiteral("Jednostka: farad (F).")},
        },
        [this] { Button1Click(); });

    const QString volt = QStringLiteral("V"), ampere = QStringLiteral("A"), second = QStringLiteral("s");
    // Each readout with the name and unit a screen reader gives it; the fixed texts over the plot,
    // such as Label89's "0", are not among them.
    const struct
    {
        ReadoutLabel *readout;
        QString meter, unit;
    } readouts[] = {
        {Label111, QStringLiteral("Stała czasowa"), second},
        {Label95, QStringLiteral("Napięcie U, podziałka górna"), volt},
        {Label96, QStringLiteral("Napięcie U, podziałka środkowa"), volt},
        {Label97, QStringLiteral("Napięcie U, podziałka dolna"), volt},
        {Label104, QStringLiteral("Prąd I, podziałka górna"), ampere},
        {Label105, QStringLiteral("Prąd I, podziałka środkowa"), ampere},
        {Label106, QStringLiteral("Prąd I, podziałka dolna"), ampere},
        {Label108, QStringLiteral("Ładunek Q, podziałka środkowa"), QStringLiteral("C")},
        {Label109, QStringLiteral("Ładunek Q, podziałka dolna"), QStringLiteral("C")},
        {Label98, QStringLiteral("Czas t, podziałka 1/4"), second},
        {Label99, QStringLiteral("Czas t, podziałka 1/2"), second},
        {Label100, QStringLiteral("Czas t, podziałka 3/4"), second},
        {Label101, QStringLiteral("Czas t, koniec osi"), second},
    };
    for (const auto &r : readouts)
        r.readout->speakAs(r.meter, r.unit);
}

// The plot in words once a press has drawn it: each curve from its start to its last tabulated
// sample, over the time shown.
QString CapacitorTab::plotDescription() const
{
    // The last row of the table holds the last tabulated sample: column 1 is read as the final
    // voltage and column 2 as the final current. The current's start is quoted from the top
    // current scale, Q's limit from its middle scale, and the duration from the end of the time
    // axis.
    const TextTable &grid = table();
    const int last = grid.rowCount() - 1;
    const auto cell = [&](int column) { return reading(grid.cell(column, last)); };
    const CapacitorReadouts &r = readouts_;
    return QStringLiteral("Ładowanie kondensatora w ciągu %1 s: napięcie na kondensatorze (krzywa niebieska) od 0 "
                          "do %2 V, prąd (krzywa czerwona) od %3 do %4 A, ładunek (krzywa zielona) rośnie tak jak "
                          "napięcie, dążąc do %5 C.")
        .arg(reading(r.label101), cell(1), reading(r.label104), cell(2), reading(r.label108));
}

void CapacitorTab::Button1Click()
{
    // The texts are copied out of the edits as typed. The lambda captures them by reference, so
    // press must call it before Button1Click returns.
    const CapacitorInputs inputs = {Czas->text().toStdString(), Napiecie->text().toStdString(),
                                    Rezystancja->text().toStdString(), pojemnosc->text().toStdString()};
    press([&](Surface &image5, TextTable &grid1, PlotTrace &trace) {
        // The separator is read at the moment of the press, so the table's numbers are written
        // with the separator in force then; the readings go into readouts_.
        capacitorPress(inputs, decimalSeparator(), image5, grid1, readouts_, &trace);
    });
}

void CapacitorTab::Button2Click()
{
    requestSave();
}

QList<std::pair<QString, QString>> CapacitorTab::typedInputs() const
{
    // Each pair is a caption and the typed text; the resistance caption joins Label92 and Label93.
    return {{Label90->text(), Czas->text()},
            {Label91->text(), Napiecie->text()},
            {Label92->text() + Label93->text(), Rezystancja->text()},
            {Label94->text(), pojemnosc->text()}};
}

QStringList CapacitorTab::readoutLines() const
{
    QStringList lines;
    // A line whose values are empty or only spaces is left out.
    const auto line = [&lines](const QString &caption, const QString &values) {
        if (!values.trimmed().isEmpty())
            lines << caption + values;
    };
    line(Label110->text(), Label111->text());
    line(QStringLiteral("Skala napięcia U [V]: "), joined({Label95, Label96, Label97}));
    line(QStringLiteral("Skala prądu I [A]: "), joined({Label104, Label105, Label106}));
    line(QStringLiteral("Skala ładunku Q [C]: "), joined({Label108, Label109}));
    // Label89's fixed "0" would make the time axis line non-empty on its own, so that line is
    // written only once the end reading Label101 has text.
    if (!Label101->text().isEmpty())
        line(QStringLiteral("Oś czasu t [s]: "), joined({Label89, Label98, Label99, Label100, Label101}));
    return lines;
}

void CapacitorTab::showReadouts()
{
    const CapacitorReadouts &r = readouts_;
    // Each label takes the reading of the same number from readouts_; for example r.label95 goes
    // to Label95.
    Label111->showReading(r.label111);
    Label95->showReading(r.label95);
    Label96->showReading(r.label96);
    Label97->showReading(r.label97);
    Label98->showReading(r.label98);
    Label99->showReading(r.label99);
    Label100->showReading(r.label100);
    Label101->showReading(r.label101);
    Label104->showReading(r.label104);
    Label105->showReading(r.label105);
    Label106->showReading(r.label106);
    Label108->showReading(r.label108);
    Label109->showReading(r.label109);
}

}  // namespace vorneta
