#include "transients/capacitorpress.h"

#include "common/checked.h"
#include "common/numbertext.h"
#include "transients/closedforms.h"
#include "transients/plotframes.h"

#include <array>

namespace vorneta {

namespace {

constexpr int kSamples = 421;  // drawn per curve; the last one step beyond T
constexpr int kTabulated = kTableRows - 1;
constexpr Quantity kTwoThirds = Quantity(2) / Quantity(3);  // rounded once, as 2/3 always was
constexpr Quantity kOneThird = Quantity(1) / Quantity(3);
constexpr Pixel kOriginX = 119;  // sample k is drawn at x = 119 + k
constexpr Pixel kOriginY = 360;

// The inputs as read, in the order of the boxes.
struct Inputs
{
    Real T, U, R, C;
};

// The capacitor voltage at each sample, 1 .. kSamples, and a curve's rows there.
using Voltages = std::array<Quantity, kSamples + 1>;
using Rows = std::array<Pixel, kSamples + 1>;

// The samples' arithmetic. A curve's samples are formed in plain extended arithmetic, by the
// closed forms' operations in their order: that gives the very values of checked arithmetic
// wherever checked arithmetic raises no fault. On finite operands (all the press has while
// nothing has faulted) an operation faults exactly when its result is not finite, and such a
// result carries on through every later sum, difference, product and quotient (whose divisors
// are values checked before), and so into what each sample checks: the value of its point,
// which then has no row, and the few values named where they are formed. A sample that may
// have faulted, or whose row the unit's conversion does not settle (see pixelOf), is formed
// again in checked arithmetic, which raises the fault where it happens.
//
// A curve is drawn once its rows are formed, and its table texts are written as they are; a
// fault draws the lines of the samples before it (or up to its own, formed after its point).
bool finite(Quantity x)
{
    return x.isFinite();
}

// The curve's lines through the rows of samples 1 .. count, sample k on column 119 + k.
void drawRows(Surface &s, const Rows &row, int count, PlotTrace *trace)
{
    s.curveThrough(kOriginX + 1, row.data() + 1, count);
    if (trace)
        trace->addPoints(kOriginX + 1, row.data() + 1, count);
}

// A sample formed again in checked arithmetic; its fault, if it raises one, once the curve is
// drawn up to sample `drawn` (draw(drawn)).
template <typename Form, typename Draw>
void formChecked(Form form, Draw draw, int drawn)
{
    try {
        form();
    } catch (...) {
        draw(drawn);
        throw;
    }
}

// 4., 5. Voltage scale and the voltage and time readouts.
void writeVoltageReadouts(const Inputs &in, char sep, CapacitorReadouts &out)
{
    out.label95 = defaultText(in.U.value(), sep);
    out.label96 = formatGeneral((in.U * kTwoThirds).value(), 4, 3, sep);
    out.label97 = formatGeneral((in.U * kOneThird).value(), 4, 3, sep);
    out.label98 = defaultText((in.T * 0.25).value(), sep);
    out.label99 = defaultText((in.T * 0.5).value(), sep);
    out.label100 = defaultText((in.T * 0.75).value(), sep);
    out.label101 = defaultText(in.T.value(), sep);
}

// 7. Voltage curve, with the time and voltage columns of the new rows. The current and
// charge curves restart the running time and evaluate the same samples again, which gives
// the same values: they are kept from here.
void drawVoltage(const Inputs &in, Real sU, Real dt, char sep, Surface &s, StagedRows &rows, Voltages &voltage,
                 Rows &row, PlotTrace *trace)
{
    s.setPenColour(kBlue);
    s.moveTo(120, kOriginY);
    if (trace)
        trace->startCurve(kBlue, 1, 120, kOriginY);
    const auto draw = [&](int count) { drawRows(s, row, count, trace); };
    const bool byUnit = unitRoundsToNearest();
    // R*C is the same for every sample, and the first operation of the first sample that
    // can fault (its time, 0 + dt, cannot).
    const Real rc = in.R * in.C;
    Quantity t;
    for (int k = 1; k <= kSamples; ++k) {
        const Quantity before = t;
        t = t + dt.value();
        // The exponent is checked too: beyond the range at -infinity, its power would hide it.
        const Quantity exponent = chargingExponent(t, rc.value());
        Quantity u = chargingVoltage(exponent, in.U.value());
        if (!byUnit || !finite(exponent) || !plotRowByUnit(kOriginY, u * sU.value(), row[k])) [[unlikely]] {
            formChecked(
                [&] {
                    const Real checkedTime = Real(before) + dt;
                    const Real checkedVoltage = NapiecieKondensatora(checkedTime, in.R, in.C, in.U);
                    row[k] = plotRow(kOriginY, checkedVoltage * sU);
                    t = checkedTime.value();
                    u = checkedVoltage.value();
                },
                draw, k - 1);
        }
        voltage[k] = u;
        if (k <= kTabulated) {
            rows.setCell(0, k, formatFixed(t, 3, 3, sep));
            rows.setCell(1, k, formatFixed(u, 3, 3, sep));
        }
    }
    draw(kSamples);
}

// 8. Current readouts and curve, with the current column; the rows are complete, and
// replace the table's, once the last tabulated sample's current is written.
void drawCurrent(const Inputs &in, const Voltages &voltage, char sep, Surface &s, StagedRows &rows, TextTable &grid,
                 CapacitorReadouts &out, Rows &row, PlotTrace *trace)
{
    const Real Imax = in.U / in.R;
    out.label104 = formatGeneral(Imax.value(), 2, 3, sep);
    out.label105 = formatGeneral((Imax * kTwoThirds).value(), 2, 3, sep);
    out.label106 = formatGeneral((Imax * kOneThird).value(), 2, 3, sep);
    s.setPenColour(kRed);
    s.moveTo(120, 30);
    if (trace)
        trace->startCurve(kRed, 2, 120, 30);
    const auto draw = [&](int count) { drawRows(s, row, count, trace); };
    const bool byUnit = unitRoundsToNearest();
    const Real sI = Real(330) / Imax;
    const Quantity U = in.U.value();
    const Quantity R = in.R.value();
    for (int k = 1; k <= kSamples; ++k) {
        const Quantity drop = U - voltage[k];  // the resistor's voltage, in both terms below
        if (!byUnit || !plotRowByUnit(kOriginY, (drop * sI.value()) / R, row[k])) [[unlikely]] {
            formChecked([&] { row[k] = plotRow(kOriginY, ((in.U - Real(voltage[k])) * sI) / in.R); }, draw, k - 1);
        }
        if (k <= kTabulated) {
            // formed after the sample's point: a fault here draws it
            Quantity current = drop / R;
            if (!finite(current)) [[unlikely]]
                formChecked([&] { current = ((in.U - Real(voltage[k])) / in.R).value(); }, draw, k);
            rows.setCell(2, k, formatFixed(current, 3, 6, sep));
            if (k == kTabulated)
                rows.commitTo(grid);
        }
    }
    draw(kSamples);
}

// The charge curve's rows by the unit's conversion, from sample `first` on: the first sample
// it cannot settle, or kSamples + 1 once it has settled them all. A loop of its own, which
// keeps its two factors in the unit's registers.
[[gnu::noinline]] int chargeRows(const Voltages &voltage, Quantity C, Quantity scale, Rows &row, int first)
{
    for (int k = first; k <= kSamples; ++k)
        if (!plotRowByUnit(kOriginY, (voltage[k] * C) * scale, row[k]))
            return k;
    return kSamples + 1;
}

// 9. Charge readouts and curve.
void drawCharge(const Inputs &in, const Voltages &voltage, char sep, Surface &s, CapacitorReadouts &out, Rows &row,
                PlotTrace *trace)
{
    const Real Qmax = in.U * in.C;
    out.label108 = formatGeneral(Qmax.value(), 2, 3, sep);
    out.label109 = formatGeneral((Qmax * 0.5).value(), 2, 3, sep);
    s.setPenColour(kGreen);
    s.moveTo(120, kOriginY);
    if (trace)
        trace->startCurve(kGreen, -1, 120, kOriginY);
    const Real sQ = Real(330) / Qmax;
    const Real chargeScale = Real(kTwoThirds) * sQ;  // the same for every sample, and finite
    const Quantity C = in.C.value();
    const auto draw = [&](int count) {
        drawRows(s, row, count, trace);
        if (trace)
            for (int k = 1; k <= count; ++k)
                trace->curves[2].values[static_cast<std::size_t>(k)] = voltage[k] * C;
    };
    const auto next = [&, byUnit = unitRoundsToNearest()](int from) {
        return byUnit ? chargeRows(voltage, C, chargeScale.value(), row, from) : from;
    };
    for (int k = next(1); k <= kSamples; k = next(k + 1))
        formChecked([&] { row[k] = plotRow(kOriginY, (Real(voltage[k]) * in.C) * chargeScale); }, draw, k - 1);
    draw(kSamples);
}

}  // namespace

void capacitorPress(const CapacitorInputs &inputs, char sep, Surface &s, TextTable &grid, CapacitorReadouts &out,
                    PlotTrace *trace)
{
    if (trace)
        trace->begin(sep);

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
    Rows row;
    drawVoltage(in, sU, dt, sep, s, rows, voltage, row, trace);
    drawCurrent(in, voltage, sep, s, rows, grid, out, row, trace);
    drawCharge(in, voltage, sep, s, out, row, trace);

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
