/*
 * Describes the capacitor-charging tab as a TransientLesson and supplies the press, plot
 * description and print functions that the lesson calls with its readouts as a plain list of
 * texts. That list follows the order of the description's readouts, which textsOf and readoutsOf
 * map to and from the named fields of CapacitorReadouts, so the three lists must stay in step. A
 * press turns the four inputs and the current readouts into a call to capacitorPress and writes
 * the readouts back. The plot description and the print lines read that same list after a press,
 * together with the table it filled.
 */
#include "transients/capacitorpress.h"
#include "transients/circuitpictures.h"
#include "transients/transientlesson.h"

#include <initializer_list>

namespace vorneta {

namespace {

// The readouts' texts in the order of the description's `readouts`, and back; a text not there
// is empty.
std::vector<std::string> textsOf(const CapacitorReadouts &r)
{
    // Position i here is position i of .readouts in capacitorLesson; for example, index 8 is
    // Label104, the current's top scale. Reordering one list without the others would swap
    // readouts.
    return {r.label111, r.label95,  r.label96,  r.label97,  r.label98,  r.label99, r.label100,
            r.label101, r.label104, r.label105, r.label106, r.label108, r.label109};
}

CapacitorReadouts readoutsOf(const std::vector<std::string> &texts)
{
    // A list shorter than thirteen, including an empty one, gives empty texts for the missing tail
    // rather than reading past its end.
    const auto at = [&texts](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11), at(12)};
}

// Runs a press with the tab's four inputs, in the order of .inputs, and the tab's readouts, which
// it updates in place.
void pressCapacitor(const std::vector<std::string> &in, char separator, Surface &surface, TextTable &table,
                    std::vector<std::string> &readouts, PlotTrace *trace)
{
    // The readouts a press does not reach keep their texts; those it writes are handed back also
    // when it fails part-way.
    CapacitorReadouts r = readoutsOf(readouts);
    // Its destructor copies r back into readouts whether capacitorPress returns or an exception
    // leaves it, so texts written before a failure still reach the caller.
    struct Handover
    {
        CapacitorReadouts &from;
        std::vector<std::string> &to;
        ~Handover() { to = textsOf(from); }
    } handover{r, readouts};
    // in.at throws for fewer than four inputs before capacitorPress runs; the handover then writes
    // back the texts it read, padded to thirteen.
    capacitorPress({in.at(0), in.at(1), in.at(2), in.at(3)}, separator, surface, table, r, trace);
}

// Each curve from its start to its last tabulated sample, over the time shown.
std::string describeCapacitorPlot(const TextTable &table, const std::vector<std::string> &readouts, char)
{
    const CapacitorReadouts r = readoutsOf(readouts);
    // The last row holds the final tabulated sample; its voltage (column 1) and current (column 2)
    // are where the curves end.
    const int last = table.rowCount() - 1;
    const auto cell = [&](int column) { return std::string(trimmedReading(table.cell(column, last))); };
    // The time shown is the axis end Label101, the current starts at its top scale Label104, and
    // the charge's limit is its middle scale Label108; the separator argument is not used.
    return "Ładowanie kondensatora w ciągu " + std::string(trimmedReading(r.label101))
        + " s: napięcie na kondensatorze (krzywa niebieska) od 0 do " + cell(1) + " V, prąd (krzywa czerwona) od "
        + std::string(trimmedReading(r.label104)) + " do " + cell(2)
        + " A, ładunek (krzywa zielona) rośnie tak jak napięcie, dążąc do " + std::string(trimmedReading(r.label108))
        + " C.";
}

// The time constant after its caption, each scale's readings, and the time axis from its "0".
std::vector<std::string> capacitorPrintLines(const std::vector<std::string> &readouts)
{
    const CapacitorReadouts r = readoutsOf(readouts);
    const TransientLesson &lesson = capacitorLesson();
    std::vector<std::string> lines;
    // Joins the non-empty values with "; ", so {"1", "", "0,5"} gives "1; 0,5", and adds the line
    // only if the joined text is not empty after trimmedReading.
    const auto line = [&lines](const std::string &caption, std::initializer_list<std::string> values) {
        std::string joined;
        for (const std::string &value : values)
            if (!value.empty())
                joined += (joined.empty() ? "" : "; ") + value;
        if (!trimmedReading(joined).empty())
            lines.push_back(caption + joined);
    };
    // The caption is taken from the Label110 control, so the printed line reads as the tab does.
    line(lesson.find("Label110")->text, {r.label111});
    line("Skala napięcia U [V]: ", {r.label95, r.label96, r.label97});
    line("Skala prądu I [A]: ", {r.label104, r.label105, r.label106});
    line("Skala ładunku Q [C]: ", {r.label108, r.label109});
    // Label89's text "0" is never empty, so without this check the time-axis line would print even
    // when the axis end is empty.
    if (!r.label101.empty())
        line("Oś czasu t [s]: ", {lesson.find("Label89")->text, r.label98, r.label99, r.label100, r.label101});
    return lines;
}

}  // namespace

