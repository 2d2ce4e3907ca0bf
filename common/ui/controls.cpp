#include "common/ui/controls.h"

#include "common/ui/accessibility.h"
#include "common/ui/fonts.h"
#include "common/ui/picturepainter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <vector>

namespace vorneta {

QFont tabFont(int pixelSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

void setColour(QWidget *widget, QPalette::ColorRole role, QColor colour)
{
    if (!colour.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setTextColour(QWidget *widget, QColor colour)
{
    setColour(widget, QPalette::WindowText, colour);
}

namespace {

constexpr char kFitsTextProperty[] = "vornetaFitsText";

void setUpCaption(QLabel *label, const char *name, int left, int top, const QString &text, int pixelSize, QColor colour,
                  Background background, Qt::Alignment alignment)
{
    label->setObjectName(QString::fromLatin1(name));
    setFitsText(label);
    label->setTextFormat(Qt::PlainText);
    label->setFont(tabFont(pixelSize));
    label->setAlignment(alignment);
    setTextColour(label, colour);
    if (background == Background::White) {
        setColour(label, QPalette::Window, Qt::white);
        label->setAutoFillBackground(true);
    }
    label->setText(text);
    placeOnDesignBaseline(label, {left, top}, label->font(), 1.0);
    placeAt100(label, label->geometry());
}

}  // namespace

bool fitsText(const QLabel *label)
{
    return label->property(kFitsTextProperty).toBool();
}

void setFitsText(QLabel *label)
{
    label->setProperty(kFitsTextProperty, true);
}

void fitToText(QLabel *label)
{
    label->adjustSize();
    if (label->text().isEmpty())
        label->resize(0, label->height());
}

void placeOnDesignBaseline(QLabel *label, QPoint at100, const QFont &fontAt100, qreal zoom)
{
    const QFontMetrics designMetrics(designFont(fontAt100));
    const int designHeight =
        designMetrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0")).height();
    const int top = zoomed(at100.y(), zoom);
    const int baseline = zoomed(at100.y() + designMetrics.ascent(), zoom) - top;
    const int height = zoomed(at100.y() + designHeight, zoom) - top;
    label->move(zoomed(at100.x(), zoom), top);
    // Lowered onto the baseline (a font that stands lower in its line than the design font is
    // left as it is), in a box no taller than the design's, where it can: the box is never
    // shorter than the font's own line, and what is left out at its foot is the line's room
    // below the letters, beyond the design's.
    const int lowered = std::max(0, baseline - QFontMetrics(label->font()).ascent());
    label->setContentsMargins(0, lowered, 0, 0);
    const int over = label->sizeHint().height() - height;
    if (over > 0)
        label->setContentsMargins(0, lowered, 0, -std::min(over, lowered));
    fitToText(label);
}

namespace {

constexpr char kLeaderProperty[] = "vornetaLeader";
constexpr char kGapProperty[] = "vornetaGapAfterLeader";

// How wide a caption is in the layout's design font: the bitmap font at the caption's height.
int designWidth(const QLabel *label)
{
    const QFont design = designFont(label->font());
    if (design.family() == label->font().family())
        return label->width();
    QLabel probe;
    probe.setFont(design);
    probe.setText(label->text());
    probe.adjustSize();
    return probe.width();
}

}  // namespace

void keepAfter(QLabel *follower, QLabel *leader)
{
    follower->setProperty(kLeaderProperty, QVariant::fromValue(static_cast<QObject *>(leader)));
    follower->setProperty(kGapProperty, follower->x() - leader->x() - designWidth(leader));
    placeAfterLeader(follower, 1.0);
}

bool placeAfterLeader(QLabel *label, qreal zoom)
{
    const auto *leader = qobject_cast<const QLabel *>(label->property(kLeaderProperty).value<QObject *>());
    if (!leader)
        return false;
    label->move(leader->x() + leader->width() + zoomed(label->property(kGapProperty).toInt(), zoom), label->y());
    return true;
}

QLabel *makeCaption(QWidget *parent, const char *name, int left, int top, const QString &text, int pixelSize,
                    QColor colour, Background background, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    setUpCaption(label, name, left, top, text, pixelSize, colour, background, alignment);
    return label;
}

ReadoutLabel::ReadoutLabel(QWidget *parent, const char *name, int left, int top, const QString &text, int pixelSize,
                           QColor colour, Background background)
    : QLabel(parent)
{
    setUpCaption(this, name, left, top, text, pixelSize, colour, background, Qt::AlignLeft | Qt::AlignTop);
}

// The width a label gives a one-line text, without laying the text out: its characters'
// advances added up. Where a font moves a pair of characters closer or further apart (kerning),
// or joins them, the sum is wrong; so each pair of neighbouring characters is checked once per
// font against a layout of the two, and a text with a pair that fails is left to a layout.
struct ReadoutLabel::Measures
{
    explicit Measures(const QFont &font) : font_(font), metrics(font) {}

    const QFont &font() const { return font_; }

    // -1 when only a layout can tell: an empty text, a character that is not a simple one, a
    // pair that the font does not simply add up, or an advance that is not a whole pixel (where
    // a layout might round it otherwise).
    int width(const QString &text)
    {
        int sum = 0;
        char16_t previous = 0;
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (ch.isSurrogate() || ch.category() == QChar::Mark_NonSpacing || c == u'\t' || c == u'&')
                return -1;
            const qreal a = advance(c);
            if (a != qFloor(a) || (previous && !pairAdds(previous, c)))
                return -1;
            sum += int(a);
            previous = c;
        }
        return text.isEmpty() ? -1 : sum;
    }

    // The height a one-line text gets.
    int height()
    {
        if (height_ < 0)
            height_ = QFontMetrics(font_)
                          .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"))
                          .height();
        return height_;
    }

private:
    qreal advance(char16_t c)
    {
        auto found = advances.constFind(c);
        if (found == advances.constEnd())
            found = advances.insert(c, metrics.horizontalAdvance(QChar(c)));
        return *found;
    }

    bool pairAdds(char16_t a, char16_t b)
    {
        const quint32 pair = (quint32(a) << 16) | b;
        auto found = pairs.constFind(pair);
        if (found == pairs.constEnd()) {
            const QString two = QString(QChar(a)) + QChar(b);
            const int laidOut =
                QFontMetrics(font_).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, two).width();
            found = pairs.insert(pair, laidOut == qCeil(advance(a) + advance(b)));
        }
        return *found;
    }

    QFont font_;
    QFontMetricsF metrics;
    int height_ = -1;
    QHash<char16_t, qreal> advances;
    QHash<quint32, bool> pairs;  // whether the pair is as wide as its two characters
};

ReadoutLabel::~ReadoutLabel() = default;

// One set of measures per font, shared by the readouts that show it.
ReadoutLabel::Measures &ReadoutLabel::measures()
{
    if (!measures_ || measures_->font() != font()) {
        static QHash<QString, std::shared_ptr<Measures>> fonts;
        std::shared_ptr<Measures> &shared = fonts[font().key()];
        if (!shared)
            shared = std::make_shared<Measures>(font());
        measures_ = shared;
    }
    return *measures_;
}

void ReadoutLabel::showReading(const std::string &text)
{
    const QString reading = qtText(text);
    if (reading == this->text())
        return;  // the same reading again, as on the release after a drag
    setText(reading);
    // Sized again only when its size changes, and then without a layout where the font allows.
    Measures &measured = measures();
    const int width = measured.width(reading);
    if (width < 0) {
        fitToText(this);
    } else {
        const QMargins margins = contentsMargins();
        const QSize size(width + margins.left() + margins.right(),
                         measured.height() + margins.top() + margins.bottom());
        if (size != this->size())
            resize(size);
    }
    updateSpoken();
}

void ReadoutLabel::speakAs(const QString &meter, const QString &unit, QWidget *setting)
{
    meter_ = meter;
    unit_ = unit;
    setting_ = setting;
    updateSpoken();
}

void ReadoutLabel::updateSpoken()
{
    if (meter_.isEmpty())
        return;
    // Qt's setters tell assistive technology of the change (NameChanged, DescriptionChanged).
    const QString spoken = spokenReading(text(), unit_);
    setAccessibleName(spoken.isEmpty() ? meter_ : meter_ + QStringLiteral(": ") + spoken);
    if (setting_)
        setting_->setAccessibleDescription(spoken);
}

namespace {

// The parts of a text between its runs of four spaces or more (the explanations' line breaks),
// empty parts left out.
QStringList partsBetweenBreaks(const QString &text)
{
    QStringList parts;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end) == QLatin1Char(' '))
            ++end;
        if (end - i >= 4) {
            if (i > start)
                parts << text.mid(start, i - start);
            start = end;
        }
        i = end;
    }
    if (start < text.size())
        parts << text.mid(start);
    return parts;
}

}  // namespace

