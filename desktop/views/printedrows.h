#ifndef TELK_VIEWS_PRINTEDROWS_H
#define TELK_VIEWS_PRINTEDROWS_H

#include <QString>

#include "core/text/pagerows.h"

struct TPrintedText;

// One row of a printed page's text.
struct TPrintedRow {
    QString text;
    bool continued;  // a continuation row of a line wider than the page
};

// The rows a text view is printed over, columns characters across the page:
// the view's lines (a final empty one left out before a trailer), then its
// trailer. Tabs print as blanks. A line wider than the page goes on over
// continuation rows when the view asks for it (its trailing blanks and
// tabs never do: a line is as wide as its last other character); otherwise
// it is cut at the page's width, or at the line buffer where that is shorter. A trailer line
// takes one row: one too wide is shortened from its start as a header's
// name is, so a path keeps its file name.
class TPrintedRows {
public:
    TPrintedRows(const TPrintedText& view, int columns);

    int Count() const { return map_.RowCount(); }
    // Whether the last row is an empty final line of the view (the text
    // ended with a line break), which takes no room on the pages.
    bool EndsEmpty() const { return trailerSize_ == 0 && endsEmpty_; }
    // Row row (0 <= row < Count()).
    TPrintedRow Row(int row) const;

private:
    QString Line(int line) const;
    TRowMap MapRows() const;

    const TPrintedText& view_;
    int columns_;
    int trailerSize_;
    bool endsEmpty_;
    int ownLines_;
    TRowMap map_;
};

#endif
