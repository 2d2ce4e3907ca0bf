// The pictures drawn from their display lists: each diagram, circuit picture, the splash picture
// and the program icon made as a list,
// and painted at 100 % and at 200 % (as a label paints it on the screen); and a plot above
// 100 %: its vectors made from the surface and the trace after a press, and painted.
#include "app/shellpictures.h"
#include "circuits/diagrams.h"
#include "common/ui/picturepainter.h"
#include "transients/capacitorpress.h"
#include "transients/circuitpictures.h"
#include "transients/plotframes.h"
#include "transients/plotpicture.h"
#include "transients/rcpress.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <benchmark/benchmark.h>

using namespace vorneta;

namespace {

drawing::Picture programIconAt100()
{
    return programIconPicture(32);
}

drawing::Picture (*const kPictures[])() = {ohmDiagram,    kirchhoffCurrentDiagram, kirchhoffVoltageDiagram,
                                           powerDiagram,  capacitorCircuitPicture, rcCircuitPicture,
                                           splashPicture, programIconAt100};

// A pressed plot: its surface, trace and frame.
struct Pressed
{
    Surface surface;
    TextTable table;
    PlotTrace trace;
    std::span<const FrameLine> under, over;
};

void pressed(Pressed &p, bool rc)
{
    if (rc) {
        drawRcFrame(p.surface);
        RcReadouts readouts;
        // texts without a separator, so they read the same under any locale
        rcPress({"2E-1", "100", "1E-3", "-2", "3", "5", "10", "30"}, ',', p.surface, p.table, readouts, &p.trace);
    } else {
        drawCapacitorFrame(p.surface);
        CapacitorReadouts readouts;
        capacitorPress({"1", "10", "1000", "1E-4"}, ',', p.surface, p.table, readouts, &p.trace);
    }
}

Pressed makePressed(bool rc)
{
    Pressed p = rc
        ? Pressed{makeRcSurface(), makeRcTable(), {}, kRcFrameLines, {}}
        : Pressed{makeCapacitorSurface(), makeCapacitorTable(), {}, kCapacitorMarkLines, kCapacitorAxisLines};
    pressed(p, rc);
    return p;
}

void paintAt(QImage &image, const drawing::Picture &picture, qreal scale)
{
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPicture(painter, picture, scale);
}

}  // namespace

// Argument: the picture (0 to 3 the diagrams of "Prawo Ohma" to "Pomiar mocy", 4 and 5 the
// circuit pictures of the capacitor and the RC tab, 6 the splash picture, 7 the icon at 32 px).
static void BM_PictureList(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kPictures[state.range(0)]());
}
BENCHMARK(BM_PictureList)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// Arguments: the picture, and the percent it is painted at.
static void BM_PicturePaint(benchmark::State &state)
{
    const drawing::Picture picture = kPictures[state.range(0)]();
    const qreal scale = state.range(1) / 100.0;
    QImage image(qCeil(picture.width * scale), qCeil(picture.height * scale), QImage::Format_RGB32);
    for (auto _ : state)
        paintAt(image, picture, scale);
}
BENCHMARK(BM_PicturePaint)
    ->ArgNames({"picture", "percent"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

// A picture from nothing to pixels, as it was drawn into an image before it was a list: the list
// made, an image of the size, the list painted. Arguments as above.
static void BM_PictureImage(benchmark::State &state)
{
    const qreal scale = state.range(1) / 100.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pictureImage(kPictures[state.range(0)](), scale));
}
BENCHMARK(BM_PictureImage)
    ->ArgNames({"picture", "percent"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

// Argument: the plot (0 capacitor, 1 RC). Made once after each press.
static void BM_ShownPlot(benchmark::State &state)
{
    const Pressed p = makePressed(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(shownPlot(p.surface, p.under, p.trace, p.over));
}
BENCHMARK(BM_ShownPlot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arguments: the plot, and the percent: at 100 % its surface's pixels, above it its vectors.
static void BM_PlotPaint(benchmark::State &state)
{
    const Pressed p = makePressed(state.range(0) != 0);
    const qreal scale = state.range(1) / 100.0;
    const drawing::Picture vectors = shownPlot(p.surface, p.under, p.trace, p.over);
    const QImage pixels(reinterpret_cast<const uchar *>(p.surface.bits()), p.surface.width(), p.surface.height(),
                        p.surface.width() * 4, QImage::Format_RGB32);
    QImage image(qCeil(p.surface.width() * scale), qCeil(p.surface.height() * scale), QImage::Format_RGB32);
    for (auto _ : state) {
        if (scale == 1) {
            QPainter painter(&image);
            painter.drawImage(0, 0, pixels);
        } else {
            paintAt(image, vectors, scale);
        }
    }
}
BENCHMARK(BM_PlotPaint)->ArgNames({"rc", "percent"})->ArgsProduct({{0, 1}, {100, 200}})->Unit(benchmark::kMicrosecond);