std::vector<std::unique_ptr<QTextLayout>> ExplanationLabel::layOut() const
{
    const QStringList parts = partsBetweenBreaks(text());
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    const auto layOutParts = [&](const QStringList &texts, const QFont &font) {
        const int pitch = std::max(QFontMetrics(font).lineSpacing(), qRound(font.pixelSize() * 13.0 / 11.0));
        layouts.clear();
        int top = 0;
        for (const QString &part : texts) {
            auto layout = std::make_unique<QTextLayout>(part, font);
            QTextOption option(Qt::AlignLeft | Qt::AlignTop);
            option.setWrapMode(QTextOption::WordWrap);
            layout->setTextOption(option);
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                line.setLineWidth(width());
                line.setPosition(QPointF(0, top));
                top += pitch;
            }
            layout->endLayout();
            layouts.push_back(std::move(layout));
        }
        return top <= height();
    };
    // A scalable font drawn larger than the bitmap strikes is not exactly as wide as they are
    // zoomed; where its text would not fit, it is drawn a pixel smaller, as often as it takes.
    // The breaks are kept as long as a smaller font can keep them.
    const bool scalable = !isBitmapFamily(font().family()) && font().pixelSize() > 0;
    const int smallest = scalable ? font().pixelSize() * 3 / 4 : font().pixelSize();
    for (const QStringList &texts : {parts, QStringList{text()}}) {
        for (QFont font = this->font();; font.setPixelSize(font.pixelSize() - 1)) {
            if (layOutParts(texts, font))
                return layouts;
            if (font.pixelSize() <= smallest)
                break;
        }
    }
    return layouts;
}

