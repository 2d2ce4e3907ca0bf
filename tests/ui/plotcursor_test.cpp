// The plot cursor repaints only what a move changes: its line and box where they were and where
// they are, nothing while the pointer stays in one sample's column at one height; and the screen
// then shows what a full repaint of the tab would.
#include "common/ui/decimalseparator.h"
#include "common/ui/zoom.h"
#include "tests/ui/charging.h"
#include "tests/ui/shellsupport.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"
#include "transients/ui/plotcursor.h"
#include "transients/ui/surfaceview.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace vorneta;

namespace {

// Everything a widget is asked to paint.
class PaintLog : public QObject
{
public:
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted |= static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

qint64 area(const QRegion &region)
{
    qint64 sum = 0;
    for (const QRect &r : region)
        sum += qint64(r.width()) * r.height();
    return sum;
}

}  // namespace

TEST(PlotCursorRepaint, OnlyWhereTheLineAndTheBoxWereAndAre)
{
    test::initialiseOnce();
    // At 150 % the line's edges fall between screen pixels.
    for (const qreal zoom : {1.0, 1.5}) {
        SCOPED_TRACE(testing::Message() << zoom * 100 << " %");
        TransientTab tab{capacitorLesson()};
        tab.resize(777, 509);
        zoomContent(&tab, zoom);
        tab.drawActivationFrame();
        tab.writeHeadings();
        test::edit(tab, "Czas")->setText(QStringLiteral("1"));
        test::edit(tab, "Napiecie")->setText(QStringLiteral("10"));
        test::edit(tab, "Rezystancja")->setText(QStringLiteral("1000"));
        test::edit(tab, "pojemnosc")->setText(QStringLiteral("0%10001").arg(QLatin1Char(decimalSeparator())));
        tab.pressButton()->click();
        tab.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));

        SurfaceView *view = tab.plot();
        PlotCursor *cursor = tab.plotCursor();
        ASSERT_EQ(cursor->geometry(), view->geometry());  // the same coordinates
        PaintLog log;
        cursor->installEventFilter(&log);
        const auto painted = [&](const std::function<void()> &change) {
            QApplication::processEvents();
            log.painted = QRegion();
            change();
            QApplication::processEvents();
            return log.painted;
        };
        // The pointer at a point of the surface, and a screen pixel in a surface column.
        const auto pointer = [&](qreal x, qreal y) {
            return painted([&] {
                const QPointF at = view->surfaceToWidget().map(QPointF(x, y));
                QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(view, &move);
            });
        };
        const auto onColumn = [&](int column, int y) { return QPoint(int((column + 0.5) * zoom), int(y * zoom)); };
        const qint64 plot = qint64(view->width()) * view->height();

        // Sample k stands on column 119 + k.
        EXPECT_FALSE(pointer(300.2, 200).isEmpty());
        ASSERT_EQ(cursor->sample(), 181);
        EXPECT_TRUE(pointer(300.6, 200.3).isEmpty()) << "a move that changes nothing repaints";

        // The next sample: the old line and the new, with the box, and little else.
        const QRegion step = pointer(301.5, 200);
        ASSERT_EQ(cursor->sample(), 182);
        EXPECT_TRUE(step.contains(onColumn(300, 390)) && step.contains(onColumn(301, 390)));
        EXPECT_LT(area(step), plot / 8);

        // Up the same column: the box where it was and is, not the line far below.
        const QRegion up = pointer(301.5, 120);
        EXPECT_FALSE(up.isEmpty());
        EXPECT_FALSE(up.contains(onColumn(301, 390)));
        EXPECT_LT(area(up), plot / 8);

        // The keys and Escape.
        const QRegion right = painted([&] { QTest::keyClick(view, Qt::Key_Right); });
        ASSERT_EQ(cursor->sample(), 183);
        EXPECT_TRUE(right.contains(onColumn(301, 390)) && right.contains(onColumn(302, 390)));
        EXPECT_LT(area(right), plot / 8);
        const QRegion hidden = painted([&] { QTest::keyClick(view, Qt::Key_Escape); });
        ASSERT_EQ(cursor->sample(), 0);
        EXPECT_TRUE(hidden.contains(onColumn(302, 390)));
        EXPECT_LT(area(hidden), plot / 8);

        // After all these partial repaints the screen shows what a full one does.
        pointer(350.5, 300);
        pointer(350.5, 60);
        pointer(120.5, 390);
        const QImage screen = tab.screen()->grabWindow(tab.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage full = tab.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), full.size());
        EXPECT_TRUE(screen == full) << "stale pixels on the screen";
    }
}
