#include "app/shellpictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace vorneta {

using namespace drawing;

namespace {

constexpr Colour kDarkBlue = 0x000080;
constexpr Colour kYellow = 0xFFFF00;
constexpr Colour kDarkGreen = 0x006400;
constexpr Colour kDarkRed = 0x800000;

// ---- Splash picture ---------------------------------------------------------------------

// The pylon's outline: two legs from the ground to the waist, then the top mast to the peak.
constexpr double kGround = 400;
constexpr double kLegLeftX = 214, kLegRightX = 314;  // feet on the bottom edge
constexpr double kWaistY = 150, kWaistLeftX = 250, kWaistRightX = 278;
constexpr double kPeakY = 2, kPeakLeftX = 258, kPeakRightX = 270;

// x of the left and right leg at height y.
double legX(double y, bool right)
{
    if (y >= kWaistY) {
        const double t = (y - kWaistY) / (kGround - kWaistY);
        return right ? kWaistRightX + t * (kLegRightX - kWaistRightX) : kWaistLeftX + t * (kLegLeftX - kWaistLeftX);
    }
    const double t = (y - kPeakY) / (kWaistY - kPeakY);
    return right ? kPeakRightX + t * (kWaistRightX - kPeakRightX) : kPeakLeftX + t * (kWaistLeftX - kPeakLeftX);
}

class Splash
{
public:
    Picture picture{400, 400, kLime, {}};

    void sun() { picture.items.push_back(Ellipse{{196, 92}, 47.5, 47.5, {{}, kYellow, true}}); }

    void conductors()
    {
        // Each conductor runs from the left edge to the right edge through its insulator,
        // falling towards the viewer on the left: a diagonal across the whole picture.
        // Slopes per conductor, in the order of conductorPoints(), so that they fan out.
        constexpr double slopes[] = {-0.46, -0.30, -0.40, -0.22};
        const Pen thin{kBlack, 1.4};
        const std::vector<Point> tips = conductorPoints();
        for (std::size_t i = 0; i < tips.size(); ++i) {
            const Point tip = tips[i];
            const double slope = slopes[i % 4];
            line({tip.x, tip.y - 18}, tip, thin);  // insulator string
            line({0, tip.y - slope * tip.x}, {400, tip.y + slope * (400 - tip.x)}, thin);
        }
        for (const Point &tip : tips)
            line({tip.x, tip.y - 14}, {tip.x, tip.y - 4}, {kDarkBlue, 4});
    }

    void pylon()
    {
        // Lattice bracing between the legs, in black under the dark-blue main members.
        const Pen bracing{kBlack, 1.2};
        double y = kGround;
        while (y > kPeakY + 10) {
            const double step = std::max(14.0, (y - kPeakY) * 0.14);
            const double upper = std::max(kPeakY, y - step);
            const Point bl{legX(y, false), y}, br{legX(y, true), y};
            const Point tl{legX(upper, false), upper}, tr{legX(upper, true), upper};
            line(bl, tr, bracing);
            line(br, tl, bracing);
            line(tl, tr, bracing);
            y = upper;
        }

        // Cross-arms and hanging insulators.
        const Pen arms{kDarkBlue, 2};
        crossArm(56, 80, arms);
        crossArm(112, 62, arms);
        line({kPeakLeftX, kPeakY + 1}, {kPeakRightX, kPeakY + 1}, arms);

        // The four legs' main members.
        Polyline left{{}, {kDarkBlue, 3}, true}, right{{}, {kDarkBlue, 3}, true};
        for (double yy : {kGround, kWaistY, kPeakY}) {
            left.points.push_back({legX(yy, false), yy});
            right.points.push_back({legX(yy, true), yy});
        }
        picture.items.push_back(std::move(left));
        picture.items.push_back(std::move(right));
    }

    void grass()
    {
        // The blades' heights, 16 + 9 cos(1.3 i) for i = 0 to 9, as numbers, so that no target's
        // C library can move a blade.
        constexpr double heights[] = {25,
                                      18.407489457621285,
                                      8.2880012196794741,
                                      9.466609262198741,
                                      20.216650041703396,
                                      24.789288631552211,
                                      16.485598785063839,
                                      7.4705055808199923,
                                      10.95114168315494,
                                      21.828367047884896};
        // Each blade is filled with the sun's yellow between its curve and its chord, as it
        // always was: a sliver the stroke almost covers.
        const Paint blade{Pen{kDarkGreen, 2, Cap::Round}, kYellow, true};
        const double centre = (kLegLeftX + kLegRightX) / 2;
        for (int i = -9; i <= 9; ++i) {
            const double x = centre + i * 7.0;
            const double h = heights[std::abs(i)];
            const double lean = (i % 3) * 3.0 - 3.0 + i * 0.6;
            picture.items.push_back(
                Curve{{x, kGround}, {x + lean * 0.3, kGround - h * 0.6}, {x + lean, kGround - h}, blade});
        }
    }

