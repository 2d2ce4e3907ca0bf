// Zoom of the main window for a projector: the steps, every control at its 100-% place times the
// step, text, pictures and plots drawn at the zoomed size, explanations that still fit, the keys
// and the wheel, full screen, the zoom remembered, and the error box following it.
#include "shellsupport.h"
#include "tests/ui/blocks.h"
#include "tests/ui/charging.h"

#include "app/shellpictures.h"
#include "app/ui/helplayer.h"
#include "app/ui/mainwindow.h"
#include "app/ui/splashscreen.h"
#include "app/ui/windowzoom.h"
#include "circuits/diagrams.h"
#include "circuits/lessons.h"
#include "circuits/ui/slidertab.h"
#include "common/ui/controls.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/fonts.h"
#include "common/ui/picturepainter.h"
#include "common/ui/errorbox.h"
#include "common/ui/zoom.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"
#include "transients/circuitpictures.h"
#include "transients/surface.h"
#include "transients/ui/surfaceview.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vorneta;

namespace {

class ZoomedWindow : public testing::Test
{
protected:
    static void SetUpTestSuite() { test::initialiseOnce(); }

    ZoomedWindow() : help(std::make_unique<test::RecordingViewer>(log)), form1(help)
    {
        form1.FormActivate();
        for (QWidget *page : pages())
            for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                at100[w] = w->geometry();
        at100[form1.PageControl1] = form1.PageControl1->geometry();
    }

    ~ZoomedWindow() override { form1.zoom().setPercent(100); }

    std::vector<QWidget *> pages()
    {
        return {form1.TabSheet1, form1.TabSheet2, form1.TabSheet3, form1.TabSheet4, form1.TabSheet5, form1.TabSheet6};
    }

    // Both transient tabs pressed with inputs whose curves cross the whole plot.
    void pressBoth()
    {
        TransientTab &c = *form1.TabSheet5;
        test::edit(c, "Czas")->setText("5");
        test::edit(c, "Napiecie")->setText("10");
        test::edit(c, "Rezystancja")->setText("1000");
        test::edit(c, "pojemnosc")->setText("0,001");
        for (QLineEdit *e : c.inputs())
            e->setText(e->text().replace(',', QLatin1Char(decimalSeparator())));
        c.pressButton()->click();
        TransientTab &r = *form1.TabSheet6;
        for (QLineEdit *e : r.inputs())
            e->setText("1");
        test::edit(r, "OkresRC")->setText("3");
        r.pressButton()->click();
    }

    QStringList log;
    HelpLayer help;
    TForm1 form1;
    std::map<QWidget *, QRect> at100;
};

// How many pixels of a plot on screen have a colour its surface does not have (a blend of a
// curve and the ground, where the surface was scaled smoothly).
int foreignPixels(SurfaceView *view)
{
    std::set<QRgb> own;
    const Surface &s = *view->surface();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            own.insert(0xFF000000u | s.pixel(x, y));
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int foreign = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            foreign += own.count(shown.pixel(x, y)) ? 0 : 1;
    return foreign;
}

// The height of the rows holding pixels of `colour` in a picture.
int inkHeight(const QImage &image, QColor colour)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// The height of the rows holding strongly blue pixels: antialiased blue letters have few
// pixels of the exact blue.
int strongInkHeight(const QImage &image)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 120 && c.green() < 120) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

TEST(ZoomSteps, StepsNearestStepAndTheLargestThatFits)
{
    const std::vector<std::tuple<int, int, int>> after = {
        // percent, direction, step
        {100, +1, 125}, {125, +1, 150}, {200, +1, 250}, {300, +1, 300}, {100, -1, 100},
        {300, -1, 250}, {150, -1, 125}, {130, +1, 150}, {130, -1, 125}, {40, +1, 100}};
    for (const auto &[percent, direction, step] : after)
        EXPECT_EQ(zoomStepAfter(percent, direction), step) << percent << " " << direction;
    const std::vector<std::pair<int, int>> nearest = {{100, 100}, {130, 125}, {-5, 100}, {0, 100},
                                                      {999, 300}, {240, 250}, {175, 150}};
    for (const auto &[stored, step] : nearest)
        EXPECT_EQ(nearestZoomStep(stored), step) << stored;

    // Full screen: any factor, to a thousandth, the largest at which the zoomed content still
    // fits, up to the largest step; 100 % where nothing larger fits, or nothing 5 % larger.
    const QSize content(793, 561);
    const struct
    {
        QSize room;
        qreal zoom;
    } screens[] = {
        {{1024, 768 - 20}, 1.291},   // the width sets it
        {{1920, 1080 - 20}, 1.890},  // the height
        {{3840, 2160 - 20}, 3.0},    // no more than the largest step
        {{640, 480}, 1.0},           // too small: it scrolls
        {{800, 600 - 20}, 1.0},      // 100.9 % would fit
        {{1024, 600 - 20}, 1.0},     // 103.4 %
        {{832, 620}, 1.0},           // 104.9 %
        {{833, 620}, 1.051},
    };
    for (const auto &[room, zoom] : screens)
        EXPECT_DOUBLE_EQ(fullScreenZoom(content, room), zoom) << room.width() << "x" << room.height();

    // Edges are zoomed, so controls that touch still touch.
    EXPECT_EQ(zoomed(QRect(8, 416, 377, 81), 1.25), QRect(10, 520, 471, 101));
    EXPECT_EQ(zoomed(QRect(10, 520, 471, 101), 1.0), QRect(10, 520, 471, 101));
}

