/*
 * Describes the Ohm's-law tab as a static SliderLesson: its diagram, readouts, captions and two
 * sliders. The sliders' settings, current then resistance, feed ohmResults, whose single string
 * goes to the voltmeter label Label5.
 */
#include "circuits/ohm.h"

#include "circuits/diagrams.h"
#include "common/checked.h"
#include "common/numbertext.h"

namespace vorneta {

namespace {

// Returns U = I * R as one text. Example: I = -2, R = 3 gives -6. It formats with defaultText
// rather than formatGeneral, so its format differs from the other tabs' results.
std::vector<std::string> ohmResults(const SliderState &state, char separator)
{
    // Index 0 is the current and index 1 the resistance, following OhmSlider and the slider list
    // TrackBar1, TrackBar2.
    const Real current(state.settings[0]), resistance(state.settings[1]);
    // With R = 0 and a negative current the product is -0, which the number text writes as 0.
    return {defaultText((current * resistance).value(), separator)};
}

}  // namespace

const SliderLesson &ohmLesson()
{
    // Shorthand for the font role of the large captions below.
    constexpr FontRole large = FontRole::Large;
    // Built once on first call and shared by every caller; Label5 is the only result label,
    // matching the one string ohmResults returns.
    static const SliderLesson lesson{
        "TabSheet1",
        "Prawo Ohma",
        "prawo Ohma",
        {
            picture("Image1", {8, 8, 593, 393}, ohmDiagram, "Schemat obwodu",
                    "Źródło prądowe wymusza prąd I, który płynie przez amperomierz i rezystor R. Woltomierz dołączony "
                    "do końców rezystora mierzy napięcie U."),
            readout("Label3", 192, 149, "0", "Amperomierz I", "A"),
            readout("Label4", 360, 164, "0", "Rezystancja R", "Ω"),
            readout("Label5", 344, 96, "0", "Woltomierz U", "V"),
            bevel("Bevel1", {8, 416, 377, 81}),
            caption("Label1", 24, 416, "Regulacja prądu", large),
            bevel("Bevel2", {392, 416, 377, 81}),
            caption("Label2", 408, 416, "Regulacja rezystancji", large),
            caption("Label6", 192, 464, "0", large),
            explanation("Label7", {616, 16, 135, 65},
                        "Związek miedzy napięciem, prądem i rezystancją został ustalony doświadczalnie przez G.S. "
                        "Ohma w 1826 r. i nosi nazwe prawa Ohma. "),
            bevel("Bevel3", {608, 8, 161, 193}, BevelStyle::Raised),
            explanation("Label8", {616, 88, 139, 104},
                        "Napięcie U mierzone na końcach przewodnika o rezystancji R podczas przepływu prądu I jest "
                        "równe iloczynowi rezystancji i prądu. Prawo Ohma zapisujemy w  postaci:"
                            + std::string(52, ' ') + "U = R * I" + std::string(4, ' ')),
            caption("Label9", 24, 464, "-5"),
            caption("Label10", 360, 464, "5"),
            caption("Label11", 408, 464, "0"),
            caption("Label12", 744, 464, "10"),
            [] {
                // The lambda adds a help keyword to the current slider only; the resistance slider
                // is kept exactly as slider() returns it.
                Control current = slider("TrackBar1", {16, 432, 361, 33}, -50, 50, 0, 10, "Label1", "Label3");
                current.helpKeyword = "gdgdgdg";
                return current;
            }(),
            slider("TrackBar2", {400, 432, 361, 33}, 0, 100, 0, 10, "Label2", "Label4"),
        },
        {"TrackBar1", "TrackBar2"},
        {"Label5"},
        ohmResults,
    };
    return lesson;
}

}  // namespace vorneta
