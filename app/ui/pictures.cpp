#include "app/ui/pictures.h"

#include "app/shellpictures.h"
#include "common/ui/picturepainter.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace vorneta {

QImage drawProgramIcon(int size)
{
    // With an alpha channel, as the icon files and the window icon have always been.
    return pictureImage(programIconPicture(size), 1).convertToFormat(QImage::Format_ARGB32);
}

namespace {

// The icon drawn at a size only when a window or the desktop first asks for it.
class ProgramIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        static QHash<int, QPixmap> drawn;
        const int side = std::clamp(std::min(size.width(), size.height()), 1, 256);
        auto found = drawn.constFind(side);
        if (found == drawn.constEnd())
            found = drawn.insert(side, QPixmap::fromImage(drawProgramIcon(side)));
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return *found;
        // Disabled and selected as the style makes them from the icon itself.
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, *found, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine *clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("vorneta"); }
};

}  // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

}  // namespace vorneta
