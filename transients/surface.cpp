#include "transients/surface.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace vorneta {

namespace {

// Line end points are 64-bit, so their differences and the products of the line rule
// need 128 bits.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

// Four white pixels, for the clearing's stores of sixteen bytes.
constexpr std::uint32_t kWhiteFour[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};

// A few pixels made white without a call: four to a store, the last store of a run of four or
// more ending on its last pixel, over some of the store before it.
void whiten(std::uint32_t *p, int count)
{
    if (count < 4) {
        for (int i = 0; i < count; ++i)
            p[i] = kWhiteFour[0];
        return;
    }
    for (int i = 0; i < count - 4; i += 4)
        std::memcpy(p + i, kWhiteFour, sizeof kWhiteFour);
    std::memcpy(p + count - 4, kWhiteFour, sizeof kWhiteFour);
}

// Whole blocks made white (a block is 16 pixels or a multiple), sixteen pixels at a time.
void whitenBlocks(std::uint32_t *p, int count)
{
    for (int i = 0; i < count; i += 16) {
        std::memcpy(p + i, kWhiteFour, sizeof kWhiteFour);
        std::memcpy(p + i + 4, kWhiteFour, sizeof kWhiteFour);
        std::memcpy(p + i + 8, kWhiteFour, sizeof kWhiteFour);
        std::memcpy(p + i + 12, kWhiteFour, sizeof kWhiteFour);
    }
}

}  // namespace

Surface::Surface(int width, int height) : width_(width), height_(height), blockShift_(4)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a drawing surface needs a positive size");
    while (((width - 1) >> blockShift_) >= 64)
        ++blockShift_;
    bits_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kOpaqueWhite);
    painted_.assign(static_cast<std::size_t>(height), 0);
}

void Surface::fillRun(std::size_t start, std::size_t count, std::uint32_t colour)
{
    const auto byte = static_cast<unsigned char>(colour);
    if (colour == 0x01010101u * byte)
        std::memset(bits_.data() + start, byte, count * sizeof(std::uint32_t));
    else
        std::fill_n(bits_.data() + start, count, colour);
}

// Columns from .. to of row y made white: only the marked blocks among them are filled, a
// block at either end within the columns only; the blocks wholly inside are then unmarked.
void Surface::clearRow(int y, int from, int to)
{
    std::uint64_t &marks = painted_[static_cast<std::size_t>(y)];
    const int first = from >> blockShift_;
    const int last = to >> blockShift_;
    std::uint64_t blocks = marks & blockRange(first, last);
    if (!blocks)
        return;
    std::uint32_t *row = bits_.data() + index(0, y);
    const int block = 1 << blockShift_;
    if (blocks & (1ULL << first))
        whiten(row + from, std::min(to, (first + 1) * block - 1) - from + 1);
    if (last != first && (blocks & (1ULL << last)))
        whiten(row + last * block, to - last * block + 1);
    blocks &= ~((1ULL << first) | (1ULL << last));
    for (; blocks; blocks &= blocks - 1)
        whitenBlocks(row + std::countr_zero(blocks) * block, block);
    const int whollyFirst = (from + block - 1) >> blockShift_;
    const int whollyLast = to == width_ - 1 ? last : ((to + 1) >> blockShift_) - 1;
    if (whollyFirst <= whollyLast)
        marks &= ~blockRange(whollyFirst, whollyLast);
}

void Surface::fillRows(Pixel left, Pixel right, Pixel top, Pixel bottom)
{
    if (top > bottom)
        return;
    x_ = right;
    y_ = bottom;
    if (left == right)
        return;
    // The pixels of one such line, clipped to the surface.
    const Pixel from = std::max<Pixel>(left < right ? left : right + 1, 0);
    const Pixel to = std::min<Pixel>(left < right ? right - 1 : left, width_ - 1);
    top = std::max<Pixel>(top, 0);
    bottom = std::min<Pixel>(bottom, height_ - 1);
    if (from > to || top > bottom)
        return;
    const std::uint32_t colour = opaque(pen_);
    const int x0 = static_cast<int>(from);
    const int x1 = static_cast<int>(to);
    for (int y = static_cast<int>(top); y <= bottom; ++y) {
        if (colour == kOpaqueWhite)
            clearRow(y, x0, x1);
        else
            fillRun(index(x0, y), static_cast<std::size_t>(x1 - x0 + 1), colour);
    }
    if (colour != kOpaqueWhite)
        markPainted(static_cast<int>(top), static_cast<int>(bottom), x0, x1);
}

