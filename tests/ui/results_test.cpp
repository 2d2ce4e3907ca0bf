// Results leaving the program from the two transient tabs: the table copied to the clipboard,
// its columns widened, the cursor readout over the plot, the plot's context menu, its PNG and
// SVG pictures and their save (on a real file system, failures included), and the printout.
#include "tests/common/hostfloat.h"
#include "common/errors.h"
#include "tests/ui/printers.h"
#include "common/numbertext.h"
#include "common/ui/controls.h"
#include "common/ui/decimalseparator.h"
#include "common/ui/fonts.h"
#include "common/ui/zoom.h"
#include "export/ui/pictureexporter.h"
#include "export/ui/resultprinter.h"
#include "transients/surface.h"
#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"
#include "transients/ui/plotcursor.h"
#include "transients/ui/resultgrid.h"
#include "transients/ui/surfaceview.h"
#include "tests/common/realfilesystem.h"
#include "tests/ui/charging.h"
#include "tests/ui/dialogsupport.h"
#include "tests/ui/shellsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

using namespace vorneta;
using vorneta::test::contents;
using vorneta::test::sep;
using vorneta::test::whenMenu;

namespace {

QString cellOf(const TextTable &table, int column, int row)
{
    return QString::fromStdString(table.cell(column, row));
}

void type(QWidget *tab, std::initializer_list<std::pair<const char *, const char *>> texts)
{
    for (const auto &[name, text] : texts)
        tab->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(sep(text));
}

// Runs action on the context menu as soon as it pops up (the caller then opens it).
QStringList captionsOf(QMenu *menu)
{
    QStringList captions;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            captions << action->text();
    return captions;
}

// Picks an entry as the user does: highlights it and presses Return.
void choose(QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String(name))
            menu->setActiveAction(action);
    if (!menu->activeAction())
        ADD_FAILURE() << "no entry " << name;
    QTest::keyClick(menu, Qt::Key_Return);
}

void moveMouse(QWidget *view, QPointF at)
{
    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

// Where Tab goes from a widget: the next one in the focus chain that takes the focus by Tab.
QWidget *nextTabStop(QWidget *from)
{
    QWidget *next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The rows of an HTML table, cell texts by row.
QList<QStringList> htmlRows(const QString &html)
{
    QList<QStringList> rows;
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<t([dh])>(.*?)</t\\1>"));
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        const QString inside = r.next().captured(1);
        for (auto c = cell.globalMatch(inside); c.hasNext();)
            cells << c.next().captured(2);
        rows << cells;
    }
    return rows;
}

class Results : public testing::Test
{
protected:
    static void SetUpTestSuite() { test::initialiseOnce(); }

    Results()
    {
        capacitor.resize(777, 509);
        rc.resize(777, 509);
        capacitor.drawActivationFrame();
        capacitor.writeHeadings();
        rc.writeHeadings();
        rc.drawActivationFrame();
    }

    void pressCapacitor()
    {
        type(&capacitor, {{"Czas", "1"}, {"Napiecie", "10"}, {"Rezystancja", "1000"}, {"pojemnosc", "0,0001"}});
        capacitor.pressButton()->click();
    }
    void pressRc()
    {
        type(&rc,
             {{"CzasRC", "0,2"},
              {"RezystancjaRC", "100"},
              {"PojemnoscRC", "0,001"},
              {"Nap_PoczRC", "-2"},
              {"Sklad_StalaRC", "3"},
              {"Sklad_ZmiennaRC", "5"},
              {"OkresRC", "10"},
              {"KatRC", "30"}});
        rc.pressButton()->click();
    }

    PlotPicture pictureOf(TransientTab &tab, int scale = 1)
    {
        return {QStringLiteral("Wykres"), [&tab, scale] { return tab.plotImage(scale); }, tab.plotSize(),
                [&tab](QPainter &painter) { tab.drawPlot(painter); }};
    }

    TransientTab capacitor{capacitorLesson()};
    TransientTab rc{rcLesson()};
};

}  // namespace

// ---- The table -------------------------------------------------------------------------------

