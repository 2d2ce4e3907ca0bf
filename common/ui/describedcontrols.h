#pragma once

#include "common/errors.h"
#include "common/lessonmodel.h"
#include "common/ui/controls.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

namespace vorneta {

// Widgets made from a tab's description (common/lessonmodel.h), as every tab built from one
// makes them.

inline QRect rectOf(const Rect &r)
{
    return {r.left, r.top, r.width, r.height};
}

// The colour a control's text is drawn in; invalid (the window's own text colour) where the
// description says so.
QColor textColourOf(const Control &c);

// A control of the kinds every tab has (a picture, a box frame, a caption, a readout, an
// explanation), made on `tab` with its name, place, text, font, colours and background as
// described, a picture named and described for a screen reader; null for a control of another
// kind. A caption's text stands in it as `captionAlignment` says.
QWidget *makeDescribedControl(QWidget *tab, const Control &c, Qt::Alignment captionAlignment);

// The control of `tab` named `name` as the description has it; a name the tab does not have
// is an internal error.
template <typename Widget>
Widget *describedChild(const QWidget *tab, const std::string &name)
{
    auto *widget = tab->findChild<Widget *>(qtText(name), Qt::FindDirectChildrenOnly);
    if (!widget)
        throw InternalError("a tab's description names a control it does not have: " + name);
    return widget;
}

// The keyboard order of the named controls of `tab` (setTabChain).
void setDescribedTabChain(QWidget *tab, const std::vector<std::string> &names);

}  // namespace vorneta
