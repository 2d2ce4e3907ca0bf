// The focus mark: the focused slider, button, edit box, table cell, tab and plot show a solid
// frame 2 pixels wide at 100 % and as much wider as the zoom, contrasting at least 3:1 with what
// lies on either side of it; it is the only thing the program's style adds to the platform's
// look (the plot, which the style does not draw, draws the same mark itself).
#include "common/ui/programstyle.h"
#include "common/ui/zoom.h"
#include "tests/ui/shellsupport.h"
#include "transients/surface.h"
#include "transients/ui/plotcursor.h"
#include "transients/ui/surfaceview.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace vorneta;

namespace {

double luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Kind
{
    const char *name;
    std::function<QWidget *(QWidget *window, qreal zoom)> make;
    bool drawnByStyle = true;
};

const Kind kKinds[] = {
    {"slider",
     [](QWidget *window, qreal zoom) {
         auto *s = new QSlider(Qt::Horizontal, window);
         s->setRange(-50, 50);
         s->setTickPosition(QSlider::TicksBelow);
         s->setTickInterval(10);
         s->setGeometry(zoomed(QRect(8, 8, 233, 33), zoom));
         return s;
     }},
    {"button",
     [](QWidget *window, qreal zoom) {
         auto *b = new QPushButton(QStringLiteral("Wykres"), window);
         b->setAutoDefault(false);
         b->setGeometry(zoomed(QRect(8, 8, 75, 25), zoom));
         return b;
     }},
    {"edit box",
     [](QWidget *window, qreal zoom) {
         auto *e = new QLineEdit(QStringLiteral("1000"), window);
         e->setReadOnly(true);  // no blinking cursor between the two pictures
         e->setGeometry(zoomed(QRect(8, 8, 81, 21), zoom));
         return e;
     }},
    {"table cell",
     [](QWidget *window, qreal zoom) {
         auto *t = new QTableWidget(4, 3, window);
         t->setHorizontalHeaderLabels({QStringLiteral("t [s]"), QStringLiteral("U [V]"), QStringLiteral("I [A]")});
         t->setItem(1, 1, new QTableWidgetItem(QStringLiteral("0,235")));
         t->setCurrentCell(1, 1);
         t->setGeometry(zoomed(QRect(8, 8, 161, 150), zoom));
         return t;
     }},
    {"tab",
     [](QWidget *window, qreal zoom) {
         auto *t = new QTabBar(window);
         t->addTab(QStringLiteral("Prawo Ohma"));
         t->addTab(QStringLiteral("Obwód RC"));
         t->move(zoomed(8, zoom), zoomed(8, zoom));
         t->adjustSize();
         return t;
     }},
    {"plot",
     [](QWidget *window, qreal zoom) {
         static const Surface white(233, 150);  // as a plot's empty surface is
         auto *v = new SurfaceView(window, "Plot", zoomed(QRect(8, 8, 233, 150), zoom));
         v->setSurface(&white);
         setZoomMark(v, zoom);
         v->setFocusPolicy(Qt::StrongFocus);
         new PlotCursor(v);  // which draws the mark over it
         return v;
     },
     false},
};

// A window with one control, at a zoom, shown and active; `style` for all of it when given.
struct Scene
{
    Scene(const Kind &kind, qreal zoom, QStyle *style = nullptr)
    {
        window.setFocusPolicy(Qt::StrongFocus);
        setZoomMark(&window, zoom);
        control = kind.make(&window, zoom);
        window.resize(zoomed(260, zoom) + 16, zoomed(170, zoom) + 16);
        if (style) {
            window.setStyle(style);
            for (QWidget *w : window.findChildren<QWidget *>())
                w->setStyle(style);
        }
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
    }

