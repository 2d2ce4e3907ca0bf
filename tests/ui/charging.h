#pragma once

// The inputs the widget tests press "Wykres" with: a source of 10 V charging 0,0001 F through
// 1000 Ω from 0 V over 1 s (the RC tab's source without its sinusoidal part), typed with the
// program's decimal separator.

#include "common/ui/decimalseparator.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <initializer_list>
#include <utility>

namespace vorneta::test {

// A control of a tab by its name.
template <class Widget>
Widget *control(const QWidget &tab, const char *name)
{
    return tab.findChild<Widget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}
inline QLineEdit *edit(const QWidget &tab, const char *name)
{
    return control<QLineEdit>(tab, name);
}
inline QLabel *label(const QWidget &tab, const char *name)
{
    return control<QLabel>(tab, name);
}

inline void typeInto(std::initializer_list<std::pair<QLineEdit *, const char *>> boxes)
{
    for (auto [box, text] : boxes)
        box->setText(QString::fromUtf8(text).replace(QLatin1Char(','), QLatin1Char(decimalSeparator())));
}

// Into either transient tab, by the names of its edit boxes.
inline void typeCharge(TransientTab &tab)
{
    const auto box = [&tab](const char *name) { return edit(tab, name); };
    if (&tab.lesson() == &capacitorLesson())
        typeInto(
            {{box("Czas"), "1"}, {box("Napiecie"), "10"}, {box("Rezystancja"), "1000"}, {box("pojemnosc"), "0,0001"}});
    else
        typeInto({{box("CzasRC"), "1"},
                  {box("RezystancjaRC"), "1000"},
                  {box("PojemnoscRC"), "0,0001"},
                  {box("Nap_PoczRC"), "0"},
                  {box("Sklad_StalaRC"), "10"},
                  {box("Sklad_ZmiennaRC"), "0"},
                  {box("OkresRC"), "50"},
                  {box("KatRC"), "0"}});
}

}  // namespace vorneta::test
