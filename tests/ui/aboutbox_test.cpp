// The about box: layout, the mail link, and the keys that close it or do not.

#include "shellsupport.h"

#include "app/ui/aboutbox.h"
#include "app/ui/mainwindow.h"
#include "app/ui/pictures.h"
#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/zoom.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorneta;
using vorneta::test::RecordingViewer;
using vorneta::test::whenModal;

namespace {

// Each test gets a fresh fixture, so a box closed or moved in one test starts new in the next, and
// the list of opened addresses starts empty.
class AboutBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Replaces the box's way of opening a link, so clicks and keys on the address are recorded
        // in opened instead of starting a mail program.
        box.setUrlOpener([this](const QUrl &url) {
            opened << url.toString();
            return false;  // no mail program: the box must not care
        });
    }

    // The application as the program sets it up (its fonts) before the box is made, as in the
    // program.
    struct Initialised
    {
        // Members are built in declaration order, so this runs before box is constructed; if it
        // were declared below box, the box would be made before the program's fonts are set up.
        Initialised() { test::initialiseOnce(); }
    } initialised;
    TForm2 box;
    QStringList opened;
};

}  // namespace

TEST_F(AboutBox, LayoutAsDesigned)
{
    EXPECT_EQ(box.windowTitle(), "O programie");
    // The fixed 321 by 200 size is the layout at zoom 1; the zoom test multiplies it, for example
    // to 642 by 400 at zoom 2.
    EXPECT_EQ(box.size(), QSize(321, 200));
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "not resizable";
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // Expected geometries of the widgets with a fixed width; the three lower labels are checked by
    // position only, and Label4 and Label2 take their texts' width.
    const std::vector<std::pair<QWidget *, QRect>> places = {{box.Bevel1, QRect(56, 8, 257, 153)},
                                                             {box.Image1, QRect(8, 8, 33, 33)},
                                                             {box.Label3, QRect(64, 16, 238, 60)},
                                                             {box.Button1, QRect(56, 168, 75, 25)}};
    for (const auto &[widget, place] : places)
        EXPECT_EQ(widget->geometry(), place) << widget->objectName().toStdString();
    EXPECT_EQ(box.Label4->pos(), QPoint(64, 88));
    EXPECT_EQ(box.Label1->pos(), QPoint(64, 112));
    EXPECT_EQ(box.Label2->pos(), QPoint(64, 136));

    EXPECT_EQ(box.Label4->text(), "Wersja 1.9");
    EXPECT_EQ(box.Button1->text(), "OK");
    EXPECT_TRUE(box.Label1->text().contains("Zespół Vorneta"));
    EXPECT_EQ(box.Label2->text(), TForm2::contactAddress());
    EXPECT_TRUE(TForm2::contactAddress().endsWith(".example"));
    for (QLabel *label : {box.Label1, box.Label2, box.Label3, box.Label4})
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(box.Label2->font().underline());
    EXPECT_EQ(box.Label2->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.Image1->picture().toImage().convertToFormat(QImage::Format_ARGB32),
              drawProgramIcon(32).convertToFormat(QImage::Format_ARGB32));
    EXPECT_FALSE(box.Button1->isDefault());
}

