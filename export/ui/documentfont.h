#pragma once

#include <QFont>
#include <QString>

namespace vorneta {

// The font the program's documents (plot drawings, printouts) set their texts in: an outline
// font made for print that the program's package depends on, whatever font the screen uses
// (the screen's is drawn from bitmaps, which drawings and printouts cannot embed).
inline QFont documentFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace vorneta
