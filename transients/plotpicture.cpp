#include "transients/plotpicture.h"

#include <algorithm>
#include <vector>

namespace vorneta {

namespace {

using namespace drawing;

// One line of the frame or one curve of the trace, in the order they are drawn.
struct Stroke
{
    Colour colour;
    const FrameLine *line;
    const PlotTrace::Curve *curve;
};

std::vector<Stroke> strokesOf(std::span<const FrameLine> under, const PlotTrace &trace, std::span<const FrameLine> over)
{
    std::vector<Stroke> strokes;
    for (const FrameLine &l : under)
        strokes.push_back({kBlack, &l, nullptr});
    for (int c = 0; c < trace.curveCount; ++c) {
        const PlotTrace::Curve &curve = trace.curves[static_cast<std::size_t>(c)];
        strokes.push_back({curve.colour, nullptr, &curve});
    }
    for (const FrameLine &l : over)
        strokes.push_back({kBlack, &l, nullptr});
    return strokes;
}

// The stroke by the surface's line rule, in the surface's pen colour.
void drawOn(Surface &surface, const Stroke &stroke)
{
    if (stroke.line) {
        surface.moveTo(stroke.line->x0, stroke.line->y0);
        surface.lineTo(stroke.line->x1, stroke.line->y1);
        return;
    }
    const PlotTrace::Curve &curve = *stroke.curve;
    if (curve.count == 0)
        return;
    surface.moveTo(curve.points[0].x, curve.points[0].y);
    for (int i = 1; i < curve.count; ++i)
        surface.lineTo(curve.points[static_cast<std::size_t>(i)].x, curve.points[static_cast<std::size_t>(i)].y);
}

// The middle of a pixel. A row far off the surface is brought to within 2^20 pixels of it: the
// lines of a curve join samples one column apart, so where such a line crosses the surface it
// moves by less than a thousandth of a pixel, and no face meets coordinates of 10^18.
Point pixelCentre(Pixel x, Pixel y)
{
    constexpr Pixel kFar = Pixel(1) << 20;
    return {double(std::clamp(x, -kFar, kFar)) + 0.5, double(std::clamp(y, -kFar, kFar)) + 0.5};
}

Item vectorOf(const Stroke &stroke)
{
    const Pen pen{stroke.colour, 1, Cap::Flat, Join::Round};
    if (stroke.line) {
        const FrameLine &l = *stroke.line;
        return Line{pixelCentre(l.x0, l.y0), pixelCentre(l.x1, l.y1), pen};
    }
    Polyline curve{{}, pen};
    curve.points.reserve(static_cast<std::size_t>(stroke.curve->count));
    for (int i = 0; i < stroke.curve->count; ++i) {
        const PlotTrace::Point &p = stroke.curve->points[static_cast<std::size_t>(i)];
        curve.points.push_back(pixelCentre(p.x, p.y));
    }
    return curve;
}

}  // namespace

Picture plotVectors(int width, int height, std::span<const FrameLine> under, const PlotTrace &trace,
                    std::span<const FrameLine> over)
{
    Picture picture{width, height, kWhite, {}};
    for (const Stroke &stroke : strokesOf(under, trace, over))
        picture.items.push_back(vectorOf(stroke));
    return picture;
}

Picture shownPlot(const Surface &surface, std::span<const FrameLine> under, const PlotTrace &trace,
                  std::span<const FrameLine> over)
{
    const std::vector<Stroke> strokes = strokesOf(under, trace, over);
    const int width = surface.width();
    const int height = surface.height();

    // Which stroke shows on each pixel, its number as the colour (white where none does): the
    // strokes drawn again by the same rule. A stroke that shows a pixel the surface does not
    // show in its colour was not drawn as the trace has it (or was drawn over since): it is
    // left out, and the others drawn again, until each stroke left shows only what the surface
    // shows.
    std::vector<bool> kept(strokes.size(), true);
    Surface top(width, height);
    for (bool dropped = true; dropped;) {
        top.setPenColour(kWhite);
        top.fillRows(0, width, 0, height - 1);
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            if (kept[i]) {
                top.setPenColour(static_cast<Colour>(i));
                drawOn(top, strokes[i]);
            }
        }
        dropped = false;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Colour shown = top.pixel(x, y);
                if (shown != kWhite && surface.pixel(x, y) != strokes[shown].colour) {
                    kept[shown] = false;
                    dropped = true;
                }
            }
        }
    }

    // The rest of the surface's pixels, in runs of one colour along each row.
    Picture picture{width, height, kWhite, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            const Colour colour = surface.pixel(x, y);
            if (colour == kWhite || top.pixel(x, y) != kWhite) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && surface.pixel(end, y) == colour && top.pixel(end, y) == kWhite)
                ++end;
            picture.items.push_back(Rectangle{{double(x), double(y)}, double(end - x), 1, {{}, colour}});
            x = end;
        }
    }
    for (std::size_t i = 0; i < strokes.size(); ++i)
        if (kept[i])
            picture.items.push_back(vectorOf(strokes[i]));
    return picture;
}

}  // namespace vorneta