namespace {

// A line in terms of its major and minor axes, and the run of its steps on the surface.
struct AxisLine
{
    bool xMajor;
    UWide n;  // the number of pixels, below 2^64
    UWide m;  // the minor extent, at most n
    Wide a0;  // the start along the major axis
    Wide b0;  // and along the minor one
    int sa;   // the major direction, 1 or -1
    int sb;   // the minor direction, 1, -1 or 0
    Wide lo;  // the first and last steps on the surface
    Wide hi;

    // The minor offset of step i: floor(i*m/n + 1/2), halves toward the end.
    Wide offsetAt(Wide i) const
    {
        const UWide p = UWide(i) * m;  // below 2^128
        return Wide(p / n + (2 * (p % n) >= n ? 1 : 0));
    }
};

AxisLine axisLine(Pixel x0, Pixel y0, Pixel x1, Pixel y1)
{
    const Wide dx = Wide(x1) - x0;
    const Wide dy = Wide(y1) - y0;
    const UWide adx = UWide(dx < 0 ? -dx : dx);
    const UWide ady = UWide(dy < 0 ? -dy : dy);
    AxisLine l;
    l.xMajor = adx >= ady;
    l.n = l.xMajor ? adx : ady;
    l.m = l.xMajor ? ady : adx;
    l.a0 = l.xMajor ? x0 : y0;
    l.b0 = l.xMajor ? y0 : x0;
    const Wide da = l.xMajor ? dx : dy;
    const Wide db = l.xMajor ? dy : dx;
    l.sa = da > 0 ? 1 : -1;
    l.sb = db > 0 ? 1 : (db < 0 ? -1 : 0);
    l.lo = 0;
    l.hi = Wide(l.n) - 1;
    return l;
}

// Narrows lo .. hi to the steps whose pixels lie on a surface aLimit pixels long along the
// major axis and bLimit along the minor one; false when none does. The minor offset never
// decreases with the step, so the visible steps form one run, found by bisection.
bool clipToSurface(AxisLine &l, Wide aLimit, Wide bLimit)
{
    if (l.sa > 0) {
        l.lo = std::max(l.lo, -l.a0);
        l.hi = std::min(l.hi, aLimit - 1 - l.a0);
    } else {
        l.lo = std::max(l.lo, l.a0 - (aLimit - 1));
        l.hi = std::min(l.hi, l.a0);
    }
    if (l.lo > l.hi)
        return false;
    // The minor offsets whose minor coordinate b0 + sb*offset lies on the surface.
    Wide offLo = 0;
    Wide offHi = 0;
    if (l.sb > 0) {
        offLo = -l.b0;
        offHi = bLimit - 1 - l.b0;
    } else if (l.sb < 0) {
        offLo = l.b0 - (bLimit - 1);
        offHi = l.b0;
    } else if (l.b0 < 0 || l.b0 >= bLimit) {
        return false;
    }
    if (offHi < 0 || l.offsetAt(l.hi) < offLo || l.offsetAt(l.lo) > offHi)
        return false;
    if (l.offsetAt(l.lo) < offLo) {
        Wide a = l.lo;  // offsetAt(a) < offLo <= offsetAt(b)
        Wide b = l.hi;
        while (b - a > 1) {
            const Wide mid = a + (b - a) / 2;
            (l.offsetAt(mid) < offLo ? a : b) = mid;
        }
        l.lo = b;
    }
    if (l.offsetAt(l.hi) > offHi) {
        Wide a = l.lo;  // offsetAt(a) <= offHi < offsetAt(b)
        Wide b = l.hi;
        while (b - a > 1) {
            const Wide mid = a + (b - a) / 2;
            (l.offsetAt(mid) > offHi ? b : a) = mid;
        }
        l.hi = a;
    }
    return true;
}

}  // namespace

