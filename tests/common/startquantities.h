#pragma once

// The slider tabs' program-wide quantities as the program starts with them, for tests and
// benchmarks that each begin from there, whatever ran before them.

#include "circuits/quantities.h"

#include <initializer_list>

namespace vorneta::test {

inline void resetQuantities()
{
    for (Quantity *q : {&PradOhm, &RezystancjaOhm, &PradJ1Wezel, &PradJ2Wezel, &RezystancjaR1Wezel, &RezystancjaR2Wezel,
                        &RezystancjaR3Wezel, &NapiecieU1Oczko, &NapiecieU2Oczko, &RezystancjaR1Oczko,
                        &RezystancjaR2Oczko, &RezystancjaR3Oczko, &SemMoc, &ImpedancjaMoc, &KatMoc})
        *q = Quantity();
    setStartQuantities();
}

}  // namespace vorneta::test
