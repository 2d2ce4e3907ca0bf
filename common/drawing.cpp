/*
 * Builds Text items from plain lines and serialises a Picture to the JSON laid out in drawing.h.
 * toJson writes the picture's size and background, then visits each Item. The JsonWriter item()
 * overload for that item's type opens the object and writes its fields, and toJson closes it.
 * Numbers are printed by hand as decimals rounded to a millionth, so the output is the same on
 * every target. Strings and colours go through the appendJson helpers.
 */
#include "common/drawing.h"

#include "common/errors.h"
#include "common/json.h"

#include <string>
#include <cmath>

namespace vorneta::drawing {

// Each line becomes a line of a single span in the given font and colour; an empty vector gives a
// Text with no lines.
Text textLines(Point at, Across across, Down down, Font font, Colour colour, const std::vector<std::string> &lines)
{
    Text text{at, across, down, font, {}};
    for (const std::string &line : lines)
        text.lines.push_back({Span{line, font, colour}});
    return text;
}

namespace {

class JsonWriter
{
public:
    // The JSON built so far; toJson moves it out once the picture is written.
    std::string out;

    void raw(std::string_view text) { out += text; }

    // A millionth of a pixel is finer than any face draws, and this text is the same on every
    // target (WebAssembly's C++ library has no floating std::to_chars).
    void number(double value)
    {
        // The 1e12 bound keeps value * 1e6 at most 1e18, below the long long limit of about
        // 9.2e18, so llround cannot overflow.
        if (!std::isfinite(value) || std::fabs(value) > 1e12)
            throw InternalError("a picture's coordinate is not a finite number of pixels");
        // Rounds once to whole millionths: 2.5000004 gives 2500000 and prints as 2.5.
        long long millionths = std::llround(value * 1e6);
        // The sign is written separately so that both the quotient and the remainder come out
        // non-negative. A value that rounds to zero, such as -0.0000001, prints as 0, not -0.
        if (millionths < 0) {
            out += '-';
            millionths = -millionths;
        }
        out += std::to_string(millionths / 1000000);
        long long fraction = millionths % 1000000;
        // A whole number gets no fractional part at all.
        if (fraction != 0) {
            int digits = 6;
            // Strips trailing zeros, counting how many places remain: a fraction of 250000 becomes
            // 25 with 2 digits.
            while (fraction % 10 == 0) {
                fraction /= 10;
                --digits;
            }
            const std::string text = std::to_string(fraction);
            out += '.';
            // Restores leading zeros that to_string drops: for 1.05 the fraction 50000 becomes 5
            // with 2 digits, so one '0' is padded before it.
            out.append(std::size_t(digits) - text.size(), '0');
            out += text;
        }
    }

    void numbers(std::initializer_list<double> values)
    {
        out += '[';
        // The separator goes before each element after the first, so the array has no trailing
        // comma.
        const char *separator = "";
        for (double v : values) {
            out += separator;
            number(v);
            separator = ",";
        }
        out += ']';
    }

    // Points are flattened into one array x0,y0,x1,y1,... rather than nested pairs.
    void points(const std::vector<Point> &points)
    {
        out += '[';
        const char *separator = "";
        for (const Point &p : points) {
            out += separator;
            number(p.x);
            out += ',';
            number(p.y);
            separator = ",";
        }
        out += ']';
    }

    void string(std::string_view text) { appendJsonString(out, text); }

    void colour(Colour c) { appendJsonColour(out, c); }

    void pen(const Pen &p)
    {
        // Indexed by the enum's underlying value, so these arrays must keep the order in which
        // Cap, Join and Face declare their values.
        static constexpr const char *caps[] = {"flat", "square", "round"};
        static constexpr const char *joins[] = {"miter", "bevel", "round"};
        out += "{\"colour\":";
        colour(p.colour);
        out += ",\"width\":";
        number(p.width);
        out += ",\"cap\":\"";
        out += caps[static_cast<int>(p.cap)];
        out += "\",\"join\":\"";
        out += joins[static_cast<int>(p.join)];
        out += "\"}";
    }

    // Shared by the closed shapes: a missing pen or fill is written as null, and smooth follows.
    void paint(const Paint &p)
    {
        out += ",\"pen\":";
        if (p.pen)
            pen(*p.pen);
        else
            out += "null";
        out += ",\"fill\":";
        if (p.fill)
            colour(*p.fill);
        else
            out += "null";
        smooth(p.smooth);
    }

