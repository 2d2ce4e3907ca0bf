/*
 * Builds the shared parts of the transient tabs' descriptions: helpers for the captions and
 * over-plot controls, a trimmer for readings, the list of both lessons, and the JSON form. To get
 * the headings, toJson makes a fresh table with the lesson's own makeTable and heads it with
 * writeHeadings, so both function pointers must be set before it is called.
 */
#include "transients/transientlesson.h"

#include "common/json.h"

namespace vorneta {

Control inputCaption(std::string name, int left, int top, std::string text)
{
    return caption(std::move(name), left, top, std::move(text), FontRole::Large);
}

namespace {

Control overPlot(Control c, std::optional<Colour> colour)
{
    // Over-plot labels and readouts share one look: flagged over the plot, on white, and in the
    // given colour; with no colour, colour is kBlack and windowTextColour is true.
    c.overPlot = true;
    c.background = TextBackground::White;
    c.colour = colour.value_or(kBlack);
    c.windowTextColour = !colour;
    return c;
}

}  // namespace

Control plotLabel(std::string name, int left, int top, std::string text, std::optional<Colour> colour)
{
    return overPlot(caption(std::move(name), left, top, std::move(text)), colour);
}

Control plotReadout(std::string name, int left, int top, std::optional<Colour> colour, std::string meter,
                    std::string unit)
{
    return overPlot(readout(std::move(name), left, top, "", std::move(meter), std::move(unit)), colour);
}

std::string_view trimmedReading(std::string_view text)
{
    constexpr std::string_view spaces = " \t\n\v\f\r";  // the only spaces a reading or a typed number has
    const std::size_t first = text.find_first_not_of(spaces);
    // An empty or all-space text gives an empty view; otherwise the first and last non-space
    // characters bound the result, so "  1,5 \n" gives "1,5".
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

const std::array<const TransientLesson *, 2> &transientLessons()
{
    // Built once, on the first call; the order is capacitor then RC.
    static const std::array<const TransientLesson *, 2> lessons{&capacitorLesson(), &rcLesson()};
    return lessons;
}

std::string toJson(const TransientLesson &lesson)
{
    std::string out =
        tabJsonStart("transient", lesson.name, lesson.title, lesson.helpTopic, lesson.controls, lesson.tabOrder);
    // Each member is appended after a comma onto the object tabJsonStart began, and the closing
    // brace after the curves array ends that object.
    const auto field = [&out](const char *name, std::string_view text) {
        out += ",\"";
        out += name;
        out += "\":";
        appendJsonString(out, text);
    };
    const auto strings = [&out](const char *name, const std::vector<std::string> &texts) {
        out += ",\"";
        out += name;
        out += "\":";
        appendJsonStrings(out, texts);
    };
    strings("inputs", lesson.inputs);
    strings("readouts", lesson.readouts);
    field("plot", lesson.plot);
    field("grid", lesson.grid);
    field("pressButton", lesson.pressButton);
    field("saveButton", lesson.saveButton);
    TextTable table = lesson.makeTable();
    lesson.writeHeadings(table);
    std::vector<std::string> headings;
    // The heading of each column is its cell in row 0, as writeHeadings left it.
    for (int column = 0; column < table.columnCount(); ++column)
        headings.push_back(table.cell(column, 0));
    strings("headings", headings);
    out += ",\"curves\":[";
    for (std::size_t i = 0; i < lesson.curves.size(); ++i) {
        // The curves array has a fixed length, PlotTrace::kMaxCurves, and every entry is written;
        // only the first has no leading comma.
        out += i ? ",{\"symbol\":" : "{\"symbol\":";
        appendJsonString(out, lesson.curves[i].symbol);
        out += ",\"unit\":";
        appendJsonString(out, lesson.curves[i].unit);
        out += '}';
    }
    out += "]}";
    return out;
}

}  // namespace vorneta
