#pragma once

// The inputs the widget tests press "Wykres" with: a source of 10 V charging 0,0001 F through
// 1000 Ω from 0 V over 1 s (the RC tab's source without its sinusoidal part), typed with the
// program's decimal separator.

#include "common/ui/decimalseparator.h"
#include "transients/ui/capacitortab.h"
#include "transients/ui/rctab.h"

#include <QLineEdit>
#include <QString>

#include <initializer_list>
#include <utility>

namespace vorneta::test {

inline void typeInto(std::initializer_list<std::pair<QLineEdit *, const char *>> boxes)
{
    for (auto [box, text] : boxes)
        box->setText(QString::fromUtf8(text).replace(QLatin1Char(','), QLatin1Char(decimalSeparator())));
}

inline void typeCharge(CapacitorTab &tab)
{
    typeInto({{tab.Czas, "1"}, {tab.Napiecie, "10"}, {tab.Rezystancja, "1000"}, {tab.pojemnosc, "0,0001"}});
}

inline void typeCharge(RcTab &tab)
{
    typeInto({{tab.CzasRC, "1"},
              {tab.RezystancjaRC, "1000"},
              {tab.PojemnoscRC, "0,0001"},
              {tab.Nap_PoczRC, "0"},
              {tab.Sklad_StalaRC, "10"},
              {tab.Sklad_ZmiennaRC, "0"},
              {tab.OkresRC, "50"},
              {tab.KatRC, "0"}});
}

}  // namespace vorneta::test
