// The program-wide quantities of the slider tabs as start-up leaves them.
#include "tests/common/hostfloat.h"
#include "circuits/quantities.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

using namespace vorneta;

namespace {

// Every quantity and the value it holds when the program is loaded, read before any test runs:
// the core tests share one process, and the slider computations' tests leave their settings
// behind.
Quantity *const kAll[] = {&PradOhm,
                          &RezystancjaOhm,
                          &PradJ1Wezel,
                          &PradJ2Wezel,
                          &RezystancjaR1Wezel,
                          &RezystancjaR2Wezel,
                          &RezystancjaR3Wezel,
                          &NapiecieU1Oczko,
                          &NapiecieU2Oczko,
                          &RezystancjaR1Oczko,
                          &RezystancjaR2Oczko,
                          &RezystancjaR3Oczko,
                          &SemMoc,
                          &ImpedancjaMoc,
                          &KatMoc};
// Copies the values in the same order as kAll, so entry i here is the load-time value of *kAll[i].
// The lambda runs during static initialisation of this file, before any test body, which is what
// lets later slider tests change the globals without spoiling this snapshot.
const std::vector<Quantity> kAtLoad = [] {
    std::vector<Quantity> values;
    for (const Quantity *q : kAll)
        values.push_back(*q);
    return values;
}();

}  // namespace

// Checks the start-up sequence on its own by first undoing whatever other tests in the same
// process stored, then running it once.
TEST(StartQuantities, TheSevenResistancesAndTheImpedanceStartAtOne)
{
    // Before start-up every quantity is zero; afterwards exactly the seven are 1.0.
    const std::vector<std::pair<const char *, Quantity *>> ones = {{"RezystancjaR1Wezel", &RezystancjaR1Wezel},
                                                                   {"RezystancjaR2Wezel", &RezystancjaR2Wezel},
                                                                   {"RezystancjaR3Wezel", &RezystancjaR3Wezel},
                                                                   {"RezystancjaR1Oczko", &RezystancjaR1Oczko},
                                                                   {"RezystancjaR2Oczko", &RezystancjaR2Oczko},
                                                                   {"RezystancjaR3Oczko", &RezystancjaR3Oczko},
                                                                   {"ImpedancjaMoc", &ImpedancjaMoc}};
    // Together with ones, this names each of the fifteen quantities in kAll exactly once (7 + 8),
    // so no quantity goes unchecked.
    const std::vector<std::pair<const char *, Quantity *>> zeros = {{"PradOhm", &PradOhm},
                                                                    {"RezystancjaOhm", &RezystancjaOhm},
                                                                    {"PradJ1Wezel", &PradJ1Wezel},
                                                                    {"PradJ2Wezel", &PradJ2Wezel},
                                                                    {"NapiecieU1Oczko", &NapiecieU1Oczko},
                                                                    {"NapiecieU2Oczko", &NapiecieU2Oczko},
                                                                    {"SemMoc", &SemMoc},
                                                                    {"KatMoc", &KatMoc}};
    // Restores every quantity to its load-time value first; without this, a setting left by an
    // earlier slider test could pass or fail the checks below regardless of what
    // setStartQuantities does.
    for (std::size_t i = 0; i < kAtLoad.size(); ++i)
        *kAll[i] = kAtLoad[i];
    // Runs only after the restore, so the expectations below measure its effect on the load-time
    // state alone.
    setStartQuantities();
    // The streamed name tells which quantity failed, since the pointers alone would print as
    // addresses.
    for (const auto &[name, q] : ones)
        EXPECT_EQ(*q, 1.0_x) << name;
    for (const auto &[name, q] : zeros)
        EXPECT_EQ(*q, 0.0_x) << name;
}
