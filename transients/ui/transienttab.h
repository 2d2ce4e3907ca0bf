#pragma once

#include "transients/plottrace.h"
#include "transients/surface.h"
#include "transients/texttable.h"
#include "transients/transientlesson.h"
#include "transients/ui/plotcursor.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace vorneta {

class ReadoutLabel;
class ResultGrid;
class SurfaceView;

// A transient tab built from its description (transients/transientlesson.h): the edit boxes of
// the inputs, "Wykres" and "Zapis tabeli", a plot area over its drawing surface with the labels
// over it, a result table with the grid that shows it, the circuit's picture and the texts
// around them, with their names, places, texts, fonts, what a screen reader and the help hear
// of them, and the keyboard order. "Wykres" (or Enter in an edit box) runs the tab's press on
// the typed texts; "Zapis tabeli" asks for the table to be saved.
//
// The surface belongs to the main window's first activation, which draws the empty axis frame
// on it; the pixels are made when they are first needed (the tab shown, a press, a look at
// them), so a tab nobody opens holds none.
//
// The plot's results leave the program from its context menu (a right click, or the Menu key
// while the plot has the focus): "Kopiuj wykres" puts its picture on the clipboard, "Zapisz
// wykres jako…" and "Drukuj…" ask the main window to save it as a picture or to print it. A
// cursor readout reads the plot off, sample by sample, in the table's own texts.
class TransientTab : public QWidget
{
    Q_OBJECT

public:
    explicit TransientTab(const TransientLesson &lesson, QWidget *parent = nullptr);
    ~TransientTab() override;

    const TransientLesson &lesson() const { return *lesson_; }

    // The controls by what they are: the edit boxes in the order the press takes their texts,
    // "Wykres", "Zapis tabeli", the plot area and the result grid.
    const std::vector<QLineEdit *> &inputs() const { return inputs_; }
    QPushButton *pressButton() const { return pressButton_; }
    QPushButton *saveButton() const { return saveButton_; }
    SurfaceView *plot() const { return plot_; }
    ResultGrid *grid() const { return grid_; }

    // A press of "Wykres": runs the tab's press on the typed texts, the plot's surface, the
    // table and the plot's trace, then shows the readouts, the plot, the grid and the cursor as
    // the press left them. A screen reader hears the plot's description at once (announce). A
    // press that fails part-way shows what it wrote and drew before the failure, which then goes
    // on to the guard; the plot's description says it may be incomplete.
    void pressPlot();

    // The two steps of the main window's first activation that belong to this tab: the empty
    // axis frame on the plot area, and the table's heading row.
    void drawActivationFrame();
    void writeHeadings();

    // The result table as the export sees it, and the plot's surface (none before the
    // activation).
    const TextTable &table() const { return table_; }
    const Surface *surface();

    // The plot as it leaves the program (only once there is a surface): its size in surface
    // pixels; its picture as shown, the labels over it and no cursor, `scale` pixels to a
    // surface pixel: at 1 the surface's own pixels, above 1 the plot drawn as vectors at that
    // scale, as the screen draws it larger; the scale a picture is taken at (2 where the plot is
    // shown at more than its pixels, else 1); and its drawing as vectors from the press's samples
    // in surface coordinates, frame, curves and labels in their colours, the labels' texts in
    // the painter's font family.
    QSize plotSize() const;
    QImage plotImage(int scale);
    int pictureScale() const;
    void drawPlot(QPainter &painter) const;

    // What a printout lists beside the plot: the inputs as typed, each after its caption with
    // its unit, and the readouts of the last press (those not written left out).
    QList<std::pair<QString, QString>> typedInputs() const;
    QStringList readoutLines() const;

    // The cursor readout over the plot.
    PlotCursor *plotCursor() const { return cursor_; }

signals:
    // "Zapis tabeli" was pressed: table() is to be saved.
    void tableSaveRequested();
    // "Zapisz wykres jako…" and "Drukuj…" in the plot's context menu.
    void plotSaveRequested();
    void printRequested();

protected:
    // The plot about to be drawn (on the screen or into a picture) makes its pixels; its
    // context menu.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeControls();
    void setUpSpeech();
    template <typename Widget>
    Widget *control(const std::string &name) const;

    Surface &plotSurface();
    // Makes the surface, with the activation's frame when that is still to be drawn.
    void makeSurface();
    void showReadouts();
    void showPlotMenu(QPoint globalPos);
    void copyPlot();
    // The cursor's box at a sample: t and each curve's value, in the curve's colour.
    QString sampleText(int column, int sample) const;
    QList<PlotCursor::Reading> readingsAt(int sample) const;

    const TransientLesson *lesson_;
    std::optional<Surface> surface_;
    bool framePending_ = false;
    TextTable table_;
    std::unique_ptr<PlotTrace> trace_;
    // The readouts' texts as the last press left them, in the order of the lesson's readouts.
    std::vector<std::string> readoutTexts_;

    std::vector<QLineEdit *> inputs_;
    std::vector<ReadoutLabel *> readouts_;
    QPushButton *pressButton_ = nullptr;
    QPushButton *saveButton_ = nullptr;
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
