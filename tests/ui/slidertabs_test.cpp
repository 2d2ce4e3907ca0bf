// The four slider tabs as the user meets them: sliders moved, readouts read back, each
// handler writing only its own labels, the shared look, every readout staying inside its
// meter box or gap at the widest text its sliders can produce, and the diagrams' own texts
// drawn plainly and clear of the symbols beside them.
#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/zoom.h"
#include "circuits/kirchhoff.h"
#include "circuits/ohm.h"
#include "circuits/power.h"
#include "circuits/diagrams.h"
#include "common/ui/picturepainter.h"
#include "circuits/lessons.h"
#include "circuits/ui/sliderlook.h"
#include "circuits/ui/slidertab.h"
#include "common/ui/decimalseparator.h"
#include "fontsetup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace vorneta;

namespace {

// Builds the tab from lesson number-1, so tabs are numbered from 1 as in kTabs and kRooms. Callers
// use only the returned widget and look up its children by object name.
std::unique_ptr<QWidget> makeTab(int number)
{
    return std::make_unique<SliderTab>(*sliderLessons().at(static_cast<std::size_t>(number - 1)));
}

// Looks the readout up by object name. When no such label exists it returns a "<no name>" text, so
// a comparison fails and names the missing label instead of dereferencing null.
QString text(QWidget *tab, const char *label)
{
    auto *l = tab->findChild<QLabel *>(QString::fromLatin1(label));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(label));
}

// Returns null when the tab has no slider of that name, so callers assert before using it.
QSlider *slider(QWidget *tab, const char *name)
{
    return tab->findChild<QSlider *>(QString::fromLatin1(name));
}

// Each tab's readouts and, for each slider, the readouts its handler writes.
struct TabReadouts
{
    // Tab number from 1; play finds its entry as kTabs[tab - 1].
    int tab;
    // Every readout of the tab; play marks all of them before each move.
    std::vector<const char *> readouts;
    // Per slider object name, the readouts its handler must rewrite; any readout not in the set
    // must keep its text.
    std::map<std::string, std::set<std::string>> writes;
};

// Entries must stay in tab order because play indexes this array by tab number. Example: on tab 1,
// moving TrackBar1 must rewrite Label3 and Label5 but leave Label4 alone.
const TabReadouts kTabs[] = {
    {1, {"Label3", "Label4", "Label5"}, {{"TrackBar1", {"Label3", "Label5"}}, {"TrackBar2", {"Label4", "Label5"}}}},
    {2,
     {"Label16", "Label18", "Label22", "Label23", "Label24", "Label37", "Label38", "Label39"},
     {{"TrackBar3", {"Label16", "Label37", "Label38", "Label39"}},
      {"TrackBar4", {"Label18", "Label37", "Label38", "Label39"}},
      {"TrackBar5", {"Label22", "Label37", "Label38", "Label39"}},
      {"TrackBar6", {"Label23", "Label37", "Label38", "Label39"}},
      {"TrackBar7", {"Label24", "Label37", "Label38", "Label39"}}}},
    {3,
     {"Label72", "Label73", "Label74", "Label75", "Label76", "Label77", "Label78", "Label79"},
     {{"TrackBar10", {"Label72", "Label74", "Label75", "Label76"}},
      {"TrackBar11", {"Label73", "Label74", "Label75", "Label76"}},
      {"TrackBar12", {"Label77", "Label74", "Label75", "Label76"}},
      {"TrackBar13", {"Label78", "Label74", "Label75", "Label76"}},
      {"TrackBar14", {"Label79", "Label74", "Label75", "Label76"}}}},
    {4,
     {"Label46", "Label47", "Label48", "Label49", "Label84", "Label85", "Label86"},
     {{"TrackBar8", {"Label46", "Label48", "Label49", "Label85", "Label86"}},
      {"TrackBar9", {"Label47", "Label48", "Label49", "Label85", "Label86"}},
      {"TrackBar15", {"Label84", "Label48", "Label49", "Label85", "Label86"}}}},
};

// Empty fixture; it only groups the tests that build single tabs.
class SliderTabsTest : public testing::Test
{};

// One slider move and the readouts it must show afterwards ("" = not checked).
struct Move
{
    // Object name of the slider; it must be a key of its tab's writes map, since play looks it up
    // with at().
    const char *slider;
    // Target value in the slider's own units.
    int position;
    // Label name to exact expected text; readouts not listed are checked only for being rewritten
    // or left alone.
    std::map<std::string, std::string> shows;
};

