/*
 * Makes the widgets a tab's description lists through the common control factories, mapping the
 * description's colours, backgrounds and bevel styles to theirs, and sets the keyboard order from
 * described names.
 */
#include "common/ui/describedcontrols.h"

#include "common/ui/accessibility.h"

#include <QLabel>

namespace vorneta {

QColor textColourOf(const Control &c)
{
    // An invalid colour is what the caption and readout factories take as keeping the default text
    // colour; otherwise the stored value is read as a QRgb.
    return c.windowTextColour ? QColor() : QColor::fromRgb(static_cast<QRgb>(c.colour));
}

QWidget *makeDescribedControl(QWidget *tab, const Control &c, Qt::Alignment captionAlignment)
{
    const char *name = c.name.c_str();
    // Only a white text background maps to the opaque white one; any other becomes the tab's own.
    const Background background = backgroundOf(c) == TextBackground::White ? Background::White : Background::Tab;
    switch (c.kind) {
    case ControlKind::Picture: {
        QWidget *picture = makePicture(tab, name, rectOf(c.geometry), PictureList(c.picture));
        describe(picture, qtText(c.accessibleName), qtText(c.accessibleDescription));
        return picture;
    }
    case ControlKind::Bevel:
        return makeBevel(tab, name, rectOf(c.geometry), c.bevel == BevelStyle::Raised ? Bevel::Raised : Bevel::Lowered);
    case ControlKind::Caption:
        return makeCaption(tab, name, c.geometry.left, c.geometry.top, qtText(c.text), fontPixelSize(c.font),
                           textColourOf(c), background, captionAlignment);
    case ControlKind::Readout:
        return new ReadoutLabel(tab, name, c.geometry.left, c.geometry.top, qtText(c.text), fontPixelSize(c.font),
                                textColourOf(c), background);
    case ControlKind::Explanation: return makeExplanation(tab, name, rectOf(c.geometry), qtText(c.text));
    // The caller makes controls of other kinds itself.
    default: return nullptr;
    }
}

void setDescribedTabChain(QWidget *tab, const std::vector<std::string> &names)
{
    std::vector<QWidget *> chain;
    // An unknown name throws before setTabChain runs, so no partial chain is ever set.
    for (const std::string &name : names)
        chain.push_back(describedChild<QWidget>(tab, name));
    setTabChain(chain);
}

}  // namespace vorneta
