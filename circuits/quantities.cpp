/*
 * Holds one global quantity for each slider of the four tabs. setStartQuantities sets every
 * resistance and the impedance to 1, matching the "1" their readouts start with, and leaves the
 * currents, voltages, force and angle unchanged.
 */
#include "circuits/quantities.h"

namespace vorneta {

Quantity PradOhm;
Quantity RezystancjaOhm;

Quantity PradJ1Wezel;
Quantity PradJ2Wezel;
Quantity RezystancjaR1Wezel;
Quantity RezystancjaR2Wezel;
Quantity RezystancjaR3Wezel;

Quantity NapiecieU1Oczko;
Quantity NapiecieU2Oczko;
Quantity RezystancjaR1Oczko;
Quantity RezystancjaR2Oczko;
Quantity RezystancjaR3Oczko;

Quantity SemMoc;
Quantity ImpedancjaMoc;
Quantity KatMoc;

void setStartQuantities()
{
    RezystancjaR1Wezel = 1;
    RezystancjaR2Wezel = 1;
    RezystancjaR3Wezel = 1;
    RezystancjaR1Oczko = 1;
    RezystancjaR2Oczko = 1;
    RezystancjaR3Oczko = 1;
    ImpedancjaMoc = 1;
}

}  // namespace vorneta
