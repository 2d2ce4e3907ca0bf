/*
 * Runs the transient tabs for the C face and hands out the core's pictures. A vorneta_transient
 * keeps one lesson's surface, table, readout texts, trace and plot description between calls.
 * vorneta_transient_press feeds the typed inputs to the lesson, which draws on the surface, fills
 * the table and sets the readouts; the other calls read that state back as pixels, vectors, cells,
 * a table file or a copied block. Texts built per call are stored in the tab by give, so each
 * lives until the next such call on the same tab.
 */
#include "app/pressapi.h"

#include "app/shellpictures.h"

#include "circuits/diagrams.h"
#include "common/drawing.h"
#include "common/errors.h"
#include "common/json.h"
#include "export/tableencoding.h"
#include "circuits/lessons.h"
#include "transients/circuitpictures.h"
#include "transients/plotpicture.h"
#include "transients/tableblock.h"
#include "transients/transientlesson.h"

#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

using namespace vorneta;

struct vorneta_transient
{
    // Refers to an entry of transientLessons(); the tab does not own the lesson.
    const TransientLesson &lesson;
    Surface surface;
    TextTable table;
    // The readouts' texts in the order of the lesson's `readouts`, as the presses left them.
    std::vector<std::string> readouts;
    // The last press's curves, filled by press and read by vorneta_transient_plot_vectors.
    PlotTrace trace{};
    // The plot in words after the last press; "" before any.
    std::string described;
    std::string answer;
};

namespace {

const char *give(vorneta_transient *tab, std::string text)
{
    // The text is moved into the tab so the returned pointer outlives this call; the next give on
    // the tab replaces it.
    tab->answer = std::move(text);
    return tab->answer.c_str();
}

}  // namespace