void Surface::curveThrough(Pixel firstX, const Pixel *ys, int count)
{
    if (count <= 0)
        return;
    lineTo(firstX, ys[0]);
    // Then a column at a time: runs of steps with both ends on the surface walk on from pixel to
    // pixel, with the surface's measures and the pen held aside, and any other step is walked
    // alone. A flat stretch paints one row again and again: its marks are gathered while it
    // lasts and marked once.
    std::uint64_t *const painted = painted_.data();
    const int width = width_;
    const std::uint64_t height = static_cast<std::uint64_t>(height_);
    const int blockShift = blockShift_;
    const std::uint32_t colour = opaque(pen_);
    const bool marking = colour != kOpaqueWhite;
    int gatheredRow = 0;
    std::uint64_t gathered = 0;
    Pixel x = firstX;
    Pixel y = ys[0];
    int i = 1;
    while (i < count) {
        if (onSurface(x, y)) {
            int column = static_cast<int>(x);
            int row = static_cast<int>(y);
            std::uint32_t *p = bits_.data() + index(column, row);
            for (; i < count && column + 1 < width; ++i) {
                const Pixel next = ys[i];
                if (static_cast<std::uint64_t>(next) >= height)
                    break;
                const int nextRow = static_cast<int>(next);
                if (nextRow - row >= -1 && nextRow - row <= 1) {
                    *p = colour;  // a step to a neighbour paints its start
                    if (row != gatheredRow && marking) {
                        painted[gatheredRow] |= gathered;
                        gatheredRow = row;
                        gathered = 0;
                    }
                    gathered |= 1ULL << (column >> blockShift);
                } else {
                    stepToNextColumn(p, painted, width, blockShift, colour, column, row, nextRow);
                }
                p += static_cast<std::ptrdiff_t>(nextRow - row) * width + 1;
                ++column;
                row = nextRow;
            }
            x = column;
            y = row;
            if (i == count)
                break;
        }
        walk(x, y, x + 1, ys[i]);
        ++x;
        y = ys[i];
        ++i;
    }
    if (marking)
        painted[gatheredRow] |= gathered;
    x_ = x;
    y_ = y;
}

void Surface::walk(Pixel x0, Pixel y0, Pixel x1, Pixel y1)
{
    // A line between two points on the surface has all its pixels there.
    if (onSurface(x0, y0) && onSurface(x1, y1))
        walkOnSurface(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
    else
        walkClipped(x0, y0, x1, y1);
}

void Surface::walkClipped(Pixel x0, Pixel y0, Pixel x1, Pixel y1)
{
    AxisLine l = axisLine(x0, y0, x1, y1);
    if (l.n == 0 || !clipToSurface(l, l.xMajor ? width_ : height_, l.xMajor ? height_ : width_))
        return;
    const std::uint32_t colour = opaque(pen_);
    const int first = static_cast<int>(l.a0 + l.sa * l.lo);  // the visible run's major coordinates
    const int count = static_cast<int>(l.hi - l.lo) + 1;
    const auto paint = [&](int a, int b) {
        const int x = l.xMajor ? a : b;
        const int y = l.xMajor ? b : a;
        bits_[index(x, y)] = colour;
        if (colour != kOpaqueWhite)
            markPainted(y, y, x, x);
    };
    if (l.m == 0) {
        // Horizontal or vertical: one row or column run.
        const int b = static_cast<int>(l.b0);
        const int start = l.sa > 0 ? first : first - count + 1;
        for (int a = start; a < start + count; ++a)
            paint(a, b);
        return;
    }
    // Walk the visible run with the rule's remainder carried from step to step. It stays
    // below n, so r + m < 2^65: kept in 128 bits only for huge lines.
    const UWide p = UWide(l.lo) * l.m;
    const Wide offset0 = Wide(p / l.n);
    const auto walk = [&](auto r, auto m, auto n) {
        Wide offset = offset0;
        for (int step = 0; step < count; ++step) {
            paint(first + l.sa * step, static_cast<int>(l.b0 + l.sb * (offset + (2 * r >= n ? 1 : 0))));
            r += m;
            if (r >= n) {
                r -= n;
                ++offset;
            }
        }
    };
    if (l.n < (UWide(1) << 62))
        walk(std::uint64_t(p % l.n), std::uint64_t(l.m), std::uint64_t(l.n));
    else
        walk(UWide(p % l.n), UWide(l.m), UWide(l.n));
}

}  // namespace vorneta