TEST_F(Results, SelectedRangeAndWholeTableGoToTheClipboardAsTextAndHtml)
{
    pressRc();
    ResultGrid *grid = rc.grid();
    const TextTable &table = rc.table();

    // Rows 2 to 4 of the table (model rows 1 to 3), columns Uz and Uc, copied with Ctrl+C.
    QAbstractItemModel *model = grid->model();
    grid->setCurrentIndex(model->index(1, 1));
    grid->selectionModel()->select(QItemSelection(model->index(1, 1), model->index(3, 2)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    QString expected;
    for (int row = 2; row <= 4; ++row)
        expected += cellOf(table, 1, row) + '\t' + cellOf(table, 2, row) + '\n';
    EXPECT_EQ(copied->text(), expected);
    EXPECT_TRUE(copied->text().contains(QLatin1Char(decimalSeparator())));
    ASSERT_TRUE(copied->hasHtml());
    const QList<QStringList> rows = htmlRows(copied->html());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QStringList{cellOf(table, 1, 2), cellOf(table, 2, 2)}));
    EXPECT_EQ(rows[2], (QStringList{cellOf(table, 1, 4), cellOf(table, 2, 4)}));
    EXPECT_FALSE(copied->html().contains(QLatin1String("<th>")));

    // The grid's context menu: its entries, then the whole table with its heading row.
    QStringList captions;
    whenMenu([&](QMenu *menu) {
        captions = captionsOf(menu);
        choose(menu, "copyAll");
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 40), grid->viewport()->mapToGlobal(QPoint(20, 40)));
    QApplication::sendEvent(grid->viewport(), &request);
    EXPECT_EQ(captions, (QStringList{"Kopiuj", "Kopiuj całą tabelę", "Zaznacz wszystko"}));
    const QMimeData *all = QApplication::clipboard()->mimeData();
    const QStringList lines = all->text().split('\n');
    ASSERT_EQ(lines.size(), 421);  // 420 rows, each ended by a line feed
    EXPECT_EQ(lines[0], "t [s]\tUz [V]\tUc [V]\tUr [V]");
    EXPECT_EQ(lines[419],
              QStringList({cellOf(table, 0, 419), cellOf(table, 1, 419), cellOf(table, 2, 419), cellOf(table, 3, 419)})
                  .join('\t'));
    EXPECT_EQ(lines[420], "");
    const QList<QStringList> allRows = htmlRows(all->html());
    ASSERT_EQ(allRows.size(), 420);
    EXPECT_EQ(allRows[0], (QStringList{"t [s]", "Uz [V]", "Uc [V]", "Ur [V]"}));
    EXPECT_TRUE(all->html().contains(QLatin1String("<th>Uz [V]</th>")));
    EXPECT_EQ(allRows[419][3], cellOf(table, 3, 419));

    // "Zaznacz wszystko", then Ctrl+C: every sample row, no heading.
    whenMenu([](QMenu *menu) { choose(menu, "selectAll"); });
    QApplication::sendEvent(grid->viewport(), &request);
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 419 * 4);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 419);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(cellOf(table, 0, 1) + '\t'));
}

TEST_F(Results, ColumnsWidenByTheirHeadingsEdgeAndCutCellsShowTheirText)
{
    pressRc();
    rc.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rc));
    ResultGrid *grid = rc.grid();
    QHeaderView *headings = grid->horizontalHeader();
    ASSERT_EQ(grid->columnWidth(1), 46);

    // A cell of the narrow column is cut: its tooltip is its whole text.
    const QModelIndex cut = grid->model()->index(0, 1);
    const QPoint inCell = grid->visualRect(cut).center();
    QHelpEvent tip(QEvent::ToolTip, inCell, grid->viewport()->mapToGlobal(inCell));
    QApplication::sendEvent(grid->viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), cut.data().toString());

    // A drag of the edge between columns 1 and 2 to the right widens column 1 by as much.
    const int edge = headings->sectionViewportPosition(1) + headings->sectionSize(1) - 1;
    QTest::mousePress(headings->viewport(), Qt::LeftButton, {}, QPoint(edge, 10));
    QTest::mouseMove(headings->viewport(), QPoint(edge + 30, 10));
    QTest::mouseRelease(headings->viewport(), Qt::LeftButton, {}, QPoint(edge + 30, 10));
    EXPECT_EQ(grid->columnWidth(1), 76);
    EXPECT_EQ(grid->columnWidth(2), 46);

    // A double click on column 2's edge fits it to its longest text: no cell of it is cut.
    const int edge2 = headings->sectionViewportPosition(2) + headings->sectionSize(2) - 1;
    QTest::mouseDClick(headings->viewport(), Qt::LeftButton, {}, QPoint(edge2, 10));
    const int fitted = grid->columnWidth(2);
    EXPECT_GT(fitted, 46);
    int widest = 0;
    for (int row = 0; row < 419; ++row)
        widest = std::max(widest, grid->sizeHintForIndex(grid->model()->index(row, 2)).width());
    EXPECT_GE(fitted, widest);
    EXPECT_LE(fitted, std::max(widest + 1, headings->sectionSizeHint(2)));  // and its grid line

    // A cell that fits shows no tooltip.
    QToolTip::hideText();
    const QPoint inFitted = grid->visualRect(grid->model()->index(0, 2)).center();
    QHelpEvent noTip(QEvent::ToolTip, inFitted, grid->viewport()->mapToGlobal(inFitted));
    QApplication::sendEvent(grid->viewport(), &noTip);
    EXPECT_FALSE(QToolTip::isVisible());
}

// ---- The cursor readout ----------------------------------------------------------------------

