#pragma once

#include "transients/plotframes.h"
#include "transients/plottrace.h"
#include "transients/surface.h"
#include "transients/texttable.h"
#include "transients/ui/plotcursor.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>

class QLabel;
class QLineEdit;
class QPainter;

namespace vorneta {

class ResultGrid;
class SurfaceView;

// What the two transient tabs share: a plot area over its drawing surface, a result table with
// the grid that shows it, the press of "Wykres" and the request to save the table. The surface
// belongs to the main window's first activation, which draws the empty axis frame on it; the
// pixels are made when they are first needed (the tab shown, a press, a look at them), so a
// tab nobody opens holds none.
//
// The plot's results leave the program from its context menu (a right click, or the Menu key
// while the plot has the focus): "Kopiuj wykres" puts its picture on the clipboard, "Zapisz
// wykres jako…" and "Drukuj…" ask the main window to save it as a picture or to print it. A
// cursor readout reads the plot off, sample by sample, in the table's own texts.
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
        // The frame's lines as a press leaves them: under the curves and over them.
        std::span<const FrameLine> frameUnder;
        std::span<const FrameLine> frameOver;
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
    const Surface *surface();

    // The plot as it leaves the program (only once there is a surface): its size in surface
    // pixels; its picture as shown, the labels over it and no cursor, with each surface pixel
    // made scale x scale pixels; the scale a picture is taken at (2 where the plot is shown at
    // twice its pixels or more, else 1); and its drawing as vectors from the press's samples in
    // surface coordinates, frame, curves and labels in their colours, the labels' texts in the
    // painter's font family.
    QSize plotSize() const;
    QImage plotImage(int scale);
    int pictureScale() const;
    void drawPlot(QPainter &painter) const;

    // What a printout lists beside the plot: the inputs as typed, each after its caption with
    // its unit, and the readouts of the last press (empty ones left out).
    virtual QList<std::pair<QString, QString>> typedInputs() const = 0;
    virtual QStringList readoutLines() const = 0;

    // The cursor readout over the plot.
    PlotCursor *plotCursor() const { return cursor_; }

signals:
    // "Zapis tabeli" was pressed: table() is to be saved.
    void tableSaveRequested();
    // "Zapisz wykres jako…" and "Drukuj…" in the plot's context menu.
    void plotSaveRequested();
    void printRequested();

protected:
    TransientTab(const char *name, const Kind &kind, QWidget *parent);

    // The plot area and the grid, made by the tab among its other controls.
    SurfaceView *makePlot(const char *name, const QRect &geometry);
    ResultGrid *makeGrid(const char *name, const QRect &geometry);

    // The labels that stand over the plot, made after it at 100 %: they are part of its
    // pictures, and the mouse goes through them to the plot. The cursor is put over them.
    void setPlotLabels(std::initializer_list<QLabel *> labels);

    // A press of "Wykres": runs the press on the plot's surface, the table and the plot's
    // trace, then shows the readouts, the plot, the grid and the cursor as the press left them.
    // The plot's description is then plotDescription(), which a screen reader hears at once
    // (announce). A press that fails part-way shows what it wrote and drew before the failure,
    // which then goes on to the guard; the plot's description says it may be incomplete.
    void press(const std::function<void(Surface &, TextTable &, PlotTrace &)> &run);

    // "Zapis tabeli".
    void requestSave() { emit tableSaveRequested(); }

    // The edit boxes as a screen reader hears them: each named by its caption, or by `name`
    // where the caption is drawn in pieces, and described by `description` and that Enter draws
    // the plot. Enter in any of them runs `pressPlot` (the tab's "Wykres") through the guard.
    struct SpokenEdit
    {
        QLineEdit *edit;
        QLabel *caption;
        QString name, description;
    };
    void speakEdits(std::initializer_list<SpokenEdit> edits, const std::function<void()> &pressPlot);

    // A reading the press wrote (a readout or a table cell) without the spaces around it, as the
    // plot's description says it.
    static QString reading(const std::string &text);

    // Shows the readouts the last press wrote.
    virtual void showReadouts() = 0;
    // The plot in words once a press has drawn it.
    virtual QString plotDescription() const = 0;

    // The plot about to be drawn (on the screen or into a picture) makes its pixels; its
    // context menu.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Surface &plotSurface();
    // Makes the surface, with the activation's frame when that is still to be drawn.
    void makeSurface();
    void showPlotMenu(QPoint globalPos);
    void copyPlot();
    // The cursor's box at a sample: t and each curve's value, in the curve's colour.
    QString sampleText(int column, int sample) const;
    QList<PlotCursor::Reading> readingsAt(int sample) const;

    Kind kind_;
    std::optional<Surface> surface_;
    bool framePending_ = false;
    TextTable table_;
    std::unique_ptr<PlotTrace> trace_;
    SurfaceView *plot_ = nullptr;
    ResultGrid *grid_ = nullptr;
    PlotCursor *cursor_ = nullptr;
    // Each label over the plot with its font at 100 %, which its drawing keeps at every zoom.
    struct PlotLabel
    {
        QLabel *label;
        QFont font;
    };
    QList<PlotLabel> plotLabels_;
};

}  // namespace vorneta
