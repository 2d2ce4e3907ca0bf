#pragma once

#include <QIcon>
#include <QImage>

namespace vorneta {

// The program icon (app/shellpictures.h) drawn at size x size pixels (16 to 256), from its list
// laid out for that size.
QImage drawProgramIcon(int size);

// The icon at the sizes a desktop asks for, each drawn when it is first asked for.
QIcon programIcon();

}  // namespace vorneta
