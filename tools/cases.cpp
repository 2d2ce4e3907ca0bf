// The core's answers to a fixed set of cases, printed as text: the readings of the four slider
// tabs over a grid of positions, presses of the two transient tabs over a table of inputs
// (faults included) with their readouts, table cells and a digest of their plot surfaces and
// traces, and digests of the arithmetic, the number text and the elementary functions over
// random operands, and digests of the six tabs' descriptions and the lesson's table of controls
// as their JSON. Every target must print the same bytes (tests/cross/).
#include "app/lessonapi.h"
#include "circuits/kirchhoff.h"
#include "circuits/ohm.h"
#include "circuits/power.h"
#include "common/elementary.h"
#include "common/errors.h"
#include "common/extended.h"
#include "common/numbertext.h"
#include "transients/capacitorpress.h"
#include "transients/plotframes.h"
#include "transients/plottrace.h"
#include "transients/rcpress.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace vorneta;

namespace {

// Writes the text and a newline to standard output. Every result goes through here, so the whole
// output is one stream with '\n' line ends.
void line(const std::string &text)
{
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
}

// FNV-1a over 64-bit words.
class Digest
{
public:
    // Takes the word's eight bytes least significant first, so the digest does not depend on the
    // host's byte order. For each byte it xors, then multiplies by the 64-bit FNV prime.
    void add(std::uint64_t word)
    {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ULL;
        }
    }
    // Hashes the significand, then the exponent field with the sign in bit 15, so two values that
    // differ only in sign give different digests.
    void add(Extended x)
    {
        add(x.significand());
        add(static_cast<std::uint64_t>(x.field() | (x.negative() ? 0x8000 : 0)));
    }
    // Hashes the characters as unsigned bytes and then the length as a word, so "ab" followed by
    // "c" digests differently from "a" followed by "bc".
    void add(const std::string &text)
    {
        for (const char c : text) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001B3ULL;
        }
        add(std::uint64_t(text.size()));
    }
    // Gives sixteen lowercase hex digits, zero-padded, and the buffer leaves room for the
    // terminator.
    std::string text() const
    {
        char out[24];
        std::snprintf(out, sizeof out, "%016" PRIx64, hash_);
        return out;
    }

private:
    // This is the FNV-1a 64-bit offset basis, so a digest that was fed nothing prints this value.
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Puts " | " between texts, and only once something has already been written to the output.
std::string join(std::initializer_list<std::string> texts)
{
    std::string out;
    for (const std::string &t : texts)
        out += (out.empty() ? "" : " | ") + t;
    return out;
}

// --------------------------------------------------------------------------------------
// The slider tabs: every combination of a grid of positions, set slider by slider.

std::vector<int> steps(int from, int to, int step)
{
    // Includes the end value when the step lands on it: steps(-50, 50, 10) gives 11 values. The
    // result is empty when from exceeds to, and the step must be positive or the loop never ends.
    std::vector<int> out;
    for (int p = from; p <= to; p += step)
        out.push_back(p);
    return out;
}

