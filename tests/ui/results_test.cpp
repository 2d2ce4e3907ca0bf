// Results leaving the program from the two transient tabs: the table copied to the clipboard
// and its columns widened.
#include "common/ui/controls.h"
#include "common/ui/decimalseparator.h"
#include "transients/ui/capacitortab.h"
#include "transients/ui/rctab.h"
#include "transients/ui/resultgrid.h"
#include "tests/ui/shellsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace vorneta;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

QString sep(const char *text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char(','), QLatin1Char(decimalSeparator()));
    return s;
}

QString cellOf(const TextTable &table, int column, int row) { return QString::fromStdString(table.cell(column, row)); }

void type(QWidget *tab, std::initializer_list<std::pair<const char *, const char *>> texts)
{
    for (const auto &[name, text] : texts)
        tab->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(sep(text));
}

// Runs action on the context menu as soon as it pops up (the caller then opens it).
void whenMenu(std::function<void(QMenu *)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(menu);
    });
    poll->start();
}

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
        capacitor.Button1->click();
    }
    void pressRc()
    {
        type(&rc, {{"CzasRC", "0,2"},
                   {"RezystancjaRC", "100"},
                   {"PojemnoscRC", "0,001"},
                   {"Nap_PoczRC", "-2"},
                   {"Sklad_StalaRC", "3"},
                   {"Sklad_ZmiennaRC", "5"},
                   {"OkresRC", "10"},
                   {"KatRC", "30"}});
        rc.Button3->click();
    }

    CapacitorTab capacitor;
    RcTab rc;
};

}  // namespace

// ---- The table -------------------------------------------------------------------------------

TEST_F(Results, SelectedRangeAndWholeTableGoToTheClipboardAsTextAndHtml)
{
    pressRc();
    ResultGrid *grid = rc.StringGrid2;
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
    EXPECT_EQ(lines[419], QStringList({cellOf(table, 0, 419), cellOf(table, 1, 419), cellOf(table, 2, 419),
                                       cellOf(table, 3, 419)}).join('\t'));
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
    ResultGrid *grid = rc.StringGrid2;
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