TEST_F(AboutBox, EscapeKeepsItOpenTheAddressOpensMailAndEnterCloses)
{
    // Set as the callback's last step and checked after exec, to show that the callback ran and
    // reached its end.
    bool checked = false;
    whenModal([&](QWidget *modal) {
        EXPECT_EQ(modal, &box);
        EXPECT_EQ(QApplication::focusWidget(), box.Button1);
        QTest::keyClick(box.Button1, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible()) << "Escape must do nothing";

        QTest::mouseClick(box.Label2, Qt::LeftButton);
        // The second click is recorded as well: the opener returning false does not stop a later
        // click from trying again.
        QTest::mouseClick(box.Label2, Qt::LeftButton);
        EXPECT_EQ(opened, (QStringList{"mailto:kontakt@vorneta.example", "mailto:kontakt@vorneta.example"}));
        EXPECT_TRUE(box.isVisible());

        QTest::keyClick(box.Button1, Qt::Key_Return);
        checked = true;
    });
    // exec blocks in its own event loop until the box closes, so every check on the open box has
    // to run inside the whenModal callback.
    box.exec();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutBox, TheAddressOpensFromTheKeyboardTooAndShowsTheFocus)
{
    bool checked = false;
    whenModal([&](QWidget *) {
        // The picture with OK focused, taken before Tab, is the reference for what the focus frame
        // changes and for what must come back at the end.
        const QImage plain = box.grab().toImage();
        QTest::keyClick(box.Button1, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), box.Label2);
        // A dark frame about the address, on the box's face; nothing else changed but OK's own mark.
        const QImage marked = box.grab().toImage();
        // The frame is looked for in a ring 2 pixels wide around the label, grown 4 pixels left
        // and right and 3 above and below.
        const QRect around = box.Label2->geometry().adjusted(-4, -3, 4, 3);
        int changed = 0, outside = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != marked.pixel(x, y) && !box.Button1->geometry().contains(x, y))
                    ++(around.contains(x, y) && !around.adjusted(2, 2, -2, -2).contains(x, y) ? changed : outside);
        EXPECT_EQ(outside, 0);
        // Pixel count of a full 2-pixel ring: two rows of the full width at the top and bottom,
        // plus two columns at each side of the height less those 4 rows; for a 100 by 20 ring this
        // is 2*100*2 + 2*16*2 = 464.
        EXPECT_EQ(changed, 2 * around.width() * 2 + 2 * (around.height() - 4) * 2);
        EXPECT_EQ(marked.pixelColor(around.topLeft()), QColor(Qt::black));

        QTest::keyClick(box.Label2, Qt::Key_Return);
        QTest::keyClick(box.Label2, Qt::Key_Space);
        EXPECT_EQ(opened, (QStringList{"mailto:kontakt@vorneta.example", "mailto:kontakt@vorneta.example"}));
        EXPECT_TRUE(box.isVisible());
        EXPECT_FALSE(box.Label2->accessibleName().isEmpty());

        QTest::keyClick(box.Label2, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), box.Button1);
        // With focus back on OK, the box must look exactly as it did at the start, so the
        // address's frame leaves nothing behind.
        EXPECT_EQ(box.grab().toImage(), plain);
        QTest::keyClick(box.Button1, Qt::Key_Return);
        checked = true;
    });
    box.exec();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutBox, OpensAtTheZoomOfTheMainWindowsContent)
{
    // Geometries are taken at zoom 1, before any zoom change, and serve as the base that the
    // zoomed positions and widths are compared with.
    const std::vector<std::pair<QWidget *, QRect>> at100 = {
        {box.Bevel1, box.Bevel1->geometry()}, {box.Image1, box.Image1->geometry()},
        {box.Label3, box.Label3->geometry()}, {box.Label4, box.Label4->geometry()},
        {box.Label2, box.Label2->geometry()}, {box.Button1, box.Button1->geometry()}};
    const QFont linkFont = box.Label2->font();
    // Zoom 2 comes first and then 1, so the second pass checks that the box returns to its first
    // layout, and later tests run at zoom 1.
    for (const qreal zoom : {2.0, 1.0}) {
        SCOPED_TRACE(zoom);
        setProgramZoom(zoom);
        whenModal([&](QWidget *) {
            EXPECT_EQ(box.size(), QSize(321, 200) * zoom);
            for (const auto &[widget, place] : at100) {
                const QRect now = widget->geometry();
                // One pixel of Manhattan distance is allowed for rounding; Image1 at (8, 8) is
                // expected near (16, 16) at zoom 2.
                EXPECT_LE((now.topLeft() - place.topLeft() * zoom).manhattanLength(), 1)
                    << widget->objectName().toStdString();
                if (widget != box.Label4 && widget != box.Label2)  // these take their texts' width
                    EXPECT_LE(std::abs(now.width() - qRound(place.width() * zoom)), 1)
                        << widget->objectName().toStdString();
            }
            EXPECT_EQ(box.Label2->font().pixelSize(), zoomedFont(linkFont, zoom).pixelSize());
            EXPECT_GE(box.Label2->width(), QFontMetrics(box.Label2->font()).horizontalAdvance(box.Label2->text()));
            EXPECT_EQ(box.Button1->font().pixelSize(), zoomedFont(QApplication::font(), zoom).pixelSize());
            // Clicking OK from inside the callback ends exec, so each pass of the loop opens and
            // closes the box once.
            box.Button1->click();
        });
        box.exec();
    }
}

TEST_F(AboutBox, OkClosesAndTheBoxComesBackCentredAndUnchanged)
{
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Two rounds: in the second, the box that was dragged to the corner in the first must open
    // centred again.
    for (int round = 0; round < 2; ++round) {
        whenModal([&](QWidget *) {
            // Centred to within the frame's border, which the desktop reveals only once shown.
            EXPECT_LE((box.frameGeometry().center() - centre).manhattanLength(), 6) << "round " << round;
            box.move(0, 0);  // the user drags it away
            box.Button1->click();
        });
        box.exec();
        EXPECT_FALSE(box.isVisible());
    }
    EXPECT_EQ(box.Label4->text(), "Wersja 1.9");
}

TEST(AboutBoxInProgram, ShownModallyFromTheMenuWithItsHelpOnF1)
{
    test::initialiseOnce();
    QStringList help;
    Program program(std::make_unique<RecordingViewer>(help));
    TForm1 &form1 = program.form1();
    form1.show();
    bool seen = false;
    whenModal(
        [&](QWidget *modal) {
            seen = true;
            EXPECT_EQ(modal, &program.form2());
            // The box's own keyword, on whatever has the focus in it (the box itself until the
            // window system has made it active).
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused && focused->window() == modal ? focused : modal, Qt::Key_F1);
            program.form2().Button1->click();
        },
        &form1);
    // Triggering the menu action opens the box modally; the callback both checks it and clicks OK,
    // so the checks below see it closed.
    form1.Oprogramie1->trigger();
    EXPECT_TRUE(seen);
    // help collects the requests the viewer received; after the single F1 it must hold exactly one
    // keyword request.
    EXPECT_EQ(help, QStringList{"keyword:O programie"});
    EXPECT_FALSE(program.form2().isVisible());
}