TEST_F(Results, CursorBoxGivesTheTableTextsAtTheNearestSample)
{
    SurfaceView *view = capacitor.plot();
    PlotCursor *cursor = capacitor.plotCursor();
    moveMouse(view, {300, 200});
    EXPECT_EQ(cursor->sample(), 0);  // nothing before the first press
    EXPECT_TRUE(cursor->readings().isEmpty());

    pressCapacitor();
    const TextTable &table = capacitor.table();
    const std::vector<uint32_t> before(capacitor.surface()->bits(), capacitor.surface()->bits() + 600 * 400);
    // Sample k is drawn on column 119 + k; the pointer anywhere in a column picks its sample,
    // and beyond the ends the nearest end.
    const std::pair<qreal, int> places[] = {{120.2, 1}, {0, 1}, {161.9, 42}, {350.5, 231}, {538.5, 419}, {599, 419}};
    for (const auto &[x, sample] : places) {
        SCOPED_TRACE(x);
        moveMouse(view, {x, 200});
        ASSERT_EQ(cursor->sample(), sample);
        const QList<PlotCursor::Reading> box = cursor->readings();
        ASSERT_EQ(box.size(), 4);
        EXPECT_EQ(box[0], (PlotCursor::Reading{"t = " + cellOf(table, 0, sample) + " s", Qt::black}));
        EXPECT_EQ(box[1], (PlotCursor::Reading{"U = " + cellOf(table, 1, sample) + " V", QColor(0, 0, 255)}));
        EXPECT_EQ(box[2], (PlotCursor::Reading{"I = " + cellOf(table, 2, sample) + " A", QColor(255, 0, 0)}));
        // The charge, which the table does not list: C times the voltage.
        EXPECT_EQ(box[3].colour, QColor(0, 128, 0));
        ASSERT_TRUE(box[3].text.startsWith("Q = ") && box[3].text.endsWith(" C")) << box[3].text.toStdString();
        const long double q = toHost(parseQuantity(box[3].text.mid(4).chopped(2).toStdString(), decimalSeparator()));
        const long double u = toHost(parseQuantity(table.cell(1, sample), decimalSeparator()));
        EXPECT_NEAR(q, 1e-4L * u, 1e-4L * 0.0006L + 1e-7L * u);
    }

    // The charge keeps the separator of the table it stands beside when the numeric settings
    // change after the press.
    const char pressed = decimalSeparator();
    const QByteArray savedLcAll = qgetenv("LC_ALL");
    const bool lcAllWasSet = qEnvironmentVariableIsSet("LC_ALL");
    qputenv("LC_ALL", pressed == ',' ? "C" : "pl_PL.UTF-8");
    refreshDecimalSeparator();
    const char changed = decimalSeparator();
    moveMouse(view, {161.9, 200});
    const QString charge = cursor->readings().value(3).text;
    if (lcAllWasSet)
        qputenv("LC_ALL", savedLcAll);
    else
        qunsetenv("LC_ALL");
    refreshDecimalSeparator();
    ASSERT_NE(changed, pressed) << "the other numeric settings were not taken";
    EXPECT_TRUE(charge.contains(QLatin1Char(pressed)) && !charge.contains(QLatin1Char(changed)))
        << charge.toStdString();

    // The overlay: a grey line in the cursor's column over the plot; the surface is untouched.
    moveMouse(view, {160.5, 300});
    const QImage shot = capacitor.grab().toImage();
    EXPECT_EQ(shot.pixelColor(8 + 160, 8 + 250), QColor(128, 128, 128));
    EXPECT_EQ(shot.pixelColor(8 + 161, 8 + 151), QColor(0, 0, 255));  // sample 42's neighbour stays
    EXPECT_TRUE(std::equal(before.begin(), before.end(), capacitor.surface()->bits()));

    // Leaving the plot hides it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(cursor->sample(), 0);
}

