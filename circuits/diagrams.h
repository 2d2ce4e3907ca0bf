#pragma once

#include "common/drawing.h"

namespace vorneta {

// The four tabs' circuit diagrams, 593 x 393 on white: black one-pixel wires, meter boxes,
// sources, resistors, node dots and blue captions in the program's 8-pt font, at picture pixel
// coordinates.
drawing::Picture ohmDiagram();
drawing::Picture kirchhoffCurrentDiagram();
drawing::Picture kirchhoffVoltageDiagram();
drawing::Picture powerDiagram();

}  // namespace vorneta