QStringList ExplanationLabel::shownLines() const
{
    QStringList lines;
    int bottom = 0;
    for (const auto &layout : layOut()) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << layout->text().mid(line.textStart(), line.textLength()).trimmed();
            bottom = qCeil(line.position().y() + line.height());
        }
    }
    if (bottom > height())
        lines << QString();  // the last line is cut
    return lines;
}

void ExplanationLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto &layout : layOut())
        layout->draw(&painter, QPointF(0, 0));
}

ExplanationLabel *makeExplanation(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    auto *label = new ExplanationLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(tabFont(kSmallFont));
    setTextColour(label, Qt::black);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeAt100(label, geometry);
    label->setText(text);
    return label;
}

QFrame *makeBevel(QWidget *parent, const char *name, const QRect &geometry, Bevel style)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(style == Bevel::Lowered ? QFrame::Sunken : QFrame::Raised);
    frame->setLineWidth(1);
    placeAt100(frame, geometry);
    // A frame is only drawn: clicks go through to what lies under it, and a screen reader
    // passes over it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    markAsGrouping(frame);
    return frame;
}

namespace {

// A picture is a graphic to assistive technology, whether or not it holds drawn pixels (a
// label without them would be static text).
QAccessibleInterface *pictureFactory(const QString &, QObject *object)
{
    auto *picture = qobject_cast<PictureLabel *>(object);
    return picture ? new QAccessibleWidget(picture, QAccessible::Graphic) : nullptr;
}

void setUpPicture(PictureLabel *label, const char *name, const QRect &geometry)
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(pictureFactory);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeAt100(label, geometry);
}

}  // namespace

PictureLabel::PictureLabel(QWidget *parent, const char *name, const QRect &geometry, PictureList list)
    : QLabel(parent), makeList_(std::move(list))
{
    setUpPicture(this, name, geometry);
}

const drawing::Picture &PictureLabel::list()
{
    if (!list_)
        list_ = makeList_();
    return *list_;
}

QPixmap PictureLabel::picture()
{
    QImage image = pictureImage(list(), zoomOf(this) * devicePixelRatioF());
    image.setDevicePixelRatio(devicePixelRatioF());
    return QPixmap::fromImage(std::move(image));
}

void PictureLabel::release()
{
    list_.reset();
}

void PictureLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal zoom = zoomOf(this);
    painter.scale(zoom, zoom);
    paintPicture(painter, list(), zoom * devicePixelRatioF());
}

PictureLabel *makePicture(QWidget *parent, const char *name, const QRect &geometry, PictureList list)
{
    return new PictureLabel(parent, name, geometry, std::move(list));
}

namespace {

// Enter on the button it watches presses it; other keys go on to the button.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton *>(watched)->animateClick();
        return true;
    }
};

}  // namespace

void pressOnEnter(QAbstractButton *button)
{
    button->installEventFilter(new EnterPresses(button));
}

void setTabChain(const std::vector<QWidget *> &widgets)
{
    // Qt leaves an order alone that already holds when the chain wraps round through the
    // window, as it does in a tab page not yet placed in the main window: the page, which
    // takes no focus, would not count. While the page takes focus the chain is laid down as
    // given, and it stays so wherever the page goes.
    QWidget *page = widgets.empty() ? nullptr : widgets.front()->parentWidget();
    const Qt::FocusPolicy policy = page ? page->focusPolicy() : Qt::NoFocus;
    if (page)
        page->setFocusPolicy(Qt::StrongFocus);
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    if (page)
        page->setFocusPolicy(policy);
}

}  // namespace vorneta
