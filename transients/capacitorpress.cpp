#include "transients/capacitorpress.h"

#include "common/checked.h"
#include "common/numbertext.h"
#include "transients/closedforms.h"
#include "transients/plotframes.h"

#include <array>

namespace vorneta {

namespace {

constexpr int kSamples = 421;        // drawn per curve; the last one step beyond T
constexpr int kTabulated = kTableRows - 1;
constexpr Quantity kTwoThirds = 2.0L / 3.0L;
constexpr Quantity kOneThird = 1.0L / 3.0L;
constexpr Pixel kOriginX = 119;      // sample k is drawn at x = 119 + k
constexpr Pixel kOriginY = 360;

// The inputs as read, in the order of the boxes.
struct Inputs
{
    Real T, U, R, C;
};

// The capacitor voltage at each sample, 1 .. kSamples.
using Voltages = std::array<Real, kSamples + 1>;

// 4., 5. Voltage scale and the voltage and time readouts.
void writeVoltageReadouts(const Inputs &in, char sep, CapacitorReadouts &out)
{
    out.label95 = defaultText(in.U.value(), sep);
    out.label96 = formatGeneral((in.U * kTwoThirds).value(), 4, 3, sep);
    out.label97 = formatGeneral((in.U * kOneThird).value(), 4, 3, sep);
    out.label98 = defaultText((in.T * 0.25L).value(), sep);
    out.label99 = defaultText((in.T * 0.5L).value(), sep);
    out.label100 = defaultText((in.T * 0.75L).value(), sep);
    out.label101 = defaultText(in.T.value(), sep);
}

// 7. Voltage curve, with the time and voltage columns of the new rows. The current and
// charge curves restart the running time and evaluate the same samples again, which gives
// the same values: they are kept from here.
void drawVoltage(const Inputs &in, Real sU, Real dt, char sep, Surface &s, StagedRows &rows, Voltages &voltage,
                 PlotTrace *trace)
{
    s.setPenColour(kBlue);
    s.moveTo(120, kOriginY);
    if (trace)
        trace->startCurve(kBlue, 1, 120, kOriginY);
    Real t = 0;
    for (int k = 1; k <= kSamples; ++k) {
        t = t + dt;
        const Real u = NapiecieKondensatora(t, in.R, in.C, in.U);
        voltage[k] = u;
        s.lineTo(kOriginX + k, plotRow(kOriginY, u * sU));
        if (trace)
            trace->addPoint(s.penX(), s.penY());
        if (k <= kTabulated) {
            rows.setCell(0, k, formatFixed(t.value(), 3, 3, sep));
            rows.setCell(1, k, formatFixed(u.value(), 3, 3, sep));
        }
    }
}

// 8. Current readouts and curve, with the current column; the rows are complete, and
// replace the table's, once the last tabulated sample's current is written.
void drawCurrent(const Inputs &in, const Voltages &voltage, char sep, Surface &s, StagedRows &rows,
                 TextTable &grid, CapacitorReadouts &out, PlotTrace *trace)
{
    const Real Imax = in.U / in.R;
    out.label104 = formatGeneral(Imax.value(), 2, 3, sep);
    out.label105 = formatGeneral((Imax * kTwoThirds).value(), 2, 3, sep);
    out.label106 = formatGeneral((Imax * kOneThird).value(), 2, 3, sep);
    s.setPenColour(kRed);
    s.moveTo(120, 30);
    if (trace)
        trace->startCurve(kRed, 2, 120, 30);
    const Real sI = Real(330) / Imax;
    for (int k = 1; k <= kSamples; ++k) {
        const Real drop = in.U - voltage[k];  // the resistor's voltage, in both terms below
        s.lineTo(kOriginX + k, plotRow(kOriginY, (drop * sI) / in.R));
        if (trace)
            trace->addPoint(s.penX(), s.penY());
        if (k <= kTabulated) {
            rows.setCell(2, k, formatFixed((drop / in.R).value(), 3, 6, sep));
            if (k == kTabulated)
                rows.commitTo(grid);
        }
    }
}

// 9. Charge readouts and curve.
void drawCharge(const Inputs &in, const Voltages &voltage, char sep, Surface &s, CapacitorReadouts &out,
                PlotTrace *trace)
{
    const Real Qmax = in.U * in.C;
    out.label108 = formatGeneral(Qmax.value(), 2, 3, sep);
    out.label109 = formatGeneral((Qmax * 0.5L).value(), 2, 3, sep);
    s.setPenColour(kGreen);
    s.moveTo(120, kOriginY);
    if (trace)
        trace->startCurve(kGreen, -1, 120, kOriginY);
    const Real sQ = Real(330) / Qmax;
    const Real chargeScale = Real(kTwoThirds) * sQ;  // the same for every sample, and finite
    for (int k = 1; k <= kSamples; ++k) {
        const Real q = voltage[k] * in.C;
        s.lineTo(kOriginX + k, plotRow(kOriginY, q * chargeScale));
        if (trace) {
            trace->addPoint(s.penX(), s.penY());
            trace->curves[2].values[static_cast<std::size_t>(k)] = q.value();
        }
    }
}

}  // namespace

void capacitorPress(const CapacitorInputs &inputs, char sep, Surface &s, TextTable &grid, CapacitorReadouts &out,
                    PlotTrace *trace)
{
    if (trace)
        trace->begin();

    // 1. The inputs, in the order of the boxes.
    Inputs in;
    in.T = parseQuantity(inputs.czas, sep);
    in.U = parseQuantity(inputs.napiecie, sep);
    in.R = parseQuantity(inputs.rezystancja, sep);
    in.C = parseQuantity(inputs.pojemnosc, sep);

    // 2. The time constant.
    out.label111 = " " + defaultText((in.C * in.R).value(), sep) + " [s]";

    // 3. A clean plot region with its ticks and arrowheads.
    prepareCapacitorPlot(s);

    // 4., 5. Voltage scale and readouts; 6. the step.
    const Real sU = Real(330) / in.U;
    writeVoltageReadouts(in, sep, out);
    const Real dt = in.T / Real(420);

    // 7. - 9. The three curves; the new sample rows are made aside and replace the old ones
    // only once complete.
    StagedRows rows(grid, 1, kTabulated);
    Voltages voltage;
    drawVoltage(in, sU, dt, sep, s, rows, voltage, trace);
    drawCurrent(in, voltage, sep, s, rows, grid, out, trace);
    drawCharge(in, voltage, sep, s, out, trace);

    // 10. The two axis lines, over the curves.
    s.setPenColour(kBlack);
    s.moveTo(120, 10);
    s.lineTo(120, 364);
    s.moveTo(590, 360);
    s.lineTo(116, 360);

    if (trace) {
        trace->firstSampleX = kOriginX + 1;
        trace->sampleCount = kTabulated;
    }
}

}  // namespace vorneta