// Moves the sliders in order. Before each move every readout gets a marker text, so that
// afterwards exactly the labels of the moved slider's handler must have been rewritten.
void play(int tabNumber, const std::vector<Move> &moves)
{
    // The table entry gives the readouts to mark and the set this slider's handler must write.
    const TabReadouts &info = kTabs[tabNumber - 1];
    // A single tab serves the whole list, so each move starts from the positions the earlier moves
    // left.
    auto tab = makeTab(tabNumber);
    for (const Move &move : moves) {
        SCOPED_TRACE(testing::Message() << move.slider << " to " << move.position);
        QSlider *s = slider(tab.get(), move.slider);
        ASSERT_NE(s, nullptr);
        const auto &written = info.writes.at(move.slider);
        std::map<std::string, QString> before;
        for (const char *name : info.readouts)
            before[name] = text(tab.get(), name);
        // setValue to the current value changes nothing, so no handler runs and the "#" checks
        // would fail; such a move is skipped, and its expected texts go unchecked.
        if (s->value() == move.position)
            continue;  // no change, no handler
        // The "#" marker makes any label the handler does not touch still read "#" afterwards.
        for (const char *name : info.readouts)
            tab->findChild<QLabel *>(QString::fromLatin1(name))->setText(QStringLiteral("#"));
        // The checks that follow expect the handler to have run and finished within this call.
        s->setValue(move.position);
        for (const char *name : info.readouts) {
            // Written labels must no longer read "#", and all others must still do. Example:
            // moving TrackBar2 on tab 1 rewrites Label4 and Label5 while Label3 stays "#".
            if (written.count(name))
                EXPECT_NE(text(tab.get(), name), QStringLiteral("#")) << name << " not written";
            else
                EXPECT_EQ(text(tab.get(), name), QStringLiteral("#")) << name << " written";
        }
        // Exact texts, compared as std::string so that failures print readably.
        for (const auto &[name, expected] : move.shows)
            EXPECT_EQ(text(tab.get(), name.c_str()).toStdString(), expected) << name;
        // The release after a drag calls the handler again with the same position.
        std::map<std::string, QString> shown;
        // Snapshot of every readout after the move, to compare against after the release.
        for (const char *name : info.readouts)
            shown[name] = text(tab.get(), name);
        // Emitted directly, with no real drag. Every readout must then keep its text, so a handler
        // run again at the same position must give identical strings.
        emit s->sliderReleased();
        for (const char *name : info.readouts)
            EXPECT_EQ(text(tab.get(), name), shown[name]) << name << " changed on release";
    }
}

// Readings as the tab shows them: with the program's decimal separator.
std::string sep(std::string reading)
{
    // Replaces each '.' with the program's separator. Under a comma separator, "0.21" becomes
    // "0,21", so the tables can be written with a point.
    for (char &c : reading) {
        if (c == '.')
            c = decimalSeparator();
    }
    // Returned by value; the caller's literal is untouched.
    return reading;
}

}  // namespace

TEST_F(SliderTabsTest, OhmReadouts)
{
    auto tab = makeTab(1);
    // A fresh tab shows "0" in all three readouts before any slider moves.
    EXPECT_EQ(text(tab.get(), "Label3"), "0");
    EXPECT_EQ(text(tab.get(), "Label4"), "0");
    EXPECT_EQ(text(tab.get(), "Label5"), "0");
    // The readings are slider/10: TrackBar1 at -50 shows "-5" and TrackBar2 at 100 shows "10".
    // Label5 is their product: -5 × 10 = -50, then 0.3 × 10 = 3, 0.3 × 0.7 = 0.21 and 5 × 0.7 =
    // 3.5. A zero factor gives "0", including -0.1 × 0.
    play(1,
         {
             {"TrackBar1", -50, {{"Label3", "-5"}, {"Label5", "0"}}},  // R = 0: never "-0"
             {"TrackBar2", 100, {{"Label4", "10"}, {"Label5", "-50"}}},
             {"TrackBar1", 3, {{"Label3", sep("0.3")}, {"Label5", "3"}}},
             {"TrackBar2", 7, {{"Label4", sep("0.7")}, {"Label5", sep("0.21")}}},
             {"TrackBar1", 50, {{"Label3", "5"}, {"Label5", sep("3.5")}}},
             {"TrackBar2", 0, {{"Label4", "0"}, {"Label5", "0"}}},
             {"TrackBar1", -1, {{"Label3", sep("-0.1")}, {"Label5", "0"}}},
         });
}

TEST_F(SliderTabsTest, KirchhoffCurrentReadouts)
{
    const std::map<std::string, std::string> none;
    // Expected texts of the three branch currents, Label37, Label38 and Label39, in that order.
    auto branches = [](const char *a, const char *b, const char *c) {
        return std::map<std::string, std::string>{{"Label37", sep(a)}, {"Label38", sep(b)}, {"Label39", sep(c)}};
    };
    // Adds one setting readout to a branch map; the map is taken by value, so the caller's copy is
    // unchanged.
    auto with = [](std::map<std::string, std::string> m, const char *label, const char *t) {
        m[label] = sep(t);
        return m;
    };
    // J and R readings are slider/10 and the resistances start at 1. With J1 = 1, J2 = 0 and equal
    // resistances, each branch gets 1/3, shown as "0.33". J1 = 5 gives 5/3, shown as "1.7". With
    // R2 = 10 the total conductance is 1 + 0.1 + 1 = 2.1, so branches 1 and 3 get 5/2.1 ≈ 2.38
    // ("2.4") and branch 2 gets 0.238 ("0.24"). J1 = 5 with J2 = -5 brings every branch back to
    // "0".
    play(2,
         {
             {"TrackBar3", 10, with(branches("0.33", "0.33", "0.33"), "Label16", "1")},
             {"TrackBar4", -10, with(branches("0", "0", "0"), "Label18", "-1")},
             {"TrackBar4", 0, branches("0.33", "0.33", "0.33")},
             {"TrackBar3", 50, branches("1.7", "1.7", "1.7")},
             {"TrackBar6", 100, with(branches("2.4", "0.24", "2.4"), "Label23", "10")},
             {"TrackBar7", 100, with(branches("4.2", "0.42", "0.42"), "Label24", "10")},
             {"TrackBar5", 55, with(branches("2.4", "1.3", "1.3"), "Label22", "5.5")},
             {"TrackBar3", -50, branches("-2.4", "-1.3", "-1.3")},
             {"TrackBar4", -50, with(branches("-4.8", "-2.6", "-2.6"), "Label18", "-5")},
             {"TrackBar3", 50, branches("0", "0", "0")},
         });
}