void sliders()
{
    // Each session keeps its sliders' positions between moves, so a move's readings depend on
    // every earlier move in the same session.
    SliderSession ohm(ohmLesson()), node(kirchhoffCurrentLesson()), loop(kirchhoffVoltageLesson()),
        power(powerLesson());
    line("# Prawo Ohma: I -50..50, R 0..100");
    for (const int i : steps(-50, 50, 1)) {
        // The current is set once per outer value and its setting text is kept while the
        // resistance sweeps 0..100 under it, which makes 101 × 101 = 10201 lines.
        const std::string current = ohm.move(OhmSlider::Current, i, ',').setting;
        for (const int r : steps(0, 100, 1)) {
            const SliderStep o = ohm.move(OhmSlider::Resistance, r, ',');
            line(join({current, o.setting, o.results[0]}));
        }
    }
    // This makes 11 × 11 × 4 × 4 × 4 = 7744 lines. Every slider is moved on each line, so each
    // line's readings rest on the five positions it shows.
    line("# I prawo Kirchhoffa: J1, J2 -50..50 by 10, R1, R2, R3 of 10, 37, 64, 100");
    const std::vector<int> resistances = {10, 37, 64, 100};
    for (const int j1 : steps(-50, 50, 10))
        for (const int j2 : steps(-50, 50, 10))
            for (const int r1 : resistances)
                for (const int r2 : resistances)
                    for (const int r3 : resistances) {
                        std::string settings = node.move(NodeSlider::J1, j1, ',').setting;
                        // Only J2 is given '.' as the decimal separator, so both separators appear
                        // within the same readings.
                        settings += " " + node.move(NodeSlider::J2, j2, '.').setting;
                        settings += " " + node.move(NodeSlider::R1, r1, ',').setting;
                        settings += " " + node.move(NodeSlider::R2, r2, ',').setting;
                        const SliderStep n = node.move(NodeSlider::R3, r3, ',');
                        line(join({settings + " " + n.setting, n.results[0], n.results[1], n.results[2]}));
                    }
    line("# II prawo Kirchhoffa: U1, U2 -500..500 by 100, R1, R2, R3 of 10, 37, 64, 100");
    // The grid has the same size as the node tab's, 7744 lines.
    for (const int u1 : steps(-500, 500, 100))
        for (const int u2 : steps(-500, 500, 100))
            for (const int r1 : resistances)
                for (const int r2 : resistances)
                    for (const int r3 : resistances) {
                        std::string settings = loop.move(LoopSlider::U1, u1, ',').setting;
                        settings += " " + loop.move(LoopSlider::U2, u2, ',').setting;
                        settings += " " + loop.move(LoopSlider::R1, r1, ',').setting;
                        settings += " " + loop.move(LoopSlider::R2, r2, ',').setting;
                        const SliderStep l = loop.move(LoopSlider::R3, r3, ',');
                        line(join({settings + " " + l.setting, l.results[0], l.results[1], l.results[2]}));
                    }
    line("# Pomiar mocy: E 0..100 by 10, Z 10..100 by 10, phase 0..180");
    // This makes 11 EMFs × 10 impedances × 181 phases = 19910 lines. EMF and impedance move only
    // once per pair, and the phase sweeps under them.
    for (const int e : steps(0, 100, 10))
        for (const int z : steps(10, 100, 10)) {
            const std::string settings =
                power.move(PowerSlider::Emf, e, ',').setting + " " + power.move(PowerSlider::Impedance, z, ',').setting;
            for (const int phase : steps(0, 180, 1)) {
                const SliderStep p = power.move(PowerSlider::Phase, phase, ',');
                line(join({settings + " " + p.setting, p.results[0], p.results[1], p.results[2], p.results[3]}));
            }
        }
}

// --------------------------------------------------------------------------------------
// The presses.

std::string surfaceDigest(const Surface &s)
{
    Digest d;
    const std::uint32_t *bits = s.bits();
    // Takes width × height 32-bit words and widens each to a 64-bit word before hashing.
    for (int i = 0; i < s.width() * s.height(); ++i)
        d.add(std::uint64_t(bits[i]));
    return d.text();
}

std::string traceDigest(const PlotTrace &t)
{
    Digest d;
    // The curve and point counts are hashed too. Only the first curveCount curves and each curve's
    // first count points enter the digest, and the counts keep a shorter trace from matching a
    // longer one.
    d.add(std::uint64_t(t.curveCount));
    for (int c = 0; c < t.curveCount; ++c) {
        const PlotTrace::Curve &curve = t.curves[static_cast<std::size_t>(c)];
        d.add(std::uint64_t(curve.colour));
        d.add(std::uint64_t(curve.count));
        for (int i = 0; i < curve.count; ++i) {
            d.add(static_cast<std::uint64_t>(curve.points[static_cast<std::size_t>(i)].x));
            d.add(static_cast<std::uint64_t>(curve.points[static_cast<std::size_t>(i)].y));
            d.add(curve.values[static_cast<std::size_t>(i)]);
        }
    }
    d.add(std::uint64_t(t.sampleCount));
    // Every held string is hashed, whatever sampleCount is.
    for (const std::string &h : t.held)
        d.add(h);
    return d.text();
}

// A press, its failure if any, and what it left: readouts, every cell, the surface and the trace.
void press(const std::string &title, const std::function<void()> &run, const TextTable &grid,
           const std::function<std::string()> &readouts, const Surface &surface, const PlotTrace &trace)
{
    line("## " + title);
    // Only a Failure is caught, and anything else ends the program. The readouts, cells, surface
    // and trace are printed in both cases, showing what a failed press left behind.
    try {
        run();
        line("ok");
    } catch (const Failure &f) {
        line("failure: " + f.message());
    }
    line("readouts: " + readouts());
    for (int row = 0; row < grid.rowCount(); ++row) {
        std::string cells;
        // Joins a row's cells with one space, and cell takes the column first.
        for (int column = 0; column < grid.columnCount(); ++column)
            cells += (column ? " " : "") + grid.cell(column, row);
        line(cells);
    }
    line("surface " + surfaceDigest(surface) + ", trace " + traceDigest(trace));
}

