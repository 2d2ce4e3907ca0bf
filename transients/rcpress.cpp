#include "transients/rcpress.h"

#include "common/checked.h"
#include "common/numbertext.h"
#include "transients/closedforms.h"
#include "transients/plotframes.h"

#include <array>
#include <vector>

namespace vorneta {

namespace {

constexpr int kSamples = 420;  // sample 420 is at time T
constexpr int kTabulated = kTableRows - 1;
constexpr Pixel kOriginY = 195;

// The texts of one sample: time, Uz, Uc, Ur.
using SampleTexts = std::array<std::string, kRcTableColumns>;

// The values of the table's value columns, read back from their texts: [column][row].
using TableValues = std::array<std::vector<Quantity>, kRcTableColumns>;

std::string sampleText(Real v, char sep)
{
    return formatFixed(v.value(), 3, 6, sep);
}

// 4. The samples as text. Rows 1 to 419 are made aside and replace the table's sample rows
// together; sample 420 has no row and is returned for the drawing.
SampleTexts makeSamples(const RcDerived &d, Real U0, Real Um, char sep, TextTable &grid)
{
    StagedRows rows(grid, 1, kTabulated);
    SampleTexts held;
    Real t = 0;
    for (int k = 1; k <= kSamples; ++k) {
        t = t + d.dt;
        const RcVoltages v = rcVoltagesAt(d.A, t, d.tau, U0, Um, d.omega, d.phi, d.psi);
        SampleTexts sample = {sampleText(t, sep), sampleText(v.uz, sep), sampleText(v.uc, sep), sampleText(v.ur, sep)};
        if (k <= kTabulated) {
            for (int column = 0; column < kRcTableColumns; ++column)
                rows.setCell(column, k, std::move(sample[column]));
        } else {
            held = std::move(sample);
        }
        if (k == kTabulated)
            rows.commitTo(grid);
    }
    return held;
}

// 5. Full scale: the largest magnitude among the value texts of the table. The values read
// back here are kept for the drawing, which reads the same texts.
Quantity fullScale(const TextTable &grid, char sep, TableValues &values)
{
    for (int column = 1; column < grid.columnCount(); ++column) {
        values[column].resize(kTabulated + 1);
        for (int row = 1; row < grid.rowCount(); ++row)
            values[column][row] = parseQuantity(grid.cell(column, row), sep);
    }
    Quantity S = abs(values[1][1]);
    for (int column = 1; column < grid.columnCount(); ++column) {
        for (int row = 1; row < grid.rowCount(); ++row) {
            const Quantity m = abs(values[column][row]);
            if (m > S)
                S = m;
        }
    }
    return S;
}

// 7. The curves, drawn from the texts: source blue, capacitor red, resistor green.
void drawCurves(const TableValues &values, const SampleTexts &held, Quantity S, char sep, Surface &s, PlotTrace *trace)
{
    const std::array<Colour, 3> pens = {kBlue, kRed, kGreen};
    for (int column = 1; column <= 3; ++column) {
        s.setPenColour(pens[column - 1]);
        // The scale of every point, formed where the first point would form it: a zero full
        // scale is a division by zero there.
        const Real scale = Real(165) / Real(S);
        // Sample 420's text is read back only when its point is drawn: a text rounded beyond
        // the extended range (from about 1.19E4932 up) fails there, after the curve's other lines.
        const auto y = [&](int k) {
            const Quantity v = k <= kTabulated ? values[column][k] : parseQuantity(held[column], sep);
            return plotRow(kOriginY, Real(v) * scale);
        };
        s.moveTo(40, y(1));
        if (trace)
            trace->startCurve(pens[column - 1], column, 40, s.penY());
        for (int k = 2; k <= kSamples; ++k) {
            s.lineTo(39 + k, y(k));
            if (trace)
                trace->addPoint(s.penX(), s.penY());
        }
    }
}

}  // namespace

void rcPress(const RcInputs &in, char sep, Surface &s, TextTable &grid, RcReadouts &out, PlotTrace *trace)
{
    if (trace)
        trace->begin(sep);

    // 1. A clean plot with its whole frame, before any input is read.
    prepareRcPlot(s);

    // 2. The inputs, in the order of the boxes.
    const Real T = parseQuantity(in.czasRC, sep);
    const Real R = parseQuantity(in.rezystancjaRC, sep);
    const Real C = parseQuantity(in.pojemnoscRC, sep);
    const Real Uc0 = parseQuantity(in.napPoczRC, sep);
    const Real U0 = parseQuantity(in.skladStalaRC, sep);
    const Real Um = sqrt(Real(2)) * parseQuantity(in.skladZmiennaRC, sep);
    const Real Tp = Real(1) / parseQuantity(in.okresRC, sep);
    const Real alpha = parseQuantity(in.katRC, sep);

    // 3. Derived values.
    const RcDerived d = deriveRc(T, R, C, Uc0, U0, Um, Tp, alpha);

    // 4., 5. The samples, and the full scale from their texts.
    const SampleTexts held = makeSamples(d, U0, Um, sep, grid);
    TableValues values;
    const Quantity S = fullScale(grid, sep, values);

    // 6. Readouts.
    out.label122 = defaultText(S, sep);
    out.label123 = defaultText((Real(S) * Real(-1)).value(), sep);
    out.label124 = in.czasRC;

    // 7. The curves.
    drawCurves(values, held, S, sep, s, trace);

    if (trace) {
        trace->firstSampleX = 40;
        trace->sampleCount = kSamples;
        trace->held = held;
    }
}

}  // namespace vorneta