TEST_F(SliderTabsTest, KirchhoffVoltageReadouts)
{
    // The map order is Label74, Label76, Label75: the second drop is shown by Label76 and the
    // third by Label75.
    auto drops = [](const char *r1, const char *r2, const char *r3) {
        return std::map<std::string, std::string>{{"Label74", sep(r1)}, {"Label76", sep(r2)}, {"Label75", sep(r3)}};
    };
    // Same helper as in the current test; it adds the setting readout of the moved slider.
    auto with = [](std::map<std::string, std::string> m, const char *label, const char *t) {
        m[label] = sep(t);
        return m;
    };
    // Readings are slider/10. With U1 = 10, U2 = 0 and three resistances of 1, each drop is 10/3,
    // shown as "3.33". U1 = 40 with R1 = 2 gives 40 × 2/4 = 20, then 10 and 10. Adding R2 = 5.5
    // makes a total of 8.5: 40 × 2/8.5 = 9.41, 40 × 5.5/8.5 = 25.9 and 40/8.5 = 4.71.
    play(3,
         {
             {"TrackBar10", 100, with(drops("3.33", "3.33", "3.33"), "Label72", "10")},
             {"TrackBar11", -100, with(drops("0", "0", "0"), "Label73", "-10")},
             {"TrackBar11", 0, drops("3.33", "3.33", "3.33")},
             {"TrackBar10", 400, drops("13.3", "13.3", "13.3")},
             {"TrackBar12", 20, with(drops("20", "10", "10"), "Label77", "2")},
             {"TrackBar13", 55, with(drops("9.41", "25.9", "4.71"), "Label78", "5.5")},
             {"TrackBar14", 100, with(drops("4.57", "12.6", "22.9"), "Label79", "10")},
             {"TrackBar10", -200, drops("-2.29", "-6.29", "-11.4")},
             {"TrackBar11", -500, drops("-8", "-22", "-40")},
         });
}

TEST_F(SliderTabsTest, PowerReadouts)
{
    // Current (Label48), then Label49, Label85 and Label86. The figures below fit S = E × I, Q = S
    // × sin φ and P = S × cos φ.
    auto meters = [](const char *i, const char *s, const char *q, const char *p) {
        return std::map<std::string, std::string>{
            {"Label48", sep(i)}, {"Label49", sep(s)}, {"Label85", sep(q)}, {"Label86", sep(p)}};
    };
    // Same helper; it adds the setting readout of the moved slider.
    auto with = [](std::map<std::string, std::string> m, const char *label, const char *t) {
        m[label] = sep(t);
        return m;
    };
    // E = 10 over Z = 1 gives I = 10 and S = 100. At 90° Q = 100 and P = 0; at 180° P = -100. Z =
    // 2 gives I = 5 and S = 50, and at 60° Q = 50 × 0.866 = 43.3 and P = 25. E = 4.5 gives I =
    // 2.25 ("2.3"), S = 10.125 ("10.1") and, at 45°, 7.16 for both Q and P.
    play(4,
         {
             {"TrackBar8", 100, with(meters("10", "100", "0", "100"), "Label46", "10")},
             {"TrackBar15", 90, with(meters("10", "100", "100", "0"), "Label84", "90")},
             {"TrackBar15", 180, with(meters("10", "100", "0", "-100"), "Label84", "180")},
             {"TrackBar9", 20, with(meters("5", "50", "0", "-50"), "Label47", "2")},
             {"TrackBar15", 60, meters("5", "50", "43.3", "25")},
             {"TrackBar8", 0, meters("0", "0", "0", "0")},
             {"TrackBar15", 120, meters("0", "0", "0", "0")},  // -0 shows as 0
             {"TrackBar15", 45, with(meters("0", "0", "0", "0"), "Label84", "45")},
             {"TrackBar8", 45, with(meters("2.3", "10.1", "7.16", "7.16"), "Label46", "4.5")},
         });
}

TEST_F(SliderTabsTest, KeysMoveBySingleAndPageSteps)
{
    auto tab = makeTab(1);
    QSlider *s = slider(tab.get(), "TrackBar2");
    // Single step 1 moves the slider from 0 to 1, and the resistance readout shows 1/10.
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(s->value(), 1);
    EXPECT_EQ(text(tab.get(), "Label4"), QString::fromStdString(sep("0.1")));
    // Page step 2 moves it from 1 to 3.
    QTest::keyClick(s, Qt::Key_PageUp);
    EXPECT_EQ(s->value(), 3);
    EXPECT_EQ(text(tab.get(), "Label4"), QString::fromStdString(sep("0.3")));
    QTest::keyClick(s, Qt::Key_Left);
    EXPECT_EQ(text(tab.get(), "Label4"), QString::fromStdString(sep("0.2")));
    // Only TrackBar2 was moved, so the current readout keeps its start text.
    EXPECT_EQ(text(tab.get(), "Label3"), "0");
}