extern "C" {

const char *vorneta_picture(const char *name)
{
    // Made once a name, then kept: a picture's list never changes.
    static std::map<std::string, std::string, std::less<>> made;
    // A null name is looked up as the empty name, which matches no picture and yields "".
    const std::string_view n = name ? name : "";
    if (const auto found = made.find(n); found != made.end())
        return found->second.c_str();
    // Unary + turns the capture-less lambda into a plain function pointer, so every branch of the
    // chain has the same type.
    drawing::Picture (*const make)() = n == "splash" ? splashPicture
        : n == "icon"                                ? +[] { return programIconPicture(32); }
        : n == "Image1"                              ? ohmDiagram
        : n == "Image2"                              ? kirchhoffCurrentDiagram
        : n == "Image3"                              ? kirchhoffVoltageDiagram
        : n == "Image4"                              ? powerDiagram
        : n == "Image6"                              ? capacitorCircuitPicture
        : n == "Image8"                              ? rcCircuitPicture
                                                     : nullptr;
    // Unknown names are not stored, so each call with one repeats the comparisons.
    if (!make)
        return "";
    return made.emplace(std::string(n), drawing::toJson(make())).first->second.c_str();
}

vorneta_transient *vorneta_transient_new(int tab)
{
    // The transient tabs come after the slider tabs, whose lessons need not be made to count them.
    constexpr int first = static_cast<int>(std::tuple_size_v<std::remove_cvref_t<decltype(sliderLessons())>>);
    const int count = static_cast<int>(transientLessons().size());
    if (tab < first || tab >= first + count)
        return nullptr;
    const TransientLesson &lesson = *transientLessons()[static_cast<std::size_t>(tab - first)];
    auto *made = new vorneta_transient{lesson, lesson.makeSurface(), lesson.makeTable(),
                                       std::vector<std::string>(lesson.readouts.size())};
    // Drawn once here, so a new tab shows the empty frame and the headed table.
    lesson.drawFrame(made->surface);
    lesson.writeHeadings(made->table);
    return made;
}

void vorneta_transient_free(vorneta_transient *tab)
{
    delete tab;
}

const char *vorneta_transient_press(vorneta_transient *tab, const char *const *inputs, int count, char separator)
{
    if (!tab)
        return "{\"error\":\"brak zakładki\",\"readouts\":{}}";
    const TransientLesson &lesson = tab->lesson;
    std::string error;
    // The count is checked before inputs is read, and a null inputs array is refused whatever the
    // count.
    if (count != static_cast<int>(lesson.inputs.size()) || !inputs) {
        error = "zła liczba pól: " + std::to_string(count) + " zamiast " + std::to_string(lesson.inputs.size());
    } else if (separator != '.' && separator != ',') {
        error = "separatorem dziesiętnym jest kropka albo przecinek";
    } else {
        try {
            lesson.press(std::vector<std::string>(inputs, inputs + count), separator, tab->surface, tab->table,
                         tab->readouts, &tab->trace);
            tab->described = lesson.describePlot(tab->table, tab->readouts, separator);
        } catch (const Failure &failure) {
            error = failure.message();
            tab->described = kPlotCutShort;
        }
    }
    std::string out = "{\"error\":";
    // A successful press writes error as JSON null, so the page tells success from failure by this
    // key alone.
    if (error.empty())
        out += "null";
    else
        appendJsonString(out, error);
    out += ",\"readouts\":{";
    const char *comma = "";
    for (std::size_t i = 0; i < lesson.readouts.size(); ++i) {
        out += comma;
        appendJsonString(out, lesson.readouts[i]);
        out += ':';
        appendJsonString(out, tab->readouts[i]);
        comma = ",";
    }
    out += "}}";
    return give(tab, std::move(out));
}

const char *vorneta_transient_described(const vorneta_transient *tab)
{
    return tab ? tab->described.c_str() : "";
}

int vorneta_transient_plot_width(const vorneta_transient *tab)
{
    return tab ? tab->surface.width() : 0;
}

int vorneta_transient_plot_height(const vorneta_transient *tab)
{
    return tab ? tab->surface.height() : 0;
}

const uint32_t *vorneta_transient_plot_pixels(const vorneta_transient *tab)
{
    return tab ? tab->surface.bits() : nullptr;
}

const char *vorneta_transient_plot_vectors(vorneta_transient *tab, int shown)
{
    if (!tab)
        return "";
    const TransientLesson &lesson = tab->lesson;
    // Non-zero shown draws what the surface holds; zero rebuilds the picture from the surface's
    // size, the frames and the stored trace.
    return give(tab,
                drawing::toJson(shown ? shownPlot(tab->surface, lesson.frameUnder, tab->trace, lesson.frameOver)
                                      : plotVectors(tab->surface.width(), tab->surface.height(), lesson.frameUnder,
                                                    tab->trace, lesson.frameOver)));
}

int vorneta_transient_columns(const vorneta_transient *tab)
{
    return tab ? tab->table.columnCount() : 0;
}

int vorneta_transient_rows(const vorneta_transient *tab)
{
    return tab ? tab->table.rowCount() : 0;
}

const char *vorneta_transient_cell(vorneta_transient *tab, int column, int row)
{
    // Indices are checked against the table's current size; an outside cell gives "" and leaves
    // answer as it was.
    if (!tab || column < 0 || row < 0 || column >= tab->table.columnCount() || row >= tab->table.rowCount())
        return "";
    return give(tab, tab->table.cell(column, row));
}

const char *vorneta_transient_cells(vorneta_transient *tab)
{
    if (!tab)
        return "[]";
    std::string out = "[";
    for (int row = 0; row < tab->table.rowCount(); ++row) {
        for (int column = 0; column < tab->table.columnCount(); ++column) {
            // A comma goes before every cell but the first; cells run row by row from the
            // headings, so 3 columns and 2 rows give 6 texts.
            if (row || column)
                out += ',';
            appendJsonString(out, tab->table.cell(column, row));
        }
    }
    out += ']';
    return give(tab, std::move(out));
}

const char *vorneta_transient_file(vorneta_transient *tab, int *size)
{
    if (!tab) {
        if (size)
            *size = 0;
        return "";
    }
    const char *bytes = give(tab, encodeTable(tab->table));
    // The length comes from the stored string rather than from the returned pointer.
    if (size)
        *size = static_cast<int>(tab->answer.size());
    return bytes;
}

const char *vorneta_transient_copy(vorneta_transient *tab, int firstColumn, int firstRow, int lastColumn, int lastRow,
                                   int html)
{
    // The block must lie wholly inside the table with first no greater than last in both
    // directions; a single cell has equal first and last.
    if (!tab || firstColumn < 0 || firstRow < 0 || firstColumn > lastColumn || firstRow > lastRow
        || lastColumn >= tab->table.columnCount() || lastRow >= tab->table.rowCount())
        return "";
    // TableBlock takes both columns before both rows, unlike this function's argument order.
    const TableBlock block{firstColumn, lastColumn, firstRow, lastRow};
    return give(tab, html ? tableBlockHtml(tab->table, block) : tableBlockText(tab->table, block));
}

}  // extern "C"