TEST_F(Results, CursorKeysAndTheHeldLastSampleOfTheRcTab)
{
    pressRc();
    SurfaceView *view = rc.plot();
    PlotCursor *cursor = rc.plotCursor();
    const TextTable &table = rc.table();

    // The plot takes the focus after the buttons, before the grid.
    EXPECT_EQ(view->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(nextTabStop(rc.pressButton()), rc.saveButton());
    EXPECT_EQ(nextTabStop(rc.saveButton()), view);
    EXPECT_EQ(nextTabStop(view), rc.grid());

    const auto key = [&](Qt::Key k) { QTest::keyClick(view, k); };
    key(Qt::Key_Right);
    EXPECT_EQ(cursor->sample(), 1);
    key(Qt::Key_End);
    ASSERT_EQ(cursor->sample(), 420);
    // Sample 420 has no table row: its texts are the ones the press held for drawing it.
    const QList<PlotCursor::Reading> last = cursor->readings();
    ASSERT_EQ(last.size(), 4);
    EXPECT_EQ(last[0].text, sep("t = 0,200000 s"));
    EXPECT_EQ(last[1], (PlotCursor::Reading{sep("Uz = 6,540000 V"), QColor(0, 0, 255)}));
    EXPECT_EQ(last[2].colour, QColor(255, 0, 0));
    EXPECT_EQ(last[3].colour, QColor(0, 128, 0));
    key(Qt::Key_Right);
    EXPECT_EQ(cursor->sample(), 420);
    key(Qt::Key_Left);
    ASSERT_EQ(cursor->sample(), 419);
    EXPECT_EQ(cursor->readings()[2], (PlotCursor::Reading{"Uc = " + cellOf(table, 2, 419) + " V", QColor(255, 0, 0)}));
    EXPECT_EQ(cursor->readings()[3], (PlotCursor::Reading{"Ur = " + cellOf(table, 3, 419) + " V", QColor(0, 128, 0)}));
    key(Qt::Key_Home);
    ASSERT_EQ(cursor->sample(), 1);
    EXPECT_EQ(cursor->readings()[1].text, "Uz = " + cellOf(table, 1, 1) + " V");

    // A new press: the cursor stays on its sample and shows the new texts.
    key(Qt::Key_End);
    key(Qt::Key_Left);
    test::edit(rc, "KatRC")->setText(QStringLiteral("90"));
    rc.pressButton()->click();
    ASSERT_EQ(cursor->sample(), 419);
    EXPECT_EQ(cursor->readings()[1].text, "Uz = " + cellOf(table, 1, 419) + " V");

    // Escape hides it; a press that fails leaves nothing to show.
    key(Qt::Key_Escape);
    EXPECT_EQ(cursor->sample(), 0);
    key(Qt::Key_Home);
    EXPECT_EQ(cursor->sample(), 1);
    test::whenModal([](QWidget *box) { static_cast<QMessageBox *>(box)->accept(); });
    test::edit(rc, "Sklad_StalaRC")->setText(QStringLiteral("x"));
    rc.pressButton()->click();
    EXPECT_EQ(cursor->sample(), 0);
    key(Qt::Key_End);
    moveMouse(view, {200, 100});
    EXPECT_EQ(cursor->sample(), 0);
}

// ---- The plot's menu and pictures ------------------------------------------------------------

TEST_F(Results, PlotMenuByMouseAndByTheMenuKey)
{
    pressCapacitor();
    SurfaceView *view = capacitor.plot();
    QSignalSpy saves(&capacitor, &TransientTab::plotSaveRequested);
    QSignalSpy prints(&capacitor, &TransientTab::printRequested);

    QStringList captions;
    bool enabled = false;
    whenMenu([&](QMenu *menu) {
        captions = captionsOf(menu);
        const QList<QAction *> entries = menu->actions();
        enabled = std::all_of(entries.begin(), entries.end(), [](QAction *a) { return a->isEnabled(); });
        choose(menu, "savePlot");
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(300, 200), view->mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(view, &click);
    EXPECT_EQ(captions, (QStringList{"Kopiuj wykres", "Zapisz wykres jako…", "Drukuj…"}));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(saves.count(), 1);

    // The Menu key opens it too (Qt turns the key into a keyboard context menu request).
    whenMenu([](QMenu *menu) { choose(menu, "printPlot"); });
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), view->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(view, &key);
    EXPECT_EQ(prints.count(), 1);

    // "Kopiuj wykres": the plot's picture on the clipboard.
    whenMenu([](QMenu *menu) { choose(menu, "copyPlot"); });
    QApplication::sendEvent(view, &click);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(600, 400));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), capacitor.plotImage(1));

    // Both menus follow the program's zoom, as its dialogs do.
    setProgramZoom(2.0);
    QList<int> sizes;
    whenMenu([&](QMenu *menu) {
        sizes << menu->font().pixelSize();
        menu->close();
    });
    QApplication::sendEvent(view, &click);
    whenMenu([&](QMenu *menu) {
        sizes << menu->font().pixelSize();
        menu->close();
    });
    QContextMenuEvent onGrid(QContextMenuEvent::Keyboard, QPoint(0, 0));
    QApplication::sendEvent(capacitor.grid(), &onGrid);
    setProgramZoom(1.0);
    const int zoomed = zoomedFont(QApplication::font(), 2.0).pixelSize();
    EXPECT_EQ(sizes, (QList<int>{zoomed, zoomed}));
}

