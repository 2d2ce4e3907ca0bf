// Lesson files in the main window: the table of controls made from the tabs, a round trip through
// every control, bad files that change nothing, the ways in (Ctrl+S, Ctrl+O, the tab strip's
// menu, a dropped file, the command line) and a start without the splash screen.

#include "dialogsupport.h"
#include "shellsupport.h"
#include "tests/ui/printers.h"

#include "app/lessoncontrols.h"
#include "app/ui/mainwindow.h"
#include "app/ui/splashscreen.h"
#include "common/ui/errorbox.h"
#include "export/lessonfile.h"
#include "export/ui/lessonfiles.h"
#include "transients/ui/transienttab.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vorneta;
using vorneta::test::RecordingViewer;
using vorneta::test::whenModal;

namespace {

// Everything a lesson could change and everything it must not, as text, and the window's pixels.
struct WindowState
{
    QStringList texts;
    QImage picture;
};

WindowState stateOf(TForm1 &form1)
{
    WindowState state;
    QStringList &texts = state.texts;
    for (const QSlider *slider : form1.findChildren<QSlider *>())
        texts << slider->objectName() + QLatin1Char('=') + QString::number(slider->value());
    for (const QLineEdit *edit : form1.PageControl1->findChildren<QLineEdit *>())
        texts << edit->objectName() + QLatin1Char('=') + edit->text()
                + (edit->isUndoAvailable() ? QStringLiteral(" (undo)") : QString());
    for (const QLabel *label : form1.findChildren<QLabel *>())
        texts << label->objectName() + QLatin1Char('=') + label->text();
    texts << QStringLiteral("page=") + form1.PageControl1->currentWidget()->objectName();
    const QWidget *focus = QApplication::focusWidget();
    texts << QStringLiteral("focus=") + (focus ? focus->objectName() : QString());
    texts
        << QStringLiteral("geometry=%1,%2 %3x%4").arg(form1.x()).arg(form1.y()).arg(form1.width()).arg(form1.height());
    for (TransientTab *tab :
         {static_cast<TransientTab *>(form1.TabSheet5), static_cast<TransientTab *>(form1.TabSheet6)})
        texts << QString::fromStdString(tab->table().cell(1, 1));
    state.picture = form1.grab().toImage();
    return state;
}

// The state without what differs between two windows shown one after the other (their place, the
// focus) and without the edit boxes' undo histories.
QStringList comparable(const WindowState &state)
{
    QStringList texts;
    for (QString text : state.texts) {
        if (!text.startsWith(QLatin1String("focus=")) && !text.startsWith(QLatin1String("geometry=")))
            texts << text.remove(QLatin1String(" (undo)"));
    }
    return texts;
}

// The message of the error box that action shows (closed at once), or "" when none shows.
QString errorBoxDuring(const std::function<void()> &action)
{
    QString message;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&poll, &message] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        message = box->text();
        box->accept();
    });
    poll.start();
    action();
    return message;
}

QSlider *slider(TForm1 &form1, const char *name)
{
    return form1.findChild<QSlider *>(QString::fromLatin1(name));
}

QLineEdit *edit(TForm1 &form1, const char *name)
{
    return form1.findChild<QLineEdit *>(QString::fromLatin1(name));
}

class Lessons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::initialiseOnce();
        ASSERT_TRUE(folder.isValid());
    }

    // A main window of its own, shown, with the focus on the tab strip as at the start.
    TForm1 &window()
    {
        programs.push_back(std::make_unique<Program>(std::make_unique<RecordingViewer>(help)));
        programs.back()->form3().Timer1->stop();  // no splash screen's tick in the middle of a test
        TForm1 &form1 = programs.back()->form1();
        form1.FormActivate();
        form1.show();
        form1.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form1));
        form1.PageControl1->setFocus();
        return form1;
    }

    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        return path;
    }

    // Opens path as the command line and a dropped file do; the error box's message, if any.
    static QString open(TForm1 &form1, const QString &path)
    {
        return errorBoxDuring([&] { guarded([&] { form1.lessons().openFile(path); }, &form1); });
    }

    QStringList help;
    std::vector<std::unique_ptr<Program>> programs;
    QTemporaryDir folder;
};

}  // namespace