TEST_F(ZoomedWindow, EveryControlStandsAtItsPlaceTimesTheStep)
{
    std::map<QWidget *, int> ascentAt100;
    for (const auto &[widget, geometry] : at100)
        ascentAt100[widget] = QFontMetrics(widget->font()).ascent();
    for (int step : kZoomSteps) {
        form1.zoom().setPercent(step);
        const qreal zoom = step / 100.0;
        EXPECT_EQ(form1.ScrollBox->widget()->size(), QSize(zoomed(793, zoom), zoomed(561, zoom)));
        for (const auto &[widget, geometry] : at100) {
            SCOPED_TRACE(testing::Message() << step << " % " << widget->objectName().toStdString());
            const QRect now = widget->geometry();
            auto *label = qobject_cast<QLabel *>(widget);
            // The rest of a caption stands after its first part instead (below).
            if (!(label && placeAfterLeader(label, zoom)))
                EXPECT_NEAR(now.left(), geometry.left() * zoom, 1);
            EXPECT_NEAR(now.top(), geometry.top() * zoom, 1);
            if (label && fitsText(label))
                continue;  // sized to its text at the zoomed font
            EXPECT_NEAR(now.width(), geometry.width() * zoom, 1);
            EXPECT_NEAR(now.height(), geometry.height() * zoom, 1);
        }
    }
    form1.zoom().setPercent(100);
    for (const auto &[widget, geometry] : at100)
        EXPECT_EQ(widget->geometry(), geometry) << widget->objectName().toStdString();
}

// A tab made from the common builders after the window, and never named to the zoom, is zoomed
// with the rest: its controls by the geometry they keep, their fonts and lines, and it comes back
// to its 100-% look exactly.
TEST_F(ZoomedWindow, ATabAddedLaterIsZoomedWithoutBeingNamed)
{
    auto *page = new QWidget;
    QLabel *caption = makeCaption(page, "Label900", 16, 120, QStringLiteral("Napięcie U [V]"), kLargeFont);
    QFrame *bevel = makeBevel(page, "Bevel900", {8, 8, 200, 100}, Bevel::Raised);
    ExplanationLabel *text = makeExplanation(page, "Label901", {12, 12, 190, 90}, QStringLiteral("Opis"));
    form1.PageControl1->addTab(page, QStringLiteral("Nowa"));
    const QRect captionAt100 = caption->geometry();
    const QFont captionFont = caption->font(), textFont = text->font();
    for (int step : {150, 300, 125}) {
        SCOPED_TRACE(step);
        form1.zoom().setPercent(step);
        const qreal zoom = step / 100.0;
        EXPECT_EQ(bevel->geometry(), zoomed(QRect(8, 8, 200, 100), zoom));
        EXPECT_EQ(bevel->lineWidth(), zoomed(1, zoom));
        EXPECT_EQ(text->geometry(), zoomed(QRect(12, 12, 190, 90), zoom));
        EXPECT_EQ(text->font(), zoomedFont(textFont, zoom));
        EXPECT_EQ(caption->x(), zoomed(16, zoom));
        EXPECT_NEAR(caption->y(), 120 * zoom, 1);
        EXPECT_EQ(caption->font(), zoomedFont(captionFont, zoom));
        for (const QWidget *w : std::initializer_list<const QWidget *>{page, caption, bevel, text})
            EXPECT_EQ(zoomOf(w), zoom) << w->objectName().toStdString();
    }
    form1.zoom().setPercent(100);
    EXPECT_EQ(caption->geometry(), captionAt100);
    EXPECT_EQ(caption->font(), captionFont);
    EXPECT_EQ(bevel->geometry(), QRect(8, 8, 200, 100));
    EXPECT_EQ(bevel->lineWidth(), 1);
    EXPECT_EQ(zoomOf(caption), 1.0);
}

