#pragma once

#include "platform/tcolor.h"

#include <vector>

// One row or column of a table: a fixed size, or a share of what the fixed
// ones leave; a background colour unless transparent.
struct TmcTableLine {
    bool Fixed = false;
    long double Size = 0;  // millimetres, when fixed
    bool Transparent = true;
    TColor Color = clWhite;

    bool operator==(const TmcTableLine&) const = default;
};

// The rows and columns of a table.
class TmcTableList {
public:
    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColCount() const { return static_cast<int>(cols_.size()); }
    // Appends new lines up to `count`, or deletes lines from the end.
    void SetRowCount(int count);
    void SetColCount(int count);

    void AddRow() { rows_.emplace_back(); }
    void AddCol() { cols_.emplace_back(); }
    // Deletes the line at `index`; an index beyond the end deletes the last
    // line, and an empty list or a negative index deletes nothing.
    void DeleteRow(int index);
    void DeleteCol(int index);

    TmcTableLine& Row(int index) { return rows_.at(static_cast<std::size_t>(index)); }
    const TmcTableLine& Row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    TmcTableLine& Col(int index) { return cols_.at(static_cast<std::size_t>(index)); }
    const TmcTableLine& Col(int index) const { return cols_.at(static_cast<std::size_t>(index)); }
    const std::vector<TmcTableLine>& Rows() const { return rows_; }
    const std::vector<TmcTableLine>& Cols() const { return cols_; }

    // True also for no lines at all.
    bool AllRowsFixed() const;
    bool AllColsFixed() const;
    int AutoRowCount() const;
    int AutoColCount() const;

    bool operator==(const TmcTableList&) const = default;

private:
    std::vector<TmcTableLine> rows_;
    std::vector<TmcTableLine> cols_;
};

// Sizes of the lines of one direction over `available` millimetres: the
// automatic lines share what the fixed ones leave, and get nothing when the
// fixed ones already fill it (the table then runs past its box).
struct TableLineLayout {
    long double AutoSize = 0;  // millimetres, each automatic line
    long double Total = 0;     // millimetres, all lines

    long double SizeOf(const TmcTableLine& line) const { return line.Fixed ? line.Size : AutoSize; }
};
TableLineLayout LayoutTableLines(const std::vector<TmcTableLine>& lines, long double available);
