/*
 * Ties a window's pages and controls to lesson files. The constructor finds each control of the
 * table as a widget once, so widgets_[i] always belongs to controls_[i]; current reads those
 * widgets into pairs for save, and openFile reads and decodes a whole file, so apply only runs on
 * settings that all passed the checks. open and save go through file dialogs that share lastFile_
 * and the save dialog's remembered name. acceptDrops installs an application-wide filter whose
 * eventFilter turns one local file dropped on the window into a deferred openFile.
 */
#include "export/ui/lessonfiles.h"

#include "common/errors.h"
#include "common/ui/errorbox.h"
#include "common/ui/helpmarks.h"
#include "common/ui/zoom.h"
#include "export/lessonfile.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace vorneta {

namespace {

// The name as the user gave it, as UTF-8, for messages only.
std::string shownName(const QString &fileName)
{
    return fileName.toStdString();
}

// The same name in the file system's 8-bit encoding, the form readLessonFile and writeLessonFile
// take as a path; it can differ from the shown name.
std::string localPath(const QString &fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

// The one local file a drop carries, or "".
QString droppedFile(const QMimeData *data)
{
    // Two files, a web link or no URL at all give "", which eventFilter then passes on untouched.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

// The widget that shows a control of the table: the page control itself, or the slider or edit
// box of that name on one of its pages, as the table describes it.
QWidget *widgetOf(QTabWidget *pages, const LessonControl &control)
{
    const QString id = QString::fromStdString(control.id);
    // Any case that leaves fits false ends in the InternalError below, so a returned widget is
    // always of the kind the table names.
    QWidget *found = nullptr;
    bool fits = false;
    switch (control.kind) {
    case LessonControl::Kind::Pages: {
        found = pages;
        // The page control fits only if its own name and each page's name match the table, in
        // number and order: three pages where the table lists two fail.
        fits = pages->objectName() == id && static_cast<std::size_t>(pages->count()) == control.pages.size();
        for (int i = 0; fits && i < pages->count(); ++i)
            fits = pages->widget(i)->objectName().toStdString() == control.pages[static_cast<std::size_t>(i)];
        break;
    }
    case LessonControl::Kind::Slider:
        // Direct children only, page by page, the first page that has one winning: a slider inside
        // a group box on a page is not found.
        for (int i = 0; !found && i < pages->count(); ++i)
            found = pages->widget(i)->findChild<QSlider *>(id, Qt::FindDirectChildrenOnly);
        // found is null or a QSlider here; null leaves fits false.
        if (const auto *slider = static_cast<QSlider *>(found))
            fits = slider->minimum() == control.minimum && slider->maximum() == control.maximum;
        break;
    case LessonControl::Kind::EditBox:
        for (int i = 0; !found && i < pages->count(); ++i)
            found = pages->widget(i)->findChild<QLineEdit *>(id, Qt::FindDirectChildrenOnly);
        // The length limit must equal the table's exactly, e.g. a box left at its default limit
        // fails against a table that gives another.
        if (const auto *edit = static_cast<QLineEdit *>(found))
            fits = static_cast<std::size_t>(edit->maxLength()) == control.maxLength;
        break;
    }
    // Raised while the object is being built, so no save or open ever runs against widgets that do
    // not match the table.
    if (!fits)
        throw InternalError("the window has no control " + control.id + " as the lesson's table describes it");
    return found;
}

}  // namespace

QString LessonFiles::filter()
{
    return QStringLiteral("Lekcja programu Vorneta (*.vorneta)");
}

// saveDialog_ is declared before runner_, so it copies runner before runner_ takes it by move;
// reordering the members would hand the dialog a moved-from runner.
LessonFiles::LessonFiles(QTabWidget *pages, LessonControls controls, DialogRunner runner, QObject *parent)
    : QObject(parent), pages_(pages), controls_(std::move(controls)),
      saveDialog_("SaveDialog3", QStringLiteral("Zapisz lekcję"), {{filter(), QStringLiteral("vorneta")}},
                  QFileDialog::Options(), runner),
      runner_(std::move(runner))
{
    for (const LessonControl &control : controls_)
        widgets_.push_back(widgetOf(pages, control));
}

std::vector<LessonPair> LessonFiles::current() const
{
    // Pages give the name of the page in front, sliders their value as decimal text (42 gives
    // "42"), edit boxes their text.
    std::vector<LessonPair> pairs;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        std::string value;
        switch (controls_[i].kind) {
        case LessonControl::Kind::Pages: value = pages_->currentWidget()->objectName().toStdString(); break;
        case LessonControl::Kind::Slider: value = std::to_string(static_cast<QSlider *>(widgets_[i])->value()); break;
        case LessonControl::Kind::EditBox: value = static_cast<QLineEdit *>(widgets_[i])->text().toStdString(); break;
        }
        pairs.push_back({controls_[i].id, std::move(value)});
    }
    return pairs;
}

void LessonFiles::apply(const std::vector<LessonSetting> &settings)
{
    // In the table's order, whatever the order of the file; the page control stands first in
    // the table and is set last.
    std::vector<const LessonSetting *> ordered;
    // The file may list controls in any order; sorting by setting->control, the index into the
    // table, sets them in the table's order.
    for (const LessonSetting &setting : settings)
        ordered.push_back(&setting);
    std::sort(ordered.begin(), ordered.end(),
              [](const LessonSetting *a, const LessonSetting *b) { return a->control < b->control; });
    const LessonSetting *page = nullptr;
    for (const LessonSetting *setting : ordered) {
        QWidget *widget = widgets_[setting->control];
        switch (controls_[setting->control].kind) {
        case LessonControl::Kind::Pages: page = setting; break;
        // setting->number is the position decodeLessonFile read from the value; setValue emits
        // valueChanged only when the slider moves.
        case LessonControl::Kind::Slider: static_cast<QSlider *>(widget)->setValue(setting->number); break;
        case LessonControl::Kind::EditBox: {
            auto *edit = static_cast<QLineEdit *>(widget);
            const QString text = QString::fromStdString(setting->value);
            // An unchanged text is left alone and adds no undo step.
            if (edit->text() != text) {
                // Typed over the whole text: one step of the box's undo history.
                edit->selectAll();
                edit->insert(text);
            }
            break;
        }
        }
    }
    if (page)
        pages_->setCurrentIndex(page->number);
}

void LessonFiles::save(QWidget *parent)
{
    const QString fileName = saveDialog_.ask(parent);
    if (fileName.isEmpty())
        return;
    // Kept before writing, so a failed write still leaves the name for the open dialog; the save
    // dialog keeps its own in ask.
    lastFile_ = fileName;
    // The settings are read after the dialog has closed, as they stand then.
    writeLessonFile(localPath(fileName), current(), shownName(fileName));
}

void LessonFiles::open(QWidget *parent)
{
    // Built anew each time: only an existing file can be chosen, and "Wszystkie pliki" lets a file
    // without the extension be opened.
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({filter(), QStringLiteral("Wszystkie pliki (*)")});
    dialog.setSizeGripEnabled(true);
    setHelpKeyword(&dialog, QStringLiteral("Otwórz lekcję"));
    // At lastFile_, or in the documents folder before any lesson was saved or opened.
    offerFile(dialog, lastFile_);
    followProgramZoom(&dialog);
    if (!runner_(dialog))
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    // Kept even if openFile then fails, so the next open dialog offers the file again; a
    // successful open replaces it with its absolute path.
    lastFile_ = chosen.first();
    openFile(chosen.first());
}

void LessonFiles::openFile(const QString &fileName)
{
    const std::string shown = shownName(fileName);
    apply(decodeLessonFile(readLessonFile(localPath(fileName), shown), controls_, shown));
    // Absolute, so that a name relative to the current folder, as from the command line, still
    // names the same file when a dialog later offers it.
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    lastFile_ = absolute;
    saveDialog_.remember(absolute);
}

void LessonFiles::acceptDrops(QWidget *window)
{
    // The window whose widgets' drag events the filter takes; it stays null, and the filter passes
    // everything on, until this is called.
    window_ = window;
    window->setAcceptDrops(true);
    // Seen before any control of the window: an edit box would take a file's name as text.
    qApp->installEventFilter(this);
}

bool LessonFiles::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Any other event goes on to its target unchanged.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    // Events for widgets of other windows, dialogs included, pass through.
    if (!widget || !window_ || widget->window() != window_)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QString file = droppedFile(drop->mimeData());
    // Always a copy: a move would have the file manager delete the lesson once it is read.
    if (file.isEmpty() || !(drop->possibleActions() & Qt::CopyAction))
        return false;
    // Taking DragEnter and DragMove as well as Drop keeps the copy cursor over every child;
    // returning true keeps the event from the widget under it.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // Opened after the drop has ended: the error box must not hold the dragging program.
        QTimer::singleShot(0, this, [this, file] { guarded([this, &file] { openFile(file); }, window_); });
    }
    return true;
}

}  // namespace vorneta
