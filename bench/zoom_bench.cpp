// One zoom step of the main window as the user makes it with Ctrl+plus or Ctrl+minus: every
// control placed, sized and styled again, the pictures drawn anew, the window fitted to the
// content, and the whole content painted again, as the screen shows it.
//
// The window is shown on the benchmarks' screen, which is large enough for the content at
// every step (see main.cpp); a window the screen cuts would repaint only part of the content,
// so a run where the content does not fit is refused rather than reported.
#include "app/ui/helplayer.h"
#include "app/ui/mainwindow.h"
#include "app/ui/windowzoom.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace vorneta;

namespace {

void pressRc(TransientTab &tab)
{
    // texts without a separator, so they read the same under any locale
    const char *texts[] = {"2E-1", "100", "1E-3", "-2", "3", "5", "10", "30"};
    for (std::size_t i = 0; i < 8; ++i)
        tab.inputs().at(i)->setText(QString::fromLatin1(texts[i]));
    tab.pressButton()->click();
}

// Whether the window shows the whole content, nothing of it cut by the screen.
bool showsAllContent(const TForm1 &window)
{
    const QWidget *content = window.ScrollBox->widget();
    return window.ScrollBox->viewport()->rect().contains(QRect(content->pos(), content->size()));
}

}  // namespace

// Arguments: the tab shown (0 "Prawo Ohma", 5 "Obwód RC" after a press) and the zoom stepped to
// from 100 % and back; a step either way is one iteration.
static void BM_ZoomStep(benchmark::State &state)
{
    HelpLayer help(nullptr);
    TForm1 window(help);
    window.FormActivate();
    window.PageControl1->setCurrentIndex(int(state.range(0)));
    window.show();
    if (window.PageControl1->currentWidget() == window.TabSheet6)
        pressRc(*window.TabSheet6);
    QApplication::processEvents();
    const int steps[] = {100, int(state.range(1))};
    for (int step : {steps[1], steps[0]}) {
        window.zoom().setPercent(step);
        QApplication::processEvents();
        if (!showsAllContent(window)) {
            state.SkipWithError("the screen is too small for the content; the step would repaint only part of it");
            return;
        }
    }
    int next = 1;
    for (auto _ : state) {
        window.zoom().setPercent(steps[next]);
        QApplication::processEvents();  // the layout requests, the window's new size, its repaint
        window.repaint();               // anything left to paint
        next = 1 - next;
    }
    window.zoom().setPercent(100);
    window.hide();
}
BENCHMARK(BM_ZoomStep)
    ->ArgNames({"tab", "zoom"})
    ->ArgsProduct({{0, 5}, {125, 200, 300}})
    ->Unit(benchmark::kMillisecond);