// The zoom a widget draws at is the nearest mark on its way up to its window, whatever lies in
// between; a window of its own (a dialog, a menu) has its own; a control hears of its mark.
TEST(ZoomMarks, TheNearestMarkUpToTheWindowAndAnEventOnAChange)
{
    test::initialiseOnce();
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *inner = new QWidget(panel);
    auto *control = new QWidget(inner);
    QWidget dialog(control, Qt::Dialog);
    setZoomMark(&window, 2.0);
    const std::vector<std::pair<const QWidget *, qreal>> before = {
        {&window, 2.0}, {panel, 2.0}, {control, 2.0}, {&dialog, 1.0}};
    for (const auto &[widget, zoom] : before)
        EXPECT_EQ(zoomOf(widget), zoom);
    struct Listener : QObject
    {
        int changes = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            changes += isZoomChange(event);
            return false;
        }
    } listener;
    inner->installEventFilter(&listener);
    setZoomMark(inner, 1.5);
    setZoomMark(inner, 1.5);  // no change, nothing told
    EXPECT_EQ(zoomOf(control), 1.5);
    EXPECT_EQ(zoomOf(panel), 2.0);
    setZoomMark(inner, 1.0);  // the mark taken away: the window's again
    EXPECT_EQ(zoomOf(control), 2.0);
    EXPECT_EQ(listener.changes, 2);
    setZoomMark(&window, 1.0);
    EXPECT_EQ(zoomOf(control), 1.0);
}

TEST_F(ZoomedWindow, CaptionsDiagramsAndPlotsAreDrawnAtTheZoomedSize)
{
    pressBoth();
    const QColor blue(0, 0, 255);
    const int captionAt100 = inkHeight(form1.TabSheet1->findChild<QLabel *>("Label1")->grab().toImage(), blue);
    ASSERT_GT(captionAt100, 5);
    for (int step : {150, 200}) {
        form1.zoom().setPercent(step);
        const qreal zoom = step / 100.0;
        SCOPED_TRACE(step);
        // A caption's letters are taller by the zoom, give or take the fonts' own heights.
        const int caption = inkHeight(form1.TabSheet1->findChild<QLabel *>("Label1")->grab().toImage(), blue);
        EXPECT_GE(caption, captionAt100 * zoom * 0.8);
        EXPECT_LE(caption, captionAt100 * zoom * 1.2);
        // The diagram is drawn again at the zoomed size, not scaled up.
        auto *diagram = form1.TabSheet1->findChild<PictureLabel *>("Image1");
        EXPECT_EQ(diagram->picture().size(), QSize(qCeil(593 * zoom), qCeil(393 * zoom)));
        // The plots show only the colours of their surfaces: no blend of a curve and the ground.
        // A point on each plot's value axis, drawn black over the curves.
        for (const auto &[view, axis] : {std::pair{form1.TabSheet5->plot(), QPoint(120, 100)},
                                         std::pair{form1.TabSheet6->plot(), QPoint(40, 100)}}) {
            EXPECT_EQ(foreignPixels(view), 0) << view->objectName().toStdString();
            // A pixel far inside a run of one colour (the axis) keeps its colour.
            const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shown.pixel(int((axis.x() + 0.5) * zoom), int((axis.y() + 0.5) * zoom)) & 0xFFFFFFu, 0u);
        }
    }
}

// Above 100 % a plot is drawn as vectors, not as blocks of its surface's pixels, and it shows
// what the surface shows: each colour where the surface has it, give or take a surface pixel.
// Back at 100 % it is the surface's pixels again.
TEST_F(ZoomedWindow, PlotsDrawnLargerAreVectorsThatShowWhatTheSurfaceShows)
{
    pressBoth();
    for (int step : {150, 200, 300}) {
        form1.zoom().setPercent(step);
        const qreal zoom = step / 100.0;
        for (SurfaceView *view : {form1.TabSheet5->plot(), form1.TabSheet6->plot()}) {
            SCOPED_TRACE(testing::Message() << step << " % " << view->objectName().toStdString());
            const Surface &surface = *view->surface();
            const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown.devicePixelRatio(), 1.0);
            // Whether a colour stands within a surface pixel of a surface pixel's square, on the
            // screen or on the surface.
            const auto onScreenNear = [&](int x, int y, QRgb colour) {
                const QRect near = QRectF(QPointF(x - 1, y - 1) * zoom, QSizeF(3, 3) * zoom).toAlignedRect();
                for (int v = std::max(near.top(), 0); v <= std::min(near.bottom(), shown.height() - 1); ++v)
                    for (int u = std::max(near.left(), 0); u <= std::min(near.right(), shown.width() - 1); ++u)
                        if ((shown.pixel(u, v) & 0xFFFFFFu) == colour)
                            return true;
                return false;
            };
            const auto onSurfaceNear = [&](int x, int y, QRgb colour) {
                for (int v = std::max(y - 1, 0); v <= std::min(y + 1, surface.height() - 1); ++v)
                    for (int u = std::max(x - 1, 0); u <= std::min(x + 1, surface.width() - 1); ++u)
                        if (surface.pixel(u, v) == colour)
                            return true;
                return false;
            };
            int missing = 0, stray = 0, unevenBlocks = 0;
            for (int y = 0; y < surface.height(); ++y)
                for (int x = 0; x < surface.width(); ++x) {
                    const QRgb colour = surface.pixel(x, y);
                    if (colour != 0xFFFFFFu && !onScreenNear(x, y, colour))
                        ++missing;
                    // A surface pixel's square on the screen, where it lies whole on device pixels.
                    const QRect square = QRectF(QPointF(x, y) * zoom, QSizeF(zoom, zoom)).toAlignedRect();
                    const QRgb first = shown.pixel(square.topLeft());
                    for (int v = square.top(); v <= square.bottom() && v < shown.height(); ++v)
                        for (int u = square.left(); u <= square.right() && u < shown.width(); ++u)
                            if (shown.pixel(u, v) != first) {
                                ++unevenBlocks;
                                v = square.bottom();
                                break;
                            }
                }
            for (int v = 0; v < shown.height(); ++v)
                for (int u = 0; u < shown.width(); ++u) {
                    const QRgb colour = shown.pixel(u, v) & 0xFFFFFFu;
                    if (colour != 0xFFFFFFu && !onSurfaceNear(int(u / zoom), int(v / zoom), colour))
                        ++stray;
                }
            EXPECT_EQ(missing, 0) << "surface pixels whose colour is nowhere near on the screen";
            EXPECT_EQ(stray, 0) << "screen pixels whose colour is nowhere near on the surface";
            EXPECT_GT(unevenBlocks, 100) << "the curves are drawn in blocks of the surface's pixels";
        }
    }
    form1.zoom().setPercent(100);
    for (SurfaceView *view : {form1.TabSheet5->plot(), form1.TabSheet6->plot()}) {
        const Surface &surface = *view->surface();
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage pixels(reinterpret_cast<const uchar *>(surface.bits()), surface.width(), surface.height(),
                            surface.width() * 4, QImage::Format_RGB32);
        EXPECT_TRUE(shown == pixels) << view->objectName().toStdString();
    }
}

