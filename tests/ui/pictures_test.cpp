// The circuit diagrams, the circuit pictures, the splash picture and the program icon, drawn from
// the core's display lists: at 100 % exactly the pixels they always had, in either font; drawn
// larger, sharp from the list; a graphic to assistive technology; and readable as JSON by
// another face.
#include "fontsetup.h"
#include "tests/ui/blocks.h"

#include "app/shellpictures.h"
#include "app/ui/pictures.h"
#include "circuits/diagrams.h"
#include "common/drawing.h"
#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/picturepainter.h"
#include "transients/circuitpictures.h"

#include <QAccessible>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>
#include <string>

using namespace vorneta;

namespace {

struct Kept
{
    const char *file;  // in tests/data/pictures/<font>/
    drawing::Picture (*make)();
};

const Kept kPictures[] = {
    {"ohm", ohmDiagram},
    {"kirchhoff-current", kirchhoffCurrentDiagram},
    {"kirchhoff-voltage", kirchhoffVoltageDiagram},
    {"power", powerDiagram},
    {"capacitor-circuit", capacitorCircuitPicture},
    {"rc-circuit", rcCircuitPicture},
};

// Where two pictures differ: their sizes, or how many pixels and the first of them; empty when
// they are the same.
std::string difference(const QImage &drawn, const QImage &expected)
{
    std::ostringstream out;
    if (drawn.size() != expected.size()) {
        out << "drawn " << drawn.width() << "x" << drawn.height() << ", kept " << expected.width() << "x"
            << expected.height();
        return out.str();
    }
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if ((drawn.pixel(x, y) & 0xFFFFFFu) != (expected.pixel(x, y) & 0xFFFFFFu)) {
                if (count++ == 0)
                    out << "first at (" << x << ", " << y << "): drawn " << std::hex << drawn.pixel(x, y) << ", kept "
                        << expected.pixel(x, y) << std::dec;
            }
    if (count)
        out << "; " << count << " pixels differ";
    return out.str();
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The program's own pictures, kept once in tests/data/pictures/: they hold no text in the
// program's font, so they are the same in either.
struct KeptShell
{
    QString file;
    drawing::Picture picture;
};

std::vector<KeptShell> shellPictures()
{
    std::vector<KeptShell> kept{{QStringLiteral("splash"), splashPicture()}};
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        kept.push_back({QStringLiteral("icon-%1").arg(size), programIconPicture(size)});
    return kept;
}

using test::mixedBlocks;

using PictureFonts = test::FontSetup;

}  // namespace

TEST_P(PictureFonts, AtOneHundredPercentEveryPictureIsItsKeptPixels)
{
    // The alpha of "Pomiar mocy" is drawn in the scalable font; the pictures were kept with it.
    if (scalableFontFamily() == QLatin1String("Liberation Sans"))
        GTEST_SKIP() << "the scalable sans-serif font is not installed";
    const QString font = bitmapFont() ? QStringLiteral("bitmap") : QStringLiteral("liberation");
    for (const Kept &kept : kPictures) {
        SCOPED_TRACE(kept.file);
        const QImage expected = rgb(QImage(QStringLiteral(":/pictures/%1/%2.png").arg(font, kept.file)));
        ASSERT_FALSE(expected.isNull());
        const drawing::Picture picture = kept.make();
        EXPECT_EQ(difference(rgb(pictureImage(picture, 1)), expected), "") << "drawn into a picture";
        // As its label paints it on the screen.
        PictureLabel label(nullptr, "Image", QRect(0, 0, picture.width, picture.height), kept.make);
        EXPECT_EQ(difference(rgb(label.grab().toImage()), expected), "") << "painted by its label";
    }
}

TEST_P(PictureFonts, TheSplashAndTheIconAtEverySizeAreTheirKeptPixels)
{
    for (const KeptShell &kept : shellPictures()) {
        SCOPED_TRACE(kept.file.toStdString());
        const QImage expected = rgb(QImage(QStringLiteral(":/pictures/%1.png").arg(kept.file)));
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(difference(rgb(pictureImage(kept.picture, 1)), expected), "") << "drawn into a picture";
        const drawing::Picture picture = kept.picture;
        PictureLabel label(nullptr, "Image1", QRect(0, 0, picture.width, picture.height),
                           [picture] { return picture; });
        EXPECT_EQ(difference(rgb(label.grab().toImage()), expected), "") << "painted by its label";
    }
    // The window icon and the icon files, at each size from its own list.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = drawProgramIcon(size);
        EXPECT_EQ(icon.format(), QImage::Format_ARGB32) << size;
        EXPECT_EQ(difference(rgb(icon), rgb(QImage(QStringLiteral(":/pictures/icon-%1.png").arg(size)))), "") << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, PictureFonts, testing::Values(true, false), test::fontSetupName);

TEST(Pictures, TheSplashAndTheIconDrawnLargerAreVectorsNotEnlargedPixels)
{
    // Each with about half as many blocks of finer detail as it shows (12147 and 36: the
    // splash's antialiased edges, the icon's strokes between pixels).
    struct Large
    {
        const char *name;
        drawing::Picture picture;
        int finerBlocks;
    };
    const Large pictures[] = {{"splash", splashPicture(), 6000}, {"icon", programIconPicture(32), 18}};
    for (const auto &[name, picture, finerBlocks] : pictures) {
        SCOPED_TRACE(name);
        const QSize large(2 * picture.width, 2 * picture.height);
        PictureLabel label(nullptr, "Image1", QRect(QPoint(0, 0), large), [picture = picture] { return picture; });
        setZoomMark(&label, 2);
        const QImage shown = rgb(label.grab().toImage());
        EXPECT_EQ(difference(shown, rgb(pictureImage(picture, 2))), "");
        const QImage blocks =
            rgb(pictureImage(picture, 1)).scaled(large, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_NE(difference(shown, blocks), "");
        EXPECT_EQ(mixedBlocks(blocks), 0);
        EXPECT_GT(mixedBlocks(shown), finerBlocks);
    }
}

TEST(Pictures, DrawnLargerTheyArePaintedFromTheListWithSharpLines)
{
    // Wires of "Prawo Ohma" at 200 %: the loop's top side (y 147) and left side (x 151), each
    // as thick as a picture pixel and no thicker, black without a blended edge.
    PictureLabel label(nullptr, "Image1", QRect(0, 0, 2 * 593, 2 * 393), ohmDiagram);
    setZoomMark(&label, 2);
    const QImage shown = rgb(label.grab().toImage());
    EXPECT_EQ(difference(shown, rgb(pictureImage(ohmDiagram(), 2))), "");
    const auto column = [&](int x, int from, int to) {
        QList<QRgb> pixels;
        for (int y = from; y <= to; ++y)
            pixels << (shown.pixel(x, y) & 0xFFFFFFu);
        return pixels;
    };
    const QList<QRgb> across = {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF};
    EXPECT_EQ(column(2 * 260, 2 * 147 - 2, 2 * 147 + 1), across);
    QList<QRgb> row;
    for (int x = 2 * 151 - 2; x <= 2 * 151 + 1; ++x)
        row << (shown.pixel(x, 2 * 200) & 0xFFFFFFu);
    EXPECT_EQ(row, across);
}

TEST(Pictures, APictureIsAGraphicBeforeAndAfterItIsShown)
{
    PictureLabel label(nullptr, "Image6", QRect(0, 0, 165, 124), capacitorCircuitPicture);
    QAccessibleInterface *shownBefore = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(shownBefore, nullptr);
    EXPECT_EQ(shownBefore->role(), QAccessible::Graphic);
    label.grab();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::Graphic);
}

TEST(Pictures, EveryListReadsBackAsJsonWithItsItemsAndTexts)
{
    for (const Kept &kept : kPictures) {
        SCOPED_TRACE(kept.file);
        const drawing::Picture picture = kept.make();
        const std::string json = drawing::toJson(picture);
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), qsizetype(json.size())), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        const QJsonObject root = document.object();
        EXPECT_EQ(root.value("width").toInt(), picture.width);
        EXPECT_EQ(root.value("height").toInt(), picture.height);
        const QJsonArray items = root.value("items").toArray();
        ASSERT_EQ(items.size(), qsizetype(picture.items.size()));
        // The texts, Polish letters and symbols included, as the list holds them.
        QStringList read, held;
        for (std::size_t i = 0; i < picture.items.size(); ++i) {
            const auto *text = std::get_if<drawing::Text>(&picture.items[i]);
            EXPECT_EQ(items[qsizetype(i)].toObject().contains("text"), text != nullptr) << i;
            if (!text)
                continue;
            for (const auto &line : text->lines)
                for (const drawing::Span &span : line)
                    held << QString::fromStdString(span.text);
            for (const QJsonValue line : items[qsizetype(i)].toObject().value("lines").toArray())
                for (const QJsonValue span : line.toArray())
                    read << span.toObject().value("text").toString();
        }
        EXPECT_EQ(read, held);
        EXPECT_FALSE(held.isEmpty());
    }
}
