#pragma once

#include "common/lessonmodel.h"
#include "transients/plotframes.h"
#include "transients/plottrace.h"
#include "transients/surface.h"
#include "transients/texttable.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorneta {

// A transient tab as data: its controls (edit boxes for the inputs, "Wykres" and "Zapis
// tabeli", the plot with the labels over it, the result grid, the circuit's picture and the
// texts around them), and its press as a pure function of the typed inputs onto the plot's
// surface, the table, the readouts and the plot's trace. A face builds its widgets from the
// controls (transients/ui/transienttab.h on the desktop; the JSON below elsewhere).
struct TransientLesson
{
    // A curve's name and unit in the plot cursor's box ("U", "V").
    struct CurveName
    {
        const char *symbol;
        const char *unit;
    };

    std::string name;       // the tab page's objectName: "TabSheet5"
    std::string title;      // the tab's text, which a screen reader says of the page
    std::string helpTopic;  // the keyword of its help page
    std::vector<Control> controls;
    std::vector<std::string> tabOrder;
    // The edit boxes in the order the press takes their texts, and the readouts in the order
    // the press writes them.
    std::vector<std::string> inputs;
    std::vector<std::string> readouts;
    // The plot, the grid, and the buttons that press "Wykres" and save the table.
    std::string plot, grid, pressButton, saveButton;

    // The plot's surface as made and as the main window's first activation frames it, and the
    // table as made and headed by that activation.
    Surface (*makeSurface)() = nullptr;
    void (*drawFrame)(Surface &) = nullptr;
    TextTable (*makeTable)() = nullptr;
    void (*writeHeadings)(TextTable &) = nullptr;
    // The frame's lines as a press leaves them: under the curves and over them.
    std::span<const FrameLine> frameUnder{};
    std::span<const FrameLine> frameOver{};
    // The curves in the order the press draws them.
    std::array<CurveName, PlotTrace::kMaxCurves> curves{};

    // A press of "Wykres": `inputs` as typed, in the order of `inputs` above; writes `readouts`
    // (one text for each of the readouts above) as it goes. A failure ends it where it happens,
    // as the tab's press does (transients/capacitorpress.h, rcpress.h).
    void (*press)(const std::vector<std::string> &inputs, char separator, Surface &surface, TextTable &table,
                  std::vector<std::string> &readouts, PlotTrace *trace) = nullptr;

    // The plot in words once a press has drawn it, which a screen reader hears: from the table
    // and the readouts the press left (in the order of `readouts` above), the table's numbers
    // read with the separator it wrote them with.
    std::string (*describePlot)(const TextTable &table, const std::vector<std::string> &readouts,
                                char separator) = nullptr;
    // What a printout lists of the readouts beside the plot, one line each; a readout the press
    // has not written adds nothing.
    std::vector<std::string> (*printLines)(const std::vector<std::string> &readouts) = nullptr;

    const Control *find(std::string_view controlName) const { return findControl(controls, controlName); }
};

// The plot in words while a failed press has left it part drawn.
inline constexpr const char *kPlotCutShort = "Obliczenie przerwał błąd; wykres może być niepełny.";

// Controls as a transient tab's description writes them: a caption of an input in the large
// blue font; a label and a readout over the plot, small on white, in `colour` or, with none, in
// the window's text colour.
Control inputCaption(std::string name, int left, int top, std::string text);
Control plotLabel(std::string name, int left, int top, std::string text, std::optional<Colour> colour);
Control plotReadout(std::string name, int left, int top, std::optional<Colour> colour, std::string meter,
                    std::string unit);

// A text without the spaces around it, as a plot's description or a printout quotes a reading.
std::string_view trimmedReading(std::string_view text);

// TabSheet5, "Ładowanie kondensatora", and TabSheet6, "Obwód RC".
const TransientLesson &capacitorLesson();
const TransientLesson &rcLesson();
// Both, in the window's order.
const std::array<const TransientLesson *, 2> &transientLessons();

// The description as JSON (UTF-8), in the style of the slider tabs' (common/lessonmodel.h):
// {"kind":"transient","name","title","helpTopic","controls":[...],"tabOrder","inputs",
// "readouts","plot","grid","pressButton","saveButton","headings":[...],
// "curves":[{"symbol","unit"},...]}. The same text on every target.
std::string toJson(const TransientLesson &lesson);

}  // namespace vorneta