// Above 100 % the plot's picture (its PNG file, its copy on the clipboard) is its vectors drawn at
// the picture's scale, as the plot on the screen is, with the labels over it: not the 100-%
// surface enlarged, whose every surface pixel would be a block of one colour.
TEST_F(ZoomedWindow, APlotsPictureAbove100PercentIsDrawnAsTheScreenDrawsIt)
{
    pressBoth();
    form1.zoom().setPercent(200);
    for (TransientTab *tab : {form1.TabSheet5, form1.TabSheet6}) {
        SCOPED_TRACE(tab->objectName().toStdString());
        ASSERT_EQ(tab->pictureScale(), 2);
        QImage picture = tab->plotImage(tab->pictureScale()).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), tab->plotSize() * 2);
        picture.setDevicePixelRatio(1);
        tab->plotCursor()->hideCursor();
        const QImage shown = tab->grab(tab->plot()->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), picture.size());
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differ += picture.pixel(x, y) != shown.pixel(x, y);
        EXPECT_EQ(differ, 0) << "pixels of the picture that the screen shows otherwise";
        // Along the curves and the frame, the labels over them left out.
        QImage plain = picture;
        {
            QPainter blank(&plain);
            for (const QLabel *label : tab->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                blank.fillRect(label->geometry().translated(-tab->plot()->pos()), Qt::white);
        }
        EXPECT_GT(test::mixedBlocks(plain), 300) << "the curves are drawn in blocks of the surface's pixels";
        // The label at the top left corner ("U [V]") is in it, where the plot has nothing of its own.
        const QRect label = tab->findChild<QLabel *>(tab == form1.TabSheet5 ? "Label87" : "Label121")
                                ->geometry()
                                .translated(-tab->plot()->pos());
        int ink = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                ink += picture.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 20);
    }
}

// A plot whose zoomed surface ends inside a pixel of its view (233 columns at 150 % are 349.5
// of the view's 350): that part of a pixel shows what lies beneath the plot, never what the
// window's buffer happened to hold.
TEST(ZoomedPlot, APixelPartlyCoveredShowsWhatLiesBeneath)
{
    test::initialiseOnce();
    static const Surface white(233, 150);
    for (const qreal zoom : {1.25, 1.5, 2.5}) {
        SCOPED_TRACE(zoom);
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::magenta);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(620, 400);
        auto *view = new SurfaceView(&window, "Plot", zoomed(QRect(8, 8, 233, 150), zoom));
        view->setSurface(&white);
        setZoomMark(view, zoom);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shown.devicePixelRatio();
        const QRect onScreen = QRectF(QPointF(view->pos()) * ratio, QSizeF(view->size()) * ratio).toAlignedRect();
        int other = 0;
        for (int y = onScreen.top(); y <= onScreen.bottom(); ++y)
            for (int x = onScreen.left(); x <= onScreen.right(); ++x)
                other += shown.pixel(x, y) != qRgb(255, 255, 255) && shown.pixel(x, y) != qRgb(255, 0, 255);
        EXPECT_EQ(other, 0);
    }
}

