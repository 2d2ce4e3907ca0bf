// The menu's access keys, chosen per level from the captions.

#include "common/ui/accesskeys.h"

#include <gtest/gtest.h>

using namespace vorneta;

TEST(AccessKeys, EachTakesTheFirstFreeLetterOrDigit)
{
    struct Case
    {
        QStringList captions;
        std::vector<int> positions;
    };
    const std::vector<Case> cases = {
        {{"Prawo Ohma", "I prawo Kirchhoffa", "II prawo Kirchoffa", "Pomiar mocy", "Ładowanie kondensatora", "Obwód RC",
          "Koniec"},
         {0, 0, 4, 1, 1, 1, 0}},
        {{"Menu", "Pomoc"}, {0, 0}},
        {{"Pomoc", "O programie"}, {0, 0}},
        {{"ab", "AB", "ab"}, {0, 1, -1}},  // case does not matter; none left for the third
        {{"Żółw", "1 Ąb"}, {3, 0}},        // only A to Z and digits count
        {{"", "--"}, {-1, -1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(accessKeyPositions(c.captions), c.positions) << c.captions.join('|').toStdString();

    EXPECT_EQ(withAccessKeyMark("II prawo Kirchoffa", 4), "II p&rawo Kirchoffa");
    EXPECT_EQ(withAccessKeyMark("R&C", 2), "R&&&C");
    EXPECT_EQ(withAccessKeyMark("Ab", -1), "Ab");
}
