// The cases the page replays in the browser, answered here by the native core through the same C
// functions the page calls (app/lessonapi.h, app/pressapi.h): every slider of every
// slider tab over its range in a fixed order, and presses over a table of inputs, faults included.
// One JSON document on standard output: {"steps":[…],"presses":[…]}, a press with the readouts or
// message it gave, the table's file and every cell of it, and a digest of the plot's pixels. The
// page's tests check that the page's readouts, cells, files and plots are these, byte for byte.
#include "circuits/lessons.h"
#include "common/json.h"
#include "app/lessonapi.h"
#include "app/pressapi.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vorneta;

// FNV-1a over the plot's pixels, as the page's test computes it (32 bits: plain numbers in script).
std::uint32_t pixelsDigest(const std::uint32_t *pixels, int count)
{
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < count; ++i) {
        hash ^= pixels[i] & 0xFFFFFFu;
        hash *= 16777619u;
    }
    return hash;
}

std::string hex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

void steps(std::string &out)
{
    out += "\"steps\":[";
    const char *comma = "";
    for (int tab = 0; tab < static_cast<int>(sliderLessons().size()); ++tab) {
        const std::unique_ptr<vorneta_lesson, decltype(&vorneta_lesson_free)> lesson(vorneta_lesson_new(tab),
                                                                                     &vorneta_lesson_free);
        const std::vector<const Control *> sliders = sliderLessons()[static_cast<std::size_t>(tab)]->sliders();
        // Each slider in turn to its ends, its middle and a few points between, the others where
        // the last round left them, so that the readings combine the settings.
        for (int round = 0; round < 7; ++round) {
            for (const Control *slider : sliders) {
                const int span = slider->maximum - slider->minimum;
                const int at[] = {slider->minimum,
                                  slider->maximum,
                                  slider->minimum + span / 2,
                                  slider->minimum + 1,
                                  slider->maximum - 3,
                                  slider->minimum + span / 3,
                                  slider->minimum + 2 * span / 7};
                for (const char separator : {',', '.'}) {
                    const int position = at[(round + (separator == '.')) % 7];
                    out += comma;
                    out += "{\"tab\":" + std::to_string(tab) + ",\"slider\":";
                    appendJsonString(out, slider->name);
                    out += ",\"position\":" + std::to_string(position) + ",\"separator\":\"";
                    out += separator;
                    out += "\",\"answer\":";
                    out += vorneta_lesson_step(lesson.get(), slider->name.c_str(), position, separator);
                    out += '}';
                    comma = ",\n";
                }
            }
        }
    }
    out += "]";
}

struct Press
{
    int tab;
    std::vector<const char *> inputs;
    char separator;
};

void presses(std::string &out)
{
    const Press table[] = {
        {4, {"0,01", "10", "100", "0,0001"}, ','},
        {4, {"1", "5", "2200", "0,000047"}, ','},
        {4, {"0.5", "12", "1e3", "1e-4"}, '.'},
        {4, {"0,01", "x", "100", "0,0001"}, ','},
        {4, {"0,01", "10", "0", "0,0001"}, ','},
        {5, {"1", "1000", "0,0001", "0", "10", "0", "50", "0"}, ','},
        {5, {"0,06", "100", "0,0001", "2", "5", "10", "50", "30"}, ','},
        {5, {"0.02", "47", "0.00022", "-3", "0", "12", "100", "-45"}, '.'},
        {5, {"1", "1000", "0,0001", "0", "10", "0", "0", "0"}, ','},
        {5, {"", "1000", "0,0001", "0", "10", "0", "50", "0"}, ','},
    };
    out += "\"presses\":[";
    const char *comma = "";
    // One tab in use a transient tab, as the page keeps it: what a failed press did not reach stays.
    std::unique_ptr<vorneta_transient, decltype(&vorneta_transient_free)> tabs[2] = {
        {vorneta_transient_new(4), &vorneta_transient_free}, {vorneta_transient_new(5), &vorneta_transient_free}};
    for (const Press &press : table) {
        vorneta_transient *tab = tabs[press.tab - 4].get();
        out += comma;
        out += "{\"tab\":" + std::to_string(press.tab) + ",\"inputs\":[";
        for (std::size_t i = 0; i < press.inputs.size(); ++i) {
            if (i)
                out += ',';
            appendJsonString(out, press.inputs[i]);
        }
        out += "],\"separator\":\"";
        out += press.separator;
        out += "\",\"answer\":";
        out +=
            vorneta_transient_press(tab, press.inputs.data(), static_cast<int>(press.inputs.size()), press.separator);
        int size = 0;
        const char *file = vorneta_transient_file(tab, &size);
        out += ",\"file\":\"" + hex(std::string_view(file, static_cast<std::size_t>(size))) + "\"";
        out += ",\"cells\":[";
        for (int row = 0; row < vorneta_transient_rows(tab); ++row) {
            out += row ? ",[" : "[";
            for (int column = 0; column < vorneta_transient_columns(tab); ++column) {
                if (column)
                    out += ',';
                appendJsonString(out, vorneta_transient_cell(tab, column, row));
            }
            out += ']';
        }
        out += ']';
        const int pixels = vorneta_transient_plot_width(tab) * vorneta_transient_plot_height(tab);
        out += ",\"described\":";
        appendJsonString(out, vorneta_transient_described(tab));
        out += ",\"plot\":" + std::to_string(pixelsDigest(vorneta_transient_plot_pixels(tab), pixels)) + "}";
        comma = ",\n";
    }
    out += "]";
}

}  // namespace

int main()
{
    std::string out = "{";
    steps(out);
    out += ",\n";
    presses(out);
    out += "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
