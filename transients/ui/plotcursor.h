#pragma once

#include "common/quantity.h"

#include <QColor>
#include <QList>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>

namespace vorneta {

class SurfaceView;

// A cursor readout over a plot: a thin vertical line at one sample and, beside it, a small box
// with that sample's readings, each in its curve's colour. It is drawn over the plot and its
// labels, and never changes the surface's pixels; where it stands on the surface goes through
// the view's one mapping, surfaceToWidget().
//
// Moving the mouse over the plot puts it on the nearest sample, and leaving the plot hides it.
// With the keyboard focus on the plot, Left and Right step from sample to sample, Home and End
// jump to the ends (a screen reader hears the sample's readings, announce) and Escape hides it; while the plot has the
// focus the program's focus mark (drawFocusMark) frames it, as it does every other control. It shows nothing while
// there are no samples. A move repaints only where the line and the box were and are: nothing while the pointer stays
// in one sample's column at one height, the box alone while it follows the pointer up and down that column.
class PlotCursor : public QWidget
{
public:
    struct Reading
    {
        QString text;
        QColor colour;
        friend bool operator==(const Reading &, const Reading &) = default;
    };
    using Readings = std::function<QList<Reading>(int sample)>;

    // Made over view, as its sibling; raise() puts it above the plot's labels.
    explicit PlotCursor(SurfaceView *view);

    // The samples it can stand on: sample k (1 to count) on column firstColumn + k - 1 of the
    // surface, its readings from readings(k). A cursor in sight stays on its sample (the last
    // one if there are fewer now) and shows the new readings; no samples hide it.
    void setSamples(int count, Pixel firstColumn, Readings readings);

    // The sample it stands on, 0 while it is hidden; what its box shows.
    int sample() const { return sample_; }
    QList<Reading> readings() const;

    // Puts it on a sample (the last one for any beyond); 0 hides it.
    void showSample(int sample);
    void hideCursor();

    // Where a context menu opened from the keyboard belongs, in the view's coordinates: on the
    // cursor when it is in sight, else in the middle of the plot.
    QPoint menuPoint() const;

    // A picture of the plot is taken without the cursor: while suppressed it paints nothing.
    void setSuppressed(bool suppressed) { suppressed_ = suppressed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The line's and the box's places in the cursor widget's coordinates.
    QRectF lineRect() const;
    QRect boxRect(const QList<Reading> &lines) const;
    // What the line and the box cover now; nothing while it is hidden.
    QRect lineArea() const;
    QRect boxArea() const;
    // Puts it on a sample (0: hidden) with the box's top at boxTop (-1: the middle), and
    // repaints where that changed what it shows.
    void moveTo(int sample, int boxTop);
    int nearestSample(QPointF viewPoint) const;
    bool stepKey(int key);

    SurfaceView *view_;
    int count_ = 0;
    Pixel firstColumn_ = 0;
    Readings readings_;
    int sample_ = 0;
    int boxTop_ = -1;  // the box's top in the view, near the pointer; -1: the middle
    bool suppressed_ = false;
};

}  // namespace vorneta
