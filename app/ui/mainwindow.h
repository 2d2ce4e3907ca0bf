#pragma once

#include "export/ui/pictureexporter.h"
#include "export/ui/resultprinter.h"
#include "export/ui/tableexporter.h"

#include <QMainWindow>

class QAction;
class QEventLoop;
class QMenu;
class QScrollArea;
class QTabWidget;

namespace vorneta {

struct ShellItem;

class HelpLayer;
class LessonFiles;
class SliderTab;
class TransientTab;
class TForm2;
class WindowZoom;

// The main window, Form1: the six tabs in PageControl1 and the menu MainMenu1. It is shown
// modally by the splash screen's timer; when it closes, the program ends.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(HelpLayer &help, QWidget *parent = nullptr);

    // The about box that "O programie" shows; created after the main window.
    void setAboutBox(TForm2 *form2);

    // Shows the window centred and application-modal, at the zoom remembered from the last
    // run; returns when it has closed.
    void showModal();

    // Zoom and full screen (Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+wheel, F11).
    WindowZoom &zoom() { return *zoom_; }

    // Lesson files: "Zapisz lekcję…" (Ctrl+S) and "Otwórz lekcję…" (Ctrl+O), also in the tab
    // strip's context menu PopupMenu1, and a file dropped on the window.
    LessonFiles &lessons() { return *lessons_; }
    // The lesson the command line names, opened as the window is shown, before it is drawn.
    void openLessonOnShow(const QString &fileName) { startLesson_ = fileName; }

    QScrollArea *ScrollBox;
    QTabWidget *PageControl1;
    SliderTab *TabSheet1;     // "Prawo Ohma"
    SliderTab *TabSheet2;     // "I prawo Kirchhoffa"
    SliderTab *TabSheet3;     // "II prawo Kirchhoffa"
    SliderTab *TabSheet4;     // "Pomiar mocy"
    TransientTab *TabSheet5;  // "Ładowanie kondensatora"
    TransientTab *TabSheet6;  // "Obwód RC"

    QMenu *Menu1;
    QAction *PrawoOhma1;
    QAction *IprawoKirch1;
    QAction *IIprawoKirchoffa1;
    QAction *Pomiarmocy1;
    QAction *adowaniekondensatora1;
    QAction *Koniec1;
    QAction *K1;
    QMenu *Pomoc1;
    QAction *Pomoc2;
    QAction *Oprogramie1;
    QAction *ZapiszLekcje1;
    QAction *OtworzLekcje1;

public slots:
    void PrawoOhma1Click();
    void IprawoKirch1Click();
    void IIprawoKirchoffa1Click();
    void Pomiarmocy1Click();
    void adowaniekondensatora1Click();
    void Koniec1Click();
    void K1Click();
    void Pomoc2Click();
    void Oprogramie1Click();
    void FormActivate();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildMenu();
    void run(const ShellItem &item);
    void wireTransientTabs();
    void wireLessons();
    void activateOnce();

    HelpLayer &help_;
    TableExporter exporter_;
    PictureExporter pictures_;
    ResultPrinter printer_;
    WindowZoom *zoom_ = nullptr;
    LessonFiles *lessons_ = nullptr;
    QString startLesson_;
    TForm2 *form2_ = nullptr;
    QEventLoop *modalLoop_ = nullptr;
    bool activated_ = false;
};

}  // namespace vorneta