void presses()
{
    // One trace is shared by both tabs' presses, and each press writes into it through the
    // pointer.
    const auto trace = std::make_unique<PlotTrace>();
    line("# Ładowanie kondensatora: T, U, R, C");
    const std::vector<CapacitorInputs> capacitor = {
        {"1", "10", "1000", "0,0001"},      {"5", "12", "2200", "0,00047"},
        {"0,001", "-5", "10", "1E-6"},      {"1E-12", "3,3", "1E3", "1E-15"},
        {"100", "230", "1E6", "0,0001"},    {"37", "1", "-1", "1"},  // R*C < 0: the curve runs off the plot
        {"1", "10", "0", "0,0001"},                                  // no resistance
        {"1", "0", "1000", "0,0001"},                                // no voltage
        {"0", "10", "1000", "0,0001"},                               // no time
        {"1", "10", "1000", "0"},                                    // no capacitance
        {"20000", "1", "-1", "1"},                                   // e^20000: overflow
        {"1E4000", "1E4000", "1", "1"},                              // products beyond the range
        {"1E-4000", "1", "1E-4000", "1"},                            // underflow to subnormals
        {"-1", "10", "1000", "0,0001"},                              // negative time
        {"1", "10", "1000", "x"},                                    // not a number
        {"1", "1,18E4932", "1E-4932", "1"},
    };
    // The surface, table and readouts are made once and reused by every case, so a case's output
    // can carry what earlier cases left, and the order of the table matters.
    Surface image5 = makeCapacitorSurface();
    TextTable grid1 = makeCapacitorTable();
    CapacitorReadouts cr;
    // The frame and the headings are written once, before any press.
    drawCapacitorFrame(image5);
    writeCapacitorHeadings(grid1);
    for (const CapacitorInputs &in : capacitor) {
        press(
            join({in.czas, in.napiecie, in.rezystancja, in.pojemnosc}),
            [&] { capacitorPress(in, ',', image5, grid1, cr, trace.get()); }, grid1,
            [&] {
                return join({cr.label111, cr.label95, cr.label96, cr.label97, cr.label98, cr.label99, cr.label100,
                             cr.label101, cr.label104, cr.label105, cr.label106, cr.label108, cr.label109});
            },
            image5, *trace);
    }

    line("# Obwód RC: T, R, C, Uc0, U0, AC, f, angle");
    const std::vector<RcInputs> rc = {
        {"0,2", "100", "0,001", "-2", "3", "5", "10", "30"},
        {"5", "1000", "0,001", "2", "10", "0", "50", "77"},
        {"0,05", "10", "0,0001", "7", "-1", "230", "50", "-60"},
        {"3", "2200", "0,001", "0", "0", "1", "0,5", "200"},
        {"1", "1", "1E-5", "0", "10", "0", "1", "0"},  // a transient down to the range's bottom
        {"6,2832", "1", "1,73205080756887729", "4", "4", "3", "0,159154943091895336", "60"},
        {"0", "1000", "0,001", "2", "5", "3", "50", "90"},     // no time
        {"1", "0", "0,001", "2", "5", "3", "50", "90"},        // no resistance
        {"1", "1000", "0,001", "2", "5", "3", "0", "90"},      // no frequency
        {"1", "1000", "0,001", "0", "0", "0", "50", "0"},      // nothing at all: full scale 0
        {"20000", "-1", "1", "1", "0", "1", "1", "0"},         // e^20000: overflow
        {"1", "1000", "0,001", "1E4000", "1", "1", "1", "0"},  // beyond the range
        {"1E30", "1", "1", "0", "0", "1", "1", "0"},           // sines of huge arguments
        {"1", "1000", "0,001", "2", "5", "3", "1E25", "45"},   // past 2^63 radians
        {"1", "1000", "0,001", "2", "5", "3", "50", "abc"},    // not a number
        {"1", "1000", "0,001", "1,18E4932", "0", "0", "1", "0"},
    };
    // As with the capacitor, one surface, one table and one set of readouts serve all the RC cases
    // in order.
    Surface image7 = makeRcSurface();
    TextTable grid2 = makeRcTable();
    RcReadouts rr;
    drawRcFrame(image7);
    writeRcHeadings(grid2);
    for (const RcInputs &in : rc) {
        press(
            join({in.czasRC, in.rezystancjaRC, in.pojemnoscRC, in.napPoczRC, in.skladStalaRC, in.skladZmiennaRC,
                  in.okresRC, in.katRC}),
            [&] { rcPress(in, ',', image7, grid2, rr, trace.get()); }, grid2,
            [&] {
                return join({rr.label122, rr.label123, rr.label124});
            },
            image7, *trace);
    }
}

// --------------------------------------------------------------------------------------
// Digests over random operands: the arithmetic, the number text both ways, the functions.

Extended randomValue(std::mt19937_64 &random)
{
    // The field stays in 0..0x7FFE, so it is never the all-ones field.
    const int field = static_cast<int>(random() % 0x7FFF);
    std::uint64_t significand = random();
    // One time in four, the significand's bits below a random position 0..63 are cleared, which
    // gives short significands with trailing zeros.
    if (random() % 4 == 0)
        significand &= ~0ULL << (random() % 64);
    // The integer bit is set for a nonzero field and cleared for a zero field, so each value is
    // either normal or zero or subnormal.
    significand = field ? significand | extended::kIntegerBit : significand & ~extended::kIntegerBit;
    const bool negative = random() % 2 != 0;
    return Extended::fromBits(negative, field, significand);
}

