#pragma once

#include "transients/plottrace.h"
#include "transients/surface.h"
#include "transients/texttable.h"
#include "transients/ui/plotcursor.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QLabel;

namespace vorneta {

class ResultGrid;
class SurfaceView;

// What the two transient tabs share: a plot area over its drawing surface, a result table with
// the grid that shows it, the press of "Wykres" and the request to save the table. The surface
// is made at the main window's first activation, which draws the empty axis frame on it.
//
// A cursor readout reads the plot off, sample by sample, in the table's own texts.
class TransientTab : public QWidget
{
    Q_OBJECT

public:
    // A curve's name and unit in the cursor's box ("U", "V").
    struct CurveName
    {
        const char *symbol;
        const char *unit;
    };

    // The parts that make one tab's plot and table what they are.
    struct Kind
    {
        Surface (*makeSurface)();
        void (*drawFrame)(Surface &);
        TextTable (*makeTable)();
        void (*writeHeadings)(TextTable &);
        // The curves in the order the press draws them.
        std::array<CurveName, PlotTrace::kMaxCurves> curves;
    };

    ~TransientTab() override;

    // The two steps of the main window's first activation that belong to this tab: the empty
    // axis frame on the plot area, and the table's heading row.
    void drawActivationFrame();
    void writeHeadings();

    // The result table as the export sees it, and the plot's surface (none before the
    // activation).
    const TextTable &table() const { return table_; }
    const Surface *surface() const { return surface_ ? &*surface_ : nullptr; }

    // The cursor readout over the plot.
    PlotCursor *plotCursor() const { return cursor_; }

signals:
    // "Zapis tabeli" was pressed: table() is to be saved.
    void tableSaveRequested();

protected:
    TransientTab(const char *name, const Kind &kind, QWidget *parent);

    // The plot area and the grid, made by the tab among its other controls.
    SurfaceView *makePlot(const char *name, const QRect &geometry);
    ResultGrid *makeGrid(const char *name, const QRect &geometry);

    // The labels that stand over the plot, made after it: the mouse goes through them to the
    // plot, and the cursor is put over them.
    void setPlotLabels(std::initializer_list<QLabel *> labels);

    // A press of "Wykres": runs the press on the plot's surface, the table and the plot's
    // trace, then shows the readouts, the plot, the grid and the cursor as the press left them.
    // A press that fails part-way shows what it wrote and drew before the failure, which then
    // goes on to the guard.
    void press(const std::function<void(Surface &, TextTable &, PlotTrace &)> &run);

    // "Zapis tabeli".
    void requestSave() { emit tableSaveRequested(); }

    // Shows the readouts the last press wrote.
    virtual void showReadouts() = 0;

private:
    Surface &plotSurface();
    // The cursor's box at a sample: t and each curve's value, in the curve's colour.
    QString sampleText(int column, int sample) const;
    QList<PlotCursor::Reading> readingsAt(int sample) const;

    Kind kind_;
    std::optional<Surface> surface_;
    TextTable table_;
    std::unique_ptr<PlotTrace> trace_;
    SurfaceView *plot_ = nullptr;
    ResultGrid *grid_ = nullptr;
    PlotCursor *cursor_ = nullptr;
    QList<QLabel *> plotLabels_;
};

}  // namespace vorneta
