// The presses as a face in another language calls them: the same readouts, table, file and plot
// as the core's own press, a failure's message in place of an exception, and what a failed press
// did not reach kept.
#include "app/pressapi.h"

#include "export/tableencoding.h"
#include "transients/capacitorpress.h"
#include "transients/plotframes.h"
#include "transients/plotpicture.h"
#include "transients/rcpress.h"
#include "transients/transientlesson.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace vorneta;

namespace {

using Tab = std::unique_ptr<vorneta_transient, decltype(&vorneta_transient_free)>;

// The tab comes back in a unique_ptr whose deleter is vorneta_transient_free, so every tab a test
// opens is freed when it goes out of scope; 4 opens the capacitor tab and 5 the RC tab.
Tab open(int tab)
{
    return Tab(vorneta_transient_new(tab), &vorneta_transient_free);
}

// The inputs go over as the vector's pointer and count with the chosen decimal separator, and the
// JSON answer is copied into a std::string.
std::string press(vorneta_transient *tab, const std::vector<const char *> &inputs, char separator = ',')
{
    return vorneta_transient_press(tab, inputs.data(), static_cast<int>(inputs.size()), separator);
}

// The bytes are taken by the size the call reports rather than up to a terminating zero, so a zero
// byte inside the file is kept; size starts at -1 so a call that never sets it shows.
std::string file(vorneta_transient *tab)
{
    int size = -1;
    const char *bytes = vorneta_transient_file(tab, &size);
    return std::string(bytes, static_cast<std::size_t>(size));
}

// The eight fields of an RC press, with commas as decimal separators; the count has to be eight,
// as the refused two-field call below shows.
const std::vector<const char *> kRcCharge = {"1", "1000", "0,0001", "0", "10", "0", "50", "0"};

}  // namespace

// The same press is made twice, once through the API and once through rcPress on a surface and
// table built with the core's own helpers, and everything the API hands out is compared with the
// core's result.
TEST(PressApi, AnRcPressGivesWhatTheCoresOwnPressGives)
{
    const Tab tab = open(5);
    ASSERT_NE(tab, nullptr);
    Surface surface = makeRcSurface();
    drawRcFrame(surface);
    TextTable table = makeRcTable();
    writeRcHeadings(table);
    RcReadouts readouts;
    EXPECT_EQ(file(tab.get()), encodeTable(table)) << "the table as at start, headed";
    PlotTrace trace{};
    // The trace filled here is what the plot's vectors are rebuilt from at the end of the test.
    rcPress({"1", "1000", "0,0001", "0", "10", "0", "50", "0"}, ',', surface, table, readouts, &trace);

    // The answer is compared whole: a null error, then the three readouts in the order Label122,
    // Label123, Label124.
    EXPECT_EQ(press(tab.get(), kRcCharge),
              R"({"error":null,"readouts":{"Label122":")" + readouts.label122 + R"(","Label123":")" + readouts.label123
                  + R"(","Label124":")" + readouts.label124 + R"("}})");
    EXPECT_EQ(file(tab.get()), encodeTable(table));
    ASSERT_EQ(vorneta_transient_rows(tab.get()), table.rowCount());
    ASSERT_EQ(vorneta_transient_columns(tab.get()), table.columnCount());
    // A sample of rows from the heading row to row 419, each cell compared column by column.
    for (int row : {0, 1, 200, 419})
        for (int column = 0; column < table.columnCount(); ++column)
            EXPECT_EQ(vorneta_transient_cell(tab.get(), column, row), table.cell(column, row));
    // The expected cells array lists the table row by row, each cell in quotes, with a comma
    // before every cell but the first.
    std::string cells = "[";
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            cells += (row || column ? ",\"" : "\"") + table.cell(column, row) + '"';
    EXPECT_EQ(vorneta_transient_cells(tab.get()), cells + ']');
    ASSERT_EQ(vorneta_transient_plot_width(tab.get()), surface.width());
    ASSERT_EQ(vorneta_transient_plot_height(tab.get()), surface.height());
    // The plot's pixels are compared as width times height 32-bit values with the surface's own
    // bits.
    const std::uint32_t *pixels = vorneta_transient_plot_pixels(tab.get());
    EXPECT_TRUE(std::equal(pixels, pixels + surface.width() * surface.height(), surface.bits()));
    // Argument 1 gives the display list of shownPlot and 0 that of plotVectors at the surface's
    // size, both with the RC frame lines and the press's trace, and both as drawing::toJson text.
    EXPECT_EQ(vorneta_transient_plot_vectors(tab.get(), 1),
              drawing::toJson(shownPlot(surface, kRcFrameLines, trace, {})));
    EXPECT_EQ(vorneta_transient_plot_vectors(tab.get(), 0),
              drawing::toJson(plotVectors(surface.width(), surface.height(), kRcFrameLines, trace, {})));
}

