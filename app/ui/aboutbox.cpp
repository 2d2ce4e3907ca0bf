#include "app/ui/aboutbox.h"

#include "app/shell.h"
#include "app/shellpictures.h"

#include "common/ui/helpmarks.h"

#include "common/ui/fonts.h"
#include "common/ui/accessibility.h"
#include "common/ui/controls.h"
#include "common/ui/errorbox.h"
#include "common/ui/programstyle.h"
#include "common/ui/zoom.h"

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace vorneta {

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, Colour colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    setTextColour(label, QColor::fromRgb(colour));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QRect rectOf(const ShellRect &r)
{
    return {r.x, r.y, r.width, r.height};
}

// The program's font, or a named one with Liberation Sans, which has its letters' widths, where
// it is missing.
QFont fontOf(const ShellFont &f)
{
    QFont font;
    if (f.family.empty()) {
        font = programFont(f.pixelSize);
    } else {
        font = QFont(qtText(f.family));
        font.setFamilies({qtText(f.family), QStringLiteral("Liberation Sans")});
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(f.pixelSize);
    }
    if (f.underline)
        font.setUnderline(true);
    return font;
}

}  // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint),
      opener_([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    const AboutBoxShell &a = programShell().about;
    setObjectName(qtText(a.name));
    // F1 in the box opens the help on the menu that shows it.
    setHelpKeyword(this, qtText(a.helpKeyword));
    setWindowTitle(qtText(a.title));
    setFixedSize(a.width, a.height);
    setSizeGripEnabled(false);

    setColour(this, QPalette::Window, palette().color(QPalette::Button));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(qtText(a.bevel));
    placeAt100(Bevel1, rectOf(a.bevelPlace));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);

    // The icon at 100 %, drawn at whatever zoom the box is shown at.
    Image1 = makePicture(this, a.picture.c_str(), rectOf(a.picturePlace), [] { return programIconPicture(32); });

    // The labels in the order they are made: Label3, Label4, Label1, Label2.
    QLabel *TForm2::*const members[] = {&TForm2::Label3, &TForm2::Label4, &TForm2::Label1, &TForm2::Label2};
    for (std::size_t i = 0; i < a.labels.size(); ++i) {
        const ShellLabel &l = a.labels[i];
        QLabel *label = makeLabel(this, l.name.c_str(), qtText(l.text), fontOf(l.font), a.textColour);
        if (l.place.width > 0) {
            placeAt100(label, rectOf(l.place));
        } else {
            label->move(l.place.x, l.place.y);
            label->adjustSize();
            placeAt100(label, label->geometry());
            setFitsText(label);
        }
        if (l.wordWrap) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        this->*members[i] = label;
    }

    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);
    // Reached by Tab after OK too: Enter or the space bar opens the mail then, as a click does.
    Label2->setFocusPolicy(Qt::TabFocus);
    describe(Label2, qtText(a.linkName), qtText(a.linkDescription));

    Button1 = new QPushButton(qtText(a.buttonCaption), this);
    Button1->setObjectName(qtText(a.button));
    placeAt100(Button1, rectOf(a.buttonPlace));
    Button1->setDefault(false);
    connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setTabOrder(Button1, Label2);
    Button1->setFocus();
}

TForm2::~TForm2() = default;

QString TForm2::contactAddress()
{
    return qtText(programShell().about.contactAddress);
}

void TForm2::setUrlOpener(UrlOpener opener)
{
    opener_ = std::move(opener);
}

void TForm2::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // At the zoom the main window's content is shown at, for a projector as much as the rest.
        zoomContent(this, programZoom());
        // Centred every time it opens, wherever the user left it last time.
        if (const QScreen *s = screen()) {
            const QRect frame = frameGeometry();  // the client area alone before the first show
            move(s->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
        }
        Button1->setFocus();
    }
    QDialog::setVisible(visible);
}

void TForm2::Label2Click()
{
    // Whether a mail program took the link is the desktop's business; the box stays open.
    if (opener_)
        opener_(QUrl(QStringLiteral("mailto:") + contactAddress()));
}

void TForm2::Button1Click()
{
    reject();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // No button is the cancel button: Escape does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Label2)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && Label2->rect().contains(mouse->position().toPoint())) {
            guarded([this] { Label2Click(); }, this);
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        if (opens && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            guarded([this] { Label2Click(); }, this);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: update(focusMarkOfLink()); break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

QRect TForm2::focusMarkOfLink() const
{
    const qreal zoom = zoomOf(this);
    const int across = zoomed(4, zoom), down = zoomed(3, zoom);
    return Label2->geometry().adjusted(-across, -down, across, down);
}

void TForm2::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The link's focus mark, around its text on the box's face.
    if (Label2->hasFocus()) {
        QPainter painter(this);
        drawFocusMark(&painter, focusMarkOfLink(), this);
    }
}

}  // namespace vorneta
