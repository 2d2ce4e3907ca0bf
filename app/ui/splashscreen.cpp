#include "app/ui/splashscreen.h"

#include "app/shell.h"
#include "app/shellpictures.h"
#include "app/ui/mainwindow.h"
#include "common/ui/controls.h"
#include "common/ui/errorbox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace vorneta {

TForm3::TForm3(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    const SplashShell &shell = programShell().splash;
    setObjectName(qtText(shell.name));
    setWindowTitle(qtText(shell.title));
    setFixedSize(shell.width, shell.height);

    // The timer counts from here, while the rest of the program is being created.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(qtText(shell.timer));
    Timer1->setInterval(shell.milliseconds);
    connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    setColour(this, QPalette::Window, QColor::fromRgb(shell.background));
    setAutoFillBackground(true);

    const ShellRect &at = shell.picturePlace;
    Image1 = makePicture(this, shell.picture.c_str(), {at.x, at.y, at.width, at.height}, splashPicture);
}

void TForm3::setMainWindow(std::function<TForm1 *()> form1)
{
    form1_ = std::move(form1);
}

void TForm3::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (const QScreen *s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    QWidget::setVisible(visible);
}

void TForm3::Timer1Timer()
{
    Timer1->stop();
    hide();
    // Never shown again: its picture and its window's pixels go.
    Image1->release();
    destroy();
    if (TForm1 *form1 = form1_ ? form1_() : nullptr)
        form1->showModal();
    close();
}

void TForm3::closeEvent(QCloseEvent *event)
{
    // Closed before its tick, the splash screen ends the program without the main window.
    Timer1->stop();
    event->accept();
    emit closed();
}

}  // namespace vorneta
