#include "transients/ui/resultgrid.h"

#include "common/ui/controls.h"
#include "common/ui/errorbox.h"
#include "common/ui/zoom.h"
#include "transients/texttable.h"
#include "transients/ui/tableclipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QPainter>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

#include <vector>

namespace vorneta {

namespace {

constexpr int kColumnWidth = 46;
constexpr int kRowHeight = 24;

}  // namespace

TextTableModel::TextTableModel(const TextTable &table, QObject *parent) : QAbstractTableModel(parent), table_(table) {}

int TextTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : table_.rowCount() - 1;
}

int TextTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : table_.columnCount();
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return qtText(table_.cell(index.column(), index.row() + 1));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= table_.columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return qtText(table_.cell(section, 0));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags TextTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void TextTableModel::headingsChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, table_.columnCount() - 1);
}

void TextTableModel::samplesChanged()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

namespace {

// A cell as the style's own item view paints it (its ground, its text, its focus mark), the
// text written with one call at the place the style's layout gives a single line: a result
// cell is one line of plain text, so the text layout the style would make first to find that
// place, for every cell of every repaint, is skipped.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget *view = cell.widget;
        const QStyle *style = view ? view->style() : QApplication::style();
        painter->save();
        painter->setClipRect(cell.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, view);
        if (!cell.text.isEmpty()) {
            const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                : (cell.state & QStyle::State_Active)                                ? QPalette::Normal
                                                                                     : QPalette::Inactive;
            painter->setPen(cell.palette.color(
                group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
            // Numbers need no shaping: their glyphs follow each other (the bitmap strikes have no
            // kerning at all).
            QFont font = cell.font;
            font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
            painter->setFont(font);
            const QFontMetrics metrics(cell.font);
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const int top = cell.rect.top() + (cell.rect.height() - metrics.height()) / 2;
            painter->drawText(QPoint(cell.rect.left() + margin, top + metrics.ascent()), cell.text);
        }
        if (cell.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(cell);
            focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, view);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup group =
                (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            focus.backgroundColor = cell.palette.color(
                group, (cell.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
        }
        painter->restore();
    }
};

}  // namespace

ResultGrid::ResultGrid(QWidget *parent, const char *name, const QRect &geometry, const TextTable &table)
    : QTableView(parent), model_(new TextTableModel(table, this)), copy_(new QAction(QStringLiteral("Kopiuj"), this)),
      copyAll_(new QAction(QStringLiteral("Kopiuj całą tabelę"), this)),
      selectAll_(new QAction(QStringLiteral("Zaznacz wszystko"), this))
{
    setObjectName(QString::fromLatin1(name));
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    placeAt100(this, geometry);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a long text is cut at the cell's edge
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);

    // A column starts at its given width and only grows: by a drag of its heading's right edge,
    // or by a double click there, which fits it to its longest text (heading included; the
    // view weighs up to 1000 rows, so every row of a result table).
    QHeaderView *headings = horizontalHeader();
    headings->setMinimumSectionSize(kColumnWidth);
    headings->setSectionResizeMode(QHeaderView::Interactive);
    headings->setDefaultSectionSize(kColumnWidth);
    headings->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    headings->setSectionsClickable(false);
    headings->setHighlightSections(false);
    headings->setStretchLastSection(false);
    headings->setFixedHeight(kRowHeight);

    copy_->setObjectName(QStringLiteral("copy"));
    copy_->setShortcut(QKeySequence::Copy);
    copyAll_->setObjectName(QStringLiteral("copyAll"));
    selectAll_->setObjectName(QStringLiteral("selectAll"));
    selectAll_->setShortcut(QKeySequence::SelectAll);
    connectGuarded(copy_, &QAction::triggered, this, [this] { copySelection(); });
    connectGuarded(copyAll_, &QAction::triggered, this, [this] { copyTable(); });
    connectGuarded(selectAll_, &QAction::triggered, this, [this] { selectAll(); });
}

void ResultGrid::copySelection()
{
    QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty() && currentIndex().isValid())
        cells << currentIndex();
    if (cells.isEmpty())
        return;
    // The selection is one rectangle; its model rows are the table's rows from 1.
    TableBlock block{cells.first().column(), cells.first().column(), cells.first().row() + 1, cells.first().row() + 1};
    for (const QModelIndex &cell : cells) {
        block.firstColumn = std::min(block.firstColumn, cell.column());
        block.lastColumn = std::max(block.lastColumn, cell.column());
        block.firstRow = std::min(block.firstRow, cell.row() + 1);
        block.lastRow = std::max(block.lastRow, cell.row() + 1);
    }
    QApplication::clipboard()->setMimeData(tableBlockMimeData(model_->table(), block));
}

void ResultGrid::copyTable()
{
    const TextTable &table = model_->table();
    const TableBlock block{0, table.columnCount() - 1, 0, table.rowCount() - 1};
    QApplication::clipboard()->setMimeData(tableBlockMimeData(table, block));
}

void ResultGrid::keyPressEvent(QKeyEvent *event)
{
    // The view's own copy takes the current cell alone.
    if (event == QKeySequence::Copy) {
        guarded([this] { copySelection(); }, this);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ResultGrid::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("GridMenu"));
    menu.addAction(copy_);
    menu.addAction(copyAll_);
    menu.addSeparator();
    menu.addAction(selectAll_);
    QPoint place = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // At the current cell where it is in sight, else at the top-left corner of the cells.
        const QRect current = visualRect(currentIndex());
        const QPoint corner = viewport()->rect().intersects(current) ? current.bottomLeft() : QPoint();
        place = viewport()->mapToGlobal(corner);
    }
    menu.exec(place);  // follows the program's zoom, as every menu does
    event->accept();
}

bool ResultGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // A cell shows its whole text as a tooltip only where its column cuts it.
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex cell = indexAt(help->pos());
        const QRect place = visualRect(cell);
        QString tip;
        if (cell.isValid()) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            option.rect = place;
            if (itemDelegateForIndex(cell)->sizeHint(option, cell).width() > place.width())
                tip = cell.data().toString();
        }
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport(), place);
        return true;
    }
    return QTableView::viewportEvent(event);
}

bool ResultGrid::event(QEvent *event)
{
    const qreal zoom = zoomOf(this);
    if (!isZoomChange(event) || zoom == zoom_)
        return QTableView::event(event);
    QHeaderView *headings = horizontalHeader();
    QHeaderView *rows = verticalHeader();
    // A column the user widened keeps its width relative to the others.
    std::vector<int> widths;
    for (int c = 0; c < headings->count(); ++c)
        widths.push_back(qRound(headings->sectionSize(c) / zoom_));
    zoom_ = zoom;
    headings->setMinimumSectionSize(zoomed(kColumnWidth, zoom));
    headings->setDefaultSectionSize(zoomed(kColumnWidth, zoom));
    for (int c = 0; c < headings->count(); ++c)
        headings->resizeSection(c, zoomed(widths[c], zoom));
    headings->setFixedHeight(zoomed(kRowHeight, zoom));
    rows->setMinimumSectionSize(zoomed(kRowHeight, zoom));
    rows->setDefaultSectionSize(zoomed(kRowHeight, zoom));
    return QTableView::event(event);
}

}  // namespace vorneta
