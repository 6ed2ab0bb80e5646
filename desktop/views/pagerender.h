#ifndef TELK_VIEWS_PAGERENDER_H
#define TELK_VIEWS_PAGERENDER_H

#include <QFont>
#include <QRect>
#include <QStringList>

#include <ctime>

class QPainter;
class QTextDocument;
struct TPrintDialogData;

// A text view as its printed pages show it.
struct TPrintedText {
    const QTextDocument* text;  // the view's lines
    const char* name;           // the name at the left of each header, UTF-8
    int lineBufferSize;         // a printed line holds at most lineBufferSize - 1 characters
    // Lines printed after the view's own (null: none); they count as lines
    // of the view for the pages.
    const QStringList* trailer = nullptr;
    // A line wider than the page goes on over continuation rows, each
    // marked at the left (kContinuationMark); otherwise it is cut at the
    // right margin, or at the line buffer where that is shorter.
    bool continueWideLines = true;
};

// The mark at the left of a continuation row, in the gap left of the text:
// "»", a character of the print font's Latin-1 range, which every print
// path (the print system's PDF and PostScript filters included) keeps as
// itself, so that a PDF's text reads it back.
inline constexpr char16_t kContinuationMark = u'\u00BB';

// The face of printed pages: "Courier New" (or the fixed-pitch face that
// stands in for it) with a character height of 14 logical units.
QFont PageFont();

// The time a page header shows: the job's, else now.
std::time_t PageTime(const TPrintDialogData& pages);

// Renders pages FromPage to ToPage of view (-1 meaning page 1) onto dc,
// rect being the page in dc's logical units (within the printer's margins).
// Each page shows the header (the name, five blanks and "DATE: " with the
// time now; the name shortened from its start where the whole header would
// not fit across the page), the page's share of the rows the view's lines
// are printed over (TPrintedRows), and "Page N of M" right-aligned in a row
// of its own at its foot, ending kPageLeft short of the page's right edge.
// A row of text runs from kPageLeft up to the right edge of the page (the
// printer's margin): as many characters as fit there, so that the
// 87-character rows of a listing fit on A4 and Letter within the default
// margins. Sets MinPage to 1 and MaxPage to the number of pages the view
// needs; a page with no room for text stays blank and is the last. An empty
// rect draws nothing and changes no page numbers.
void RenderPages(QPainter& dc, const QRect& rect, const TPrintedText& view,
                 TPrintDialogData& pages, std::time_t now);

#endif