// A press on the capacitor tab must match capacitorPress and leave the RC tab's file as it was.
TEST(PressApi, ACapacitorPressAndTheTwoTabsKeptApart)
{
    const Tab capacitor = open(4);
    const Tab rc = open(5);
    Surface surface = makeCapacitorSurface();
    drawCapacitorFrame(surface);
    TextTable table = makeCapacitorTable();
    writeCapacitorHeadings(table);
    CapacitorReadouts readouts;
    capacitorPress({"0,01", "10", "100", "0,0001"}, ',', surface, table, readouts);
    const std::string rcBefore = file(rc.get());

    // Only the error and two readouts are looked for in the answer, each by find, so their order
    // in it does not matter here.
    const std::string answer = press(capacitor.get(), {"0,01", "10", "100", "0,0001"});
    EXPECT_NE(answer.find(R"("error":null)"), std::string::npos) << answer;
    EXPECT_NE(answer.find(R"("Label111":")" + readouts.label111 + '"'), std::string::npos) << answer;
    EXPECT_NE(answer.find(R"("Label109":")" + readouts.label109 + '"'), std::string::npos) << answer;
    EXPECT_EQ(file(capacitor.get()), encodeTable(table));
    EXPECT_EQ(file(rc.get()), rcBefore);
}

TEST(PressApi, AFailureIsItsMessageAndKeepsWhatThePressDidNotReach)
{
    const Tab tab = open(5);
    press(tab.get(), kRcCharge);
    const std::string before = file(tab.get());
    std::vector<const char *> bad = kRcCharge;
    bad[0] = "x";
    const std::string answer = press(tab.get(), bad);
    // A bad number fails the press: the answer starts with the parse message and still carries a
    // readouts object, and the table's file stays as the earlier good press left it.
    EXPECT_EQ(answer.rfind(R"({"error":"'x' is not a valid floating point value","readouts":{)", 0), 0U) << answer;
    EXPECT_EQ(file(tab.get()), before);

    struct Case
    {
        std::vector<const char *> inputs;
        char separator;
        const char *error;
    };
    // Calls refused before any pressing: the wrong number of fields, and a separator that is
    // neither a dot nor a comma.
    const Case cases[] = {
        {{"1", "2"}, ',', "zła liczba pól: 2 zamiast 8"},
        {kRcCharge, ';', "separatorem dziesiętnym jest kropka albo przecinek"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_NE(press(tab.get(), c.inputs, c.separator).find(std::string(R"("error":")") + c.error + '"'),
                  std::string::npos);
        EXPECT_EQ(file(tab.get()), before);
    }
    // A null tab is answered with its own message and empty readouts instead of failing.
    EXPECT_EQ(vorneta_transient_press(nullptr, kRcCharge.data(), 8, ','),
              std::string(R"({"error":"brak zakładki","readouts":{}})"));
}

TEST(PressApi, ABlockCopiedAsTheDesktopCopiesIt)
{
    const Tab tab = open(5);
    press(tab.get(), kRcCharge);
    const std::string c00 = vorneta_transient_cell(tab.get(), 0, 0), c10 = vorneta_transient_cell(tab.get(), 1, 0);
    const std::string c01 = vorneta_transient_cell(tab.get(), 0, 1), c11 = vorneta_transient_cell(tab.get(), 1, 1);
    // The copy's arguments are the first column, first row, last column and last row, then the
    // format: 0 gives tab-separated lines, 1 an HTML table whose first row is headings.
    EXPECT_EQ(vorneta_transient_copy(tab.get(), 0, 0, 1, 1, 0), c00 + '\t' + c10 + '\n' + c01 + '\t' + c11 + '\n');
    EXPECT_EQ(
        vorneta_transient_copy(tab.get(), 0, 0, 1, 1, 1),
        "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></head><body><table>\n"
        "<tr><th>"
            + c00 + "</th><th>" + c10 + "</th></tr>\n<tr><td>" + c01 + "</td><td>" + c11
            + "</td></tr>\n</table></body></html>\n");
    // Columns or rows given in reverse order, a column or row past the table, or a negative
    // column: each gives an empty copy.
    for (const auto &[fc, fr, lc, lr] :
         {std::tuple{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 420}, {-1, 0, 0, 0}})
        EXPECT_STREQ(vorneta_transient_copy(tab.get(), fc, fr, lc, lr, 0), "");
}

TEST(PressApi, TabsAndCellsThatAreNotThere)
{
    // Numbers other than the two tabs' give no tab.
    for (int tab : {-1, 0, 3, 6})
        EXPECT_EQ(vorneta_transient_new(tab), nullptr) << tab;
    const Tab tab = open(4);
    for (auto [column, row] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 420}})
        EXPECT_STREQ(vorneta_transient_cell(tab.get(), column, row), "");
    EXPECT_EQ(vorneta_transient_rows(nullptr), 0);
    EXPECT_STREQ(vorneta_transient_cells(nullptr), "[]");
    int size = -1;
    EXPECT_STREQ(vorneta_transient_file(nullptr, &size), "");
    EXPECT_EQ(size, 0);
}

// Each known picture comes as a display list whose JSON starts with its width, and two calls give
// the same text.
TEST(PressApi, PicturesByNameAsTheirDisplayLists)
{
    for (const char *name : {"Image1", "Image2", "Image3", "Image4", "Image6", "Image8"}) {
        const std::string json = vorneta_picture(name);
        EXPECT_EQ(json.rfind(R"({"width":)", 0), 0U) << name;
        EXPECT_EQ(vorneta_picture(name), vorneta_picture(name)) << "made once, then kept";
    }
    // Names are matched exactly: Image5, Image7, an empty name and a lower-case one give an empty
    // string.
    for (const char *name : {"Image5", "Image7", "", "image1"})
        EXPECT_STREQ(vorneta_picture(name), "") << name;
}

TEST(PressApi, ThePlotInWordsIsTheDesktopsAfterEveryPress)
{
    for (const TransientLesson *lesson : transientLessons()) {
        SCOPED_TRACE(lesson->name);
        // The RC lesson goes to tab 5 and every other lesson to tab 4.
        const bool rc = lesson == &rcLesson();
        const Tab tab = open(rc ? 5 : 4);
        EXPECT_STREQ(vorneta_transient_described(tab.get()), "") << "before a press";

        const std::vector<std::string> typed = rc ? std::vector<std::string>(kRcCharge.begin(), kRcCharge.end())
                                                  : std::vector<std::string>{"0,01", "10", "100", "0,0001"};
        Surface surface = lesson->makeSurface();
        TextTable table = lesson->makeTable();
        std::vector<std::string> readouts(lesson->readouts.size());
        lesson->press(typed, ',', surface, table, readouts, nullptr);
        // The pointers point into typed, which outlives them; setting inputs[1] to "x" further
        // down swaps a pointer and leaves typed as it is.
        std::vector<const char *> inputs;
        for (const std::string &text : typed)
            inputs.push_back(text.c_str());
        press(tab.get(), inputs);
        const std::string drawn = vorneta_transient_described(tab.get());
        EXPECT_EQ(drawn, lesson->describePlot(table, readouts, ','));
        // The description holds the last row's value in column 1, trimmed as trimmedReading gives
        // it.
        EXPECT_NE(drawn.find(std::string(trimmedReading(table.cell(1, table.rowCount() - 1)))), std::string::npos)
            << drawn;
        press(tab.get(), {"1"});
        EXPECT_EQ(vorneta_transient_described(tab.get()), drawn) << "a call refused before pressing keeps it";

        inputs[1] = "x";
        press(tab.get(), inputs);
        EXPECT_STREQ(vorneta_transient_described(tab.get()), kPlotCutShort) << "a failed press";
    }
    EXPECT_STREQ(vorneta_transient_described(nullptr), "");
}
