// The error box and guard, the program's font, Qt's Polish texts and the drawn pictures.

#include "shellsupport.h"

#include "common/ui/fonts.h"
#include "app/shellpictures.h"
#include "app/ui/pictures.h"
#include "common/ui/picturepainter.h"
#include "common/errors.h"
#include "common/ui/errorbox.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vorneta;
using vorneta::test::whenModal;

namespace {

// A copy of what the error box showed, taken inside the callback; every default differs from what
// the tests expect, so a box that was never seen fails every check.
struct BoxSeen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
};

// Runs a guarded handler that throws, reads the error box it shows and presses OK.
BoxSeen guardedFailure(const std::function<void()> &throwing, bool *reachedAfterThrow)
{
    BoxSeen seen;
    whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        // Filled in the order of BoxSeen's fields: title, text, icon, buttons, format, modality.
        seen = {box->windowTitle(),     box->text(),       box->icon(),
                box->standardButtons(), box->textFormat(), box->windowModality()};
        // Pressing OK closes the box, so guarded can return and the caller can read seen.
        box->button(QMessageBox::Ok)->click();
    });
    guarded([&] {
        throwing();
        *reachedAfterThrow = true;  // never: the failure ends the handler where it happened
    });
    return seen;
}

}  // namespace

TEST(ErrorBox, ReportsTheFailureAndTheProgramGoesOn)
{
    test::initialiseOnce();
    struct Case
    {
        std::function<void()> thrower;
        QString text;
    };
    // Each failure kind has its own text: a plain exception's message gets a full stop added, a
    // message that already ends with one keeps it single, and a thrown int is an unknown error.
    const std::vector<Case> cases = {
        {[] { throw FloatDivideByZero(); }, "Floating point division by zero."},
        {[] { throw FloatOverflow(); }, "Floating point overflow."},
        {[] { throw ConversionError("<b>1,5x</b>"); }, "'<b>1,5x</b>' is not a valid floating point value."},
        {[] { throw FileError(32); }, "I/O error 32."},
        {[] { throw Failure("Already ends with a full stop."); }, "Already ends with a full stop."},
        {[] { throw std::runtime_error("Unexpected"); }, "Unexpected."},
        {[] { throw 42; }, "Unknown error."},
    };
    for (const Case &c : cases) {
        bool reachedAfterThrow = false;
        const BoxSeen seen = guardedFailure(c.thrower, &reachedAfterThrow);
        EXPECT_FALSE(reachedAfterThrow);
        EXPECT_EQ(seen.title, "Współpraca aplikacji z pomocą Windows");
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(seen.format, Qt::PlainText) << "typed text is never markup";
        EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    }
    // Still here, and a handler that does not fail shows nothing.
    bool ran = false;
    guarded([&] { ran = true; });
    EXPECT_TRUE(ran);
    // No modal box is left open once the failing cases are done.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ProgramFont, BitmapStrikesAtTheThreeCharacterHeights)
{
    // The bitmap strikes come only from that font file, so without it the test is skipped rather
    // than failed.
    if (!QFile::exists(wineSansSerifPath()))
        GTEST_SKIP() << "fonts-wine is not installed";
    const QString family = loadBitmapSansSerif();
    ASSERT_FALSE(family.isEmpty());
    EXPECT_EQ(programFontFamily(), family);

    // Character height (ascent) and cell height of 8, 10 and 12 pt.
    const std::vector<std::tuple<int, int, int>> strikes = {{11, 11, 13}, {13, 13, 16}, {16, 16, 20}};
    for (const auto &[pixels, ascent, height] : strikes) {
        // programFont is asked for by pixel size (11, 13 and 16), and the metrics below must match
        // the strike for that size.
        const QFont font = programFont(pixels);
        EXPECT_EQ(QFontInfo(font).family(), family);
        const QFontMetrics metrics(font);
        EXPECT_EQ(metrics.ascent(), ascent) << pixels;
        EXPECT_EQ(metrics.height(), height) << pixels;
        // Every Polish letter, small and capital, and the ohm sign must be in each strike.
        for (const QChar c : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻΩ"))
            EXPECT_TRUE(metrics.inFont(c)) << pixels << " U+" << std::hex << int(c.unicode());
    }
}

TEST(ProgramFont, DataThatIsNoBitmapFontIsRefused)
{
    const QString family = programFontFamily();
    EXPECT_TRUE(loadBitmapSansSerif(QStringLiteral("/nonexistent/ms_sans_serif.ttf")).isEmpty());
    EXPECT_EQ(programFontFamily(), family) << "a failed load keeps the font in use";
    // Empty data and 100 bytes of 'x' are not a font with strikes and yield none.
    EXPECT_TRUE(strikeVariants(QByteArray()).isEmpty());
    EXPECT_TRUE(strikeVariants(QByteArray(100, 'x')).isEmpty());
    QFile liberation(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
    // A scalable font has no bitmap strikes; this check runs only where that font is installed.
    if (liberation.open(QIODevice::ReadOnly)) {
        EXPECT_TRUE(strikeVariants(liberation.readAll()).isEmpty());
    }
    // A cut-off file must not be read past its end.
    QFile wine(wineSansSerifPath());
    if (wine.open(QIODevice::ReadOnly)) {
        const QByteArray data = wine.readAll();
        // The whole file yields its three strikes, while its first 32000 bytes yield none.
        EXPECT_EQ(strikeVariants(data).size(), 3);
        EXPECT_TRUE(strikeVariants(data.left(32000)).isEmpty());
    }
}

TEST(QtTexts, StandardButtonsSpeakPolish)
{
    test::initialiseOnce();
    // Passes only once initialiseOnce has installed Polish translations for Qt's own texts.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Anuluj");
}

TEST(Pictures, SplashOnLimeWithSunNameAndPylon)
{
    // At scale 1, the splash is drawn 400 by 400 pixels.
    const QImage splash = pictureImage(splashPicture(), 1);
    ASSERT_EQ(splash.size(), QSize(400, 400));
    const QColor lime(0, 255, 0);
    EXPECT_EQ(splash.pixelColor(0, 0), lime);
    EXPECT_EQ(splash.pixelColor(399, 399), lime);
    auto count = [&](QRect area, auto match) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += match(splash.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    // The sun, about 95 pixels across, in the upper left of the pylon.
    const int sun = count(QRect(100, 0, 200, 200), [](QColor c) { return c == QColor(255, 255, 0); });
    EXPECT_GT(sun, 4000);
    EXPECT_LT(sun, 7100);
    // "Vorneta" in blue in the lower-left corner.
    EXPECT_GT(count(QRect(0, 330, 170, 70), [](QColor c) { return c == QColor(0, 0, 255); }), 1000);
    // The pylon reaches the top edge and stands on the bottom edge right of the centre.
    auto dark = [](QColor c) { return c.green() < 100 && c.red() < 100; };
    // At least one dark pixel must lie in the top three rows of the right half, and one in the
    // bottom four rows from x = 201.
    EXPECT_GT(count(QRect(200, 0, 200, 3), dark), 0);
    EXPECT_GT(count(QRect(201, 396, 199, 4), dark), 0);
}

TEST(Pictures, IconDrawnAtEverySize)
{
    // Sample points scale with the size: at 32, the display is read at (7, 6) and the terminal at
    // (9, 24); at 16, integer division gives (3, 3) and (4, 12).
    for (int size : {16, 24, 32, 48, 64, 256}) {
        const QImage icon = drawProgramIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(icon.pixelColor(0, 0), QColor(255, 255, 0)) << size;                         // yellow ground
        EXPECT_EQ(icon.pixelColor(size / 2, size * 3 / 4), QColor(0, 0, 255)) << size;         // blue body
        EXPECT_EQ(icon.pixelColor(size * 7 / 32, size * 6 / 32), QColor(Qt::white)) << size;   // display
        EXPECT_EQ(icon.pixelColor(size * 9 / 32, size * 24 / 32), QColor(255, 0, 0)) << size;  // terminal
    }
}

TEST(Pictures, TheIconIsDrawnPerSizeAndModeWhenAskedFor)
{
    test::initialiseOnce();
    const QIcon icon = programIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
    // The 48-pixel pixmap must be exactly the icon drawn at 48, compared in one pixel format.
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32),
              drawProgramIcon(48).convertToFormat(QImage::Format_ARGB32));
    // A disabled or selected icon comes from the style, made from the drawn one.
    for (QIcon::Mode mode : {QIcon::Disabled, QIcon::Selected}) {
        // Modes other than normal still give a pixmap of the requested size.
        const QPixmap shown = icon.pixmap(QSize(32, 32), mode);
        EXPECT_EQ(shown.size(), QSize(32, 32)) << mode;
    }
}
