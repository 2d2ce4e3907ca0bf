/*
 * Draws a drawing::Picture with a QPainter. paintPicture fills the background, then hands each
 * item to PicturePainter through std::visit. PicturePainter turns the core's points, colours, pens
 * and fonts into Qt's, and changes render hints and fonts only when an item needs other values. It
 * resolves each font role once per painting and keeps the result for later spans and lines.
 * pictureImage makes an image of the scaled size, sets the painter's scale and paints into it with
 * that same scale as the device scale.
 */
#include "common/ui/picturepainter.h"

#include "common/ui/controls.h"
#include "common/ui/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <deque>

namespace vorneta {

namespace {

using namespace drawing;

QColor qtColour(Colour colour)
{
    // The colour's value is taken directly as a QRgb.
    return QColor(QRgb(colour));
}

QPointF qtPoint(Point p)
{
    return QPointF(p.x, p.y);
}

QPolygonF qtPolygon(const std::vector<Point> &points)
{
    QPolygonF polygon;
    for (const Point &p : points)
        polygon << qtPoint(p);
    return polygon;
}

QFont qtFont(const Font &font, qreal deviceScale)
{
    // Program text goes through fontForScale, so it is in the bitmap family only at a device scale
    // of 1.
    if (font.face == Face::Program)
        return fontForScale(tabFont(font.pixelSize), deviceScale);
    // Title text is bold Liberation Sans and the other faces use the scalable family; neither
    // depends on the device scale.
    QFont scalable(font.face == Face::Title ? QStringLiteral("Liberation Sans") : scalableFontFamily());
    scalable.setStyleHint(QFont::SansSerif);
    scalable.setBold(font.face == Face::Title);
    scalable.setPixelSize(font.pixelSize);
    return scalable;
}

// Draws the items of a list; the painter's state changes only where an item needs another pen,
// brush, font or hint.
class PicturePainter
{
public:
    // Keeps a reference to the painter, which must outlive this object.
    PicturePainter(QPainter &painter, qreal deviceScale) : p_(painter), deviceScale_(deviceScale) {}

