#pragma once

#include "common/ui/zoom.h"

#include <QAbstractTableModel>
#include <QTableView>

class QAction;

namespace vorneta {

class TextTable;

// A result table's cells as a Qt model: the table's row 0 is the horizontal header, its
// rows 1 and on are the model's rows 0 and on. Read only.
class TextTableModel : public QAbstractTableModel
{
public:
    TextTableModel(const TextTable &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const TextTable &table() const { return table_; }

    // The heading row has changed.
    void headingsChanged();
    // The sample rows may have changed: one notification for all of them.
    void samplesChanged();

private:
    const TextTable &table_;
};

// A result table on screen (StringGrid1, StringGrid2): the heading row fixed on top, no
// fixed column, 24-pixel rows (both growing with the zoom), scroll bars where the cells do not fit, cells selectable
// singly or as a rectangle, never editable. Columns start 46 pixels wide; dragging a heading's edge widens one, a
// double click on the edge fits it to its longest text. A cell too narrow for its text shows the whole text as its
// tooltip.
//
// Ctrl+C and "Kopiuj" in the context menu copy the selected cells, "Kopiuj całą tabelę" every
// row with the heading row, both as tab-separated text and as an HTML table; "Zaznacz
// wszystko" (Ctrl+A) selects every cell.
class ResultGrid : public QTableView
{
public:
    ResultGrid(QWidget *parent, const char *name, const QRect &geometry, const TextTable &table);

    TextTableModel *tableModel() const { return model_; }

    // Puts the selected cells (the current one when none is selected), or the whole table with
    // its heading row, on the clipboard.
    void copySelection();
    void copyTable();

protected:
    // Columns, rows and the heading row grow with the zoom; a widened column keeps its width
    // relative to the others.
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    TextTableModel *model_;
    QAction *copy_;
    QAction *copyAll_;
    QAction *selectAll_;
    qreal zoom_ = 1.0;
};

}  // namespace vorneta