TEST_F(SliderTabsTest, SlidersTheirRangesAndTabOrder)
{
    struct Expect
    {
        int tab;
        const char *name;
        QRect geometry;
        int minimum, maximum, position, tick;
    };
    // Rows for one tab must stay in tab-order sequence, because the focus-chain check compares
    // consecutive rows.
    const Expect sliders[] = {
        {1, "TrackBar1", {16, 432, 361, 33}, -50, 50, 0, 10},
        {1, "TrackBar2", {400, 432, 361, 33}, 0, 100, 0, 10},
        {2, "TrackBar3", {16, 384, 233, 33}, -50, 50, 0, 10},
        {2, "TrackBar4", {272, 384, 233, 33}, -50, 50, 0, 10},
        {2, "TrackBar5", {16, 456, 233, 33}, 10, 100, 10, 10},
        {2, "TrackBar6", {272, 456, 233, 33}, 10, 100, 10, 10},
        {2, "TrackBar7", {528, 456, 233, 33}, 10, 100, 10, 10},
        {3, "TrackBar10", {16, 384, 233, 33}, -500, 500, 0, 100},
        {3, "TrackBar11", {272, 384, 233, 33}, -500, 500, 0, 100},
        {3, "TrackBar12", {16, 456, 233, 33}, 10, 100, 10, 10},
        {3, "TrackBar13", {272, 456, 233, 33}, 10, 100, 10, 10},
        {3, "TrackBar14", {528, 456, 233, 33}, 10, 100, 10, 10},
        {4, "TrackBar8", {16, 432, 233, 33}, 0, 100, 0, 10},
        {4, "TrackBar9", {272, 432, 233, 33}, 10, 100, 10, 10},
        {4, "TrackBar15", {528, 432, 233, 33}, 0, 180, 0, 10},
    };
    // All four tabs stay alive for the loop, since rows refer to sliders of different tabs.
    std::unique_ptr<QWidget> tabs[4] = {makeTab(1), makeTab(2), makeTab(3), makeTab(4)};
    QSlider *previous = nullptr;
    int previousTab = 0;
    for (const Expect &e : sliders) {
        SCOPED_TRACE(e.name);
        QSlider *s = slider(tabs[e.tab - 1].get(), e.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->geometry(), e.geometry);
        EXPECT_EQ(s->minimum(), e.minimum);
        EXPECT_EQ(s->maximum(), e.maximum);
        EXPECT_EQ(s->value(), e.position);
        EXPECT_EQ(s->tickInterval(), e.tick);
        EXPECT_EQ(s->tickPosition(), QSlider::TicksBelow);
        EXPECT_EQ(s->orientation(), Qt::Horizontal);
        EXPECT_EQ(s->singleStep(), 1);
        EXPECT_EQ(s->pageStep(), 2);
        EXPECT_EQ(s->cursor().shape(), Qt::PointingHandCursor);
        // Masks the policy so that any policy including tab focus passes.
        EXPECT_EQ(s->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        // Tab order: each slider follows the one before it on its tab.
        if (previous && previousTab == e.tab) {
            // Compared only when both sliders are on the same tab; the first row of each tab has
            // no predecessor check.
            EXPECT_EQ(previous->nextInFocusChain(), s);
        }
        previous = s;
        previousTab = e.tab;
    }
    // Only TrackBar1 carries the dynamic property; an unset property reads as an invalid QVariant.
    EXPECT_EQ(slider(tabs[0].get(), "TrackBar1")->property("helpKeyword").toString(), "gdgdgdg");
    EXPECT_FALSE(slider(tabs[0].get(), "TrackBar2")->property("helpKeyword").isValid());
}

TEST_F(SliderTabsTest, ReadoutLookAndStartTexts)
{
    // Every readout of every tab, each on a fresh tab.
    for (const TabReadouts &info : kTabs) {
        auto tab = makeTab(info.tab);
        for (const char *name : info.readouts) {
            SCOPED_TRACE(name);
            auto *label = tab->findChild<QLabel *>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->autoFillBackground());
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
            // Pixel size, so the 11 does not follow the screen's resolution.
            EXPECT_EQ(label->font().pixelSize(), 11);
            // Sized to its text.
            EXPECT_EQ(label->width(), label->sizeHint().width());
            // Start texts are "0", or "1" for readouts whose slider starts at 10 and shows
            // slider/10.
            const bool resistance = label->text() == "1";
            EXPECT_TRUE(label->text() == "0" || resistance);
        }
    }
    // Pins the two power-tab start texts that the generic check above allows either way.
    auto power = makeTab(4);
    EXPECT_EQ(text(power.get(), "Label47"), "1");
    EXPECT_EQ(text(power.get(), "Label46"), "0");
}

TEST_F(SliderTabsTest, ExplanatoryTextsKeepTheirSpaces)
{
    auto ohm = makeTab(1);
    const QString label8 = text(ohm.get(), "Label8");
    EXPECT_TRUE(label8.startsWith("Napięcie U mierzone"));
    // The runs of 52 and 31 spaces, and the trailing spaces, must survive in the stored label text
    // exactly.
    EXPECT_TRUE(label8.contains("zapisujemy w  postaci:" + QString(52, ' ') + "U = R * I    "));
    EXPECT_TRUE(label8.endsWith("U = R * I    "));
    EXPECT_EQ(text(ohm.get(), "Label7"),
              "Związek miedzy napięciem, prądem i rezystancją został ustalony doświadczalnie "
              "przez G.S. Ohma w 1826 r. i nosi nazwe prawa Ohma. ");
    auto current = makeTab(2);
    EXPECT_EQ(text(current.get(), "Label17"), "Regilacja prądu J2");
    EXPECT_TRUE(text(current.get(), "Label13").startsWith("Kirchoff Gustaw Robert"));
    EXPECT_TRUE(text(current.get(), "Label14").endsWith("zeru." + QString(31, ' ') + "J1 + J2 = J3 + J4 + J5"));
    auto power = makeTab(4);
    EXPECT_EQ(text(power.get(), "Label50"),
              "Jednostka mocy jest 1 wat      ( 1W = 1J / 1s ). Jak wynika ze wzoru:    P = W / "
              "t = U * I moc elektryczna jast równa iloczynowi napiecia i pradu.");
}