// Values of the magnitudes the program shows, as the functions meet them.
Extended ordinaryValue(std::mt19937_64 &random, int lowExponent, int highExponent)
{
    // Draws the unbiased exponent evenly from lowExponent..highExponent inclusive. With the
    // integer bit set, the magnitude lies in [2^low, 2^(high+1)).
    const int field = extended::kExponentBias + lowExponent
        + static_cast<int>(random() % static_cast<std::uint64_t>(highExponent - lowExponent + 1));
    const bool negative = random() % 2 != 0;  // one draw a statement: the order is the same everywhere
    return Extended::fromBits(negative, field, random() | extended::kIntegerBit);
}

void digests()
{
    line("# digests");
    // The fixed seed, and one generator shared by all three sections, fix every operand. Changing
    // the number or order of draws anywhere changes every later digest.
    std::mt19937_64 random(2026);
    Digest sum, difference, product, quotient, root, order;
    for (int i = 0; i < 200000; ++i) {
        const Extended a = randomValue(random);
        Extended b = randomValue(random);
        // On odd rounds b shares a's exponent field, so a - b, or a + b with opposite signs,
        // cancels leading bits.
        if (i % 2) {  // near each other
            const bool negative = random() % 2 != 0;
            b = Extended::fromBits(negative, a.field(), random() | extended::kIntegerBit);
        }
        sum.add(a + b);
        difference.add(a - b);
        product.add(a * b);
        quotient.add(a / b);
        root.add(extended::sqrt(a));
        const auto o = a <=> b;
        // Codes less as 1, greater as 2 and equal as 3, and uses 4 when none of these holds, as
        // for an unordered result.
        order.add(std::uint64_t(o < 0 ? 1 : o > 0 ? 2 : o == 0 ? 3 : 4));
    }
    line("+ " + sum.text() + ", - " + difference.text() + ", * " + product.text() + ", / " + quotient.text() + ", sqrt "
         + root.text() + ", <=> " + order.text());

    Digest general, fixed, parsed;
    for (int i = 0; i < 100000; ++i) {
        const Extended v = i % 2 ? randomValue(random) : ordinaryValue(random, -40, 60);
        // Precision runs 1..18 and digits run 0..18.
        const int precision = static_cast<int>(random() % 18) + 1;
        const int digits = static_cast<int>(random() % 19);
        const std::string g = formatGeneral(v, precision, digits, ',');
        general.add(g);
        fixed.add(formatFixed(v, precision, digits, '.'));
        try {
            // Makes a round trip through text at 18 digits. When parsing fails, its message is
            // added instead, so failures are part of the digest.
            parsed.add(parseQuantity(formatGeneral(v, 18, 0, ','), ','));
        } catch (const Failure &f) {
            parsed.add(f.message());
        }
    }
    line("general " + general.text() + ", fixed " + fixed.text() + ", parsed " + parsed.text());

    Digest exp, sin, cos, atan;
    for (int i = 0; i < 20000; ++i) {
        // Exponents run -70..13, so magnitudes range from 2^-70 to below 2^14.
        exp.add(elementary::exp(ordinaryValue(random, -70, 13)));
        // Arguments reach magnitudes below 2^63.
        const Extended x = ordinaryValue(random, -70, 62);
        const elementary::SinCos both = elementary::sinCos(x);
        sin.add(elementary::sin(x));
        cos.add(elementary::cos(x));
        // The paired results go into the same digests as the separate ones, interleaved with them,
        // so a change in either path changes the digest.
        sin.add(both.sin);
        cos.add(both.cos);
        atan.add(elementary::atan(ordinaryValue(random, -70, 70)));
    }
    line("exp " + exp.text() + ", sin " + sin.text() + ", cos " + cos.text() + ", atan " + atan.text());
}

void descriptions()
{
    line("# descriptions");
    Digest tabs, controls;
    // Hashes one JSON string per tab, in tab order.
    for (int tab = 0; tab < vorneta_tab_count(); ++tab)
        tabs.add(std::string(vorneta_tab_json(tab)));
    controls.add(std::string(vorneta_lesson_controls()));
    line("tabs " + tabs.text() + ", lesson controls " + controls.text());
    // The check's answer is printed as it is, not digested.
    line(vorneta_lesson_check("TrackBar1=-12\nCzas=0,5\nPageControl1=TabSheet6\nTrackBar15=181"));
}

}  // namespace

int main()
{
    // The sections run in this fixed order and share standard output, so any extra line or
    // reordering changes the bytes that are compared.
    sliders();
    presses();
    digests();
    descriptions();
    return 0;
}
