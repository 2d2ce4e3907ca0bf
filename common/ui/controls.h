#pragma once

#include "common/drawing.h"
#include "common/ui/zoom.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>

#include <QTextLayout>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <initializer_list>
#include <string>

class QAbstractButton;
class QFrame;
class QImage;
class QLabel;
class QWidget;

namespace vorneta {

// The look every tab's controls share: fonts, text colours, captions, explanatory texts,
// box frames and pictures.

// A text of the Qt-free core (UTF-8, as every std::string there is) as Qt's.
inline QString qtText(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The application's sans-serif font at a character height in pixels (11, 13 or 16).
QFont tabFont(int pixelSize);

inline constexpr int kSmallFont = 11;  // 8 pt
inline constexpr int kLargeFont = 13;  // 10 pt

// Sets one colour of a widget's palette; an invalid colour leaves the palette as it is.
void setColour(QWidget *widget, QPalette::ColorRole role, QColor colour);

// Sets the colour a widget draws its text in; an invalid colour keeps the default.
void setTextColour(QWidget *widget, QColor colour);

// A plain caption or tick label, sized to its text; an empty caption takes no room. An
// invalid colour keeps the default text colour; labels over a plot have an opaque white
// background.
enum class Background { Tab, White };
QLabel *makeCaption(QWidget *parent, const char *name, int left, int top, const QString &text, int pixelSize,
                    QColor colour = Qt::blue, Background background = Background::Tab,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A reading the program writes as it goes: a caption whose left and top stay where they are
// and whose size follows its text, so a longer number grows to the right and an empty reading
// takes no room. By default blue 8 pt on opaque white, as the meters print their readings.
class ReadoutLabel : public QLabel
{
    Q_OBJECT

public:
    ReadoutLabel(QWidget *parent, const char *name, int left, int top, const QString &text, int pixelSize = kSmallFont,
                 QColor colour = Qt::blue, Background background = Background::White);
    ~ReadoutLabel() override;

    // Shows a reading (UTF-8); the same reading again changes nothing. The label is sized to a
    // new reading only when its width changes, measured without a text layout wherever the
    // font allows.
    void showReading(const std::string &text);

    // What a screen reader hears of this readout: the meter's name and the reading with its unit
    // as its accessible name ("Amperomierz J3: 0,42 A"; the name alone while there is no
    // reading). `setting`, when given, is the control that sets this reading (its slider): its
    // accessible description, which is its value text, is the reading with its unit. Both are
    // kept current by showReading, and assistive technology is told of each change.
    void speakAs(const QString &meter, const QString &unit, QWidget *setting = nullptr);

    // The control whose value text this readout's reading is (speakAs), if any.
    QWidget *setting() const { return setting_; }

private:
    struct Measures;
    Measures &measures();
    void updateSpoken();

    std::shared_ptr<Measures> measures_;
    QString meter_;
    QString unit_;
    QPointer<QWidget> setting_;
};

// Whether a label is a caption or reading sized to its text (makeCaption, ReadoutLabel); such a
// label is sized to its text again with fitToText (an empty text takes no width).
bool fitsText(const QLabel *label);
void fitToText(QLabel *label);
// Marks a label made otherwise as sized to its text.
void setFitsText(QLabel *label);

// Places a caption or reading sized to its text at its 100-% place `at100` times `zoom`, its
// text's baseline as far below that place as the layout's design font (the bitmap font at the
// size of `fontAt100`, the label's font at 100 %) puts it, times the zoom, whatever font draws
// the text now: a scalable font stands higher in its line, and would lift a reading off the
// baseline of the caption drawn beside it in a diagram, which stands on the design baseline too.
// On a screen drawn one pixel per pixel at 100 % this is the label's own place and font.
void placeOnDesignBaseline(QLabel *label, QPoint at100, const QFont &fontAt100, qreal zoom);

// Keeps `follower`, the rest of a caption drawn as a label of its own (the unit "Ω]" after
// "Rezystancja R ["), on the leader's line right after it, as far from the leader's end as the
// layout has it in its design font, times the zoom: the two read as one caption at every zoom
// and on every screen, whatever font draws them. Placed now, and again whenever the zoom places
// the controls (placeAfterLeader).
void keepAfter(QLabel *follower, QLabel *leader);
// Places a label kept after another where it belongs at `zoom`; false when it follows none.
bool placeAfterLeader(QLabel *label, qreal zoom);

// Black word-wrapped explanatory text of a fixed size. Runs of four spaces or more stand for
// line breaks: each starts a new line, so a formula stands on a line of its own; within a line
// the text wraps at spaces as usual. Where the breaks would push the end of the text out of the
// label, the text is wrapped as a whole instead: no word is ever cut off. The text stays as
// typed. Lines stand at least as far apart as the bitmap font's (13 pixels at a character
// height of 11), so that a scalable font with less leading does not crowd them.
class ExplanationLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The lines as they are shown, without the spaces at their ends; an empty last entry when
    // the last line does not fit the label.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<std::unique_ptr<QTextLayout>> layOut() const;
};

ExplanationLabel *makeExplanation(QWidget *parent, const char *name, const QRect &geometry, const QString &text);

// A box frame: lowered around a slider group, raised around the explanatory texts and
// the transient tabs' edit boxes. It only draws; clicks go through it, and assistive
// technology passes over it (markAsGrouping).
enum class Bevel { Lowered, Raised };
QFrame *makeBevel(QWidget *parent, const char *name, const QRect &geometry, Bevel style);

// A picture as a display list of the core, made when it is first needed.
using PictureList = std::function<drawing::Picture()>;

// A picture, shown unscaled from its top-left corner; a control smaller than the picture shows
// its top rows. Its display list is made when the picture is first shown and painted from at
// whatever zoom and device pixel ratio it is shown, so its lines and letters stay sharp.
// Assistive technology sees a graphic.
class PictureLabel : public QLabel
{
    Q_OBJECT

public:
    PictureLabel(QWidget *parent, const char *name, const QRect &geometry, PictureList list);

    // The picture as it is shown now.
    QPixmap picture();

    // Lets go of the list (a picture that will not be shown again); made anew if it is.
    void release();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const drawing::Picture &list();

    PictureList makeList_;
    std::optional<drawing::Picture> list_;
};

PictureLabel *makePicture(QWidget *parent, const char *name, const QRect &geometry, PictureList list);

// The keyboard focus moves through the widgets in the order given.
void setTabChain(const std::vector<QWidget *> &widgets);

// Enter (Return, or Enter on the keypad) on the focused button presses it, as the space bar
// does; the button shows itself pressed for a moment first.
void pressOnEnter(QAbstractButton *button);

}  // namespace vorneta