TEST_F(Lessons, TheTableNamesEveryControlOfEveryTabWithItsRange)
{
    QStringList table;
    for (const LessonControl &control : window().lessons().controls()) {
        QString row = QString::fromStdString(control.id);
        switch (control.kind) {
        case LessonControl::Kind::Slider:
            row += QStringLiteral(" %1..%2").arg(control.minimum).arg(control.maximum);
            break;
        case LessonControl::Kind::EditBox: row += QStringLiteral(" text %1").arg(control.maxLength); break;
        case LessonControl::Kind::Pages:
            for (const std::string &page : control.pages)
                row += QLatin1Char(' ') + QString::fromStdString(page);
            break;
        }
        table << row;
    }
    const QStringList expected = {
        "PageControl1 TabSheet1 TabSheet2 TabSheet3 TabSheet4 TabSheet5 TabSheet6",
        "TrackBar1 -50..50",
        "TrackBar2 0..100",
        "TrackBar3 -50..50",
        "TrackBar4 -50..50",
        "TrackBar5 10..100",
        "TrackBar6 10..100",
        "TrackBar7 10..100",
        "TrackBar10 -500..500",
        "TrackBar11 -500..500",
        "TrackBar12 10..100",
        "TrackBar13 10..100",
        "TrackBar14 10..100",
        "TrackBar8 0..100",
        "TrackBar9 10..100",
        "TrackBar15 0..180",
        "Czas text 32767",
        "Napiecie text 32767",
        "Rezystancja text 32767",
        "pojemnosc text 32767",
        "CzasRC text 32767",
        "RezystancjaRC text 32767",
        "PojemnoscRC text 32767",
        "Nap_PoczRC text 32767",
        "Sklad_StalaRC text 32767",
        "Sklad_ZmiennaRC text 32767",
        "OkresRC text 32767",
        "KatRC text 32767",
    };
    EXPECT_EQ(table, expected);
}

TEST_F(Lessons, RoundTripThroughEveryControl)
{
    // A teacher prepares a lesson by hand: every slider away from its start, texts of every
    // sort in the edit boxes (one left empty), the RC tab in front.
    TForm1 &teacher = window();
    for (QSlider *s : teacher.findChildren<QSlider *>())
        s->setValue(s->maximum() - 3);
    const std::vector<std::pair<const char *, const char *>> texts = {
        {"Czas", "0,5"},        {"Napiecie", " 10 "},         {"Rezystancja", "1E3"},  {"pojemnosc", ""},
        {"CzasRC", "0,06"},     {"RezystancjaRC", "ą = ę #"}, {"PojemnoscRC", "1e-3"}, {"Nap_PoczRC", "-0"},
        {"Sklad_StalaRC", "5"}, {"Sklad_ZmiennaRC", "😀"},     {"OkresRC", "x"},        {"KatRC", "90"},
    };
    for (const auto &[name, text] : texts)
        edit(teacher, name)->setText(QString::fromUtf8(text));
    teacher.Koniec1Click();
    const QString path = folder.filePath(QStringLiteral("lekcja.vorneta"));
    LessonFiles saving(teacher.PageControl1, lessonControls(), [&](QFileDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), "SaveDialog3");
        return test::typeName(dialog, folder.path(), QStringLiteral("lekcja"));
    });
    saving.save(&teacher);
    const QByteArray saved = test::contents(path);
    EXPECT_TRUE(saved.startsWith("# Vorneta 1\nPageControl1=TabSheet6\nTrackBar1=47\nTrackBar2=97\n")) << saved.data();
    EXPECT_TRUE(saved.contains("\nRezystancjaRC=ą = ę #\nPojemnoscRC=1e-3\n")) << saved.data();

    // In class: a fresh window, the focus on the first slider, opened with Ctrl+O.
    TForm1 &pupil = window();
    const WindowState fresh = stateOf(pupil);
    QSlider *first = slider(pupil, "TrackBar1");
    first->setFocus();
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "OpenDialog1");
        ASSERT_TRUE(test::typeName(*dialog, folder.path(), QStringLiteral("lekcja.vorneta")));
        static_cast<QDialog *>(dialog)->accept();  // as its button does
    });
    QTest::keyClick(&pupil, Qt::Key_O, Qt::ControlModifier);

    // Every slider, text and readout as the teacher left them; the readouts moved from the start.
    const WindowState opened = stateOf(pupil);
    EXPECT_EQ(comparable(opened), comparable(stateOf(teacher)));
    EXPECT_NE(opened.texts, fresh.texts);
    EXPECT_EQ(pupil.PageControl1->currentWidget(), static_cast<QWidget *>(pupil.TabSheet6));
    // The tables and plots wait for "Wykres"; the boxes keep what they had as one undo step.
    EXPECT_EQ(pupil.TabSheet6->table().cell(1, 1), "");
    QLineEdit *czas = edit(pupil, "CzasRC");
    EXPECT_TRUE(czas->isUndoAvailable());
    czas->undo();
    EXPECT_EQ(czas->text(), "");
    EXPECT_FALSE(edit(pupil, "pojemnosc")->isUndoAvailable()) << "an edit box whose text stays is left alone";
    // The window stayed where it was; the focus left with its page, as it does when the menu
    // brings another tab forward.
    EXPECT_EQ(opened.texts.filter(QStringLiteral("geometry=")), fresh.texts.filter(QStringLiteral("geometry=")));
    EXPECT_FALSE(first->hasFocus());

    // The same file again, and a subset of it, change nothing further.
    czas->redo();
    const WindowState before = stateOf(pupil);
    EXPECT_EQ(open(pupil, path), "");
    EXPECT_EQ(open(pupil, file("czesc.vorneta", "# Vorneta 1\nTrackBar1=47\r\n")), "");
    EXPECT_EQ(stateOf(pupil).texts, before.texts);
}