    // "Vorneta" fitted into about 150 x 50 pixels in the lower-left corner.
    void name() { picture.items.push_back(FittedText{"Vorneta", {Face::Title, 100}, {8, 340}, 150, 50, kBlue, true}); }

private:
    void line(Point from, Point to, const Pen &pen) { picture.items.push_back(Line{from, to, pen, true}); }

    void crossArm(double y, double halfSpan, const Pen &pen)
    {
        const double left = legX(y, false), right = legX(y, true);
        const double centre = (left + right) / 2;
        const double a = centre - halfSpan, b = centre + halfSpan;
        // Upper and lower chord, meeting at the tips, with a zigzag web between them.
        line({a, y}, {b, y}, pen);
        line({a, y}, {left, y + 16}, pen);
        line({b, y}, {right, y + 16}, pen);
        const int bays = 6;
        for (int side = 0; side < 2; ++side) {
            const double tip = side == 0 ? a : b, root = side == 0 ? left : right;
            for (int i = 0; i < bays; ++i) {
                const double t0 = double(i) / bays, t1 = double(i + 1) / bays;
                line({tip + (root - tip) * t0, y}, {tip + (root - tip) * t1, y + 16 * t1}, pen);
            }
        }
    }

    // The arm tips where the conductors hang, and the insulators under them.
    static std::vector<Point> conductorPoints()
    {
        std::vector<Point> points;
        for (const auto &[y, halfSpan] : {std::pair{56.0, 80.0}, std::pair{112.0, 62.0}}) {
            const double centre = (legX(y, false) + legX(y, true)) / 2;
            points.push_back({centre - halfSpan + 2, y + 18});
            points.push_back({centre + halfSpan - 2, y + 18});
        }
        return points;
    }
};

// ---- Program icon -----------------------------------------------------------------------

class Icon
{
public:
    explicit Icon(int size) : size_(size), scale_(size / 32.0) { picture = Picture{size, size, kYellow, {}}; }

    Picture picture;

    // A rectangle given on the 32-unit grid, filled on whole pixels at the icon's size.
    void rect(double x, double y, double w, double h, Colour fill)
    {
        const double left = double(std::lround(x * scale_)), top = double(std::lround(y * scale_));
        const double right = double(std::lround((x + w) * scale_)), bottom = double(std::lround((y + h) * scale_));
        picture.items.push_back(Rectangle{{left, top}, right - left, bottom - top, {{}, fill, false}});
    }

    // "17V" as display strokes inside the cell (x, y, w, h) of the 32-unit grid, antialiased
    // only where the icon is larger than its design.
    void reading(double x, double y, double width, double height)
    {
        const double w = width / 3.0;
        const auto at = [&](int digit, double fx, double fy) {
            return Point{(x + digit * w + 0.5 + fx * (w - 1.5)) * scale_, (y + fy * height) * scale_};
        };
        const Pen pen{kBlack, std::max(1.0, 1.15 * scale_), Cap::Flat, Join::Miter};
        const bool smooth = size_ > 32;
        // 1: a flag and a stem.
        picture.items.push_back(Polyline{{at(0, 0.25, 0.22), at(0, 0.7, 0.0), at(0, 0.7, 1.0)}, pen, smooth});
        // 7: top bar and a slanted stem.
        picture.items.push_back(Polyline{{at(1, 0.0, 0.05), at(1, 1.0, 0.05), at(1, 0.35, 1.0)}, pen, smooth});
        // V.
        picture.items.push_back(Polyline{{at(2, 0.0, 0.0), at(2, 0.5, 1.0), at(2, 1.0, 0.0)}, pen, smooth});
    }

private:
    int size_;
    double scale_;
};

}  // namespace

Picture splashPicture()
{
    Splash splash;
    splash.sun();
    splash.conductors();
    splash.pylon();
    splash.grass();
    splash.name();
    return std::move(splash.picture);
}

Picture programIconPicture(int size)
{
    Icon icon(std::clamp(size, 16, 256));

    // Leads first: from each terminal down, then outwards to the edge.
    icon.rect(8.5, 26, 1.5, 3.5, kDarkRed);
    icon.rect(0, 28, 10, 1.5, kDarkRed);
    icon.rect(22, 26, 1.5, 3.5, kDarkRed);
    icon.rect(22, 28, 10, 1.5, kDarkRed);

    // The meter body, with a darker rim.
    icon.rect(2, 1, 28, 25, kDarkBlue);
    icon.rect(3, 2, 26, 23, kBlue);

    // The display in the upper half, reading 17V.
    icon.rect(5, 4, 22, 11, kBlack);
    icon.rect(6, 5, 20, 9, kWhite);
    icon.reading(8, 6.5, 16, 6);

    // Two terminals on the lower edge of the body.
    icon.rect(7, 22, 4, 4, kRed);
    icon.rect(21, 22, 4, 4, kRed);
    return std::move(icon.picture);
}

}  // namespace vorneta