TEST_F(ZoomedWindow, ExplanationsKeepTheirLineBreaksAndFitAtEveryStep)
{
    auto *power = form1.TabSheet4->findChild<ExplanationLabel *>("Label50");
    ASSERT_NE(power, nullptr);
    for (int step : kZoomSteps) {
        form1.zoom().setPercent(step);
        SCOPED_TRACE(step);
        for (QWidget *page : pages())
            for (ExplanationLabel *label : page->findChildren<ExplanationLabel *>()) {
                const QStringList lines = label->shownLines();
                ASSERT_FALSE(lines.isEmpty());
                EXPECT_FALSE(lines.last().isEmpty()) << label->objectName().toStdString() << " is cut";
            }
        // Before the bracketed unit and before the formula, as its runs of spaces say.
        const QStringList lines = power->shownLines();
        EXPECT_TRUE(lines.first() == "Jednostka mocy jest 1 wat") << lines.join('|').toStdString();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith("( 1W"); }));
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith("P = W"); }));
    }
}

TEST_F(ZoomedWindow, KeysWheelFullScreenAndTheRememberedZoom)
{
    WindowZoom &zoom = form1.zoom();
    zoom.zoomInAction()->trigger();
    EXPECT_EQ(zoom.percent(), 125);
    zoom.zoomInAction()->trigger();
    zoom.zoomOutAction()->trigger();
    EXPECT_EQ(zoom.percent(), 125);
    zoom.resetAction()->trigger();
    EXPECT_EQ(zoom.percent(), 100);
    for (QAction *action : {zoom.zoomInAction(), zoom.zoomOutAction(), zoom.resetAction(), zoom.fullScreenAction()})
        EXPECT_TRUE(form1.actions().contains(action));
    EXPECT_EQ(zoom.zoomInAction()->shortcut(), QKeySequence::ZoomIn);
    EXPECT_EQ(zoom.fullScreenAction()->shortcut(), QKeySequence(Qt::Key_F11));

    // Ctrl+wheel over a slider zooms and leaves the slider where it was.
    QSlider *slider = form1.TabSheet1->findChild<QSlider *>("TrackBar1");
    const int position = slider->value();
    const auto wheel = [slider](int delta) {
        QWheelEvent event(QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &event);
    };
    wheel(120);
    wheel(120);
    EXPECT_EQ(zoom.percent(), 150);
    wheel(-60);
    wheel(-60);
    EXPECT_EQ(zoom.percent(), 125);
    EXPECT_EQ(slider->value(), position);
    EXPECT_EQ(WindowZoom::rememberedPercent(), 125);

    // Full screen takes the largest zoom at which the content and the menu bar (which grows with
    // it) fit the screen, and gives back the zoom from before.
    zoom.setPercent(200);
    form1.show();
    zoom.toggleFullScreen();
    EXPECT_TRUE(zoom.isFullScreen());
    const QSize screen = form1.screen()->geometry().size();
    const QSize content = form1.ScrollBox->widget()->size();
    const int menuBar = form1.menuBar()->sizeHint().height();
    EXPECT_LE(content.width(), screen.width());
    EXPECT_LE(content.height() + menuBar, screen.height());
    // Filled: a thousandth more would not fit across, or (give or take the menu bar's own
    // growth by a pixel) down; on a screen barely larger than the window, 100 %, at which the
    // text keeps its bitmap font.
    const qreal more = zoom.zoom() == 1.0 ? 1.0 + kCrispZoomMargin : zoom.zoom() + 0.001;
    EXPECT_TRUE(zoomed(793, more) > screen.width() || zoomed(561, more) + menuBar >= screen.height() - 1)
        << zoom.zoom() << " on " << screen.width() << "x" << screen.height();
    if (zoom.zoom() == 1.0 && !bitmapFontFamily().isEmpty())
        EXPECT_TRUE(isBitmapFamily(form1.TabSheet1->findChild<QLabel *>("Label1")->font().family()));
    zoom.toggleFullScreen();
    EXPECT_FALSE(zoom.isFullScreen());
    EXPECT_EQ(zoom.percent(), 200);
    EXPECT_EQ(WindowZoom::rememberedPercent(), 200) << "the full-screen zoom is not remembered";
    form1.hide();
}

// A step leaves the disk alone (writing the settings waits for it); the zoom chosen is written
// once the steps have come to rest, and the last one chosen is not lost when the window goes.
TEST(RememberedZoom, WrittenOnceTheStepsRestAndWhenTheWindowGoes)
{
    test::initialiseOnce();
    const auto written = [] {
        return QSettings(QStringLiteral("vorneta"), QStringLiteral("vorneta")).value(QStringLiteral("zoom")).toInt();
    };
    QStringList log;
    {
        HelpLayer help(std::make_unique<test::RecordingViewer>(log));
        TForm1 form1(help);
        form1.zoom().setPercent(150);
        EXPECT_TRUE(QTest::qWaitFor([&] { return written() == 150; }, 5000)) << "written: " << written();
        form1.zoom().setPercent(200);
    }
    EXPECT_EQ(written(), 200);
    QSettings(QStringLiteral("vorneta"), QStringLiteral("vorneta")).setValue(QStringLiteral("zoom"), 100);
}

