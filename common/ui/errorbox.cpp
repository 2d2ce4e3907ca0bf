#include "common/ui/errorbox.h"

#include "common/errors.h"
#include "common/ui/helpmarks.h"
#include "common/ui/zoom.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <exception>
#include <new>

namespace vorneta {

QString applicationTitle()
{
    return QString::fromUtf8(errorBoxTitle());
}

void showErrorBox(const QString &message, QWidget *parent)
{
    const QString text = QString::fromStdString(errorBoxText(message.toStdString()));
    // Where the user was: the focus goes back there once the box is closed.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // F1 in the box opens the help's page of messages.
    setHelpKeyword(&box, QStringLiteral("komunikaty"));
    // A screen reader reads an alert's name and description as it opens, then whatever text of
    // it names neither: with the message in the name as well, it says the message once.
    box.setAccessibleName(applicationTitle() + QStringLiteral(": ") + text);
    box.setAccessibleDescription(text);
    // The message may quote what the user typed: show it as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    followProgramZoom(&box);
    box.exec();
    if (focus && focus->isVisible() && focus->isEnabled()) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
}

void guarded(const std::function<void()> &handler, QWidget *parent)
{
    try {
        handler();
    } catch (const Failure &failure) {
        showErrorBox(QString::fromStdString(failure.message()), parent);
    } catch (const std::bad_alloc &) {
        showErrorBox(QStringLiteral("Out of memory"), parent);
    } catch (const std::exception &e) {
        showErrorBox(QString::fromUtf8(e.what()), parent);
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error"), parent);
    }
}

}  // namespace vorneta