// ---------------------------------------------------------------------------------------
// Geometry: the readouts over the diagrams.

namespace {

// Where a readout may lie, in picture coordinates (the tab adds 8 to each).
// Meter: inside the inner frame (l, t)-(r, b) of its meter box.
// Gap: right of the caption drawn from captionX (or, without a caption text, of the
// caption whose ink ends on column captionX) and left of the sign drawn at signX (or of
// column r), between the rows t and b.
struct Room
{
    // Object name of the readout, also the key into the swept texts.
    const char *label;
    // Field: the readout may fill the rectangle (l, t)-(r, b), with both corners included.
    enum { Meter, Gap, Field } kind;
    // For a Gap with both caption and sign texts, l and r are not read.
    int l, t, r, b;  // inner frame, or the rows and columns bounding the gap/field
    // With a caption, the left bound is captionX plus the caption's ink width; without one, it is
    // the column after captionX.
    const char *caption = nullptr;
    int captionX = 0;
    // Without a sign, the right bound is column r inclusive.
    const char *sign = nullptr;
    int signX = 0;
};

// One pixel inside the inner frame on each side, using inclusive corners. Label3's frame (170,
// 138)-(228, 156) gives columns 171 to 227, width 57.
QRect meterInterior(const Room &room)
{
    return QRect(QPoint(room.l + 1, room.t + 1), QPoint(room.r - 1, room.b - 1));
}

// Indexed by tab - 1. Each name must also appear in readoutTexts for that tab, or the geometry
// test asserts.
const std::vector<Room> kRooms[4] = {
    {
        {"Label3", Room::Meter, 170, 138, 228, 156},
        {"Label5", Room::Meter, 322, 85, 380, 102},
        {"Label4", Room::Gap, 0, 148, 413, 272, nullptr, 346},
    },
    {
        {"Label16", Room::Meter, 166, 97, 224, 114},
        {"Label18", Room::Meter, 166, 151, 224, 168},
        {"Label37", Room::Meter, 297, 97, 355, 114},
        {"Label38", Room::Meter, 297, 151, 355, 168},
        {"Label39", Room::Meter, 299, 211, 357, 228},
        {"Label22", Room::Gap, 0, 80, 0, 99, "R1 =", 421, "Ω", 466},
        {"Label23", Room::Gap, 0, 110, 0, 154, "R2 =", 424, "Ω", 469},
        {"Label24", Room::Gap, 0, 165, 0, 214, "R3 =", 427, "Ω", 472},
    },
    {
        {"Label72", Room::Meter, 152, 177, 209, 195},
        {"Label73", Room::Meter, 440, 144, 497, 161},
        {"Label74", Room::Meter, 211, 113, 269, 130},
        {"Label76", Room::Meter, 440, 243, 497, 260},
        {"Label75", Room::Meter, 218, 257, 276, 274},
        {"Label77", Room::Gap, 0, 40, 0, 68, nullptr, 244, "Ω", 268},
        {"Label78", Room::Gap, 0, 200, 0, 300, nullptr, 352, "Ω", 376},
        {"Label79", Room::Gap, 0, 280, 0, 324, nullptr, 243, "Ω", 266},
    },
    {
        {"Label84", Room::Gap, 0, 124, 0, 139, "α =", 86, "°", 133},
        // The three fields of the power meter, each ending where the next reading starts.
        {"Label49", Room::Field, 179, 124, 233, 142},
        {"Label85", Room::Field, 234, 124, 288, 142},
        {"Label86", Room::Field, 289, 124, 346, 142},
        {"Label48", Room::Meter, 363, 123, 421, 140},
        {"Label46", Room::Meter, 130, 194, 187, 212},
        {"Label47", Room::Gap, 0, 150, 0, 270, nullptr, 479, "Ω", 503},
    },
};

// Every text each readout can show, from a sweep of the sliders through the tab's own
// computations: full ranges where cheap, otherwise the full range of the sources against
// resistances that include both ends of their range.
std::map<std::string, std::set<std::string>> sweepReadouts(int tab)
{
    // Each move gets the separator so the swept strings match what the tab displays.
    const char s = decimalSeparator();
    std::map<std::string, std::set<std::string>> texts;
    // Both ends of the resistance range, 10 and 100, plus values in between.
    const int resistances[] = {10, 11, 13, 17, 23, 29, 37, 50, 71, 91, 99, 100};
    // Runs the tab's own computations without widgets. Each move returns the moved slider's
    // setting text and the result texts, and later moves build on earlier positions.
    SliderSession t(*sliderLessons().at(static_cast<std::size_t>(tab - 1)));
    if (tab == 1) {
        // Tab 1 is swept fully: 101 currents times 101 resistances.
        for (int i = -50; i <= 50; ++i) {
            texts["Label3"].insert(t.move(OhmSlider::Current, i, s).setting);
            for (int r = 0; r <= 100; ++r) {
                const SliderStep o = t.move(OhmSlider::Resistance, r, s);
                texts["Label4"].insert(o.setting);
                texts["Label5"].insert(o.results[0]);
            }
        }
    } else if (tab == 2) {
        // Each setting readout over its slider's full range, independent of the others.
        for (int j = -50; j <= 50; ++j) {
            texts["Label16"].insert(t.move(NodeSlider::J1, j, s).setting);
            texts["Label18"].insert(t.move(NodeSlider::J2, j, s).setting);
        }
        for (int r = 10; r <= 100; ++r) {
            texts["Label22"].insert(t.move(NodeSlider::R1, r, s).setting);
            texts["Label23"].insert(t.move(NodeSlider::R2, r, s).setting);
            texts["Label24"].insert(t.move(NodeSlider::R3, r, s).setting);
        }
        // J2 takes only its ends and zero; J1 covers its full range; the resistances run through
        // 12 × 12 × 12 combinations.
        for (int j2 : {-50, 0, 50}) {
            t.move(NodeSlider::J2, j2, s);
            for (int j1 = -50; j1 <= 50; ++j1) {
                t.move(NodeSlider::J1, j1, s);
                for (int r1 : resistances)
                    for (int r2 : resistances) {
                        t.move(NodeSlider::R1, r1, s);
                        t.move(NodeSlider::R2, r2, s);
                        for (int r3 : resistances) {
                            const SliderStep n = t.move(NodeSlider::R3, r3, s);
                            texts["Label37"].insert(n.results[0]);
                            texts["Label38"].insert(n.results[1]);
                            texts["Label39"].insert(n.results[2]);
                        }
                    }
            }
        }
    } else if (tab == 3) {
        // U1 and U2 settings over the full range of -500 to 500.
        for (int u = -500; u <= 500; ++u) {
            texts["Label72"].insert(t.move(LoopSlider::U1, u, s).setting);
            texts["Label73"].insert(t.move(LoopSlider::U2, u, s).setting);
        }
        for (int r = 10; r <= 100; ++r) {
            texts["Label77"].insert(t.move(LoopSlider::R1, r, s).setting);
            texts["Label78"].insert(t.move(LoopSlider::R2, r, s).setting);
            texts["Label79"].insert(t.move(LoopSlider::R3, r, s).setting);
        }
        for (int u2 : {-500, 0, 500}) {
            t.move(LoopSlider::U2, u2, s);
            // Steps of 13 from -500 reach -32 and then -19. From there single steps run to 31, and
            // steps of 13 continue up to 499.
            for (int u1 = -500; u1 <= 500; u1 += (u1 >= -30 && u1 <= 30) ? 1 : 13) {
                t.move(LoopSlider::U1, u1, s);
                for (int r1 : resistances)
                    for (int r2 : resistances) {
                        t.move(LoopSlider::R1, r1, s);
                        t.move(LoopSlider::R2, r2, s);
                        for (int r3 : resistances) {
                            const SliderStep l = t.move(LoopSlider::R3, r3, s);
                            texts["Label74"].insert(l.results[0]);
                            texts["Label76"].insert(l.results[1]);
                            texts["Label75"].insert(l.results[2]);
                        }
                    }
            }
        }
    } else {
        // Impedance settings over their full range, 10 to 100.
        for (int z = 10; z <= 100; ++z)
            texts["Label47"].insert(t.move(PowerSlider::Impedance, z, s).setting);
        // The EMF runs in full against 12 impedances and every phase from 0 to 180, so 101 × 12 ×
        // 181 result sets.
        for (int e = 0; e <= 100; ++e) {
            texts["Label46"].insert(t.move(PowerSlider::Emf, e, s).setting);
            for (int z : resistances) {
                t.move(PowerSlider::Impedance, z, s);
                for (int phi = 0; phi <= 180; ++phi) {
                    const SliderStep p = t.move(PowerSlider::Phase, phi, s);
                    texts["Label84"].insert(p.setting);
                    texts["Label48"].insert(p.results[0]);
                    texts["Label49"].insert(p.results[1]);
                    texts["Label85"].insert(p.results[2]);
                    texts["Label86"].insert(p.results[3]);
                }
            }
        }
    }
    return texts;
}

const std::map<std::string, std::set<std::string>> &readoutTexts(int tab)
{
    // Function-local cache, so each tab is swept once per process even though the test repeats for
    // every font setting and zoom step.
    static std::map<int, std::map<std::string, std::set<std::string>>> swept;
    if (!swept.count(tab))
        swept[tab] = sweepReadouts(tab);
    // Returns a reference into the static map; it stays valid because entries are never erased.
    return swept[tab];
}

using ReadoutGeometryTest = test::FontSetup;

}  // namespace

