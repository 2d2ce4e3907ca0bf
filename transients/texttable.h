#pragma once

#include "common/errors.h"

#include <string>
#include <vector>

namespace vorneta {

// A result table: a grid of text cells addressed by (column, row); row 0 holds the headings.
class TextTable
{
public:
    TextTable(int columns, int rows) : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows))
    {}

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }

    const std::string &cell(int column, int row) const { return cells_[index(column, row)]; }
    void setCell(int column, int row, std::string text) { cells_[index(column, row)] = std::move(text); }

    friend bool operator==(const TextTable &, const TextTable &) = default;

private:
    friend class StagedRows;

    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int columns_;
    int rows_;
    std::vector<std::string> cells_;
};

// Rows made aside and committed together. A press forms its new sample rows here and moves
// them into its table in one step once every row is made: a press that fails before then
// leaves the table's rows as they were.
class StagedRows
{
public:
    // Rows firstRow .. lastRow of a table shaped like `shape`.
    StagedRows(const TextTable &shape, int firstRow, int lastRow)
        : staged_(shape.columnCount(), shape.rowCount()), firstRow_(firstRow), lastRow_(lastRow)
    {}

    void setCell(int column, int row, std::string &&text)
    {
        staged_.cells_[staged_.index(column, row)] = std::move(text);
    }

    // Moves every staged cell into its place in the table; once, as it leaves the stage
    // holding the table's former cells. The staged rows are laid out as the table's own,
    // so the table takes the whole grid and only its other rows move over. A table of
    // another shape than the one the rows were made for is left as it is.
    void commitTo(TextTable &table)
    {
        if (table.columns_ != staged_.columns_ || table.rows_ != staged_.rows_)
            throw InternalError("rows made for a table of another shape");
        for (int row = 0; row < table.rows_; ++row)
            if (row < firstRow_ || row > lastRow_)
                for (int column = 0; column < table.columns_; ++column)
                    staged_.cells_[staged_.index(column, row)] = std::move(table.cells_[table.index(column, row)]);
        table.cells_.swap(staged_.cells_);
    }

private:
    TextTable staged_;
    int firstRow_;
    int lastRow_;
};

}  // namespace vorneta