TEST_F(Results, PngIsThePlotsPixelsAtOneOrTwoTimes)
{
    pressCapacitor();
    moveMouse(capacitor.plot(), {300, 200});  // a cursor in sight is left out
    ASSERT_NE(capacitor.plotCursor()->sample(), 0);
    const QImage screen = capacitor.grab(QRect(8, 8, 600, 400)).toImage().convertToFormat(QImage::Format_RGB32);
    capacitor.plotCursor()->hideCursor();
    const QImage plain = capacitor.grab(QRect(8, 8, 600, 400)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(screen, plain);

    const QImage once = QImage::fromData(PictureExporter::pngBytes(pictureOf(capacitor).pixels()), "PNG");
    ASSERT_EQ(once.size(), QSize(600, 400));
    EXPECT_EQ(once.convertToFormat(QImage::Format_RGB32), plain);
    EXPECT_EQ(once.dotsPerMeterX(), 3780);  // 96 per inch

    const QImage twice = QImage::fromData(PictureExporter::pngBytes(pictureOf(capacitor, 2).pixels()), "PNG");
    ASSERT_EQ(twice.size(), QSize(1200, 800));
    EXPECT_EQ(twice.dotsPerMeterX(), 7559);
    // Each surface pixel as a 2 x 2 block: the voltage at sample 42, the axis, white paper.
    const Surface &surface = *capacitor.surface();
    for (const QPoint p : {QPoint(161, 151), QPoint(120, 200), QPoint(300, 100), QPoint(161, 221)}) {
        const QColor expected = QColor(QRgb(surface.pixel(p.x(), p.y())));
        for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(twice.pixelColor(2 * p + d), expected) << p.x() << "," << p.y();
    }
    EXPECT_EQ(once.pixelColor(161, 151), QColor(0, 0, 255));
}

namespace {

// The polylines of an SVG file with the stroke colour each is drawn in, and its texts.
struct SvgContents
{
    QList<std::pair<QString, int>> polylines;  // colour, number of points
    QList<QList<QPointF>> points;              // each polyline's points, in the same order
    QStringList texts;
};

SvgContents readSvg(const QByteArray &svg)
{
    SvgContents found;
    QXmlStreamReader xml(svg);
    QStringList strokes{QStringLiteral("none")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString stroke = xml.attributes().value(QLatin1String("stroke")).toString();
            strokes << (stroke.isEmpty() ? strokes.last() : stroke);
            if (xml.name() == QLatin1String("polyline")) {
                const QStringList points = xml.attributes()
                                               .value(QLatin1String("points"))
                                               .toString()
                                               .split(QLatin1Char(' '), Qt::SkipEmptyParts);
                found.polylines << std::pair{strokes.last(), int(points.size())};
                QList<QPointF> &xy = found.points.emplace_back();
                for (const QString &point : points)
                    xy << QPointF(point.section(QLatin1Char(','), 0, 0).toDouble(),
                                  point.section(QLatin1Char(','), 1, 1).toDouble());
            } else if (xml.name() == QLatin1String("text")) {
                found.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                strokes.removeLast();
            }
        } else if (xml.isEndElement()) {
            strokes.removeLast();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

QList<std::pair<QString, int>> curvesOf(const SvgContents &svg)
{
    QList<std::pair<QString, int>> curves;
    for (const auto &line : svg.polylines)
        if (line.second > 2)
            curves << line;
    return curves;
}

// Every point a drawn curve's lines start from lies at the centre of a surface pixel the press
// painted in that curve's colour, or in the colour of a curve or an axis drawn over it later:
// the drawing goes through the samples the screen shows.
void expectCurvesOnSurface(const SvgContents &svg, const Surface &surface)
{
    QList<QColor> colours;  // in the order drawn, the axes over them last
    QList<QList<QPointF>> curves;
    for (qsizetype i = 0; i < svg.polylines.size(); ++i)
        if (svg.polylines[i].second > 2) {
            colours << QColor(svg.polylines[i].first);
            curves << svg.points[i];
        }
    colours << Qt::black;
    for (qsizetype c = 0; c < curves.size(); ++c) {
        int stray = 0;
        for (qsizetype i = 0; i + 1 < curves[c].size(); ++i) {
            const QPointF p = curves[c][i] - QPointF(0.5, 0.5);
            const QColor on = QColor(QRgb(surface.pixel(int(std::lround(p.x())), int(std::lround(p.y())))));
            if (p != QPointF(std::round(p.x()), std::round(p.y())) || !colours.mid(c).contains(on))
                ++stray;
        }
        EXPECT_EQ(stray, 0) << "curve " << c << " in " << colours[c].name().toStdString();
    }
}

}  // namespace

TEST_F(Results, SvgDrawsTheCurvesAsVectorsFromTheSamples)
{
    // Before a press: the frame and the fixed labels, no curve.
    const SvgContents empty = readSvg(PictureExporter::svgBytes(pictureOf(capacitor)));
    EXPECT_TRUE(curvesOf(empty).isEmpty());
    EXPECT_GE(empty.polylines.size(), 13);  // the axes, ticks and arrowheads
    EXPECT_TRUE(empty.texts.contains("U [V]"));

    pressCapacitor();
    const QByteArray bytes = PictureExporter::svgBytes(pictureOf(capacitor));
    EXPECT_TRUE(bytes.contains("viewBox=\"0 0 600 400\"")) << bytes.left(600).toStdString();
    const SvgContents capacitorSvg = readSvg(bytes);
    // Each curve through its start and its 421 samples, in its colour.
    EXPECT_EQ(curvesOf(capacitorSvg),
              (QList<std::pair<QString, int>>{{"#0000ff", 422}, {"#ff0000", 422}, {"#008000", 422}}));
    expectCurvesOnSurface(capacitorSvg, *capacitor.surface());
    for (const char *label : {"U [V]", "I [A]", "Q [C]", "t [s]", "0", "10", "6,667", "0,0005"})
        EXPECT_TRUE(capacitorSvg.texts.contains(sep(label))) << label;

    // The tab shown at 200 % draws the same: its labels at their 100-% sizes.
    const auto fontSizes = [](const QByteArray &svg) {
        static const QRegularExpression size(QStringLiteral("font-size=\"([^\"]*)\""));
        QStringList sizes;
        for (auto m = size.globalMatch(QString::fromUtf8(svg)); m.hasNext();)
            sizes << m.next().captured(1);
        return sizes.join(QLatin1Char(' '));
    };
    zoomContent(&capacitor, 2.0);
    const QByteArray zoomed = PictureExporter::svgBytes(pictureOf(capacitor));
    EXPECT_EQ(readSvg(zoomed).texts, capacitorSvg.texts);
    EXPECT_FALSE(fontSizes(bytes).isEmpty());
    EXPECT_EQ(fontSizes(zoomed), fontSizes(bytes));
    zoomContent(&capacitor, 1.0);

    pressRc();
    const SvgContents rcSvg = readSvg(PictureExporter::svgBytes(pictureOf(rc)));
    EXPECT_EQ(curvesOf(rcSvg), (QList<std::pair<QString, int>>{{"#0000ff", 420}, {"#ff0000", 420}, {"#008000", 420}}));
    expectCurvesOnSurface(rcSvg, *rc.surface());
    for (const char *label : {"--- Uz", "--- Uc", "--- Ur", "U [V]"})
        EXPECT_TRUE(rcSvg.texts.contains(label)) << label;
    EXPECT_TRUE(rcSvg.texts.contains(test::label(rc, "Label122")->text()));
}

// ---- Saving the picture ----------------------------------------------------------------------

namespace {

// ... and presses Save, answering the question about an existing file with Yes.
bool typeAndSave(QFileDialog &dialog, const QString &folder, const QString &name, int filterEntry = -1)
{
    if (!test::typeName(dialog, folder, name, filterEntry))
        return false;
    if (QFileInfo::exists(dialog.selectedFiles().value(0))) {
        test::whenModal([](QWidget *box) {
            auto *question = qobject_cast<QMessageBox *>(box);
            ASSERT_NE(question, nullptr);
            question->button(QMessageBox::Yes)->click();
        });
    }
    static_cast<QDialog &>(dialog).accept();
    return dialog.result() == QDialog::Accepted;
}

}  // namespace

TEST_F(Results, PictureDialogAndTheFormatsItWrites)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    pressCapacitor();
    std::function<bool(QFileDialog &)> next;
    PictureExporter exporter([&](QFileDialog &dialog) { return next(dialog); });

    next = [&](QFileDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), "SaveDialog2");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Obraz PNG (*.png)", "Rysunek SVG (*.svg)"}));
        EXPECT_EQ(dialog.selectedNameFilter(), "Obraz PNG (*.png)");
        EXPECT_EQ(dialog.defaultSuffix(), "png");
        return typeAndSave(dialog, folder.path(), "wykres");
    };
    exporter.save(pictureOf(capacitor), &capacitor);
    EXPECT_EQ(contents(folder.filePath("wykres.png")), PictureExporter::pngBytes(capacitor.plotImage(1)));

    // The SVG filter, a name without extension: an SVG file; the next dialog offers both again.
    next = [&](QFileDialog &dialog) { return typeAndSave(dialog, folder.path(), "rysunek", 1); };
    exporter.save(pictureOf(capacitor), &capacitor);
    EXPECT_TRUE(contents(folder.filePath("rysunek.svg")).contains("<svg"));
    EXPECT_EQ(exporter.lastFilter(), "Rysunek SVG (*.svg)");
    next = [&](QFileDialog &dialog) {
        EXPECT_EQ(dialog.selectedFiles(), QStringList{folder.filePath("rysunek.svg")});
        EXPECT_EQ(dialog.defaultSuffix(), "svg");
        // A name ending in .png is a PNG picture whatever the filter; replacing asks first.
        return typeAndSave(dialog, folder.path(), "wykres.png");
    };
    exporter.save(pictureOf(rc), &rc);
    EXPECT_EQ(contents(folder.filePath("wykres.png")), PictureExporter::pngBytes(rc.plotImage(1)));

    // A cancelled dialog writes nothing.
    next = [](QFileDialog &) { return false; };
    exporter.save(pictureOf(rc), &rc);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"rysunek.svg", "wykres.png"}));
}

