/*
 * Loads a bitmap sans serif by rewriting its embedded-bitmap table so that each strike is
 * registered as an application font of its own, and keeps the resulting family in a file-wide
 * variable. The family queries choose between that bitmap family and a scalable one, which is
 * Tahoma added on first use or else Liberation Sans. Until loadBitmapSansSerif succeeds, every
 * query falls back to the scalable family. zoomedFont picks the largest pixel size whose sample
 * line is no wider than the original's zoomed width, and caches that size per font and zoom.
 */
#include "common/ui/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace vorneta {

namespace {

// Set only when every strike variant has been registered; empty means no bitmap family is in use.
QString g_loadedFamily;

quint32 readU32(const QByteArray &data, qsizetype at)
{
    // Reads four bytes at `at` unchecked, so callers must keep at + 4 within the data.
    return qFromBigEndian<quint32>(data.constData() + at);
}

// Offset of the embedded-bitmap location table, or -1.
qsizetype findEblc(const QByteArray &data)
{
    // Bytes 4–5 of the 12-byte sfnt header give the table count; data shorter than the header
    // counts as no tables.
    const qsizetype tables = data.size() < 12 ? 0 : qFromBigEndian<quint16>(data.constData() + 4);
    // Stops at the declared count or the end of the data, whichever comes first: with 3 tables and
    // 100 bytes, records are read at 12, 28 and 44.
    for (qsizetype record = 12; record + 16 <= std::min(data.size(), 12 + tables * 16); record += 16) {
        if (std::memcmp(data.constData() + record, "EBLC", 4) != 0)
            continue;
        const qsizetype offset = readU32(data, record + 8), length = readU32(data, record + 12);
        // A table record holds the tag, a checksum, the offset and the length; at least 8 bytes
        // are needed for the version and strike count read next.
        return length < 8 || offset + length > data.size() ? -1 : offset;
    }
    return -1;
}

// The family of a font file or data added as an application font, or empty.
QString familyOf(int id)
{
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A negative id is a font Qt refused to add.
    return id < 0 || families.isEmpty() ? QString() : families.first();
}

}  // namespace

QString wineSansSerifPath()
{
    return QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
}

QList<QByteArray> strikeVariants(const QByteArray &fontData)
{
    constexpr qsizetype recordSize = 48;  // one bitmapSizeTable
    constexpr qsizetype ascentAt = 16;    // hori.ascender, the first byte of its line metrics
    constexpr qsizetype ppemAt = 44;      // ppemX, then ppemY
    const qsizetype eblc = findEblc(fontData);
    // Only version 2.0 location tables are rewritten.
    if (eblc < 0 || readU32(fontData, eblc) != 0x00020000u)
        return {};
    const qsizetype strikes = readU32(fontData, eblc + 4);
    // The strike count is capped at 64, and all of its records must lie inside the data.
    if (strikes < 1 || strikes > 64 || eblc + 8 + strikes * recordSize > fontData.size())
        return {};
    // A copy of the untouched records, since each variant overwrites them in place.
    const QByteArray records = fontData.mid(eblc + 8, strikes * recordSize);
    QList<QByteArray> variants;
    for (qsizetype first = 0; first < strikes; ++first) {
        QByteArray variant = fontData;
        char *record = variant.data() + eblc + 8;
        for (qsizetype i = 0; i < strikes; ++i, record += recordSize) {
            // The first strike, then the others in their order.
            const qsizetype strike = i == 0 ? first : i <= first ? i - 1 : i;
            std::memcpy(record, records.constData() + strike * recordSize, recordSize);
            // Setting both ppem bytes to a positive ascent makes Qt know the strike by its
            // character height; otherwise the record's own ppem is kept.
            if (const auto ascent = static_cast<signed char>(record[ascentAt]); ascent > 0)
                record[ppemAt] = record[ppemAt + 1] = static_cast<char>(ascent);
        }
        variants.append(variant);
    }
    return variants;
}

QString loadBitmapSansSerif(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString family;
    // The returned family is the last variant's; a file with no usable strikes yields no variants
    // and an empty family.
    for (const QByteArray &variant : strikeVariants(file.readAll()))
        if ((family = familyOf(QFontDatabase::addApplicationFontFromData(variant))).isEmpty())
            return {};
    if (!family.isEmpty())
        g_loadedFamily = family;
    return family;
}

QString bitmapFontFamily()
{
    return g_loadedFamily;
}

bool isBitmapFamily(const QString &family)
{
    return !g_loadedFamily.isEmpty() && family == g_loadedFamily;
}

QString scalableFontFamily()
{
    // Read when first needed: a program that draws nothing larger than its strikes never reads it.
    static const QString loaded =
        familyOf(QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")));
    return loaded.isEmpty() ? QStringLiteral("Liberation Sans") : loaded;
}

QString programFontFamily()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // A single screen whose ratio is not 1 switches the whole program to the scalable family.
    const bool scaled = std::ranges::any_of(screens, [](const QScreen *s) { return s->devicePixelRatio() != 1.0; });
    return g_loadedFamily.isEmpty() || scaled ? scalableFontFamily() : g_loadedFamily;
}

QFont programFont(int pixelSize)
{
    QFont font(programFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

QFont designFont(QFont font)
{
    // Point-sized fonts report a pixel size of -1 and keep their family.
    if (!g_loadedFamily.isEmpty() && font.pixelSize() > 0)
        font.setFamily(g_loadedFamily);
    return font;
}

QFont fontForScale(const QFont &font, qreal scale)
{
    QFont scalable = font;
    if (scale != 1.0 && isBitmapFamily(font.family()))
        scalable.setFamily(scalableFontFamily());
    return scalable;
}

QFont zoomedFont(const QFont &font, qreal zoom)
{
    QFont zoomed = fontForScale(font, zoom);
    // For a point-sized font, the point size is multiplied by the zoom, with no width fitting.
    if (zoom == 1.0 || font.pixelSize() <= 0) {
        if (zoom != 1.0)
            zoomed.setPointSizeF(font.pointSizeF() * zoom);
        return zoomed;
    }
    // Keyed by both families because fontForScale may already have replaced the family being
    // sized.
    static QHash<QString, int> sizes;  // by both families, the size and the zoom
    const QString key =
        QStringLiteral("%1|%2|%3|%4").arg(font.family(), zoomed.family()).arg(font.pixelSize()).arg(zoom);
    auto found = sizes.constFind(key);
    if (found == sizes.constEnd()) {
        static const QString sample =
            QStringLiteral("Regulacja prądu J1, źródło napięcia U2: 0,123456789 E-5 [Ω] VA W");
        // The sample's width in the original font, times the zoom, is the width the zoomed line
        // may take.
        const qreal room = QFontMetricsF(font).horizontalAdvance(sample) * zoom;
        // Starts at the rounded zoomed size and shrinks it: 11 px at 1.5 starts at 17, and the
        // loop stops at the first size that fits, or at 1.
        int size = qMax(1, qRound(font.pixelSize() * zoom));
        for (; size > 1; --size) {
            zoomed.setPixelSize(size);
            if (QFontMetricsF(zoomed).horizontalAdvance(sample) <= room)
                break;
        }
        found = sizes.insert(key, size);
    }
    zoomed.setPixelSize(*found);
    return zoomed;
}

}  // namespace vorneta
