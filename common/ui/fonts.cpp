#include "common/ui/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace vorneta {

namespace {

QString g_loadedFamily;
bool g_deviceScaled = false;

quint32 readU32(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

quint16 readU16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

// Offset of the embedded-bitmap location table, or -1.
qsizetype findEblc(const QByteArray &data)
{
    if (data.size() < 12)
        return -1;
    const qsizetype tables = readU16(data, 4);
    if (12 + tables * 16 > data.size())
        return -1;
    for (qsizetype i = 0; i < tables; ++i) {
        const qsizetype record = 12 + i * 16;
        if (std::memcmp(data.constData() + record, "EBLC", 4) == 0) {
            const qsizetype offset = readU32(data, record + 8);
            const qsizetype length = readU32(data, record + 12);
            if (offset < 0 || length < 8 || offset + length > data.size())
                return -1;
            return offset;
        }
    }
    return -1;
}

}  // namespace

QString wineSansSerifPath()
{
    return QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
}

QList<QByteArray> strikeVariants(const QByteArray &fontData)
{
    constexpr qsizetype recordSize = 48;  // one bitmapSizeTable
    constexpr qsizetype ascentAt = 16;    // hori.ascender, first byte of the line metrics
    constexpr qsizetype ppemXAt = 44;
    constexpr qsizetype ppemYAt = 45;

    const qsizetype eblc = findEblc(fontData);
    if (eblc < 0 || readU32(fontData, eblc) != 0x00020000u)
        return {};
    const qsizetype strikes = readU32(fontData, eblc + 4);
    if (strikes < 1 || strikes > 64 || eblc + 8 + strikes * recordSize > fontData.size())
        return {};

    const QByteArray records = fontData.mid(eblc + 8, strikes * recordSize);
    QList<QByteArray> variants;
    for (qsizetype first = 0; first < strikes; ++first) {
        QByteArray variant = fontData;
        char *out = variant.data() + eblc + 8;
        qsizetype slot = 0;
        auto put = [&](qsizetype strike) {
            char *record = out + slot * recordSize;
            std::memcpy(record, records.constData() + strike * recordSize, recordSize);
            const auto ascent = static_cast<signed char>(record[ascentAt]);
            if (ascent > 0) {
                record[ppemXAt] = static_cast<char>(ascent);
                record[ppemYAt] = static_cast<char>(ascent);
            }
            ++slot;
        };
        put(first);
        for (qsizetype strike = 0; strike < strikes; ++strike) {
            if (strike != first)
                put(strike);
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
    const QList<QByteArray> variants = strikeVariants(file.readAll());
    QString family;
    for (const QByteArray &variant : variants) {
        const int id = QFontDatabase::addApplicationFontFromData(variant);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty())
            return {};
        family = families.first();
    }
    if (!family.isEmpty())
        g_loadedFamily = family;
    return family;
}

namespace {

// Where Debian's fonts-wine puts the scalable sans serif.
QString wineScalableSansSerifPath()
{
    return QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
}

// The scalable sans serif loaded as an application font: its family, empty when it cannot be
// loaded.
QString loadScalableSansSerif()
{
    const int id = QFontDatabase::addApplicationFont(wineScalableSansSerifPath());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return id < 0 || families.isEmpty() ? QString() : families.first();
}

}  // namespace

QString scalableFontFamily()
{
    // Loaded when first needed: a program that draws nothing larger than its bitmap strikes
    // never reads the file.
    static const QString loaded = loadScalableSansSerif();
    return loaded.isEmpty() ? QStringLiteral("Liberation Sans") : loaded;
}

QString bitmapFontFamily()
{
    return g_loadedFamily;
}

QFont designFont(QFont font)
{
    if (!g_loadedFamily.isEmpty() && font.pixelSize() > 0)
        font.setFamily(g_loadedFamily);
    return font;
}

bool isBitmapFamily(const QString &family)
{
    return !g_loadedFamily.isEmpty() && family == g_loadedFamily;
}

void setDeviceScaled(bool scaled)
{
    g_deviceScaled = scaled;
}

bool anyScreenScaled()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [](const QScreen *s) { return s->devicePixelRatio() != 1.0; });
}

QString programFontFamily()
{
    if (g_loadedFamily.isEmpty() || g_deviceScaled)
        return scalableFontFamily();
    return g_loadedFamily;
}

QFont fontForScale(const QFont &font, qreal scale)
{
    if (scale == 1.0 || !isBitmapFamily(font.family()))
        return font;
    QFont scalable = font;
    scalable.setFamily(scalableFontFamily());
    return scalable;
}

QFont zoomedFont(const QFont &font, qreal zoom)
{
    if (zoom == 1.0)
        return font;
    QFont zoomed = fontForScale(font, zoom);
    if (font.pixelSize() <= 0) {
        zoomed.setPointSizeF(font.pointSizeF() * zoom);
        return zoomed;
    }
    // The zoomed character height, but a line of text no wider than the original font's line
    // zoomed, so that text laid out at 100 % still fits its place.
    static QHash<QString, int> sizes;
    const QString key =
        QStringLiteral("%1|%2|%3|%4").arg(font.family(), zoomed.family()).arg(font.pixelSize()).arg(zoom);
    auto found = sizes.constFind(key);
    if (found == sizes.constEnd()) {
        static const QString sample =
            QStringLiteral("Regulacja prądu J1, źródło napięcia U2: 0,123456789 E-5 [Ω] VA W");
        const qreal room = QFontMetricsF(font).horizontalAdvance(sample) * zoom;
        int size = qMax(1, qRound(font.pixelSize() * zoom));
        for (QFont candidate = zoomed; size > 1; --size) {
            candidate.setPixelSize(size);
            if (QFontMetricsF(candidate).horizontalAdvance(sample) <= room)
                break;
        }
        found = sizes.insert(key, size);
    }
    zoomed.setPixelSize(*found);
    return zoomed;
}

QFont programFont(int pixelSize)
{
    QFont font(programFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace vorneta
