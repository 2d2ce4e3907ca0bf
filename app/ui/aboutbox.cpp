#include "app/ui/aboutbox.h"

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

const QColor kBlue(0, 0, 255);

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    setTextColour(label, kBlue);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint),
      opener_([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("Form2"));
    // F1 in the box opens the help on the menu that shows it.
    setHelpKeyword(this, QStringLiteral("O programie"));
    setWindowTitle(QStringLiteral("O programie"));
    setFixedSize(321, 200);
    setSizeGripEnabled(false);

    setColour(this, QPalette::Window, palette().color(QPalette::Button));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    placeAt100(Bevel1, {56, 8, 257, 153});
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);

    // The icon at 100 %, drawn at whatever zoom the box is shown at.
    Image1 = makePicture(this, "Image1", {8, 8, 33, 33}, [] { return programIconPicture(32); });

    Label3 = makeLabel(this, "Label3",
                       QStringLiteral("Obwody elektryczne w ćwiczeniach. "
                                      "Dla wszystkich, którzy uczą się elektrotechniki"),
                       programFont(16));
    placeAt100(Label3, {64, 16, 238, 60});
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label4 = makeLabel(this, "Label4", QStringLiteral("Wersja 1.9"), programFont(11));
    Label4->move(64, 88);
    Label4->adjustSize();
    placeAt100(Label4, Label4->geometry());
    setFitsText(Label4);

    QFont arial(QStringLiteral("Arial"));
    arial.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    arial.setStyleHint(QFont::SansSerif);
    arial.setPixelSize(13);
    Label1 = makeLabel(this, "Label1", QStringLiteral("Wydanie 2026, Zespół Vorneta"), arial);
    placeAt100(Label1, {64, 112, 243, 16});

    QFont link = programFont(13);
    link.setUnderline(true);
    Label2 = makeLabel(this, "Label2", contactAddress(), link);
    Label2->move(64, 136);
    Label2->adjustSize();
    placeAt100(Label2, Label2->geometry());
    setFitsText(Label2);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);
    // Reached by Tab after OK too: Enter or the space bar opens the mail then, as a click does.
    Label2->setFocusPolicy(Qt::TabFocus);
    describe(Label2, QStringLiteral("Adres e-mail ") + contactAddress(),
             QStringLiteral("Kliknięcie, Enter albo spacja otwiera nową wiadomość e-mail."));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    placeAt100(Button1, {56, 168, 75, 25});
    Button1->setDefault(false);
    connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setTabOrder(Button1, Label2);
    Button1->setFocus();
}

TForm2::~TForm2() = default;

QString TForm2::contactAddress()
{
    return QStringLiteral("kontakt@vorneta.example");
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
