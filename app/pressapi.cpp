#include "app/pressapi.h"

#include "app/shellpictures.h"

#include "circuits/diagrams.h"
#include "common/drawing.h"
#include "common/errors.h"
#include "common/json.h"
#include "export/tableencoding.h"
#include "transients/capacitorpress.h"
#include "transients/circuitpictures.h"
#include "transients/plotframes.h"
#include "transients/plotpicture.h"
#include "transients/plottrace.h"
#include "transients/rcpress.h"
#include "transients/tableblock.h"

#include <map>
#include <string>
#include <variant>

using namespace vorneta;

namespace {

struct Readout
{
    const char *name;
    const std::string *text;
};

struct CapacitorState
{
    static constexpr int kInputs = 4;
    CapacitorReadouts readouts;

    static constexpr std::span<const FrameLine> kUnder = kCapacitorMarkLines;
    static constexpr std::span<const FrameLine> kOver = kCapacitorAxisLines;

    void press(const char *const *in, char separator, Surface &surface, TextTable &table, PlotTrace &trace)
    {
        capacitorPress({in[0], in[1], in[2], in[3]}, separator, surface, table, readouts, &trace);
    }
    std::vector<Readout> shown() const
    {
        const CapacitorReadouts &r = readouts;
        return {{"Label111", &r.label111}, {"Label95", &r.label95},   {"Label96", &r.label96},
                {"Label97", &r.label97},   {"Label98", &r.label98},   {"Label99", &r.label99},
                {"Label100", &r.label100}, {"Label101", &r.label101}, {"Label104", &r.label104},
                {"Label105", &r.label105}, {"Label106", &r.label106}, {"Label108", &r.label108},
                {"Label109", &r.label109}};
    }
};

struct RcState
{
    static constexpr int kInputs = 8;
    RcReadouts readouts;

    static constexpr std::span<const FrameLine> kUnder = kRcFrameLines;
    static constexpr std::span<const FrameLine> kOver = {};

    void press(const char *const *in, char separator, Surface &surface, TextTable &table, PlotTrace &trace)
    {
        rcPress({in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7]}, separator, surface, table, readouts, &trace);
    }
    std::vector<Readout> shown() const
    {
        return {{"Label122", &readouts.label122}, {"Label123", &readouts.label123}, {"Label124", &readouts.label124}};
    }
};

}  // namespace

struct vorneta_transient
{
    Surface surface;
    TextTable table;
    std::variant<CapacitorState, RcState> state;
    PlotTrace trace{};
    std::string answer;
};

namespace {

const char *give(vorneta_transient *tab, std::string text)
{
    tab->answer = std::move(text);
    return tab->answer.c_str();
}

}  // namespace

extern "C" {

const char *vorneta_picture(const char *name)
{
    // Made once a name, then kept: a picture's list never changes.
    static std::map<std::string, std::string, std::less<>> made;
    const std::string_view n = name ? name : "";
    if (const auto found = made.find(n); found != made.end())
        return found->second.c_str();
    drawing::Picture (*const make)() = n == "splash" ? splashPicture
        : n == "icon"                                ? +[] { return programIconPicture(32); }
        : n == "Image1"                              ? ohmDiagram
        : n == "Image2"                              ? kirchhoffCurrentDiagram
        : n == "Image3"                              ? kirchhoffVoltageDiagram
        : n == "Image4"                              ? powerDiagram
        : n == "Image6"                              ? capacitorCircuitPicture
        : n == "Image8"                              ? rcCircuitPicture
                                                     : nullptr;
    if (!make)
        return "";
    return made.emplace(std::string(n), drawing::toJson(make())).first->second.c_str();
}

vorneta_transient *vorneta_transient_new(int tab)
{
    if (tab == 4) {
        auto *made = new vorneta_transient{makeCapacitorSurface(), makeCapacitorTable(), CapacitorState{}};
        drawCapacitorFrame(made->surface);
        writeCapacitorHeadings(made->table);
        return made;
    }
    if (tab == 5) {
        auto *made = new vorneta_transient{makeRcSurface(), makeRcTable(), RcState{}};
        drawRcFrame(made->surface);
        writeRcHeadings(made->table);
        return made;
    }
    return nullptr;
}

void vorneta_transient_free(vorneta_transient *tab)
{
    delete tab;
}

const char *vorneta_transient_press(vorneta_transient *tab, const char *const *inputs, int count, char separator)
{
    if (!tab)
        return "{\"error\":\"brak zakładki\",\"readouts\":{}}";
    std::string error;
    std::vector<Readout> shown;
    std::visit(
        [&](auto &state) {
            if (count != state.kInputs || !inputs) {
                error = "zła liczba pól: " + std::to_string(count) + " zamiast " + std::to_string(state.kInputs);
            } else if (separator != '.' && separator != ',') {
                error = "separatorem dziesiętnym jest kropka albo przecinek";
            } else {
                try {
                    state.press(inputs, separator, tab->surface, tab->table, tab->trace);
                } catch (const Failure &failure) {
                    error = failure.message();
                }
            }
            shown = state.shown();
        },
        tab->state);
    std::string out = "{\"error\":";
    if (error.empty())
        out += "null";
    else
        appendJsonString(out, error);
    out += ",\"readouts\":{";
    const char *comma = "";
    for (const Readout &r : shown) {
        out += comma;
        appendJsonString(out, r.name);
        out += ':';
        appendJsonString(out, *r.text);
        comma = ",";
    }
    out += "}}";
    return give(tab, std::move(out));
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
    return give(tab,
                std::visit(
                    [&](const auto &state) {
                        using State = std::decay_t<decltype(state)>;
                        return drawing::toJson(shown ? shownPlot(tab->surface, State::kUnder, tab->trace, State::kOver)
                                                     : plotVectors(tab->surface.width(), tab->surface.height(),
                                                                   State::kUnder, tab->trace, State::kOver));
                    },
                    tab->state));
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
    if (size)
        *size = static_cast<int>(tab->answer.size());
    return bytes;
}

const char *vorneta_transient_copy(vorneta_transient *tab, int firstColumn, int firstRow, int lastColumn, int lastRow,
                                   int html)
{
    if (!tab || firstColumn < 0 || firstRow < 0 || firstColumn > lastColumn || firstRow > lastRow
        || lastColumn >= tab->table.columnCount() || lastRow >= tab->table.rowCount())
        return "";
    const TableBlock block{firstColumn, lastColumn, firstRow, lastRow};
    return give(tab, html ? tableBlockHtml(tab->table, block) : tableBlockText(tab->table, block));
}

}  // extern "C"
