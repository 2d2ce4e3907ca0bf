#pragma once

#include "common/lesson.h"
#include "export/ui/remembereddialog.h"

#include <QObject>
#include <QString>

#include <vector>

class QTabWidget;
class QWidget;

namespace vorneta {

// Lessons in files (export/lessonfile.h): "Zapisz lekcję…" writes the position of every slider,
// the text of every edit box and the tab in front of a page control into one file; "Otwórz
// lekcję…", the command line and a file dropped on the window put them back.
//
// The table of controls is given as data (app/lessoncontrols.h makes it from the tabs'
// descriptions): the page control, then the sliders and edit boxes, each found on the pages by
// its objectName. A control of the table that the pages do not have as described (no widget of
// that name and kind, another range or length limit) is an internal error.
//
// A lesson is checked whole before anything changes: a bad file shows nothing but its message.
// A good one is put in as a user would set the controls by hand: each slider moved that stands
// elsewhere (its handler runs and the readouts follow), each edit box whose text differs given
// the new text as one edit that Ctrl+Z takes back, and the page brought to the front last.
// Controls the lesson does not name keep their settings; tables and plots wait for their press.
// Nothing else moves: the window's place and size, the focus (unless its page goes), the zoom.
//
// The save dialog, SaveDialog3, opens at first use in the documents folder and offers the last
// lesson saved or opened; it asks before replacing a file. The open dialog, OpenDialog1, opens at
// the last lesson.
class LessonFiles : public QObject
{
    Q_OBJECT

public:
    // Shows a prepared dialog modally; true when the user confirmed a file. Tests put in a runner
    // that fills in and accepts the dialog instead of showing it.
    using DialogRunner = RememberedSaveDialog::Runner;

    LessonFiles(QTabWidget *pages, LessonControls controls, DialogRunner runner = RememberedSaveDialog::modal(),
                QObject *parent = nullptr);

    const LessonControls &controls() const { return controls_; }

    // Every control's setting as it stands, in the table's order.
    std::vector<LessonPair> current() const;

    // Puts checked settings into the controls, as described above.
    void apply(const std::vector<LessonSetting> &settings);

    // "Zapisz lekcję…" and "Otwórz lekcję…"; a cancelled dialog does nothing. Failures are thrown
    // (LessonError, FileError) for the guard to show.
    void save(QWidget *parent);
    void open(QWidget *parent);

    // Opens the lesson file fileName (as the user named it; a relative name from the current
    // folder), all of it or nothing.
    void openFile(const QString &fileName);

    // A single local file dropped anywhere on window, an edit box included, is opened as a lesson
    // once the drop is over; its failure shows in the error box over window. Other drops (text on
    // an edit box) go where they went before.
    void acceptDrops(QWidget *window);

    static QString filter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTabWidget *pages_;
    LessonControls controls_;
    std::vector<QWidget *> widgets_;  // one for each control
    RememberedSaveDialog saveDialog_;
    DialogRunner runner_;
    QString lastFile_;
    QWidget *window_ = nullptr;
};

}  // namespace vorneta