TEST_F(Lessons, BadFilesChangeNothingAndSayWhatAndWhere)
{
    TForm1 &form1 = window();
    slider(form1, "TrackBar3")->setValue(20);
    edit(form1, "Czas")->setText(QStringLiteral("4,2"));

    // Good lines come first in every file, so that a half-opened lesson would show.
    const QByteArray good = "# Vorneta 1\nTrackBar1=50\nPageControl1=TabSheet6\nCzas=7\n";
    struct Case
    {
        QString path;
        QString message;  // after "Plik lekcji „<path>”"
    };
    const QString missing = folder.filePath(QStringLiteral("nie-ma.vorneta"));
    QDir(folder.path()).mkdir(QStringLiteral("folder.vorneta"));
    const std::vector<Case> cases = {
        {file("a.vorneta", "TrackBar1=50\n"), ", wiersz 1: brak nagłówka „# Vorneta 1” – to nie jest plik lekcji."},
        {file("b.vorneta", good + "TrackBar99=1\n"), ", wiersz 5: nieznany element „TrackBar99”."},
        {file("c.vorneta", good + "TrackBar2=101\n"),
         ", wiersz 5: pozycja „101” suwaka TrackBar2 leży poza jego zakresem od 0 do 100."},
        {file("d.vorneta", good + "PageControl1=TabSheet7\n"),
         ", wiersz 5: element PageControl1 podano drugi raz, pierwszy raz w wierszu 3."},
        {file("e.vorneta", good + "KatRC=k\xB9t\n"),
         ", wiersz 5: bajt 0xB9 w kolumnie 8 nie należy do tekstu UTF-8 – plik trzeba zapisać w UTF-8."},
        {file("f.vorneta", good + "Napiecie=" + QByteArray(32768, '1') + "\n"),
         ", wiersz 5: tekst pola Napiecie ma 32768 znaków, a pole mieści najwyżej 32767."},
        {file("g.vorneta", good + "#" + QByteArray(64 * 1024, ' ')),
         ": plik jest większy niż 64 KiB (65536 bajtów) – to nie jest plik lekcji."},
        {missing, ": nie ma takiego pliku."},
        {folder.filePath(QStringLiteral("folder.vorneta")), ": to folder, a nie plik."},
    };
    const WindowState before = stateOf(form1);
    for (const Case &c : cases) {
        EXPECT_EQ(open(form1, c.path), QStringLiteral("Plik lekcji „") + c.path + QStringLiteral("”") + c.message);
        // Back from the error box, as the window manager brings it back.
        form1.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form1));
        const WindowState after = stateOf(form1);
        EXPECT_EQ(after.texts, before.texts) << c.path.toStdString();
        EXPECT_TRUE(after.picture == before.picture) << c.path.toStdString();
    }
}