TEST_P(ReadoutGeometryTest, WidestReadingsStayInsideTheirBoxes)
{
    // At every zoom step: the tab's controls zoomed, the diagram drawn at the zoom with the
    // captions' font for that scale, every length of the picture times the zoom.
    for (int step : kZoomSteps) {
        // Zoom factor from a percentage, for example 150 gives 1.5.
        const qreal zoom = step / 100.0;
        SCOPED_TRACE(testing::Message() << step << " %");
        // The font the zoomed labels use, for choosing the widest text.
        const QFontMetrics labelMetrics(zoomedFont(tabFont(kSmallFont), zoom));
        // The font the diagram uses at this zoom, for measuring caption and sign ink.
        const QFontMetricsF metrics(fontForScale(tabFont(kSmallFont), zoom));
        for (int tabNumber = 1; tabNumber <= 4; ++tabNumber) {
            auto tab = makeTab(tabNumber);
            zoomContent(tab.get(), zoom);
            // Cached texts from the sweep at zoom 1; the readout texts do not depend on zoom.
            const auto &texts = readoutTexts(tabNumber);
            for (const Room &room : kRooms[tabNumber - 1]) {
                SCOPED_TRACE(room.label);
                auto *label = tab->findChild<ReadoutLabel *>(QString::fromLatin1(room.label));
                ASSERT_NE(label, nullptr);
                ASSERT_TRUE(texts.count(room.label));
                std::string widest;
                int shown = 0;
                // The set is ordered lexicographically and the comparison is strict, so of equally
                // wide texts the first in that order is kept.
                for (const std::string &t : texts.at(room.label)) {
                    if (labelMetrics.horizontalAdvance(QString::fromStdString(t))
                        > labelMetrics.horizontalAdvance(QString::fromStdString(widest)))
                        widest = t;
                    // A reading is sized without a layout; it gets the size a layout gives it.
                    if (shown++ % 7 == 0) {
                        label->showReading(t);
                        ASSERT_EQ(label->size(), label->sizeHint()) << t;
                    }
                }
                // The widest text is the one that must fit.
                label->showReading(widest);
                SCOPED_TRACE(widest);
                // In picture pixels of the 100-% picture; right and bottom edges exclusive.
                const QRectF placed(QPointF(label->x() / zoom - 8, label->y() / zoom - 8),
                                    QSizeF(label->width() / zoom, label->height() / zoom));
                // Meter uses the inner frame less one pixel, Field uses the whole rectangle, and
                // Gap lies between the caption's ink and the sign's ink.
                QRectF allowed;
                if (room.kind == Room::Meter) {
                    allowed = meterInterior(room);
                } else if (room.kind == Room::Field) {
                    allowed = QRectF(QPointF(room.l, room.t), QPointF(room.r + 1, room.b + 1));
                } else {
                    // The caption is drawn at captionX, and its tight bounding rect's right edge
                    // is where its ink ends.
                    const qreal left = room.caption
                        ? room.captionX + metrics.tightBoundingRect(QString::fromUtf8(room.caption)).right()
                        : room.captionX + 1;
                    qreal right = room.r + 1;
                    if (room.sign) {
                        const QRectF sign = metrics.tightBoundingRect(QString::fromUtf8(room.sign));
                        // Left bearing of the sign's ink, added to the x it is drawn at.
                        right = room.signX + sign.left();
                    }
                    allowed = QRectF(QPointF(left, room.t), QPointF(right, room.b + 1));
                }
                // A zoomed place is rounded to whole screen pixels.
                const qreal slack = zoom == 1.0 ? 0.0 : 1.0 / zoom;
                EXPECT_TRUE(allowed.adjusted(-slack, -slack, slack, slack).contains(placed))
                    << "placed " << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height()
                    << " allowed " << allowed.x() << "," << allowed.y() << " to " << allowed.right() << ","
                    << allowed.bottom();
            }
        }
    }
}

