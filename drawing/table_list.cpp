/*
 * Keeps the row and column lists of a table through helpers shared by both directions.
 * LayoutTableLines splits an available length among the automatic lines left after the fixed ones.
 */
#include "table_list.h"

#include <algorithm>

namespace {

void setCount(std::vector<TmcTableLine>& lines, int count)
{
    // A negative count clears the list. Lines added by growing are default-constructed: automatic,
    // transparent and white.
    lines.resize(static_cast<std::size_t>(std::max(0, count)));
}

void deleteLine(std::vector<TmcTableLine>& lines, int index)
{
    if (lines.empty() || index < 0)
        return;
    // An index past the end is clamped to the last line.
    const auto position = std::min(static_cast<std::size_t>(index), lines.size() - 1);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(position));
}

bool allFixed(const std::vector<TmcTableLine>& lines)
{
    // all_of is true for an empty list, so a table with no lines counts as all fixed.
    return std::all_of(lines.begin(), lines.end(), [](const TmcTableLine& line) { return line.Fixed; });
}

int autoCount(const std::vector<TmcTableLine>& lines)
{
    const auto automatic = [](const TmcTableLine& line) { return !line.Fixed; };
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), automatic));
}

}  // namespace

void TmcTableList::SetRowCount(int count)
{
    setCount(rows_, count);
}

void TmcTableList::SetColCount(int count)
{
    setCount(cols_, count);
}

void TmcTableList::DeleteRow(int index)
{
    deleteLine(rows_, index);
}

void TmcTableList::DeleteCol(int index)
{
    deleteLine(cols_, index);
}

bool TmcTableList::AllRowsFixed() const
{
    return allFixed(rows_);
}

bool TmcTableList::AllColsFixed() const
{
    return allFixed(cols_);
}

int TmcTableList::AutoRowCount() const
{
    return autoCount(rows_);
}

int TmcTableList::AutoColCount() const
{
    return autoCount(cols_);
}

TableLineLayout LayoutTableLines(const std::vector<TmcTableLine>& lines, long double available)
{
    TableLineLayout layout;
    long double fixed = 0;
    for (const TmcTableLine& line : lines) {
        if (line.Fixed)
            fixed += line.Size;
    }
    const int automatic = autoCount(lines);
    if (automatic == 0 || available <= fixed) {
        layout.Total = fixed;
        return layout;
    }
    layout.AutoSize = (available - fixed) / automatic;
    layout.Total = available;
    return layout;
}
