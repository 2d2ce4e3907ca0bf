/*
 * Creates the transient tabs' captions, edit boxes and push buttons on a given parent, each with
 * its object name, its font and colour, and its place set at 100 % zoom, so both tabs build these
 * controls the same way.
 */
#include "transients/ui/tablook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorneta::tablook {

QLabel *label(QWidget *parent, const char *name, int left, int top, const QString &text, int pixelSize, QColor colour,
              Background background)
{
    return makeCaption(parent, name, left, top, text, pixelSize, colour, background, Qt::AlignLeft | Qt::AlignTop);
}

QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFont(tabFont(kSmallFont));
    placeAt100(e, geometry);
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &caption, int pixelSize,
                    QColor colour)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(tabFont(pixelSize));
    setColour(b, QPalette::ButtonText, colour);
    // Not an auto-default button, so Enter presses it only through pressOnEnter while it has the
    // focus.
    b->setAutoDefault(false);
    pressOnEnter(b);
    placeAt100(b, geometry);
    return b;
}

}  // namespace vorneta::tablook
