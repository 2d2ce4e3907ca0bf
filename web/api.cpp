// The browser face's door into the core: plain C functions that the page calls through
// WebAssembly. Texts go in and out as UTF-8; a failure never crosses this door as an exception,
// it comes out as the message the desktop's error box shows. The state a press leaves (the
// plot's surface, the table, the readouts) lives here, one per tab, as the desktop's tabs hold it.
#include "circuits/diagrams.h"
#include "common/drawing.h"
#include "common/errors.h"
#include "export/tableencoding.h"
#include "transients/capacitorpress.h"
#include "transients/circuitpictures.h"
#include "transients/plotframes.h"
#include "transients/rcpress.h"

#include <cstdint>
#include <string>

namespace {

using namespace vorneta;

// The last answer given to the page: valid until the next call.
std::string answer;

const char *give(std::string text)
{
    answer = std::move(text);
    return answer.c_str();
}

void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

struct Field
{
    const char *name;
    const std::string *text;
};

// {"error":MESSAGE|null,"readouts":{NAME:TEXT,...}}
std::string pressAnswer(const std::string *error, std::initializer_list<Field> readouts)
{
    std::string out = "{\"error\":";
    if (error)
        appendJsonString(out, *error);
    else
        out += "null";
    out += ",\"readouts\":{";
    const char *separator = "";
    for (const Field &field : readouts) {
        out += separator;
        appendJsonString(out, field.name);
        out += ':';
        appendJsonString(out, *field.text);
        separator = ",";
    }
    out += "}}";
    return out;
}

// What a transient tab holds between presses.
struct CapacitorTab
{
    Surface surface = makeCapacitorSurface();
    TextTable table = makeCapacitorTable();
    CapacitorReadouts readouts;
    CapacitorTab() { drawCapacitorFrame(surface); }
};

struct RcTab
{
    Surface surface = makeRcSurface();
    TextTable table = makeRcTable();
    RcReadouts readouts;
    RcTab() { drawRcFrame(surface); }
};

CapacitorTab &capacitorTab()
{
    static CapacitorTab tab;
    return tab;
}

RcTab &rcTab()
{
    static RcTab tab;
    return tab;
}

template <class Press>
std::string failureOf(Press press)
{
    try {
        press();
    } catch (const Failure &failure) {
        return failure.message();
    }
    return {};
}

const Surface *surfaceOf(int tab)
{
    return tab == 5 ? &capacitorTab().surface : tab == 6 ? &rcTab().surface : nullptr;
}

const TextTable *tableOf(int tab)
{
    return tab == 5 ? &capacitorTab().table : tab == 6 ? &rcTab().table : nullptr;
}

}  // namespace

extern "C" {

// A picture of the core as its display list in JSON, by the control's name; "" for none.
const char *vorneta_picture(const char *name)
{
    const std::string_view n = name;
    const drawing::Picture picture = n == "Image1"   ? ohmDiagram()
                                     : n == "Image2" ? kirchhoffCurrentDiagram()
                                     : n == "Image3" ? kirchhoffVoltageDiagram()
                                     : n == "Image4" ? powerDiagram()
                                     : n == "Image6" ? capacitorCircuitPicture()
                                     : n == "Image8" ? rcCircuitPicture()
                                                     : drawing::Picture{};
    return give(picture.width == 0 ? std::string() : drawing::toJson(picture));
}

// A press of "Wykres" on the capacitor tab (5) with its four edit texts.
const char *vorneta_capacitor_press(const char *czas, const char *napiecie, const char *rezystancja,
                                    const char *pojemnosc, char separator)
{
    CapacitorTab &tab = capacitorTab();
    const std::string error = failureOf([&] {
        capacitorPress({czas, napiecie, rezystancja, pojemnosc}, separator, tab.surface, tab.table, tab.readouts);
    });
    const CapacitorReadouts &r = tab.readouts;
    return give(pressAnswer(error.empty() ? nullptr : &error,
                            {{"Label111", &r.label111},
                             {"Label95", &r.label95},
                             {"Label96", &r.label96},
                             {"Label97", &r.label97},
                             {"Label98", &r.label98},
                             {"Label99", &r.label99},
                             {"Label100", &r.label100},
                             {"Label101", &r.label101},
                             {"Label104", &r.label104},
                             {"Label105", &r.label105},
                             {"Label106", &r.label106},
                             {"Label108", &r.label108},
                             {"Label109", &r.label109}}));
}

// A press of "Wykres" on the RC tab (6) with its eight edit texts.
const char *vorneta_rc_press(const char *czas, const char *rezystancja, const char *pojemnosc, const char *napPocz,
                             const char *skladStala, const char *skladZmienna, const char *okres, const char *kat,
                             char separator)
{
    RcTab &tab = rcTab();
    const std::string error = failureOf([&] {
        rcPress({czas, rezystancja, pojemnosc, napPocz, skladStala, skladZmienna, okres, kat}, separator, tab.surface,
                tab.table, tab.readouts);
    });
    const RcReadouts &r = tab.readouts;
    return give(pressAnswer(error.empty() ? nullptr : &error,
                            {{"Label122", &r.label122}, {"Label123", &r.label123}, {"Label124", &r.label124}}));
}

// The plot of a transient tab: its size, and its pixels as 0xRRGGBB words, row by row.
int vorneta_plot_width(int tab)
{
    const Surface *surface = surfaceOf(tab);
    return surface ? surface->width() : 0;
}

int vorneta_plot_height(int tab)
{
    const Surface *surface = surfaceOf(tab);
    return surface ? surface->height() : 0;
}

const std::uint32_t *vorneta_plot_pixels(int tab)
{
    const Surface *surface = surfaceOf(tab);
    return surface ? surface->bits() : nullptr;
}

// A cell of a transient tab's table, as the grid shows it.
const char *vorneta_table_cell(int tab, int column, int row)
{
    const TextTable *table = tableOf(tab);
    if (!table || column < 0 || row < 0 || column >= table->columnCount() || row >= table->rowCount())
        return give({});
    return give(table->cell(column, row));
}

int vorneta_table_columns(int tab)
{
    const TextTable *table = tableOf(tab);
    return table ? table->columnCount() : 0;
}

int vorneta_table_rows(int tab)
{
    const TextTable *table = tableOf(tab);
    return table ? table->rowCount() : 0;
}

// The table's file as "Zapis tabeli" writes it (Windows-1250, CR LF): its bytes and their count.
const char *vorneta_table_file(int tab)
{
    const TextTable *table = tableOf(tab);
    return give(table ? encodeTable(*table) : std::string());
}

int vorneta_answer_size()
{
    return static_cast<int>(answer.size());
}

}  // extern "C"