const TransientLesson &capacitorLesson()
{
    constexpr FontRole large = FontRole::Large;
    // The unit texts passed to the readouts, and the sentence appended to each edit box's
    // description.
    const std::string volt = "V", ampere = "A", second = "s", enter = " Enter rysuje wykres.";
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid.
    static const TransientLesson lesson{
        .name = "TabSheet5",
        .title = "Ładowanie kondensatora",
        .helpTopic = "ładowanie kondensatora",
        .controls = {
            plotArea("Image5", {8, 8, kCapacitorPlotWidth, kCapacitorPlotHeight}, "Wykres ładowania kondensatora",
                     "Napięcie na kondensatorze U (krzywa niebieska), prąd I (krzywa czerwona) i ładunek Q "
                     "(krzywa zielona) w funkcji czasu t. Krzywe rysuje przycisk „Wykres”."),
            picture("Image6", {612, 8, 165, 124}, capacitorCircuitPicture, "Schemat obwodu",
                    "Bateria o napięciu U, rezystor R, kondensator C i wyłącznik połączone szeregowo."),
            bevel("Bevel23", {612, 136, 165, 121}, BevelStyle::Raised),
            explanation("Label107", {616, 144, 153, 104},
                        "Proces ładowania kondensatora opisuje równanie: C(dU/dt) = (Uwe - U)/R Napięcie U na "
                        "kondensatorze dąży wykładniczo do wartości Uwe. Obserwujemy również wyprzedzenie fazy "
                        "prądu o 90 stopni w stosunku do napięcia."),
            resultGrid("StringGrid1", {616, 264, 161, 209}, kCapacitorTableColumns, kTableRows,
                       "Tabela wyników ładowania kondensatora",
                       "Czas t, napięcie U i prąd I kolejnych chwil ładowania; wypełnia ją przycisk „Wykres”."),
            bevel("Bevel21", {8, 416, 601, 89}, BevelStyle::Raised),
            inputCaption("Label90", 16, 425, "Czas ładowania [s]"),
            inputCaption("Label91", 16, 450, "Napięcie U [V]"),
            inputCaption("Label92", 272, 425, "Rezystancja R ["),
            [] {
                // The resistance caption is split across two controls, "Rezystancja R [" and "Ω]";
                // follows ties the second to the first.
                Control tail = inputCaption("Label93", 366, 425, "Ω]");
                tail.follows = "Label92";
                return tail;
            }(),
            inputCaption("Label94", 272, 450, "Pojemność C [F]"),
            editBox("Czas", {144, 425, 81, 21}, "Label90", "Jednostka: sekunda (s)." + enter),
            editBox("Napiecie", {144, 450, 81, 21}, "Label91", "Napięcie baterii; jednostka: wolt (V)." + enter),
            editBox("Rezystancja", {384, 425, 81, 21}, "Label92", "Jednostka: om (Ω)." + enter, "Rezystancja R [Ω]"),
            editBox("pojemnosc", {384, 450, 81, 21}, "Label94", "Jednostka: farad (F)." + enter),
            inputCaption("Label110", 16, 475, "Stała czasowa ="),
            [&] {
                // The time-constant readout gets the large font and the tab's background, unlike
                // the plot readouts listed below.
                Control timeConstant = readout("Label111", 112, 475, "", "Stała czasowa", second);
                timeConstant.font = large;
                timeConstant.background = TextBackground::Tab;
                return timeConstant;
            }(),
            button("Button1", {616, 480, 75, 25}, "Wykres",
                   "Oblicza ładowanie dla wpisanych wartości, rysuje wykres i wypełnia tabelę.", large),
            [] {
                // The save button is the only control in this description with windowTextColour
                // set.
                Control save =
                    button("Button2", {696, 480, 75, 25}, "Zapis tabeli", "Zapisuje tabelę wyników do pliku.");
                save.windowTextColour = true;
                return save;
            }(),
            plotLabel("Label87", 10, 10, "U [V]", kBlue),
            plotLabel("Label102", 50, 10, "I [A]", kRed),
            plotLabel("Label103", 90, 10, "Q [C]", kGreen),
            plotReadout("Label95", 10, 30, kBlue, "Napięcie U, podziałka górna", volt),
            plotReadout("Label96", 10, 140, kBlue, "Napięcie U, podziałka środkowa", volt),
            plotReadout("Label97", 10, 250, kBlue, "Napięcie U, podziałka dolna", volt),
            plotReadout("Label104", 50, 30, kRed, "Prąd I, podziałka górna", ampere),
            plotReadout("Label105", 50, 140, kRed, "Prąd I, podziałka środkowa", ampere),
            plotReadout("Label106", 50, 250, kRed, "Prąd I, podziałka dolna", ampere),
            plotReadout("Label108", 90, 140, kGreen, "Ładunek Q, podziałka środkowa", "C"),
            plotReadout("Label109", 90, 250, kGreen, "Ładunek Q, podziałka dolna", "C"),
            plotLabel("Label89", 112, 375, "0", std::nullopt),
            plotReadout("Label98", 225, 375, std::nullopt, "Czas t, podziałka 1/4", second),
            plotReadout("Label99", 330, 375, std::nullopt, "Czas t, podziałka 1/2", second),
            plotReadout("Label100", 435, 375, std::nullopt, "Czas t, podziałka 3/4", second),
            plotReadout("Label101", 540, 375, std::nullopt, "Czas t, koniec osi", second),
            plotLabel("Label88", 584, 392, "t [s]", std::nullopt),
        },
        .tabOrder = {"Czas", "Napiecie", "Rezystancja", "pojemnosc", "Button1", "Button2", "Image5", "StringGrid1"},
        .inputs = {"Czas", "Napiecie", "Rezystancja", "pojemnosc"},
        .readouts = {"Label111", "Label95", "Label96", "Label97", "Label98", "Label99", "Label100", "Label101",
                     "Label104", "Label105", "Label106", "Label108", "Label109"},
        .plot = "Image5",
        .grid = "StringGrid1",
        .pressButton = "Button1",
        .saveButton = "Button2",
        .makeSurface = makeCapacitorSurface,
        .drawFrame = drawCapacitorFrame,
        .makeTable = makeCapacitorTable,
        .writeHeadings = writeCapacitorHeadings,
        .frameUnder = kCapacitorMarkLines,
        .frameOver = kCapacitorAxisLines,
        .curves = {{{"U", "V"}, {"I", "A"}, {"Q", "C"}}},
        .press = pressCapacitor,
        .describePlot = describeCapacitorPlot,
        .printLines = capacitorPrintLines,
    };
    return lesson;
}

}  // namespace vorneta