TEST_F(Results, TheQuestionBeforeReplacingFollowsTheZoomAsItsDialogDoes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile earlier(folder.filePath("wykres.png"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    earlier.close();
    pressCapacitor();
    setProgramZoom(2.0);
    QFont seen;
    qreal marks = 0;
    PictureExporter exporter([&](QFileDialog &dialog) {
        if (!test::typeName(dialog, folder.path(), "wykres"))
            return false;
        test::whenModal([&](QWidget *box) {
            seen = box->font();
            marks = zoomOf(box);
            auto *question = qobject_cast<QMessageBox *>(box);
            ASSERT_NE(question, nullptr);
            question->button(QMessageBox::No)->click();
        });
        static_cast<QDialog &>(dialog).accept();
        return dialog.result() == QDialog::Accepted;
    });
    exporter.save(pictureOf(capacitor), &capacitor);
    setProgramZoom(1.0);
    EXPECT_EQ(seen.pixelSize(), zoomedFont(QApplication::font(), 2.0).pixelSize());
    EXPECT_EQ(marks, 2.0);
    EXPECT_EQ(contents(folder.filePath("wykres.png")), "earlier");
}

TEST_F(Results, PictureIsMadeAfterTheDialogAndOnlyForAPng)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    pressCapacitor();
    int made = 0;
    PlotPicture picture = pictureOf(capacitor);
    picture.pixels = [&, pixels = picture.pixels] {
        ++made;
        return pixels();
    };
    std::function<bool(QFileDialog &)> answer;
    PictureExporter exporter([&](QFileDialog &dialog) {
        EXPECT_EQ(made, 0) << "made before the dialog";
        return answer(dialog);
    });

    answer = [](QFileDialog &) { return false; };
    exporter.save(picture, &capacitor);
    EXPECT_EQ(made, 0) << "made for a cancelled dialog";
    answer = [&](QFileDialog &dialog) { return typeAndSave(dialog, folder.path(), "rysunek", 1); };
    exporter.save(picture, &capacitor);
    EXPECT_EQ(made, 0) << "made for an SVG drawing";
    answer = [&](QFileDialog &dialog) { return typeAndSave(dialog, folder.path(), "wykres.png"); };
    exporter.save(picture, &capacitor);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"rysunek.svg", "wykres.png"}));
}

