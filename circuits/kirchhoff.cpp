/*
 * Builds the two Kirchhoff tabs as static SliderLesson descriptions and supplies the functions
 * that turn their slider settings into meter texts. Each lesson lists its controls, then the
 * sliders whose values form the settings, then the labels that receive the results, then its
 * result function. nodeResults and loopResults read the settings by index in that slider order and
 * return one string per result label, in the label list's order. Both take the decimal separator
 * from their caller and pass it on to formatGeneral.
 */
#include "circuits/kirchhoff.h"

#include "circuits/diagrams.h"
#include "common/checked.h"
#include "common/numbertext.h"

namespace vorneta {

namespace {

// Reads J1 and J2 at indices 0 and 1 and R1, R2, R3 at 2 to 4, matching NodeSlider, and returns
// the branch currents node / R_k for R1, R2, R3. Example: J1 = 3, J2 = 1, all R = 2 gives parallel
// 2/3, node 8/3 and 4/3 in each branch; the three add up to J1 + J2 = 4.
std::vector<std::string> nodeResults(const SliderState &state, char separator)
{
    const auto &s = state.settings;
    const Real r1(s[2]), r2(s[3]), r3(s[4]);
    const Real one(1);
    // Parallel resistance, the reciprocals added in the order R1, R2, R3.
    const Real parallel = one / (one / r1 + one / r2 + one / r3);
    // The node voltage is the total source current times the parallel resistance. Both current
    // sliders reach negative values, so a negative J1 + J2 makes every branch current negative.
    const Real node = (Real(s[0]) + Real(s[1])) * parallel;
    // All three branches use the same formatGeneral arguments (2, 3), so equal currents show equal
    // texts; the loop drops below use 3, 2 instead.
    return {formatGeneral((node / r1).value(), 2, 3, separator), formatGeneral((node / r2).value(), 2, 3, separator),
            formatGeneral((node / r3).value(), 2, 3, separator)};
}

// Reads U1 and U2 at indices 0 and 1 and R1, R2, R3 at 2 to 4, matching LoopSlider, and returns
// the drops across R1, R2, R3 in that order. Example: U1 = 6, U2 = 3, R = 1, 2, 3 gives current
// 1.5 and drops 1.5, 3 and 4.5, which add up to U1 + U2 = 9.
std::vector<std::string> loopResults(const SliderState &state, char separator)
{
    const auto &s = state.settings;
    const Real r1(s[2]), r2(s[3]), r3(s[4]);
    // Loop current, the resistances added in the order R1, R2, R3.
    const Real current = (Real(s[0]) + Real(s[1])) / (r1 + r2 + r3);
    // Each drop is its resistance times the same current, so the drops keep the ratio of the
    // resistances, and a negative U1 + U2 makes all three negative.
    return {formatGeneral((r1 * current).value(), 3, 2, separator),
            formatGeneral((r2 * current).value(), 3, 2, separator),
            formatGeneral((r3 * current).value(), 3, 2, separator)};
}

}  // namespace

// The lesson lives in a function-local static, built on the first call, so every call returns the
// same object; C++ initialises it once even if the first calls run concurrently.
const SliderLesson &kirchhoffCurrentLesson()
{
    // The slider list fixes the settings order J1, J2, R1, R2, R3 that nodeResults indexes, and
    // Label37, Label38, Label39 receive its three strings in that order. The resistance readouts
    // start at "1", the current readouts at "0".
    static const SliderLesson lesson{
        "TabSheet2",
        "I prawo Kirchhoffa",
        "I prawo Kirchhoffa",
        {
            picture("Image2", {8, 8, 593, 353}, kirchhoffCurrentDiagram, "Schemat obwodu",
                    "Dwa źródła prądowe J1 i J2 zasilają węzeł, z którego prąd rozpływa się na trzy "
                    "równoległe gałęzie z rezystorami R1, R2 i R3. Amperomierze mierzą prądy obu "
                    "źródeł i prąd każdej gałęzi."),
            bevel("Bevel4", {608, 8, 161, 153}, BevelStyle::Raised),
            explanation(
                "Label13", {616, 16, 140, 65},
                "Kirchoff Gustaw Robert, fizyk niemiecki ( 1824-1887 ) sformułował dwa podstawowe prawa obwodów "
                "elektrycznych:"),
            explanation("Label14", {616, 88, 142, 65},
                        "1) dla każdego węzła obwodu elektrycznego, suma algebraiczna prądów jest równa zeru."
                            + std::string(31, ' ') + "J1 + J2 = J3 + J4 + J5"),
            bevel("Bevel8", {8, 368, 249, 65}),
            bevel("Bevel9", {8, 440, 249, 65}),
            bevel("Bevel10", {264, 368, 249, 65}),
            bevel("Bevel11", {264, 440, 249, 65}),
            bevel("Bevel12", {520, 440, 249, 65}),
            caption("Label15", 24, 368, "Regulacja prądu J1"),
            readout("Label16", 185, 107, "0", "Amperomierz J1", "A"),
            caption("Label17", 280, 368, "Regilacja prądu J2"),
            readout("Label18", 184, 162, "0", "Amperomierz J2", "A"),
            caption("Label19", 24, 440, "Regulacja rezystancji R1"),
            caption("Label20", 280, 440, "Regulacja rezystancji R2"),
            caption("Label21", 536, 440, "Regulacja rezystancji R3"),
            readout("Label22", 454, 95, "1", "Rezystancja R1", "Ω"),
            readout("Label23", 457, 149, "1", "Rezystancja R2", "Ω"),
            readout("Label24", 460, 208, "1", "Rezystancja R3", "Ω"),
            caption("Label25", 24, 416, "-5"),
            caption("Label26", 128, 416, "0"),
            caption("Label27", 232, 416, "5"),
            caption("Label28", 280, 416, "-5"),
            caption("Label29", 384, 416, "0"),
            caption("Label30", 488, 416, "5"),
            caption("Label31", 24, 488, "1"),
            caption("Label32", 232, 488, "10"),
            caption("Label33", 280, 488, "1"),
            caption("Label34", 488, 488, "10"),
            caption("Label35", 536, 488, "1"),
            caption("Label36", 744, 488, "10"),
            // The branch currents are J3, J4 and J5, as the explanation's formula names them.
            readout("Label37", 320, 108, "0", "Amperomierz J3 w gałęzi R1", "A"),
            readout("Label38", 320, 161, "0", "Amperomierz J4 w gałęzi R2", "A"),
            readout("Label39", 320, 222, "0", "Amperomierz J5 w gałęzi R3", "A"),
            slider("TrackBar3", {16, 384, 233, 33}, -50, 50, 0, 10, "Label15", "Label16"),
            // Named in correct Polish for a screen reader, whatever its caption says on screen.
            [] {
                // The immediately invoked lambda lets this slider be changed after slider() builds
                // it while it remains an element of the braced control list.
                Control c = slider("TrackBar4", {272, 384, 233, 33}, -50, 50, 0, 10, "Label17", "Label18");
                c.accessibleName = "Regulacja prądu J2";
                return c;
            }(),
            slider("TrackBar5", {16, 456, 233, 33}, 10, 100, 10, 10, "Label19", "Label22"),
            slider("TrackBar6", {272, 456, 233, 33}, 10, 100, 10, 10, "Label20", "Label23"),
            slider("TrackBar7", {528, 456, 233, 33}, 10, 100, 10, 10, "Label21", "Label24"),
        },
        {"TrackBar3", "TrackBar4", "TrackBar5", "TrackBar6", "TrackBar7"},
        {"Label37", "Label38", "Label39"},
        nodeResults,
    };
    // The reference stays valid for the rest of the program, which is why sliderLessons can keep
    // its address.
    return lesson;
}

// Built once on first call in a function-local static, like the current lesson.
const SliderLesson &kirchhoffVoltageLesson()
{
    // The slider list fixes the settings order U1, U2, R1, R2, R3 that loopResults indexes. The
    // result labels are listed as Label74, Label76, Label75 because loopResults returns the drops
    // on R1, R2, R3, and Label76 shows the drop on R2 while Label75 shows the one on R3.
    static const SliderLesson lesson{
        "TabSheet3",
        "II prawo Kirchhoffa",
        "II prawo Kirchhoffa",
        {
            picture("Image3", {8, 8, 593, 353}, kirchhoffVoltageDiagram, "Schemat obwodu",
                    "Jedno oczko, w którym szeregowo połączono źródła napięcia U1 i U2 oraz rezystory "
                    "R1, R2 i R3. Woltomierze mierzą napięcia obu źródeł i spadek napięcia na każdym "
                    "rezystorze."),
            bevel("Bevel5", {608, 8, 161, 129}, BevelStyle::Raised),
            bevel("Bevel15", {8, 368, 249, 65}),
            bevel("Bevel16", {264, 368, 249, 65}),
            bevel("Bevel17", {8, 440, 249, 65}),
            bevel("Bevel18", {264, 440, 249, 65}),
            bevel("Bevel19", {520, 440, 249, 65}),
            caption("Label52", 24, 368, "Regulacja napięcia U1"),
            caption("Label53", 280, 368, "Regulacja napięcia U2"),
            caption("Label54", 24, 440, "Regulacja rezystancji R1"),
            caption("Label55", 280, 440, "Regulacja rezystancji R2"),
            caption("Label56", 536, 440, "Regulacja rezystancji R3"),
            caption("Label57", 16, 416, "-50"),
            caption("Label58", 128, 416, "0"),
            caption("Label59", 232, 416, "50"),
            caption("Label60", 272, 416, "-50"),
            caption("Label61", 384, 416, "0"),
            caption("Label62", 488, 416, "50"),
            caption("Label63", 24, 488, "1"),
            caption("Label64", 232, 488, "10"),
            caption("Label65", 280, 488, "1"),
            caption("Label66", 488, 488, "10"),
            caption("Label67", 536, 488, "1"),
            caption("Label68", 744, 488, "10"),
            explanation("Label69", {616, 16, 143, 91},
                        "2) Suma spadków napięć na elementach odbiornikowych oczka jest równa sumie algebraicznej sił "
                        "elektromotorycznych zródeł napieciowych umieszczonych w tym oczku."),
            explanation("Label70", {616, 112, 118, 13}, "U1 + U2 = U3 + U4 + U5"),
            readout("Label72", 165, 188, "0", "Woltomierz U1", "V"),
            readout("Label73", 453, 155, "0", "Woltomierz U2", "V"),
            // The drops are U3, U4 and U5, as the explanation's formula names them.
            readout("Label74", 224, 124, "0", "Woltomierz U3 na rezystorze R1", "V"),
            readout("Label75", 232, 267, "0", "Woltomierz U5 na rezystorze R3", "V"),
            readout("Label76", 453, 254, "0", "Woltomierz U4 na rezystorze R2", "V"),
            readout("Label77", 256, 64, "1", "Rezystancja R1", "Ω"),
            readout("Label78", 364, 252, "1", "Rezystancja R2", "Ω"),
            readout("Label79", 255, 317, "1", "Rezystancja R3", "Ω"),
            slider("TrackBar10", {16, 384, 233, 33}, -500, 500, 0, 100, "Label52", "Label72"),
            slider("TrackBar11", {272, 384, 233, 33}, -500, 500, 0, 100, "Label53", "Label73"),
            slider("TrackBar12", {16, 456, 233, 33}, 10, 100, 10, 10, "Label54", "Label77"),
            slider("TrackBar13", {272, 456, 233, 33}, 10, 100, 10, 10, "Label55", "Label78"),
            slider("TrackBar14", {528, 456, 233, 33}, 10, 100, 10, 10, "Label56", "Label79"),
        },
        {"TrackBar10", "TrackBar11", "TrackBar12", "TrackBar13", "TrackBar14"},
        {"Label74", "Label76", "Label75"},
        loopResults,
    };
    // Same lifetime as the current lesson: one object for every call.
    return lesson;
}

}  // namespace vorneta