    void font(const Font &f)
    {
        static constexpr const char *faces[] = {"program", "scalable", "title"};
        out += "{\"face\":\"";
        out += faces[static_cast<int>(f.face)];
        out += "\",\"size\":";
        number(f.pixelSize);
        out += '}';
    }

    void smooth(bool on)
    {
        // False leaves the key out altogether.
        if (on)
            out += ",\"smooth\":true";
    }

    // Every item() writes the opening brace and its fields but not the closing brace; toJson
    // appends that after the visit.
    void item(const Line &l)
    {
        raw("{\"line\":");
        numbers({l.from.x, l.from.y, l.to.x, l.to.y});
        raw(",\"pen\":");
        pen(l.pen);
        smooth(l.smooth);
    }
    void item(const Polyline &l)
    {
        raw("{\"polyline\":");
        points(l.points);
        raw(",\"pen\":");
        pen(l.pen);
        smooth(l.smooth);
    }
    void item(const Polygon &p)
    {
        raw("{\"polygon\":");
        points(p.points);
        paint(p.paint);
    }
    void item(const Rectangle &r)
    {
        raw("{\"rect\":");
        numbers({r.topLeft.x, r.topLeft.y, r.width, r.height});
        paint(r.paint);
    }
    void item(const Ellipse &e)
    {
        raw("{\"ellipse\":");
        numbers({e.centre.x, e.centre.y, e.rx, e.ry});
        paint(e.paint);
    }
    void item(const Arc &a)
    {
        raw("{\"arc\":");
        numbers({a.centre.x, a.centre.y, a.rx, a.ry, a.startDegrees, a.spanDegrees});
        raw(",\"pen\":");
        pen(a.pen);
        smooth(a.smooth);
    }
    void item(const Curve &c)
    {
        raw("{\"curve\":");
        numbers({c.from.x, c.from.y, c.control.x, c.control.y, c.to.x, c.to.y});
        paint(c.paint);
    }
    void item(const FittedText &t)
    {
        raw("{\"fittedText\":");
        string(t.text);
        raw(",\"box\":");
        numbers({t.topLeft.x, t.topLeft.y, t.width, t.height});
        raw(",\"font\":");
        font(t.font);
        raw(",\"fill\":");
        colour(t.fill);
        smooth(t.smooth);
    }
    void item(const Text &t)
    {
        raw("{\"text\":");
        numbers({t.at.x, t.at.y});
        raw(t.across == Across::Left ? ",\"across\":\"left\"" : ",\"across\":\"inkRight\"");
        static constexpr const char *downs[] = {"inkTop", "inkMiddle", "lineTop"};
        raw(",\"down\":\"");
        raw(downs[static_cast<int>(t.down)]);
        raw("\",\"font\":");
        font(t.font);
        // Lines become an array of arrays of span objects. Each span carries its own font, apart
        // from the text's font, which only places the text.
        raw(",\"lines\":[");
        const char *lineSeparator = "";
        for (const auto &line : t.lines) {
            raw(lineSeparator);
            raw("[");
            const char *spanSeparator = "";
            for (const Span &s : line) {
                raw(spanSeparator);
                raw("{\"text\":");
                string(s.text);
                raw(",\"font\":");
                font(s.font);
                raw(",\"colour\":");
                colour(s.colour);
                raw("}");
                spanSeparator = ",";
            }
            raw("]");
            lineSeparator = ",";
        }
        raw("]");
    }
};

}  // namespace

std::string toJson(const Picture &picture)
{
    JsonWriter json;
    json.raw("{\"width\":");
    json.number(picture.width);
    json.raw(",\"height\":");
    json.number(picture.height);
    json.raw(",\"background\":");
    json.colour(picture.background);
    json.raw(",\"items\":[");
    const char *separator = "";
    for (const Item &item : picture.items) {
        json.raw(separator);
        // std::visit calls the item() overload for the type the variant holds, so an Item
        // alternative with no overload does not compile.
        std::visit([&json](const auto &shape) { json.item(shape); }, item);
        // Closes the object that item() left open.
        json.raw("}");
        separator = ",";
    }
    json.raw("]}");
    return std::move(json.out);
}

}  // namespace vorneta::drawing
