/*
 * Builds the RC tab of the transients lesson: its controls, their tab order and the hooks through
 * which the shared lesson code runs an RC press and reports on it. pressRc fits the lesson's input
 * and readout texts to rcPress's structs and hands the readouts back. describeRcPlot and
 * rcPrintLines turn the filled table and the readouts into text. Readout index 0 is the top of the
 * scale, 1 its bottom and 2 the end of the time axis, in the order of the lesson's `.readouts`.
 */
#include "common/numbertext.h"
#include "transients/circuitpictures.h"
#include "transients/rcpress.h"
#include "transients/transientlesson.h"

namespace vorneta {

namespace {

// The readouts come in and go out as a vector of three texts: Label122, Label123 and Label124, in
// that order. resize keeps any existing texts and adds empty ones up to three.
void pressRc(const std::vector<std::string> &in, char separator, Surface &surface, TextTable &table,
             std::vector<std::string> &readouts, PlotTrace *trace)
{
    // The readouts a press does not reach keep their texts; those it writes are handed back also
    // when it fails part-way.
    readouts.resize(3);
    // r starts with copies of the current texts, so a readout the press never writes keeps its old
    // text.
    RcReadouts r{readouts[0], readouts[1], readouts[2]};
    // The destructor also runs when rcPress throws, so readouts written before a failure still
    // reach the caller. handover is declared after r, so it is destroyed first and r is still
    // alive when its texts are copied.
    struct Handover
    {
        RcReadouts &from;
        std::vector<std::string> &to;
        ~Handover() { to = {from.label122, from.label123, from.label124}; }
    } handover{r, readouts};
    // at() throws before the press starts if fewer than eight texts are given. The handover then
    // writes back the unchanged texts. The order follows RcInputs and the lesson's `.inputs`.
    rcPress({in.at(0), in.at(1), in.at(2), in.at(3), in.at(4), in.at(5), in.at(6), in.at(7)}, separator, surface, table,
            r, trace);
}

// The range of each curve's tabulated samples, over the time shown, and the scale.
std::string describeRcPlot(const TextTable &table, const std::vector<std::string> &readouts, char separator)
{
    // Missing readouts read as empty, so the sentence is still built when the vector is short.
    const auto readout = [&readouts](std::size_t i) {
        return std::string(i < readouts.size() ? trimmedReading(readouts[i]) : std::string_view());
    };
    std::vector<std::string> ranges;
    for (int column = 1; column <= 3; ++column) {
        // The lowest and highest rows start at row 1 and move only on a strictly smaller or larger
        // value, so ties keep the earliest row. For example, with values 5, 3, 7 in rows 1 to 3,
        // row 2 becomes lowest and row 3 highest.
        int lowest = 1, highest = 1;
        Quantity low = parseQuantity(table.cell(column, 1), separator), high = low;
        for (int row = 2; row < table.rowCount(); ++row) {
            const Quantity value = parseQuantity(table.cell(column, row), separator);
            if (value < low) {
                low = value;
                lowest = row;
            }
            if (value > high) {
                high = value;
                highest = row;
            }
        }
        // The cells' own texts are quoted rather than the parsed values, so the numbers read as
        // they do in the table. ranges holds low then high for Uz, Uc and Ur.
        ranges.emplace_back(trimmedReading(table.cell(column, lowest)));
        ranges.emplace_back(trimmedReading(table.cell(column, highest)));
    }
    // Table columns 1, 2 and 3 hold Uz, Uc and Ur, matching the blue, red and green curves that
    // rcPress draws.
    return "Napięcia w obwodzie RC w ciągu " + readout(2) + " s: napięcie źródła Uz (krzywa niebieska) w zakresie od "
        + ranges[0] + " do " + ranges[1] + " V, napięcie na kondensatorze Uc (krzywa czerwona) od " + ranges[2] + " do "
        + ranges[3] + " V, napięcie na rezystorze Ur (krzywa zielona) od " + ranges[4] + " do " + ranges[5]
        + " V. Skala od " + readout(1) + " do " + readout(0) + " V.";
}

// The scale from its bottom to its top, and the time axis.
std::vector<std::string> rcPrintLines(const std::vector<std::string> &readouts)
{
    // The lambda returns a reference, so a missing readout needs a text that outlives the call,
    // hence a static empty string.
    static const std::string none;
    const auto readout = [&readouts](std::size_t i) -> const std::string & {
        return i < readouts.size() ? readouts[i] : none;
    };
    std::vector<std::string> lines;
    // The scale line is left out while the top readout is empty, before any press has written it.
    // It lists the bottom value first.
    if (!readout(0).empty())
        lines.push_back("Skala napięcia U [V]: " + readout(1) + "; " + readout(0));
    // The time readout is trimmed before it is tested, so a text that trims to nothing gives no
    // line.
    if (const std::string_view time = trimmedReading(readout(2)); !time.empty())
        lines.push_back("Oś czasu t [s]: 0; " + std::string(time));
    return lines;
}

// A button whose text uses the window text colour, as set below.
Control windowTextButton(std::string name, Rect at, std::string text, std::string description, FontRole font)
{
    Control b = button(std::move(name), at, std::move(text), std::move(description), font);
    b.windowTextColour = true;
    return b;
}

}  // namespace

const TransientLesson &rcLesson()
{
    // These locals are used only while the static lesson is first built. On later calls they are
    // made and dropped.
    const std::string volt = "jednostka: wolt (V).", enter = " Enter rysuje wykres.";
    // The lesson is a function-local static: it is built on the first call and the same object is
    // returned by reference on every call.
    static const TransientLesson lesson{
        .name = "TabSheet6",
        .title = "Obwód RC",
        .helpTopic = "obwód RC",
        .controls =
            {
                plotArea("Image7", {8, 8, kRcPlotWidth, kRcPlotHeight}, "Wykres napięć w obwodzie RC",
                         "Napięcie źródła Uz (krzywa niebieska), napięcie na kondensatorze Uc (krzywa czerwona) i "
                         "napięcie na rezystorze Ur (krzywa zielona) w funkcji czasu t. Krzywe rysuje przycisk "
                         "„Wykres”."),
                picture("Image8", {568, 8, 209, 124}, rcCircuitPicture, "Schemat obwodu",
                        "Źródło napięcia U, rezystor R, kondensator C i wyłącznik połączone szeregowo."),
                bevel("Bevel22", {568, 136, 209, 81}, BevelStyle::Raised),
                explanation("Label126", {576, 144, 174, 65},
                            "Szybkość zmian napięcia w czasie na kondensatorze C, w obwodzie prądu przemiennego "
                            "opisuje równanie różniczkowe:"
                                + std::string(23, ' ') + "R * C * U'wy(t) + Uwy(t) = Uwe(t)"),
                resultGrid("StringGrid2", {568, 224, 209, 249}, kRcTableColumns, kTableRows, "Tabela wyników obwodu RC",
                           "Czas t i napięcia Uz, Uc, Ur w kolejnych chwilach; wypełnia ją przycisk „Wykres”."),
                bevel("Bevel24", {8, 392, 553, 113}, BevelStyle::Raised),
                inputCaption("Label112", 16, 400, "Czas symulacji [s]"),
                inputCaption("Label113", 248, 400, "Rezystancja R ["),
                [] {
                    // The caption "Ω]" is its own control. `follows` ties it to Label113, whose
                    // text "Rezystancja R [" it closes.
                    Control tail = inputCaption("Label114", 342, 400, "Ω]");
                    tail.follows = "Label113";
                    return tail;
                }(),
                inputCaption("Label115", 16, 425, "Pojemność C [F]"),
                inputCaption("Label116", 248, 425, "Nap. początkowe na C [V]"),
                inputCaption("Label117", 16, 450, "Składowa stała [ V ]"),
                inputCaption("Label118", 248, 450, "Składowa zmienna [V]"),
                inputCaption("Label119", 16, 475, "Okres napięcia [Hz]"),
                inputCaption("Label120", 248, 475, "Kąt napięcia [deg]"),
                editBox("CzasRC", {136, 400, 73, 21}, "Label112", "Jednostka: sekunda (s)." + enter),
                editBox("RezystancjaRC", {408, 400, 73, 21}, "Label113", "Jednostka: om (Ω)." + enter,
                        "Rezystancja R [Ω]"),
                editBox("PojemnoscRC", {136, 425, 73, 21}, "Label115", "Jednostka: farad (F)." + enter),
                editBox("Nap_PoczRC", {408, 425, 73, 21}, "Label116",
                        "Napięcie początkowe na kondensatorze C; " + volt + enter),
                editBox("Sklad_StalaRC", {136, 450, 73, 21}, "Label117",
                        "Składowa stała napięcia źródła; " + volt + enter),
                editBox("Sklad_ZmiennaRC", {408, 450, 73, 21}, "Label118",
                        "Wartość skuteczna składowej zmiennej napięcia źródła; " + volt + enter),
                editBox("OkresRC", {136, 475, 73, 21}, "Label119",
                        "Częstotliwość składowej zmiennej; jednostka: herc (Hz)." + enter),
                editBox("KatRC", {408, 475, 73, 21}, "Label120",
                        "Faza początkowa składowej zmiennej; jednostka: stopień (°)." + enter),
                windowTextButton("Button3", {568, 480, 75, 25}, "Wykres",
                                 "Oblicza przebiegi dla wpisanych wartości, rysuje wykres i wypełnia tabelę.",
                                 FontRole::Large),
                windowTextButton("Button4", {648, 480, 75, 25}, "Zapis tabeli", "Zapisuje tabelę wyników do pliku.",
                                 FontRole::Small),
                plotLabel("Label121", 10, 10, "U [V]", kBlack),
                plotReadout("Label122", 10, 32, std::nullopt, "Napięcie, podziałka górna", "V"),
                plotReadout("Label123", 10, 360, std::nullopt, "Napięcie, podziałka dolna", "V"),
                plotLabel("Label125", 33, 203, "0", std::nullopt),
                plotReadout("Label124", 472, 208, std::nullopt, "Czas t, koniec osi", "s"),
                plotLabel("Label127", 504, 264, "--- Uz", kBlue),
                plotLabel("Label128", 504, 296, "--- Ur", kGreen),
                plotLabel("Label129", 504, 328, "--- Uc", kRed),
            },
        .tabOrder = {"CzasRC", "RezystancjaRC", "PojemnoscRC", "Nap_PoczRC", "Sklad_StalaRC", "Sklad_ZmiennaRC",
                     "OkresRC", "KatRC", "Button3", "Button4", "Image7", "StringGrid2"},
        .inputs = {"CzasRC", "RezystancjaRC", "PojemnoscRC", "Nap_PoczRC", "Sklad_StalaRC", "Sklad_ZmiennaRC",
                   "OkresRC", "KatRC"},
        .readouts = {"Label122", "Label123", "Label124"},
        .plot = "Image7",
        .grid = "StringGrid2",
        .pressButton = "Button3",
        .saveButton = "Button4",
        .makeSurface = makeRcSurface,
        .drawFrame = drawRcFrame,
        .makeTable = makeRcTable,
        .writeHeadings = writeRcHeadings,
        .frameUnder = kRcFrameLines,
        .frameOver = {},
        .curves = {{{"Uz", "V"}, {"Uc", "V"}, {"Ur", "V"}}},
        .press = pressRc,
        .describePlot = describeRcPlot,
        .printLines = rcPrintLines,
    };
    return lesson;
}

}  // namespace vorneta