TEST_F(ZoomedWindow, ReadingsWrittenAtAZoomAreSizedToTheirZoomedText)
{
    // The plots' readouts are empty until the first press; written at 200 %, each takes the
    // size its zoomed text needs, height as well as width.
    form1.zoom().setPercent(200);
    pressBoth();
    for (TransientTab *tab :
         {static_cast<TransientTab *>(form1.TabSheet5), static_cast<TransientTab *>(form1.TabSheet6)})
        for (ReadoutLabel *readout : tab->findChildren<ReadoutLabel *>()) {
            if (readout->text().isEmpty())
                continue;
            EXPECT_EQ(readout->size(), readout->sizeHint()) << readout->objectName().toStdString();
        }
}

// The menu bar and its menus, a menu opened only now, and the tooltips are drawn at the zoom too,
// and exactly as before at 100 % again.
TEST_F(ZoomedWindow, MenusAndTooltipsFollowTheZoom)
{
    QMenuBar *bar = form1.menuBar();
    form1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    // What each shows at 100 %: its height or width, and its font's size.
    const auto opened = [&](QMenu *menu) {
        menu->popup(form1.mapToGlobal(QPoint(10, 10)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        const std::pair<int, int> seen{menu->width(), QFontInfo(menu->font()).pixelSize()};
        menu->close();
        return seen;
    };
    const auto tooltip = [&] {
        QToolTip::showText(form1.mapToGlobal(QPoint(20, 20)), QStringLiteral("Pełny ekran (F11)"), &form1);
        int size = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                size = QFontInfo(w->font()).pixelSize();
        QToolTip::hideText();
        return size;
    };
    const int barAt100 = bar->sizeHint().height();
    const QFont barFontAt100 = bar->font();
    const auto menuAt100 = opened(form1.Menu1);
    QMenu later(&form1);
    later.addAction(QStringLiteral("Kopiuj wykres"));
    const auto laterAt100 = opened(&later);
    const int tipAt100 = tooltip();
    ASSERT_GT(tipAt100, 0);

    std::map<int, int> barAt;
    for (int step : {150, 200, 300}) {
        SCOPED_TRACE(step);
        form1.zoom().setPercent(step);
        const qreal zoom = step / 100.0;
        // Taller with its text and the style's padding (a zoomed font may be a little smaller).
        barAt[step] = bar->sizeHint().height();
        EXPECT_GE(barAt[step], barAt100 * zoom * 0.75);
        EXPECT_EQ(bar->font().pixelSize(), zoomedFont(barFontAt100, zoom).pixelSize());
        for (const auto &[menu, at100] : {std::pair{form1.Menu1, menuAt100}, std::pair{&later, laterAt100}}) {
            // As large as the zoom makes it, give or take the zoomed fonts' own sizes.
            const auto [width, size] = opened(menu);
            EXPECT_NEAR(size, at100.second * zoom, at100.second * zoom * 0.12);
            EXPECT_NEAR(width, at100.first * zoom, at100.first * zoom * 0.15);
        }
        EXPECT_NEAR(tooltip(), tipAt100 * zoom, tipAt100 * zoom * 0.12);
    }
    // As tall at a zoom whichever zoom it had before, the window's height with it.
    for (int step : {200, 150}) {
        form1.zoom().setPercent(step);
        EXPECT_EQ(bar->sizeHint().height(), barAt[step]) << step << " % after a larger zoom";
    }
    form1.zoom().setPercent(100);
    EXPECT_EQ(bar->sizeHint().height(), barAt100);
    EXPECT_EQ(bar->font(), barFontAt100);
    EXPECT_EQ(opened(form1.Menu1), menuAt100);
    EXPECT_EQ(opened(&later), laterAt100);
    EXPECT_EQ(tooltip(), tipAt100);
    form1.hide();
}

// "Rezystancja R [" and its unit "Ω]" are two labels: the unit stands after the caption's end as
// far as the layout has it, times the zoom, whatever width the zoomed (or device-scaled) text
// takes, so the two never run into each other or apart.
TEST_F(ZoomedWindow, ACaptionAndItsUnitStayTogether)
{
    const struct
    {
        QWidget *tab;
        const char *caption, *unit;
        int unitLeft;  // where the layout puts the unit at 100 %
    } pairs[] = {{form1.TabSheet5, "Label92", "Label93", 366}, {form1.TabSheet6, "Label113", "Label114", 342}};
    for (const auto &p : pairs) {
        SCOPED_TRACE(p.unit);
        auto *caption = p.tab->findChild<QLabel *>(QString::fromLatin1(p.caption));
        auto *unit = p.tab->findChild<QLabel *>(QString::fromLatin1(p.unit));
        ASSERT_TRUE(caption && unit);
        const int gap = unit->x() - caption->x() - caption->width();
        // On a screen drawn one device pixel per pixel, in the layout's own font, exactly its place.
        if (form1.devicePixelRatioF() == 1.0 && isBitmapFamily(caption->font().family()))
            EXPECT_EQ(unit->x(), p.unitLeft);
        EXPECT_GE(gap, 0);
        EXPECT_LE(gap, 12);
        for (int step : kZoomSteps) {
            form1.zoom().setPercent(step);
            SCOPED_TRACE(step);
            EXPECT_NEAR(unit->x() - caption->x() - caption->width(), gap * step / 100.0, 1);
            EXPECT_EQ(unit->y(), caption->y());
            EXPECT_EQ(unit->font(), caption->font());
        }
    }
}

// A meter's reading, a label of its own, stands level with the caption drawn in the diagram
// beside it ("R1 =1"), as it does at 100 % on a screen drawn one pixel per pixel: the two texts'
// baselines (the bottom of their letters, none of which descend) are the same line at every
// zoom, whatever font draws them.
TEST_F(ZoomedWindow, ReadingsStayLevelWithTheCaptionsInTheDiagrams)
{
    const struct
    {
        QWidget *tab;
        const char *readout;
        QRect caption;  // around the caption's letters at 100 %, in the tab's coordinates
    } pairs[] = {
        {form1.TabSheet2, "Label22", {8 + 421, 8 + 86, 25, 13}},   // "R1 =" before "1"
        {form1.TabSheet3, "Label77", {8 + 215, 8 + 55, 30, 13}},   // "R1 =" before "1"
        {form1.TabSheet4, "Label47", {8 + 463, 8 + 192, 17, 13}},  // "Z=" before "1"
    };
    // The lowest row of `area` in `image` with a pixel that `ink` takes.
    const auto bottom = [](const QImage &image, const QRect &area, auto ink) {
        int lowest = -1;
        for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
                if (ink(image.pixelColor(x, y)))
                    lowest = y;
        return lowest;
    };
    // Letters, black or blue, drawn smoothly or not.
    const auto ink = [](QColor c) { return c.red() < 150 && c.green() < 150; };
    for (const auto &p : pairs) {
        SCOPED_TRACE(p.readout);
        auto *readout = p.tab->findChild<QLabel *>(QString::fromLatin1(p.readout));
        ASSERT_NE(readout, nullptr);
        for (int step : {100, 125, 150, 200, 250, 300}) {
            form1.zoom().setPercent(step);
            const qreal zoom = step / 100.0;
            SCOPED_TRACE(step);
            // The diagram and the reading each as drawn, their rows in the tab's pixels.
            auto *diagram = p.tab->findChild<PictureLabel *>();
            ASSERT_NE(diagram, nullptr);
            const QImage picture = diagram->grab().toImage();
            const QImage reading = readout->grab().toImage();
            const qreal ratio = picture.devicePixelRatio();
            const QRect area = zoomed(p.caption, zoom).translated(-diagram->pos());
            const int captionRow = bottom(
                picture, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect(), ink);
            const int readingRow = bottom(reading, reading.rect(), ink);
            ASSERT_GE(captionRow, 0);
            ASSERT_GE(readingRow, 0);
            // Rounded to whole pixels of the screen, of the zoomed layout and of the font.
            EXPECT_NEAR((readout->y() + readingRow / ratio) - (diagram->y() + captionRow / ratio), 0, 1.5);
        }
    }
}

TEST_F(ZoomedWindow, TheErrorBoxFollowsTheZoom)
{
    form1.zoom().setPercent(200);
    QFont seen;
    test::whenModal([&](QWidget *box) {
        seen = box->font();
        box->close();
    });
    showErrorBox(QStringLiteral("Floating point overflow"));
    EXPECT_EQ(seen.pixelSize(), zoomedFont(QApplication::font(), 2.0).pixelSize());
    EXPECT_GT(seen.pixelSize(), QApplication::font().pixelSize());
}

TEST_F(ZoomedWindow, TheSaveDialogsFollowTheZoom)
{
    form1.zoom().setPercent(200);
    TransientTab *tab = form1.TabSheet5;
    QStringList names;
    for (const auto &request : {&TransientTab::tableSaveRequested, &TransientTab::plotSaveRequested}) {
        QString name;
        QFont seen;
        qreal marks = 0;
        test::whenModal([&](QWidget *dialog) {
            name = dialog->objectName();
            seen = dialog->font();
            marks = zoomOf(dialog);
            dialog->close();
        });
        (tab->*request)();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(seen.pixelSize(), zoomedFont(QApplication::font(), 2.0).pixelSize());
        EXPECT_EQ(marks, 2.0);
        names << name;
    }
    EXPECT_EQ(names, (QStringList{"SaveDialog1", "SaveDialog2"}));
}

// On a screen that draws a pixel with more (or a fraction more) than one device pixel, run with
// QT_SCALE_FACTOR set (ctest runs these at 1.5 and 2): text, pictures and plots are drawn for
// the device pixels, not a 100-% drawing spread out.
class DeviceScale : public ZoomedWindow
{
protected:
    void SetUp() override
    {
        ratio = form1.devicePixelRatioF();
        if (ratio == 1.0)
            GTEST_SKIP() << "run with QT_SCALE_FACTOR";
    }

    qreal ratio = 1.0;
};

TEST_F(DeviceScale, TextIsDrawnAtTheDevicePixelSize)
{
    EXPECT_EQ(programFontFamily(), scalableFontFamily());
    // A blue caption of each tab and the character height it is given.
    struct Caption
    {
        QWidget *tab;
        const char *name;
        int pixelSize;
    };
    const Caption captions[] = {{form1.TabSheet1, "Label1", kLargeFont},  {form1.TabSheet2, "Label15", kSmallFont},
                                {form1.TabSheet3, "Label52", kSmallFont}, {form1.TabSheet4, "Label40", kLargeFont},
                                {form1.TabSheet5, "Label90", kLargeFont}, {form1.TabSheet6, "Label112", kLargeFont}};
    for (const Caption &c : captions) {
        SCOPED_TRACE(c.name);
        auto *caption = c.tab->findChild<QLabel *>(QString::fromLatin1(c.name));
        ASSERT_NE(caption, nullptr);
        // The caption's text in the program's font at that height, one device pixel per pixel.
        QFont font(programFontFamily());
        font.setPixelSize(c.pixelSize);
        QImage once(QFontMetrics(font).size(0, caption->text()) + QSize(8, 8), QImage::Format_RGB32);
        once.fill(Qt::white);
        QPainter painter(&once);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 255));
        painter.drawText(once.rect(), Qt::AlignCenter, caption->text());
        painter.end();
        const int onePixel = strongInkHeight(once);
        ASSERT_GT(onePixel, 5);
        const QImage shown = caption->grab().toImage();
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        // As tall as those letters times the ratio: not a 100-% drawing spread out, nor drawn
        // larger than the device pixels need.
        const int height = strongInkHeight(shown);
        EXPECT_GE(height, onePixel * ratio * 0.8);
        EXPECT_LE(height, onePixel * ratio * 1.2);
    }
}

