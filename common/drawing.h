#pragma once

#include "common/colour.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// A picture as a display list: what to draw, in order, in the picture's own pixels as they are
// at 100 % (x to the right, y down, (0, 0) the top-left corner of the top-left pixel). The core
// makes the lists; a face draws them at whatever scale it shows them, and alone resolves fonts
// and measures text: the core never does.
namespace vorneta::drawing {

struct Point
{
    double x = 0;
    double y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

enum class Cap { Flat, Square, Round };
enum class Join { Miter, Bevel, Round };

// How a line is stroked. The width is in picture pixels; 0 is the thinnest line there is: one
// device pixel at 100 %, and as thick as a picture pixel wherever the picture is drawn larger.
struct Pen
{
    Colour colour = kBlack;
    double width = 0;
    Cap cap = Cap::Square;
    Join join = Join::Bevel;
    friend bool operator==(const Pen &, const Pen &) = default;
};

// A font by its role: the program's font (the bitmap strikes at 100 %, the scalable family
// drawn larger), always the scalable family, or the bold sans serif the program's name is set
// in, at a character height in pixels.
enum class Face { Program, Scalable, Title };
struct Font
{
    Face face = Face::Program;
    int pixelSize = 11;
    friend bool operator==(const Font &, const Font &) = default;
};

// Shapes. `smooth` draws a shape antialiased; every shape is drawn aliased, on whole pixels,
// unless it says so.
struct Line
{
    Point from, to;
    Pen pen;
    bool smooth = false;
};

struct Polyline
{
    std::vector<Point> points;
    Pen pen;
    bool smooth = false;
};

// How a closed shape is drawn: without a pen it has no outline, without a fill it is not filled.
struct Paint
{
    std::optional<Pen> pen;
    std::optional<Colour> fill;
    bool smooth = false;
};

struct Polygon
{
    std::vector<Point> points;
    Paint paint;
};

// From (left, top), width x height; its outline runs along those edges.
struct Rectangle
{
    Point topLeft;
    double width = 0;
    double height = 0;
    Paint paint;
};

struct Ellipse
{
    Point centre;
    double rx = 0;
    double ry = 0;
    Paint paint;
};

// A part of an ellipse's outline from startDegrees, counter-clockwise from three o'clock,
// through spanDegrees (clockwise where negative).
struct Arc
{
    Point centre;
    double rx = 0;
    double ry = 0;
    double startDegrees = 0;
    double spanDegrees = 0;
    Pen pen;
    bool smooth = false;
};

// A quadratic Bezier curve from `from` to `to`, pulled towards `control`. Its fill fills what
// lies between the curve and its chord.
struct Curve
{
    Point from, control, to;
    Paint paint;
};

// Text: lines under each other, each a run of spans that follow one another on one baseline,
// each span in its own font and colour. Text is drawn aliased at 100 %, where the bitmap
// strikes are sharp, and smooth wherever the picture is drawn larger.
//
// Where it stands is measured in `font` (which also sets how far apart the lines are):
// - across: Left puts every line's left edge on x; InkRight puts the lines' common left edge so
//   that the widest line's ink ends on column x.
// - down: InkTop puts the first line's capital letters' ink from row y down; InkMiddle centres
//   it on row y (its ink starts half the capital height above, rounded down); LineTop puts the
//   top of the first line's box (its ascent above the baseline) on y.
enum class Across { Left, InkRight };
enum class Down { InkTop, InkMiddle, LineTop };

struct Span
{
    std::string text;  // UTF-8
    Font font;
    Colour colour = kBlack;
};

struct Text
{
    Point at;
    Across across = Across::Left;
    Down down = Down::InkTop;
    Font font;
    std::vector<std::vector<Span>> lines;
};

// Lettering: a text's outlines in `font`, filled, scaled evenly (never distorted) until its ink
// fills the box from (left, top), width x height, as far as it can, with the ink's bottom-left
// corner on the box's. The face measures the ink.
struct FittedText
{
    std::string text;  // UTF-8, one line
    Font font;
    Point topLeft;
    double width = 0;
    double height = 0;
    Colour fill = kBlack;
    bool smooth = false;
};

using Item = std::variant<Line, Polyline, Polygon, Rectangle, Ellipse, Arc, Curve, Text, FittedText>;

struct Picture
{
    int width = 0;
    int height = 0;
    Colour background = kWhite;
    std::vector<Item> items;
};

// Lines of text in one font and colour, each a span of its own.
Text textLines(Point at, Across across, Down down, Font font, Colour colour, const std::vector<std::string> &lines);

// The picture as JSON, for a face that reads it elsewhere (a page drawing on a canvas):
//
//   {"width":593,"height":393,"background":"#ffffff","items":[ITEM,...]}
//
// ITEM is one of (numbers are decimals rounded to a millionth, with no trailing zeros):
//   {"line":[x0,y0,x1,y1],"pen":PEN}
//   {"polyline":[x0,y0,x1,y1,...],"pen":PEN}
//   {"polygon":[x0,y0,x1,y1,...],"pen":PEN|null,"fill":COLOUR|null}
//   {"rect":[left,top,width,height],"pen":PEN|null,"fill":COLOUR|null}
//   {"ellipse":[cx,cy,rx,ry],"pen":PEN|null,"fill":COLOUR|null}
//   {"arc":[cx,cy,rx,ry,startDegrees,spanDegrees],"pen":PEN}
//   {"curve":[x0,y0,controlX,controlY,x1,y1],"pen":PEN|null,"fill":COLOUR|null}
//   {"text":[x,y],"across":"left"|"inkRight","down":"inkTop"|"inkMiddle"|"lineTop",
//    "font":FONT,"lines":[[SPAN,...],...]}
//   {"fittedText":"...","box":[left,top,width,height],"font":FONT,"fill":COLOUR}
// each shape with "smooth":true added when it is drawn antialiased, and
//   PEN    {"colour":COLOUR,"width":w,"cap":"flat"|"square"|"round","join":"miter"|"bevel"|"round"}
//   FONT   {"face":"program"|"scalable"|"title","size":pixels}
//   SPAN   {"text":"...","font":FONT,"colour":COLOUR}
//   COLOUR "#rrggbb"
// Texts are UTF-8 with quotes, backslashes and control characters escaped. A coordinate that is
// not a finite number is an internal error.
std::string toJson(const Picture &picture);

}  // namespace vorneta::drawing
