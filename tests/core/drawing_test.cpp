// The display lists' JSON: every kind of item with its attributes, numbers rounded to a millionth
// with the same text on every target, texts escaped, and no number that JSON cannot carry.
#include "common/drawing.h"
#include "common/errors.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace vorneta;
using namespace vorneta::drawing;

// Each item is serialised inside an otherwise fixed picture, so a failing case points at that
// item's JSON alone.
TEST(DrawingJson, EveryItemWithItsAttributes)
{
    // A default Pen is written as colour #000000, width 0, a square cap and a bevel join, as every
    // hairline case below expects.
    const Pen hairline{};
    // The colour integer is written as six lowercase hex digits, so 0x123456 becomes "#123456".
    const Pen wide{0x123456, 2.5, Cap::Round, Join::Miter};
    struct Case
    {
        Item item;
        const char *json;
    };
    const Case cases[] = {
        {Line{{1, 2}, {3.5, -4}, hairline},
         R"({"line":[1,2,3.5,-4],"pen":{"colour":"#000000","width":0,"cap":"square","join":"bevel"}})"},
        {Polyline{{{0.5, 0.5}, {1.5, 1048576.5}, {2, 0.1}}, {kBlue, 1, Cap::Flat, Join::Round}, true},
         R"({"polyline":[0.5,0.5,1.5,1048576.5,2,0.1],"pen":{"colour":"#0000ff","width":1,"cap":"flat","join":"round"},"smooth":true})"},
        {Polygon{{{0, 0}, {6, 0}, {3, 4}}, {wide, kRed}},
         R"({"polygon":[0,0,6,0,3,4],"pen":{"colour":"#123456","width":2.5,"cap":"round","join":"miter"},"fill":"#ff0000"})"},
        {Rectangle{{540, 361}, 3, 1, {{}, kGreen}}, R"({"rect":[540,361,3,1],"pen":null,"fill":"#008000"})"},
        {Ellipse{{270, 273}, 12, 12, {hairline}},
         R"({"ellipse":[270,273,12,12],"pen":{"colour":"#000000","width":0,"cap":"square","join":"bevel"},"fill":null})"},
        {Arc{{10, 10}, 5, 3, 90, -45.25, hairline, true},
         R"({"arc":[10,10,5,3,90,-45.25],"pen":{"colour":"#000000","width":0,"cap":"square","join":"bevel"},"smooth":true})"},
        {Curve{{250, 400}, {249.1, 385}, {247, 375}, {wide, 0xFFFF00, true}},
         R"({"curve":[250,400,249.1,385,247,375],"pen":{"colour":"#123456","width":2.5,"cap":"round","join":"miter"},)"
         R"("fill":"#ffff00","smooth":true})"},
        {FittedText{"Vorneta \"ź\"", {Face::Title, 100}, {8, 340}, 150, 50, kBlue, true},
         R"({"fittedText":"Vorneta \"ź\"","box":[8,340,150,50],"font":{"face":"title","size":100},"fill":"#0000ff",)"
         R"("smooth":true})"},
        {FittedText{"V", {Face::Scalable, 11}, {0, 0}, 1, 2, kBlack},
         R"({"fittedText":"V","box":[0,0,1,2],"font":{"face":"scalable","size":11},"fill":"#000000"})"},
        {Text{{86, 128},
              Across::InkRight,
              Down::InkMiddle,
              {Face::Program, 11},
              {{{"α", {Face::Scalable, 11}, kBlack}, {" =", {Face::Program, 11}, kLime}}, {}}},
         R"({"text":[86,128],"across":"inkRight","down":"inkMiddle","font":{"face":"program","size":11},)"
         R"("lines":[[{"text":"α","font":{"face":"scalable","size":11},"colour":"#000000"},)"
         R"({"text":" =","font":{"face":"program","size":11},"colour":"#00ff00"}],[]]})"},
        {textLines({0, 0}, Across::Left, Down::LineTop, {Face::Program, 13}, kBlack, {"a\"b\\c\n\x01źródło"}),
         R"({"text":[0,0],"across":"left","down":"lineTop","font":{"face":"program","size":13},)"
         R"("lines":[[{"text":"a\"b\\c\u000a\u0001źródło","font":{"face":"program","size":13},"colour":"#000000"}]]})"},
    };
    // The expected text is the fixed 7 by 5 white picture with the case's JSON as its only item.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(toJson(Picture{7, 5, kWhite, {c.item}}),
                  std::string(R"({"width":7,"height":5,"background":"#ffffff","items":[)") + c.json + "]}");
    }
    // No items still gives an empty "items" array, not a missing key.
    EXPECT_EQ(toJson(Picture{593, 393, 0x00FF00, {}}),
              R"({"width":593,"height":393,"background":"#00ff00","items":[]})");
    // Two equal items are both kept, in order, separated by a comma.
    const Rectangle dot{{0, 0}, 1, 1, {{}, kBlack}};
    EXPECT_EQ(toJson(Picture{1, 1, kWhite, {dot, dot}}),
              R"({"width":1,"height":1,"background":"#ffffff","items":[)"
              R"({"rect":[0,0,1,1],"pen":null,"fill":"#000000"},{"rect":[0,0,1,1],"pen":null,"fill":"#000000"}]})");
}

TEST(DrawingJson, NumbersToAMillionthWithoutTrailingZeros)
{
    // Values are rounded to six decimals and trailing zeros dropped. -0.0000004 rounds to zero
    // and, like -0.0, prints as "0" without a sign. 1e12 prints in full, with no exponent form.
    const std::pair<double, const char *> cases[] = {
        {1.0 / 3, "0.333333"}, {-2.0 / 3, "-0.666667"}, {0.000001, "0.000001"}, {-0.0000004, "0"},
        {-0.0, "0"},           {1e12, "1000000000000"}, {12.0625, "12.0625"},   {-0.05, "-0.05"},
    };
    for (const auto &[value, text] : cases) {
        SCOPED_TRACE(text);
        // The value is the first x coordinate of a line, the only number that changes between
        // cases.
        EXPECT_EQ(toJson(Picture{1, 1, kWhite, {Line{{value, 0}, {0, 0}, Pen{}}}}),
                  std::string(R"({"width":1,"height":1,"background":"#ffffff","items":[{"line":[)") + text
                      + R"(,0,0,0],"pen":{"colour":"#000000","width":0,"cap":"square","join":"bevel"}}]})");
    }
}

TEST(DrawingJson, ANumberJsonCannotCarryIsAnInternalError)
{
    // 2e12 is finite yet refused, while 1e12 above is accepted, so the writer enforces a magnitude
    // limit between the two, besides rejecting infinity and NaN.
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 2e12}) {
        Picture picture{1, 1, kWhite, {Line{{0, 0}, {bad, 1}, Pen{}}}};
        EXPECT_THROW(toJson(picture), InternalError);
    }
}