TEST_F(DeviceScale, PicturesAndPlotsAreDrawnForTheDevicePixels)
{
    pressBoth();
    TForm3 splash;
    // Each tab's picture and the splash picture, with the drawing each shows and its size.
    struct Picture
    {
        PictureLabel *label;
        std::function<QImage(qreal)> drawing;
        QSize size;
    };
    const auto list = [](drawing::Picture (*make)()) {
        return [make](qreal scale) { return pictureImage(make(), scale); };
    };
    const Picture pictures[] = {
        {form1.TabSheet1->findChild<PictureLabel *>("Image1"), list(ohmDiagram), {593, 393}},
        {form1.TabSheet2->findChild<PictureLabel *>("Image2"), list(kirchhoffCurrentDiagram), {593, 393}},
        {form1.TabSheet3->findChild<PictureLabel *>("Image3"), list(kirchhoffVoltageDiagram), {593, 393}},
        {form1.TabSheet4->findChild<PictureLabel *>("Image4"), list(powerDiagram), {593, 393}},
        {form1.TabSheet5->findChild<PictureLabel *>("Image6"), list(capacitorCircuitPicture), {165, 124}},
        {form1.TabSheet6->findChild<PictureLabel *>("Image8"), list(rcCircuitPicture), {209, 124}},
        {splash.Image1, list(splashPicture), {400, 400}},
    };
    for (const Picture &p : pictures) {
        SCOPED_TRACE(p.label->window()->objectName().toStdString() + " " + p.label->objectName().toStdString());
        const QPixmap picture = p.label->picture();
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.size(), QSize(qCeil(p.size.width() * ratio), qCeil(p.size.height() * ratio)));
        // Drawn anew at the ratio, not a 100-% picture scaled up.
        EXPECT_TRUE(picture.toImage().convertToFormat(QImage::Format_RGB32)
                    == p.drawing(ratio).convertToFormat(QImage::Format_RGB32));
    }
    for (SurfaceView *view : {form1.TabSheet5->plot(), form1.TabSheet6->plot()}) {
        EXPECT_EQ(view->grab().width(), qRound(view->width() * ratio));
        EXPECT_EQ(foreignPixels(view), 0) << view->objectName().toStdString();
    }
}
