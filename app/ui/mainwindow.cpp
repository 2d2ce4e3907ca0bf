#include "app/ui/mainwindow.h"

#include "app/lessoncontrols.h"
#include "app/shell.h"
#include "app/ui/aboutbox.h"
#include "app/ui/helplayer.h"
#include "app/ui/windowzoom.h"
#include "circuits/lessons.h"
#include "circuits/ui/slidertab.h"
#include "common/ui/accessibility.h"
#include "common/ui/accesskeys.h"
#include "common/ui/controls.h"
#include "common/ui/errorbox.h"
#include "common/ui/zoom.h"
#include "export/ui/lessonfiles.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHideEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace vorneta {

namespace {

// The tab control's place and size, and the extent of the window's contents: the client area
// is 800 wide and holds them with a margin; anything smaller scrolls.
constexpr QRect kPageControl(8, 24, 785, 537);
constexpr QSize kContents(793, 561);
constexpr QSize kClient(800, 563);

}  // namespace

TForm1::TForm1(HelpLayer &help, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      help_(help)
{
    setObjectName(qtText(programShell().windowName));
    setWindowTitle(qtText(programShell().windowTitle));
    setProperty(HelpLayer::keywordProperty, QStringLiteral("1"));

    setColour(this, QPalette::Window, palette().color(QPalette::Button));

    // The contents keep their size; the scroll area shows scroll bars when the window is
    // smaller than they are, and empty margin when it is larger.
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox->setBackgroundRole(QPalette::Window);
    ScrollBox->viewport()->setBackgroundRole(QPalette::Window);
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("Contents"));
    contents->setFixedSize(kContents);
    ScrollBox->setWidget(contents);
    setCentralWidget(ScrollBox);

    PageControl1 = new QTabWidget(contents);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    placeAt100(PageControl1, kPageControl);
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setAccessibleName(QStringLiteral("Zakładki"));

    const auto &lessons = sliderLessons();
    TabSheet1 = new SliderTab(*lessons[0]);
    TabSheet2 = new SliderTab(*lessons[1]);
    TabSheet3 = new SliderTab(*lessons[2]);
    TabSheet4 = new SliderTab(*lessons[3]);
    TabSheet5 = new TransientTab(*transientLessons()[0]);
    TabSheet6 = new TransientTab(*transientLessons()[1]);
    for (SliderTab *tab : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
        PageControl1->addTab(tab, qtText(tab->lesson().title));
    for (TransientTab *tab : {TabSheet5, TabSheet6})
        PageControl1->addTab(tab, qtText(tab->lesson().title));
    PageControl1->setCurrentIndex(0);
    speakPages(PageControl1);

    buildMenu();
    wireTransientTabs();
    wireLessons();
    resize(kClient.width(), kClient.height() + menuBar()->sizeHint().height());
    zoom_ = new WindowZoom(this, ScrollBox, kClient);
}

void TForm1::buildMenu()
{
    // The menus and their items as the shell lists them; the members that name them, in the same
    // order.
    const std::vector<std::pair<QMenu * TForm1::*, std::vector<QAction *TForm1::*>>> members = {
        {&TForm1::Menu1,
         {&TForm1::PrawoOhma1, &TForm1::IprawoKirch1, &TForm1::IIprawoKirchoffa1, &TForm1::Pomiarmocy1,
          &TForm1::adowaniekondensatora1, &TForm1::Koniec1, &TForm1::K1}},
        {&TForm1::Pomoc1, {&TForm1::Pomoc2, &TForm1::Oprogramie1}},
    };
    const Shell &shell = programShell();

    QMenuBar *bar = menuBar();
    bar->setObjectName(qtText(shell.menuBar));
    bar->setNativeMenuBar(false);

    // Access keys are chosen per level from the captions; the captions carry no marks.
    QStringList topCaptions;
    for (const ShellMenu &level : shell.menus)
        topCaptions << qtText(level.caption);
    const std::vector<int> topKeys = accessKeyPositions(topCaptions);

    for (size_t l = 0; l < shell.menus.size(); ++l) {
        const ShellMenu &level = shell.menus[l];
        QMenu *menu = bar->addMenu(withAccessKeyMark(topCaptions[static_cast<qsizetype>(l)], topKeys[l]));
        menu->setObjectName(qtText(level.name));
        menu->menuAction()->setObjectName(qtText(level.name));
        this->*members[l].first = menu;

        QStringList captions;
        for (const ShellItem &item : level.items)
            captions << qtText(item.caption);
        const std::vector<int> keys = accessKeyPositions(captions);
        for (size_t i = 0; i < level.items.size(); ++i) {
            const ShellItem &item = level.items[i];
            QAction *action = menu->addAction(withAccessKeyMark(captions[static_cast<qsizetype>(i)], keys[i]));
            action->setObjectName(qtText(item.name));
            connectGuarded(action, &QAction::triggered, this, [this, at = &item] { run(*at); });
            this->*members[l].second[i] = action;
        }
    }
}

// What a menu item stands for.
void TForm1::run(const ShellItem &item)
{
    using Handler = void (TForm1::*)();
    static constexpr Handler showTab[] = {
        &TForm1::PrawoOhma1Click,  &TForm1::IprawoKirch1Click,          &TForm1::IIprawoKirchoffa1Click,
        &TForm1::Pomiarmocy1Click, &TForm1::adowaniekondensatora1Click, &TForm1::Koniec1Click};
    switch (item.command) {
    case ShellCommand::ShowTab: (this->*showTab[item.tab])(); break;
    case ShellCommand::Quit: K1Click(); break;
    case ShellCommand::Help: Pomoc2Click(); break;
    case ShellCommand::About: Oprogramie1Click(); break;
    case ShellCommand::SaveLesson: lessons_->save(this); break;
    case ShellCommand::OpenLesson: lessons_->open(this); break;
    case ShellCommand::CopyLessonLink: break;
    }
}

// On either transient tab, "Zapis tabeli" saves its table through the one exporter, which
// remembers the last file name and filter for both; "Zapisz wykres jako…" and "Drukuj…" go
// through the one picture exporter and the one printer, which remember the last file and
// printer for both.
void TForm1::wireTransientTabs()
{
    for (TransientTab *tab : {TabSheet5, TabSheet6}) {
        connectGuarded(tab, &TransientTab::tableSaveRequested, this,
                       [this, tab] { exporter_.save(tab->table(), tab); });
        const auto title = [this, tab] { return PageControl1->tabText(PageControl1->indexOf(tab)); };
        const auto draw = [tab](QPainter &painter) { tab->drawPlot(painter); };
        connectGuarded(tab, &TransientTab::plotSaveRequested, this, [this, tab, title, draw] {
            const auto pixels = [tab] { return tab->plotImage(tab->pictureScale()); };
            pictures_.save({title(), pixels, tab->plotSize(), draw}, tab);
        });
        connectGuarded(tab, &TransientTab::printRequested, this, [this, tab, title, draw] {
            printer_.print({title(), tab->typedInputs(), tab->readoutLines(), tab->plotSize(), draw, &tab->table()},
                           tab);
        });
    }
}

// The lesson commands stay out of the main menu: Ctrl+S and Ctrl+O anywhere in the window, and
// a right click (or the Menu key) on the tab strip.
void TForm1::wireLessons()
{
    lessons_ = new LessonFiles(PageControl1, lessonControls(), RememberedSaveDialog::modal(), this);
    lessons_->acceptDrops(this);
    // The commands the desktop has, in the shell's order: "Zapisz lekcję…", "Otwórz lekcję…".
    std::vector<QAction *> commands;
    for (const ShellItem &item : programShell().lessonCommands) {
        if (!item.desktop)
            continue;
        auto *action = new QAction(qtText(item.caption), this);
        action->setObjectName(qtText(item.name));
        action->setShortcut(QKeySequence(qtText(item.keys), QKeySequence::PortableText));
        addAction(action);
        connectGuarded(action, &QAction::triggered, this, [this, at = &item] { run(*at); });
        commands.push_back(action);
    }
    ZapiszLekcje1 = commands.at(0);
    OtworzLekcje1 = commands.at(1);

    QTabBar *strip = PageControl1->tabBar();
    strip->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(strip, &QWidget::customContextMenuRequested, this, [this, strip](QPoint at) {
        guarded(
            [this, strip, at] {
                QMenu menu(this);
                menu.setObjectName(qtText(programShell().lessonMenu));
                menu.addAction(ZapiszLekcje1);
                menu.addAction(OtworzLekcje1);
                menu.exec(strip->mapToGlobal(at));
            },
            this);
    });
}

void TForm1::setAboutBox(TForm2 *form2)
{
    form2_ = form2;
}

void TForm1::showModal()
{
    zoom_->restoreRemembered();
    if (const QScreen *s = screen()) {
        const QRect frame = frameGeometry();
        const QPoint offset = geometry().topLeft() - frame.topLeft();
        move(s->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2) + offset);
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    PageControl1->setFocus(Qt::OtherFocusReason);
    // The first activation belongs to the start of the modal show, whether or not the
    // desktop hands the window the focus at once.
    activateOnce();
    if (!startLesson_.isEmpty()) {
        const QString lesson = std::exchange(startLesson_, QString());
        guarded([this, &lesson] { lessons_->openFile(lesson); }, this);
    }

    QEventLoop loop;
    modalLoop_ = &loop;
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && modalLoop_)
        modalLoop_->quit();
}

