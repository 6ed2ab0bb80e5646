/*
 * Maps printed rows of a wrapped text back to its lines: Rows turns per-line counts, such as
 * RowsOfLine gives, into running first rows, which Place then searches.
 */
#include "core/text/pagerows.h"

#include <algorithm>

int RowsOfLine(int lineColumns, int columns)
{
    if (columns < 1 || lineColumns <= columns)
        return 1;
    // Rounds up: 81 characters at 80 columns give 160 / 80 = 2.
    return (lineColumns + columns - 1) / columns;
}

TRowMap TRowMap::OneRowEach(int lineCount)
{
    return TRowMap(std::max(0, lineCount));
}

TRowMap TRowMap::Rows(const std::vector<int>& rowsOfLine)
{
    TRowMap map(0);
    map.firstRows_.reserve(rowsOfLine.size());
    for (const int rows : rowsOfLine) {
        map.firstRows_.push_back(map.rowCount_);
        map.rowCount_ += std::max(1, rows);
    }
    return map;
}

TRowPlace TRowMap::Place(int row) const
{
    if (firstRows_.empty())
        return {row, 0};
    // The last line whose first row is at or above row.
    const auto next = std::upper_bound(firstRows_.begin(), firstRows_.end(), row);
    const int line = static_cast<int>(next - firstRows_.begin()) - 1;
    return {line, row - firstRows_[static_cast<size_t>(line)]};
}
