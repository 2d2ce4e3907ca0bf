#pragma once

#include "common/colour.h"
#include "common/quantity.h"

#include <cstdint>
#include <vector>

namespace vorneta {

// A plot area's drawing surface: a bitmap of fixed size, white when made, that keeps its
// pixels until something is drawn over them, with a one-pixel pen of settable colour.
//
// Drawing is moving the pen to a point and drawing straight lines from the pen's position
// to further points. Coordinates are 64-bit pixels, x to the right and y downwards, (0, 0)
// the top-left pixel; points may lie anywhere, on or off the surface.
//
// The line rule. A line from (x0, y0) to (x1, y1), with dx = x1 - x0, dy = y1 - y0 and
// n = max(|dx|, |dy|), paints n pixels, step i = 0 .. n-1 (none when both points are the
// same): the start pixel first, the end point never. The major axis is x when |dx| >= |dy|,
// else y; along it the pixel of step i lies i pixels from the start toward the end. Along
// the other axis it lies at the exact line's position there rounded to the nearest pixel,
// halves rounded toward the end:
//     minor(i) = minor0 + sign(dminor) * floor((2 * i * |dminor| + n) / (2 * n)).
// Horizontal and vertical lines therefore paint x0 .. x1 - 1 (or down to x1 + 1) in their
// row or column, and diagonals every pixel of theirs. Only the pixels of this set that lie
// on the surface are painted; a line is clipped to the surface before it is walked, so a
// line with an end point 2^62 pixels away costs no more than one across the surface.
class Surface
{
public:
    Surface(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // The colour of a pixel on the surface.
    Colour pixel(int x, int y) const { return bits_[index(x, y)] & 0xFFFFFFu; }

    void setPenColour(Colour colour) { pen_ = colour; }
    Colour penColour() const { return pen_; }

    void moveTo(Pixel x, Pixel y)
    {
        x_ = x;
        y_ = y;
    }
    // Inline for the plots' curves, which go on a column at a time: such a line on the surface
    // is a run down or up its column and one down or up the next.
    void lineTo(Pixel x, Pixel y)
    {
        const Pixel x0 = x_;
        const Pixel y0 = y_;
        x_ = x;
        y_ = y;
        if (static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(x0) == 1 && onSurface(x0, y0) && onSurface(x, y))
            [[likely]]
            stepToNextColumn(bits_.data() + index(static_cast<int>(x0), static_cast<int>(y0)), painted_.data(), width_,
                             blockShift_, opaque(pen_), static_cast<int>(x0), static_cast<int>(y0),
                             static_cast<int>(y));
        else
            walk(x0, y0, x, y);
    }
    // A curve through points on neighbouring columns: lineTo (firstX + i, ys[i]) for i = 0 ..
    // count - 1 in turn, all in one call (firstX + count - 1 within the 64-bit range).
    void curveThrough(Pixel firstX, const Pixel *ys, int count);
    Pixel penX() const { return x_; }
    Pixel penY() const { return y_; }

    // Paints what horizontal lines from (left, y) to (right, y), y = top .. bottom, would
    // paint (x = left .. right - 1 for left < right, right + 1 .. left for right < left),
    // filling each row at once; the pen ends where the last line would leave it. Nothing
    // happens when top > bottom.
    void fillRows(Pixel left, Pixel right, Pixel top, Pixel bottom);

    // The pixels row by row, each 0xFFRRGGBB (the layout of a 32-bit RGB image).
    const std::uint32_t *bits() const { return bits_.data(); }

private:
    static constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;
    static constexpr std::uint32_t opaque(Colour c) { return 0xFF000000u | (c & 0xFFFFFFu); }

    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    bool onSurface(Pixel x, Pixel y) const
    {
        return static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(width_)
            && static_cast<std::uint64_t>(y) < static_cast<std::uint64_t>(height_);
    }

    // A line from (x0, y0) to (x0 + 1, y1), both on the surface, given the start's pixel p, the
    // surface's marks, width and block shift and the pen's colour. It has n = max(|dy|, 1)
    // pixels, step i lying i rows on, in the next column once 2i >= n: for n >= 2 the first half
    // (rounded up) of the steps in the start's column, the rest in the next.
    [[gnu::always_inline]] static void stepToNextColumn(std::uint32_t *p, std::uint64_t *painted, int width,
                                                        int blockShift, std::uint32_t colour, int x0, int y0, int y1)
    {
        const int dy = y1 - y0;
        if (dy >= -1 && dy <= 1) {
            *p = colour;
            if (colour != kOpaqueWhite)
                painted[y0] |= 1ULL << (x0 >> blockShift);
            return;
        }
        const int n = dy < 0 ? -dy : dy;
        const std::ptrdiff_t down = dy < 0 ? -width : width;
        const int half = (n + 1) / 2;
        for (int i = 0; i < half; ++i, p += down)
            *p = colour;
        ++p;
        for (int i = half; i < n; ++i, p += down)
            *p = colour;
        if (colour != kOpaqueWhite) {
            const std::uint64_t blocks = (1ULL << (x0 >> blockShift)) | (1ULL << ((x0 + 1) >> blockShift));
            const int top = dy < 0 ? y0 - (n - 1) : y0;
            for (int y = top; y < top + n; ++y)
                painted[y] |= blocks;
        }
    }

    // Any other line: walked on the surface, or clipped to it first.
    void walk(Pixel x0, Pixel y0, Pixel x1, Pixel y1);

    [[gnu::always_inline]] void walkOnSurface(int x0, int y0, int x1, int y1)
    {
        const int dx = x1 - x0;
        const int dy = y1 - y0;
        const int adx = dx < 0 ? -dx : dx;
        const int ady = dy < 0 ? -dy : dy;
        const std::uint32_t colour = opaque(pen_);
        if (adx <= 1 && ady <= 1) {
            // A step to a neighbour paints just its start.
            if (adx | ady) {
                bits_[index(x0, y0)] = colour;
                if (colour != kOpaqueWhite)
                    markPainted(y0, y0, x0, x0);
            }
            return;
        }
        if (dy == 0 && adx >= 32) {
            fillRun(index(dx > 0 ? x0 : x1 + 1, y0), static_cast<std::size_t>(adx), colour);
        } else {
            std::uint32_t *start = bits_.data() + index(x0, y0);
            const std::ptrdiff_t stepX = dx < 0 ? -1 : 1;
            const std::ptrdiff_t stepY = dy < 0 ? -width_ : width_;
            if (adx >= ady)
                walkSteps(start, stepX, stepY, adx, ady, colour);
            else
                walkSteps(start, stepY, stepX, ady, adx, colour);
        }
        // The line lies within the rectangle of its end points.
        if (colour != kOpaqueWhite)
            markPainted(dy < 0 ? y1 : y0, dy < 0 ? y0 : y1, dx < 0 ? x1 : x0, dx < 0 ? x0 : x1);
    }

    // The n pixels of a line from p, each `major` apart in the bits, stepping `minor` aside
    // where the rule's rounding passes half a pixel: the pixel of step i lies i majors and
    // floor((2*i*m + n) / (2*n)) minors from the start.
    static void walkSteps(std::uint32_t *p, std::ptrdiff_t major, std::ptrdiff_t minor, int n, int m,
                          std::uint32_t colour)
    {
        int r = 0;  // i*m mod n, the minors passed so far being floor(i*m / n)
        for (int i = 0; i < n; ++i) {
            p[2 * r >= n ? minor : 0] = colour;
            p += major;
            r += m;
            if (r >= n) {
                r -= n;
                p += minor;
            }
        }
    }

    void walkClipped(Pixel x0, Pixel y0, Pixel x1, Pixel y1);
    void fillRun(std::size_t start, std::size_t count, std::uint32_t colour);
    void clearRow(int y, int from, int to);

    // Which pixels may not be white: per row, one bit for each block of 2^blockShift_
    // columns (at most 64 blocks). Painting in another colour marks its blocks; filling
    // rows white then touches only the marked blocks, and unmarks those it covers.
    static constexpr std::uint64_t blockRange(int first, int last) { return (~0ULL >> (63 - last)) & (~0ULL << first); }
    void markPainted(int top, int bottom, int left, int right)
    {
        const std::uint64_t blocks = blockRange(left >> blockShift_, right >> blockShift_);
        for (int y = top; y <= bottom; ++y)
            painted_[static_cast<std::size_t>(y)] |= blocks;
    }

    int width_;
    int height_;
    int blockShift_;
    std::vector<std::uint32_t> bits_;
    std::vector<std::uint64_t> painted_;
    Colour pen_ = kBlack;
    Pixel x_ = 0;
    Pixel y_ = 0;
};

}  // namespace vorneta