TEST_F(Results, FailedPictureSaveGivesItsMessageAndKeepsTheEarlierFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    pressCapacitor();
    const QByteArray earlier = "an earlier picture, which must survive every failure";
    QString typed;
    PictureExporter exporter([&](QFileDialog &dialog) { return typeAndSave(dialog, folder.path(), typed); });
    const auto saving = [&](const QString &name) {
        typed = name;
        return test::messageOf([&] { exporter.save(pictureOf(capacitor, 2), &capacitor); });
    };

    // A missing folder.
    EXPECT_EQ(saving(folder.filePath("brak/wykres.png")), "Invalid filename");
    EXPECT_EQ(exporter.lastFileName(), folder.filePath("brak/wykres.png"));

    // A read-only file.
    const QString readOnly = folder.filePath("tylko.svg");
    writeFile(readOnly, earlier);
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    EXPECT_EQ(saving(readOnly), "File access denied");
    EXPECT_EQ(contents(readOnly), earlier);

    // A full file system.
    const test::SmallFileSystem full(folder.filePath("pelny").toStdString());
    if (!full.mounted())
        GTEST_SKIP() << "this process may not mount a file system of its own";
    const QString onFull = folder.filePath("pelny/wykres.png");
    writeFile(onFull, earlier);
    ASSERT_NO_FATAL_FAILURE(full.fillUp());
    EXPECT_EQ(saving(onFull), "I/O error 28");
    EXPECT_EQ(contents(onFull), earlier);
    EXPECT_EQ(QDir(folder.filePath("pelny")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"wykres.png", "wypelnienie"}));
}

// ---- The printout ----------------------------------------------------------------------------

namespace {

PrintDocument documentOf(TransientTab &tab, const QString &title)
{
    return {title,
            tab.typedInputs(),
            tab.readoutLines(),
            tab.plotSize(),
            [&tab](QPainter &painter) { tab.drawPlot(painter); },
            &tab.table()};
}

// The text of a PDF file and its number of pages, by poppler's tools.
QString pdfText(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

int pdfPages(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {path});
    tool.waitForFinished(30000);
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(tool.readAllStandardOutput())).captured(1).toInt();
}

// How many pictures (bitmaps) the PDF file holds: a plot drawn as vectors adds none.
int pdfImages(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    tool.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return tool.exitCode() == 0 && lines.size() >= 2 ? int(lines.size()) - 2 : -1;  // after its two heading lines
}

}  // namespace