    // The window as it is drawn with the focus on the control, or on the window itself.
    QImage picture(bool focused)
    {
        (focused ? control : static_cast<QWidget *>(&window))->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget window;
    QWidget *control = nullptr;
    bool active = false;
};

}  // namespace

TEST(FocusMark, SolidFrameScaledWithTheZoomAndContrasting)
{
    test::initialiseOnce();  // the program's style
    const QColor mark = QApplication::palette().color(QPalette::WindowText);
    for (const Kind &kind : kKinds) {
        for (const qreal zoom : {1.0, 1.5, 3.0}) {
            SCOPED_TRACE(testing::Message() << kind.name << " at " << zoom * 100 << " %");
            Scene scene(kind, zoom);
            ASSERT_TRUE(scene.active);
            const QImage before = scene.picture(false);
            const QImage after = scene.picture(true);
            ASSERT_TRUE(scene.control->hasFocus());

            // The pictures are in device pixels: on a screen with a scale factor (ctest runs
            // these at 1.5 and 2 too) a pixel is `ratio` of them each way.
            const qreal ratio = after.devicePixelRatio();
            const QRect control = scene.control->geometry();
            const QRect onScreen =
                QRectF(QPointF(control.topLeft()) * ratio, QSizeF(control.size()) * ratio).toAlignedRect();

            // Only the focused control changes; the mark is what turned to the mark's colour.
            QRect ring;
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x) {
                    if (before.pixel(x, y) == after.pixel(x, y))
                        continue;
                    ASSERT_TRUE(onScreen.contains(x, y)) << "changed at " << x << "," << y;
                    if (after.pixelColor(x, y) == mark)
                        ring |= QRect(x, y, 1, 1);
                }
            ASSERT_FALSE(ring.isEmpty()) << "no focus mark";
            const auto marked = [&](int x, int y) {
                return before.pixel(x, y) != after.pixel(x, y) && after.pixelColor(x, y) == mark;
            };

            // Across the middle of each side: exactly the width (in device pixels, the width
            // times the ratio, rounded either way), then what lies either side of it.
            const int width = std::max(2, qRound(2 * zoom));
            const int thinnest = qFloor(width * ratio), widest = qCeil(width * ratio);
            const QPoint middle = ring.center();
            struct Side
            {
                QPoint edge, inward;
            };
            const Side sides[] = {{{ring.left(), middle.y()}, {1, 0}},
                                  {{ring.right(), middle.y()}, {-1, 0}},
                                  {{middle.x(), ring.top()}, {0, 1}},
                                  {{middle.x(), ring.bottom()}, {0, -1}}};
            for (const Side &side : sides) {
                SCOPED_TRACE(testing::Message() << "side at " << side.edge.x() << "," << side.edge.y());
                int run = 0;
                for (QPoint p = side.edge; run <= widest && marked(p.x(), p.y()); p += side.inward)
                    ++run;
                const QPoint inside = side.edge + side.inward * run;
                EXPECT_GE(run, thinnest) << "gap at " << inside.x() << "," << inside.y();
                EXPECT_LE(run, widest) << "wider than " << widest;
                const QPoint outside = side.edge - side.inward;
                EXPECT_GE(contrast(mark, after.pixelColor(inside)), 3.0);
                EXPECT_GE(contrast(mark, after.pixelColor(outside)), 3.0);
            }
        }
    }
}

TEST(FocusMark, TheOnlyAdditionToThePlatformsLook)
{
    test::initialiseOnce();
    const std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(qobject_cast<ProgramStyle *>(QApplication::style()), nullptr);
    const QColor mark = QApplication::palette().color(QPalette::WindowText);
    for (const Kind &kind : kKinds) {
        if (!kind.drawnByStyle)
            continue;
        SCOPED_TRACE(kind.name);
        // One window at a time: only the active one has the focus.
        const auto pictures = [&](QStyle *style) {
            Scene scene(kind, 1.0, style);
            EXPECT_TRUE(scene.active);
            return std::pair{scene.picture(false), scene.picture(true)};
        };
        const auto [unfocused, focused] = pictures(nullptr);
        const auto [plainUnfocused, plain] = pictures(platform.get());
        EXPECT_EQ(unfocused, plainUnfocused);
        ASSERT_EQ(focused.size(), plain.size());
        int added = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != plain.pixel(x, y)) {
                    ++added;
                    ASSERT_EQ(focused.pixelColor(x, y), mark) << x << "," << y;
                }
        EXPECT_GT(added, 0);
    }
}
