/*
 * Builds the power-measurement tab and computes its meter texts from three settings: electromotive
 * force, impedance and phase angle in degrees. powerResults returns the current, apparent,
 * reactive and active power in that order. That matches the lesson's result labels Label48,
 * Label49, Label85, Label86, so reordering either list swaps the readings on screen.
 */
#include "circuits/power.h"

#include "circuits/diagrams.h"
#include "common/checked.h"
#include "common/numbertext.h"

namespace vorneta {

namespace {

// Example: E = 10, Z = 5, phase 30 gives current 2, apparent power 20, reactive 20 * sin 30° = 10
// and active 20 * cos 30° ≈ 17.32. At phase 0 the reactive power is 0. Between 90 and 180 degrees
// the cosine is negative, so the active power goes negative, reaching -S at 180.
std::vector<std::string> powerResults(const SliderState &state, char separator)
{
    // The indices follow the slider list TrackBar8, TrackBar9, TrackBar15 and PowerSlider. The
    // values are held as Quantity so the lambda below can capture phase by value and the
    // comparisons with 90 and 180 stay exact.
    const Quantity emf = state.settings[0], impedance = state.settings[1], phase = state.settings[2];
    const Real apparent = Real(emf) * Real(emf) / Real(impedance);
    // The phase in radians: degrees times pi, then divided by 180.
    const auto radians = [phase] { return Real(phase) * Real(kPi) / Real(180); };
    // The radians lambda runs only in the branch that uses it, so at 90 or 180 degrees one of the
    // two products is never computed. The forced zeros use formatGeneral with 2, 2 rather than the
    // 3, 2 of the computed powers.
    return {
        formatGeneral((Real(emf) / Real(impedance)).value(), 2, 3, separator),
        formatGeneral(apparent.value(), 3, 2, separator),
        // sin 180 degrees and cos 90 degrees are not exactly zero in extended precision; at
        // those two angles the meters show a plain zero instead of a tiny product.
        phase == Quantity(180) ? formatGeneral(Quantity(0), 2, 2, separator)
                               : formatGeneral((sin(radians()) * apparent).value(), 3, 2, separator),
        phase == Quantity(90) ? formatGeneral(Quantity(0), 2, 2, separator)
                              : formatGeneral((cos(radians()) * apparent).value(), 3, 2, separator),
    };
}

}  // namespace

// Built once on first call in a function-local static, like the other lessons.
const SliderLesson &powerLesson()
{
    constexpr FontRole large = FontRole::Large;
    // Only the phase slider passes SliderScale::Whole, and its captions mark 0, 90 and 180;
    // powerResults compares its setting with 90 and 180 exactly.
    static const SliderLesson lesson{
        "TabSheet4",
        "Pomiar mocy",
        "pomiar mocy",
        {
            picture(
                "Image4", {8, 8, 593, 393}, powerDiagram, "Schemat obwodu",
                "Źródło siły elektromotorycznej (S.E.M.) zasila odbiornik o impedancji Z. Woltomierz mierzy napięcie "
                "źródła, amperomierz prąd odbiornika, fazomierz kąt przesunięcia fazowego α między napięciem a "
                "prądem, a miernik mocy moc pozorną S, moc bierną Q i moc czynną P."),
            bevel("Bevel6", {608, 8, 161, 153}, BevelStyle::Raised),
            bevel("Bevel13", {8, 416, 249, 81}),
            bevel("Bevel14", {264, 416, 249, 81}),
            caption("Label40", 24, 416, "Regulacja siły elektromotorycznej", large),
            caption("Label41", 280, 416, "Regulacja rezystancji", large),
            caption("Label42", 24, 464, "0", large),
            caption("Label43", 232, 464, "10", large),
            caption("Label44", 280, 464, "1", large),
            caption("Label45", 488, 464, "10", large),
            readout("Label46", 145, 205, "0", "Woltomierz S.E.M.", "V"),
            readout("Label47", 492, 201, "1", "Impedancja Z", "Ω"),
            readout("Label48", 376, 133, "0", "Amperomierz I", "A"),
            readout("Label49", 195, 133, "0", "Miernik mocy, moc pozorna S", "VA"),
            // The power explanation breaks before the bracketed unit and before the formula, which
            // takes six lines: it reaches down to the second explanation, which stands a little
            // lower in the frame to make room.
            explanation("Label50", {616, 16, 137, 78},
                        "Jednostka mocy jest 1 wat" + std::string(6, ' ')
                            + "( 1W = 1J / 1s ). Jak wynika ze wzoru:" + std::string(4, ' ')
                            + "P = W / t = U * I moc elektryczna jast równa iloczynowi napiecia i pradu."),
            explanation("Label51", {616, 94, 132, 65},
                        "Przy przepływie prądu sinusoidalnie zmiennego przez odbiornik rozróżniamy: moc pozorną, moc "
                        "czynną i moc bierną."),
            bevel("Bevel20", {520, 416, 249, 81}),
            caption("Label80", 536, 464, "0", large),
            caption("Label81", 736, 464, "180", large),
            caption("Label82", 536, 416, "Przesunięcie fazowe", large),
            caption("Label83", 640, 464, "90", large),
            readout("Label84", 115, 133, "0", "Fazomierz α", "°"),
            readout("Label85", 250, 133, "0", "Miernik mocy, moc bierna Q", "VAr"),
            readout("Label86", 305, 133, "0", "Miernik mocy, moc czynna P", "W"),
            slider("TrackBar8", {16, 432, 233, 33}, 0, 100, 0, 10, "Label40", "Label46"),
            slider("TrackBar9", {272, 432, 233, 33}, 10, 100, 10, 10, "Label41", "Label47"),
            slider("TrackBar15", {528, 432, 233, 33}, 0, 180, 0, 10, "Label82", "Label84", SliderScale::Whole),
        },
        {"TrackBar8", "TrackBar9", "TrackBar15"},
        {"Label48", "Label49", "Label85", "Label86"},
        powerResults,
    };
    return lesson;
}

}  // namespace vorneta