TEST_F(Results, PrintoutToPdfShowsTheInputsReadoutsPlotAndRows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    pressCapacitor();
    const PrintDocument document = documentOf(capacitor, QStringLiteral("Ładowanie kondensatora"));
    const TextTable &table = capacitor.table();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(folder.filePath("wydruk.pdf"));
    const QDateTime printedAt(QDate(2027, 3, 5), QTime(14, 7, 30));
    ResultPrinter::render(document, printer, printedAt);
    const QString text = pdfText(folder.filePath("wydruk.pdf"));
    for (const char *expected : {"Ładowanie kondensatora", "Czas ładowania [s]: 1", "Napięcie U [V]: 10",
                                 "Rezystancja R [Ω]: 1000", "Pojemność C [F]: 0,0001", "Stała czasowa = 0,1 [s]",
                                 "Skala napięcia U [V]: 10; 6,667; 3,333", "Q [C]", "t [s]", "U [V]", "I [A]"})
        EXPECT_TRUE(text.contains(sep(expected))) << expected << "\n" << text.left(1500).toStdString();
    // The first rows, each on a line of its own under the heading row.
    const QString heading = QStringLiteral("t [s]\\s+U [V]\\s+I [A]")
                                .replace(QLatin1Char('['), QLatin1String("\\["))
                                .replace(QLatin1Char(']'), QLatin1String("\\]"));
    EXPECT_TRUE(text.contains(QRegularExpression(heading)));
    for (int row : {1, 2, 3, 419}) {
        const QString line = QRegularExpression::escape(cellOf(table, 0, row)) + "\\s+"
            + QRegularExpression::escape(cellOf(table, 1, row)) + "\\s+"
            + QRegularExpression::escape(cellOf(table, 2, row));
        EXPECT_TRUE(text.contains(QRegularExpression(line))) << row;
    }
    const int pages = pdfPages(folder.filePath("wydruk.pdf"));
    EXPECT_EQ(pages, ResultPrinter::pageCount(document, printer));
    EXPECT_GE(pages, 3);
    // Every page ends with the time of printing and its number of how many, below its rows.
    const QStringList pageTexts = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pageTexts.size(), pages);
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = pageTexts[page - 1].trimmed().split(u'\n');
        EXPECT_TRUE(QRegularExpression(
                        QStringLiteral("^Wydrukowano 05\\.03\\.2027, 14:07\\s+strona %1 z %2$").arg(page).arg(pages))
                        .match(lines.last().trimmed())
                        .hasMatch())
            << "page " << page << ": " << lines.last().toStdString();
    }

    // The first page alone: the plot and the inputs, no rows.
    printer.setOutputFileName(folder.filePath("strona1.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, 1);
    ResultPrinter::render(document, printer);
    EXPECT_EQ(pdfPages(folder.filePath("strona1.pdf")), 1);
    EXPECT_FALSE(pdfText(folder.filePath("strona1.pdf")).contains(cellOf(table, 2, 3)));
    EXPECT_EQ(pdfImages(folder.filePath("strona1.pdf")), 0);  // the plot as vectors, not as a picture

    // The dialog: a cancel prints nothing; a printer that cannot print is a failure.
    ResultPrinter cancelled([](QPrintDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), "PrintDialog1");
        EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
        return false;
    });
    cancelled.print(document, &capacitor);
    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(folder.filePath("brak/wydruk.pdf"));
    try {
        ResultPrinter::render(document, nowhere);
        ADD_FAILURE() << "printed into a missing folder";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(), "Drukowanie nie powiodło się");
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"strona1.pdf", "wydruk.pdf"}));

    // In the dialog the user picks a small paper, then the printout's last page on it.
    int last = 0;
    ResultPrinter small([&](QPrintDialog &dialog) {
        QPrinter &chosen = *dialog.printer();
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(folder.filePath("ostatnia.pdf"));
        chosen.setPageSize(QPageSize(QPageSize::A6));
        last = ResultPrinter::pageCount(document, chosen);
        EXPECT_GE(dialog.maxPage(), last) << "the dialog does not reach the last page";
        chosen.setPrintRange(QPrinter::PageRange);
        chosen.setFromTo(last, last);
        return true;
    });
    small.print(document, &capacitor);
    EXPECT_GT(last, pages);
    EXPECT_EQ(pdfPages(folder.filePath("ostatnia.pdf")), 1);
    EXPECT_TRUE(pdfText(folder.filePath("ostatnia.pdf")).contains(cellOf(table, 0, 419)));
    EXPECT_TRUE(pdfText(folder.filePath("ostatnia.pdf")).contains(QStringLiteral("strona %1 z %1").arg(last)));

    // A range wholly past the printout's end prints nothing and says why.
    QPrinter beyond(QPrinter::HighResolution);
    beyond.setOutputFormat(QPrinter::PdfFormat);
    beyond.setPageSize(QPageSize(QPageSize::A6));
    beyond.setOutputFileName(folder.filePath("dalej.pdf"));
    beyond.setPrintRange(QPrinter::PageRange);
    beyond.setFromTo(last + 1, last + 2);
    try {
        ResultPrinter::render(document, beyond);
        ADD_FAILURE() << "a range past the end printed";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(),
                  "Wydruk ma tylko " + std::to_string(last) + " stron"
                      + (last % 10 >= 2 && last % 10 <= 4 && (last % 100 < 12 || last % 100 > 14) ? "y" : "")
                      + "; wybrany zakres stron jest poza nim.");
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("dalej.pdf")));

    // Copies of pages 1 and 2 into a PDF file, which makes none itself: collated, 1 2 1 2;
    // not collated, 1 1 2 2.
    for (const bool collated : {true, false}) {
        QPrinter copies(QPrinter::HighResolution);
        copies.setOutputFormat(QPrinter::PdfFormat);
        copies.setPageSize(QPageSize(QPageSize::A4));
        copies.setOutputFileName(folder.filePath("kopie.pdf"));
        copies.setPrintRange(QPrinter::PageRange);
        copies.setFromTo(1, 2);
        copies.setCopyCount(2);
        copies.setCollateCopies(collated);
        ResultPrinter::render(document, copies);
        ASSERT_EQ(pdfPages(folder.filePath("kopie.pdf")), 4);
        const QStringList sheets = pdfText(folder.filePath("kopie.pdf")).split(u'\f');
        ASSERT_GE(sheets.size(), 4);
        const auto isFirstPage = [&](int sheet) { return sheets[sheet].contains("Czas ładowania [s]"); };
        EXPECT_EQ((QList<bool>{isFirstPage(0), isFirstPage(1), isFirstPage(2), isFirstPage(3)}),
                  (collated ? QList<bool>{true, false, true, false} : QList<bool>{true, true, false, false}))
            << collated;
        // A copy's pages keep their numbers within the whole printout.
        for (int sheet = 0; sheet < 4; ++sheet)
            EXPECT_TRUE(
                sheets[sheet].contains(QStringLiteral("strona %1 z %2").arg(isFirstPage(sheet) ? 1 : 2).arg(pages)))
                << sheet;
    }
}
