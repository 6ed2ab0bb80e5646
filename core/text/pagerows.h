#ifndef TELK_TEXT_PAGEROWS_H
#define TELK_TEXT_PAGEROWS_H

#include <vector>

// The rows a text view's lines are printed over. A line wider than the page
// goes on over continuation rows, columns characters to a row, so nothing of
// it is lost; the pages are counted in rows.

// The rows a line of lineColumns characters takes on a page columns
// characters wide: one for an empty or short line, more for a wide one.
// A page without room for one character (columns < 1) gives each line one row.
int RowsOfLine(int lineColumns, int columns);

// Which row of which line a printed row is: line counted from 0, and row of
// that line (0 its first, above 0 a continuation row).
struct TRowPlace {
    int line;
    int row;
};

// The printed rows of a text, row after row across the page breaks.
class TRowMap {
public:
    // Every one of lineCount lines takes one row: the rows are the lines.
    static TRowMap OneRowEach(int lineCount);
    // Line n takes rowsOfLine[n] rows (each at least 1).
    static TRowMap Rows(const std::vector<int>& rowsOfLine);

    // The number of rows of the whole text.
    int RowCount() const { return rowCount_; }
    // Where printed row row (0 <= row < RowCount()) comes from.
    TRowPlace Place(int row) const;

private:
    explicit TRowMap(int rowCount) : rowCount_(rowCount) {}

    int rowCount_;
    // The first row of each line; empty when every line takes one row.
    std::vector<int> firstRows_;
};

#endif