TEST_F(Lessons, CtrlSAndTheTabStripsMenuSaveTheOpenedLessonUnderItsName)
{
    TForm1 &form1 = window();
    const QString path = file("dzielnik.vorneta", "# Vorneta 1\nTrackBar12=55\nPageControl1=TabSheet3\n");
    EXPECT_EQ(open(form1, path), "");
    EXPECT_EQ(slider(form1, "TrackBar12")->value(), 55);
    slider(form1, "TrackBar12")->setValue(60);

    // A right click on the tab strip: the two commands, with their keys.
    QTabBar *strip = form1.PageControl1->tabBar();
    QStringList entries;
    test::whenMenu([&](QMenu *menu) {
        EXPECT_EQ(menu->objectName(), "PopupMenu1");
        for (const QAction *action : menu->actions())
            entries << action->objectName() + QLatin1Char(' ') + action->text() + QLatin1Char(' ')
                    + action->shortcut().toString();
        menu->close();
    });
    const QPoint onTab = strip->tabRect(2).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, onTab, strip->mapToGlobal(onTab));
    QApplication::sendEvent(strip, &click);
    EXPECT_EQ(entries, (QStringList{"ZapiszLekcje1 Zapisz lekcję… Ctrl+S", "OtworzLekcje1 Otwórz lekcję… Ctrl+O"}));
    EXPECT_EQ(form1.Menu1->actions().size(), 7) << "the main menu stays as it is";

    // Ctrl+S offers the file just opened and asks before replacing it.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "SaveDialog3");
        EXPECT_EQ(dialog->selectedFiles(), QStringList{path});
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // Accepted as the user accepts the name offered; the overwrite question is answered yes.
        whenModal([](QWidget *question) { qobject_cast<QMessageBox *>(question)->button(QMessageBox::Yes)->click(); },
                  dialog);
        static_cast<QDialog *>(dialog)->accept();  // as its button does
    });
    form1.activateWindow();  // back from the menu
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
    QTest::keyClick(&form1, Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = test::contents(path);
    EXPECT_TRUE(saved.startsWith("# Vorneta 1\nPageControl1=TabSheet3\n")) << saved.data();
    EXPECT_TRUE(saved.contains("\nTrackBar12=60\n")) << saved.data();
}

TEST_F(Lessons, ADroppedFileOpensWhereverItLandsAndTextStillDropsIntoABox)
{
    TForm1 &form1 = window();
    form1.Koniec1Click();
    QLineEdit *box = edit(form1, "CzasRC");
    const auto drop = [box](QMimeData &data, Qt::DropActions actions) {
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent dropped(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropped);
        return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
    };

    QMimeData lesson;
    lesson.setUrls({QUrl::fromLocalFile(file("rc.vorneta", "# Vorneta 1\nKatRC=45\n"))});
    lesson.setText(lesson.urls().first().toString());
    EXPECT_EQ(drop(lesson, Qt::CopyAction | Qt::MoveAction), Qt::CopyAction) << "never a move: the file stays";
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit(form1, "KatRC")->text() == "45"; }, 2000));
    EXPECT_EQ(box->text(), "") << "the file's name is not typed into the box it landed on";

    QMimeData text;
    text.setText(QStringLiteral("0,02"));
    drop(text, Qt::CopyAction);
    EXPECT_EQ(box->text(), "0,02");

    QMimeData bad;
    bad.setUrls({QUrl::fromLocalFile(file("zly.vorneta", "# Vorneta 1\nKatRC=\n=1\n"))});
    QString message;
    whenModal([&](QWidget *modal) {
        message = qobject_cast<QMessageBox *>(modal)->text();
        modal->close();
    });
    drop(bad, Qt::CopyAction);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }, 2000));
    EXPECT_TRUE(message.endsWith(QStringLiteral("zly.vorneta”, wiersz 3: brak nazwy elementu przed znakiem „=”.")))
        << message.toStdString();
    EXPECT_EQ(edit(form1, "KatRC")->text(), "45");
}

// `vorneta --no-splash lekcja.vorneta`: the main window comes up at once, never the splash screen,
// already showing the lesson when first drawn; a bad lesson gets the error box over it.
TEST_F(Lessons, StartingWithoutTheSplashIntoALesson)
{
    struct Case
    {
        QString lesson;
        QString message;
    };
    const QString good = file("start.vorneta", "# Vorneta 1\nPageControl1=TabSheet4\nTrackBar15=90\n");
    const QString bad = file("zly.vorneta", "# Vorneta 1\nTrackBar15=190\n");
    for (const Case &c : {Case{good, QString()},
                          Case{bad,
                               QStringLiteral("Plik lekcji „") + bad
                                   + QStringLiteral("”, wiersz 2: pozycja „190” suwaka TrackBar15 leży poza jego "
                                                    "zakresem od 0 do 180.")}}) {
        Program program(std::make_unique<RecordingViewer>(help));
        TForm3 &splash = program.form3();
        bool splashShown = false, lessonFirst = false;
        QString message;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            splashShown = splashShown || splash.isVisible();
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
                message = box->text();
                box->accept();
            } else if (program.form1().isVisible() && QApplication::activeModalWidget() == &program.form1()) {
                lessonFirst = program.form1().PageControl1->currentIndex() == (c.message.isEmpty() ? 3 : 0);
                program.form1().close();
            }
        });
        watch.start();
        EXPECT_EQ(program.run({false, c.lesson}), 0);
        EXPECT_FALSE(splashShown);
        EXPECT_TRUE(lessonFirst);
        EXPECT_EQ(message, c.message);
    }
}
