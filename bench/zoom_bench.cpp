// One zoom step of the main window as the user makes it with Ctrl+plus or Ctrl+minus: every
// control placed, sized and styled again, the pictures drawn anew, and the window painted.
#include "app/helplayer.h"
#include "app/mainwindow.h"
#include "app/windowzoom.h"

#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vorneta;

static void BM_ZoomStep(benchmark::State &state)
{
    QTemporaryDir settings;  // the remembered zoom goes here, not into the user's settings
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    HelpLayer help(nullptr);
    TForm1 window(help);
    window.FormActivate();
    QPixmap screen(window.size() * 2);
    const int steps[] = {100, static_cast<int>(state.range(0))};
    int next = 1;
    for (auto _ : state) {
        window.zoom().setPercent(steps[next]);
        window.render(&screen);
        next = 1 - next;
    }
    window.zoom().setPercent(100);
}
BENCHMARK(BM_ZoomStep)->Arg(125)->Arg(200)->Unit(benchmark::kMillisecond);