    void operator()(const Line &l)
    {
        stroke(l.pen, l.smooth);
        p_.drawLine(qtPoint(l.from), qtPoint(l.to));
    }
    void operator()(const Polyline &l)
    {
        stroke(l.pen, l.smooth);
        p_.drawPolyline(qtPolygon(l.points));
    }
    void operator()(const Polygon &s)
    {
        shape(s.paint);
        p_.drawPolygon(qtPolygon(s.points));
    }
    void operator()(const Rectangle &r)
    {
        const QRectF rect(qtPoint(r.topLeft), QSizeF(r.width, r.height));
        shape(r.paint);
        // A fill-only rectangle goes through fillRect, which ignores the pen and brush just set.
        if (!r.paint.pen && r.paint.fill)
            p_.fillRect(rect, qtColour(*r.paint.fill));
        else
            p_.drawRect(rect);
    }
    void operator()(const Ellipse &e)
    {
        shape(e.paint);
        p_.drawEllipse(qtPoint(e.centre), e.rx, e.ry);
    }
    void operator()(const Arc &a)
    {
        stroke(a.pen, a.smooth);
        // Qt counts an arc's angles in sixteenths of a degree.
        p_.drawArc(QRectF(a.centre.x - a.rx, a.centre.y - a.ry, 2 * a.rx, 2 * a.ry), qRound(a.startDegrees * 16),
                   qRound(a.spanDegrees * 16));
    }
    void operator()(const Curve &c)
    {
        shape(c.paint);
        QPainterPath path(qtPoint(c.from));
        path.quadTo(qtPoint(c.control), qtPoint(c.to));
        p_.drawPath(path);
    }
    void operator()(const FittedText &t)
    {
        // The text's outline at the origin, with its baseline at y = 0; the ink box found from it
        // drives the fit.
        QPainterPath path;
        path.addText(0, 0, qtFont(t.font, deviceScale_), qtText(t.text));
        const QRectF ink = path.boundingRect();
        if (ink.isEmpty())
            return;
        // Scales uniformly to fit the box. With ink 40×10 in an 80×30 box, the scale is min(2, 3)
        // = 2, and the 80×20 ink sits on the box's bottom edge, flush left.
        const qreal scale = std::min(t.width / ink.width(), t.height / ink.height());
        QTransform place;
        place.translate(t.topLeft.x, t.topLeft.y + t.height).scale(scale, scale).translate(-ink.left(), -ink.bottom());
        // The outline is filled with no pen.
        shape(Paint{{}, t.fill, t.smooth});
        p_.drawPath(place.map(path));
    }
    void operator()(const Text &t)
    {
        // Text is aliased only at a device scale of 1.
        hint(QPainter::TextAntialiasing, deviceScale_ != 1);
        qreal left = t.at.x, top = t.at.y;
        // `widest` grows over all lines, so the final `left` puts the end of the widest line's ink
        // at at.x, and every line starts from that same left.
        if (t.across == Across::InkRight)
            for (int widest = 0; const auto &line : t.lines)
                left = t.at.x - (widest = std::max(widest, inkRight(line)));
        // One cap height, taken from the text's own font, places every line and span.
        const int capHeight = resolved(t.font).capHeight;
        if (t.down == Down::InkMiddle)
            top -= capHeight / 2;
        for (const auto &line : t.lines) {
            qreal x = left;
            for (const Span &span : line) {
                const Resolved &font = resolved(span.font);
                const QString text = qtText(span.text);
                // shownFont_ starts empty, so the first span always sets the painter's font.
                if (font.role != shownFont_)
                    p_.setFont(font.font);
                shownFont_ = font.role;
                p_.setPen(qtColour(span.colour));
                // LineTop puts the top of the line box at `top`; the other modes put the baseline
                // one cap height below it, so capitals reach up to `top`.
                if (t.down == Down::LineTop)
                    p_.drawText(QRectF(x, top, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
                else
                    p_.drawText(QPointF(x, top + capHeight), text);
                x += font.metrics.horizontalAdvance(text);
            }
            // Lines are spaced by the text's font, not by the fonts of its spans.
            top += resolved(t.font).metrics.height();
        }
    }

private:
    void hint(QPainter::RenderHint which, bool on)
    {
        // The hint is set only when it differs, which keeps the painter's state untouched.
        if (p_.testRenderHint(which) != on)
            p_.setRenderHint(which, on);
    }
    QPen qtPen(const Pen &pen) const
    {
        static constexpr Qt::PenCapStyle caps[] = {Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
        static constexpr Qt::PenJoinStyle joins[] = {Qt::MiterJoin, Qt::BevelJoin, Qt::RoundJoin};
        // A width of 0 is Qt's one-device-pixel cosmetic pen; at other scales it becomes one
        // picture pixel.
        const qreal width = pen.width == 0 && deviceScale_ != 1 ? 1 : pen.width;
        // The arrays are indexed by the enums' values, so their order must match Cap and Join.
        return QPen(qtColour(pen.colour), width, Qt::SolidLine, caps[int(pen.cap)], joins[int(pen.join)]);
    }
    void stroke(const Pen &pen, bool smooth)
    {
        hint(QPainter::Antialiasing, smooth);
        p_.setPen(qtPen(pen));
    }
    void shape(const Paint &paint)
    {
        hint(QPainter::Antialiasing, paint.smooth);
        p_.setPen(paint.pen ? qtPen(*paint.pen) : QPen(Qt::NoPen));
        p_.setBrush(paint.fill ? QBrush(qtColour(*paint.fill)) : QBrush(Qt::NoBrush));
    }

    // A font of the list as the face draws it, resolved once a painting. Text stands on the
    // baseline of the layout's design font, whatever font draws it, so that captions stay level
    // with the readouts beside them at every scale: the capital letters' height is the bitmap font's.
    struct Resolved
    {
        Font role;
        QFont font;
        QFontMetrics metrics;
        int capHeight;
    };
    const Resolved &resolved(const Font &role)
    {
        // A linear search, since a painting holds only a few roles.
        for (const Resolved &r : fonts_)
            if (r.role == role)
                return r;
        const QFont font = qtFont(role, deviceScale_);
        // For the program face, the cap height comes from the design font, so the baseline does
        // not move when the scalable family draws the text.
        const QFont design = role.face == Face::Program ? designFont(tabFont(role.pixelSize)) : font;
        return fonts_.emplace_back(Resolved{role, font, QFontMetrics(font), QFontMetrics(design).capHeight()});
    }

    // Where a line's ink ends, from its left edge: its last span's ink after the others' advances.
    int inkRight(const std::vector<Span> &line)
    {
        int advance = 0;
        // Every span but the last contributes only its advance.
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            advance += resolved(line[i].font).metrics.horizontalAdvance(qtText(line[i].text));
        // An empty line ends at 0; otherwise the last span adds the right edge of its tight ink
        // box.
        return line.empty()
            ? 0
            : advance + resolved(line.back().font).metrics.tightBoundingRect(qtText(line.back().text)).right();
    }

    QPainter &p_;
    qreal deviceScale_;
    std::deque<Resolved> fonts_;     // a handful; a deque keeps them where they are
    std::optional<Font> shownFont_;  // the painter's, once one is set
};

}  // namespace

void paintPicture(QPainter &painter, const drawing::Picture &picture, qreal deviceScale)
{
    // The background covers only the picture's own rectangle in picture coordinates.
    painter.fillRect(QRectF(0, 0, picture.width, picture.height), qtColour(picture.background));
    PicturePainter draw(painter, deviceScale);
    for (const Item &item : picture.items)
        std::visit(draw, item);
}

QImage pictureImage(const drawing::Picture &picture, qreal scale)
{
    // The whole image in the background, the part of a pixel beyond the picture's edge too.
    QImage image(qCeil(picture.width * scale), qCeil(picture.height * scale), QImage::Format_RGB32);
    // Also covers the fraction of a pixel that qCeil adds beyond the picture.
    image.fill(qtColour(picture.background));
    QPainter painter(&image);
    // The image has no screen ratio, so the painter's scale is also the device scale.
    painter.scale(scale, scale);
    paintPicture(painter, picture, scale);
    return image;
}

}  // namespace vorneta