void TForm1::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // However the window went away, its modal show is over.
    if (modalLoop_ && !event->spontaneous())
        modalLoop_->quit();
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        activateOnce();
    return QMainWindow::event(event);
}

void TForm1::activateOnce()
{
    if (activated_)
        return;
    activated_ = true;
    guarded([this] { FormActivate(); }, this);
}

void TForm1::FormActivate()
{
    TabSheet5->drawActivationFrame();
    TabSheet5->writeHeadings();
    TabSheet6->writeHeadings();
    TabSheet6->drawActivationFrame();
}

void TForm1::PrawoOhma1Click()
{
    PageControl1->setCurrentWidget(TabSheet1);
}

void TForm1::IprawoKirch1Click()
{
    PageControl1->setCurrentWidget(TabSheet2);
}

void TForm1::IIprawoKirchoffa1Click()
{
    PageControl1->setCurrentWidget(TabSheet3);
}

void TForm1::Pomiarmocy1Click()
{
    PageControl1->setCurrentWidget(TabSheet4);
}

void TForm1::adowaniekondensatora1Click()
{
    PageControl1->setCurrentWidget(TabSheet5);
}

void TForm1::Koniec1Click()
{
    PageControl1->setCurrentWidget(TabSheet6);
}

void TForm1::K1Click()
{
    help_.quit();
    close();
}

void TForm1::Pomoc2Click()
{
    help_.setApplicationHelpFile(QStringLiteral("Help.hlp"));
    help_.showContents();
}

void TForm1::Oprogramie1Click()
{
    if (form2_)
        form2_->exec();
}

}  // namespace vorneta