// Runs the geometry test once for each of the two FontSetup values.
INSTANTIATE_TEST_SUITE_P(Fonts, ReadoutGeometryTest, testing::Values(true, false), test::fontSetupName);

// ---------------------------------------------------------------------------------------
// The diagrams' own texts, in either font the program may draw them with.

namespace {

using DiagramTextTest = ReadoutGeometryTest;

// The bounds of the pixels in `area` that `ink` takes for ink; empty when there are none.
QRect inkBounds(const QImage &image, const QRect &area, const std::function<bool(QColor)> &ink)
{
    // Starts as a null rect; uniting a null rect with a pixel rect gives that pixel, so the first
    // ink pixel seeds the bounds.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool dark(QColor c)
{
    // All three channels below 128, so antialiased grey edges lighter than mid-grey do not count.
    return c.red() < 128 && c.green() < 128 && c.blue() < 128;
}

// Blue letters, antialiased ones included, and blue letters drawn over a black line.
bool bluish(QColor c)
{
    // Blue must exceed red by more than 40 with red equal to green. Pure blue (0, 0, 255) and a
    // pale blue edge (150, 150, 230) pass, while black, white and grey fail.
    return c.blue() > c.red() + 40 && c.red() == c.green();
}

}  // namespace

TEST_P(DiagramTextTest, ThePhaseMetersAlphaIsPlain)
{
    // "α =" inside the phase meter's inner frame, (84, 123)-(142, 140) of "Pomiar mocy".
    const QImage diagram = pictureImage(powerDiagram(), 1);
    // The inner frame (84, 123)-(142, 140) less one pixel on each side.
    const QRect field(QPoint(85, 124), QPoint(141, 139));
    // First column of the field that has dark ink.
    int left = field.left();
    while (left <= field.right() && inkBounds(diagram, QRect(left, field.top(), 1, field.height()), dark).isEmpty())
        ++left;
    int right = left;
    // Extends the run while the next column also has ink, so only the first glyph, before the gap
    // to "=", is taken.
    while (right < field.right()
           && !inkBounds(diagram, QRect(right + 1, field.top(), 1, field.height()), dark).isEmpty())
        ++right;
    const QRect alpha = inkBounds(diagram, QRect(QPoint(left, field.top()), QPoint(right, field.bottom())), dark);
    // Fewer than 4 columns of ink means no alpha was found in the field.
    ASSERT_GE(alpha.width(), 4) << "no alpha";

    // The same glyph drawn plainly, at the same height and as sharply: ink from its baseline
    // to its x-height.
    QImage plain(40, 40, QImage::Format_RGB32);
    plain.fill(Qt::white);
    QPainter painter(&plain);
    // Antialiasing is off so the reference glyph's rows are as crisp as the diagram's.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font(scalableFontFamily());
    font.setPixelSize(kSmallFont);
    painter.setFont(font);
    painter.drawText(QPoint(10, 30), QStringLiteral("α"));
    painter.end();
    // Its ink height, from baseline to x-height, is the most the diagram's alpha may span.
    const QRect plainAlpha = inkBounds(plain, plain.rect(), dark);
    ASSERT_GE(plainAlpha.height(), 4);

    // Nothing above the alpha's x-height, where the accent of "ά" stands.
    EXPECT_GE(alpha.top(), alpha.bottom() - plainAlpha.height() + 1)
        << "ink " << alpha.height() << " rows high, a plain alpha " << plainAlpha.height();
}

TEST_P(DiagramTextTest, SourceCaptionsEndClearOfTheirCircles)
{
    // "źródło / napięcia U1" and "źródło / napięcia U2" of "II prawo Kirchhoffa", left of the
    // circles of radius 10 around the sources' centres.
    const QPoint sources[] = {{102, 185}, {390, 151}};
    for (int step : kZoomSteps) {
        const qreal zoom = step / 100.0;
        // The diagram drawn at the zoom itself, so all coordinates below are scaled.
        const QImage diagram = pictureImage(kirchhoffVoltageDiagram(), zoom);
        for (const QPoint &centre : sources) {
            SCOPED_TRACE(testing::Message() << step << " % source at " << centre.x() << "," << centre.y());
            // Picture coordinates to zoomed pixels, rounded the way the zoomed picture places
            // them.
            const auto scaled = [zoom](int x, int y) { return QPoint(qRound(x * zoom), qRound(y * zoom)); };
            // Blue ink up to 100 pixels left of the centre and 25 above or below, which is the
            // caption.
            const QRect caption = inkBounds(
                diagram, QRect(scaled(centre.x() - 100, centre.y() - 25), scaled(centre.x() - 1, centre.y() + 25)),
                bluish);
            // Dark ink from 15 to 1 pixels left of the centre within the radius rows, which is the
            // circle's left arc.
            const QRect circle = inkBounds(
                diagram, QRect(scaled(centre.x() - 15, centre.y() - 10), scaled(centre.x() - 1, centre.y() + 10)),
                dark);
            ASSERT_FALSE(caption.isEmpty());
            ASSERT_FALSE(circle.isEmpty());
            // Strict: the caption's last ink column must come before the circle's first.
            EXPECT_LT(caption.right(), circle.left());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, DiagramTextTest, testing::Values(true, false), test::fontSetupName);

TEST_F(SliderTabsTest, MeterBoxesStandWhereTheReadoutsExpectThem)
{
    // The outer frame's corners and its 3-pixel right edge, for one box of each diagram.
    struct Box
    {
        int tab;
        const char *image;
        int l, t, r, b;
    };
    // Outer frames that contain the readout inner frames. Tab 1's first box (166, 136)-(232, 158)
    // has its inner frame at l+4, t+2 to r-4, b-2, which is (170, 138)-(228, 156), Label3's room.
    const Box boxes[] = {
        {1, "Image1", 166, 136, 232, 158}, {1, "Image1", 318, 83, 384, 104},  {2, "Image2", 293, 95, 359, 116},
        {2, "Image2", 162, 149, 228, 170}, {3, "Image3", 436, 241, 501, 262}, {3, "Image3", 214, 255, 280, 276},
        {4, "Image4", 126, 192, 191, 214}, {4, "Image4", 80, 121, 146, 142},
    };
    for (const Box &box : boxes) {
        SCOPED_TRACE(testing::Message() << box.image << " " << box.l << "," << box.t);
        auto tab = makeTab(box.tab);
        auto *image = tab->findChild<PictureLabel *>(QString::fromLatin1(box.image));
        ASSERT_NE(image, nullptr);
        const QImage picture = image->picture().toImage();
        // Every diagram picture is 593 by 393 pixels.
        EXPECT_EQ(picture.size(), QSize(593, 393));
        // The four outer corners, a point two columns in on the bottom edge for the 3-pixel right
        // edge, and the inner frame's corners must all be black.
        for (QPoint p : {QPoint(box.l, box.t), QPoint(box.l, box.b), QPoint(box.r, box.t), QPoint(box.r - 2, box.b),
                         QPoint(box.l + 4, box.t + 2), QPoint(box.r - 4, box.b - 2)})
            EXPECT_EQ(QColor(picture.pixel(p)), QColor(Qt::black)) << p.x() << "," << p.y();
        // The box's interior, inside the inner frame, must be white.
        EXPECT_EQ(QColor(picture.pixel(box.l + 6, box.t + 4)), QColor(Qt::white));
    }
    auto current = makeTab(2);
    // The tab-2 picture label is 353 pixels high while the picture itself is 393.
    EXPECT_EQ(current->findChild<QLabel *>("Image2")->size(), QSize(593, 353));
}

TEST_F(SliderTabsTest, PolishSettingsShowTheComma)
{
    // Saved so the variable can be restored, or removed if it was unset.
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "pl_PL.UTF-8");
    // Re-reads the separator from the new locale before the tab is built.
    refreshDecimalSeparator();
    // Captured now, because the separator is refreshed again before the assertions.
    const char separator = decimalSeparator();
    auto tab = makeTab(1);
    // Current 0.3 and resistance 0.7, so the voltage reads 0.21 with the comma.
    slider(tab.get(), "TrackBar1")->setValue(3);
    slider(tab.get(), "TrackBar2")->setValue(7);
    const QString current = text(tab.get(), "Label3"), resistance = text(tab.get(), "Label4");
    const QString voltage = text(tab.get(), "Label5");
    // The locale is restored before any assertion, because a failing ASSERT returns and would
    // otherwise leave the Polish setting in place for later tests.
    if (saved.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", saved);
    refreshDecimalSeparator();
    // If the system has no Polish locale the separator may not be a comma, and the test stops
    // here.
    ASSERT_EQ(separator, ',');
    EXPECT_EQ(current, "0,3");
    EXPECT_EQ(resistance, "0,7");
    EXPECT_EQ(voltage, "0,21");
}
