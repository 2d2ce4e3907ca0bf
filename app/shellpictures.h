#pragma once

#include "common/drawing.h"

// The program's own pictures as display lists: the splash screen's, and the program icon that
// the windows, the desktop and the about box show.
namespace vorneta {

// The splash screen's picture, 400 x 400 on lime, all of it antialiased: a lattice pylon with its
// conductors, the sun behind it, grass at its foot and the program's name in large blue letters.
drawing::Picture splashPicture();

// The program icon laid out for size x size pixels (16 to 256; a size outside is taken as the
// nearer end): a blue meter with a white display reading 17V, two red terminals with
// dark-red leads, on a yellow ground. It is designed on a grid of 32 units, and at each size
// its rectangles stand on whole pixels and its strokes are at least a pixel wide, as an icon
// drawn for that size is; at 32 pixels it is the icon at 100 %.
drawing::Picture programIconPicture(int size = 32);

}  // namespace vorneta
