#pragma once

#include <string>
#include <vector>

namespace vorneta {

// A result table: a grid of text cells addressed by (column, row); row 0 holds the headings.
class TextTable
{
public:
    TextTable(int columns, int rows)
        : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows))
    {
    }

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }

    const std::string &cell(int column, int row) const { return cells_[index(column, row)]; }
    void setCell(int column, int row, std::string text) { cells_[index(column, row)] = std::move(text); }

    friend bool operator==(const TextTable &, const TextTable &) = default;

private:
    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)
            + static_cast<std::size_t>(column);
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
    // Rows firstRow .. lastRow of a table of `columns` columns.
    StagedRows(int columns, int firstRow, int lastRow)
        : columns_(columns), firstRow_(firstRow), lastRow_(lastRow),
          cells_(static_cast<std::size_t>(columns * (lastRow - firstRow + 1)))
    {
    }

    void setCell(int column, int row, std::string text) { cells_[index(column, row)] = std::move(text); }

    // Moves every staged cell into its place in the table.
    void commitTo(TextTable &table)
    {
        for (int row = firstRow_; row <= lastRow_; ++row)
            for (int column = 0; column < columns_; ++column)
                table.setCell(column, row, std::move(cells_[index(column, row)]));
    }

private:
    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(row - firstRow_) * static_cast<std::size_t>(columns_)
            + static_cast<std::size_t>(column);
    }

    int columns_;
    int firstRow_;
    int lastRow_;
    std::vector<std::string> cells_;
};

}  // namespace vorneta
