#pragma once

#include "transients/surface.h"
#include "transients/texttable.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace vorneta {

class ResultGrid;
class SurfaceView;

// What the two transient tabs share: a plot area over its drawing surface, a result table with
// the grid that shows it, the press of "Wykres" and the request to save the table. The surface
// is made at the main window's first activation, which draws the empty axis frame on it.
class TransientTab : public QWidget
{
    Q_OBJECT

public:
    // The parts that make one tab's plot and table what they are.
    struct Kind
    {
        Surface (*makeSurface)();
        void (*drawFrame)(Surface &);
        TextTable (*makeTable)();
        void (*writeHeadings)(TextTable &);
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

signals:
    // "Zapis tabeli" was pressed: table() is to be saved.
    void tableSaveRequested();

protected:
    TransientTab(const char *name, const Kind &kind, QWidget *parent);

    // The plot area and the grid, made by the tab among its other controls.
    SurfaceView *makePlot(const char *name, const QRect &geometry);
    ResultGrid *makeGrid(const char *name, const QRect &geometry);

    // A press of "Wykres": runs the press on the plot's surface and the table, then shows the
    // readouts, the plot and the grid as the press left them. A press that fails part-way shows
    // what it wrote and drew before the failure, which then goes on to the guard.
    void press(const std::function<void(Surface &, TextTable &)> &run);

    // "Zapis tabeli".
    void requestSave() { emit tableSaveRequested(); }

    // Shows the readouts the last press wrote.
    virtual void showReadouts() = 0;

private:
    Surface &plotSurface();

    Kind kind_;
    std::optional<Surface> surface_;
    TextTable table_;
    SurfaceView *plot_ = nullptr;
    ResultGrid *grid_ = nullptr;
};

}  // namespace vorneta
