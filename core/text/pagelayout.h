#ifndef TELK_VIEWS_PAGELAYOUT_H
#define TELK_VIEWS_PAGELAYOUT_H

#include <cstddef>
#include <ctime>
#include <string>

// The layout of a printed page of a text view, in lines of the print font's
// line height h: three empty lines, the header line, one empty line, the
// page's share of the view's rows, and the row of the page's foot. Every
// row lies wholly on the page.

enum {
    kHeaderRow = 3,      // the header's top is at 3 h
    kFirstTextRow = 5,   // text line i of a page has its top at (5 + i) h
    kPageLeft = 20,      // every line starts 20 units from the left
    kPageRowsBesideText = 6, // three empty, the header, one empty, the foot
    // Room for the longest file name a document can have, the blanks and the date.
    kPageHeaderSize = 4096 + 40,
};

// The page header: name, five blanks, and "DATE: " followed by the local
// time of now as "Www Mmm dd hh:mm:ss yyyy" with English day and month
// names whatever the locale. Written into text (size bytes), cut to fit.
void FormatPageHeader(char* text, size_t size, const char* name, std::time_t now);

// The characters of the header other than its name: five blanks, "DATE: "
// and the 24 characters of the time.
enum { kHeaderDateColumns = 35 };

// The page header fitted into columns characters (columns of the fixed-pitch
// print font across the page): unchanged when it fits; otherwise the name
// is shortened from its start so that the whole date fits. A name holds a
// leading label (the text before its first '/', as "TELK Output for ") and a
// path: the label stays while the path's end can keep the whole file name;
// the start of the path gives way to "…" and the cut is made at a folder
// boundary when one lies within what is kept. Where even the file name does
// not fit, its end is kept. Names are UTF-8; a character is one column.
void FormatFittedPageHeader(char* text, size_t size, const char* name, std::time_t now, int columns);

// The name as a header of columns characters leaves room for it.
std::string FittedHeaderName(const std::string& name, int room);

// The number of characters (UTF-8 code points) of text.
int TextColumns(const std::string& text);

// The foot of page page of pages: "Page N of M".
void FormatPageFooter(char* text, size_t size, int page, int pages);

// The row of a page's foot: the one below the page's linesPerPage rows of
// text, so that the foot never shares a row with text.
int FooterRow(int linesPerPage);

// Rows of text on a page pageHeight units high with rows lineHeight units
// apart: the rows that fit wholly, less the six rows around the text (the
// last of them the foot's). A page whose height is not a whole number of
// rows keeps its part row empty, so the foot stays on the page. Zero or
// less means the page has no room for text.
int LinesPerPage(int pageHeight, int lineHeight);

// Pages needed for rows rows of text (a view's lines, or the rows its wide
// lines are printed over), linesPerPage (> 0) to a page. A final empty line
// (the text ended with a line break) takes no room; even a view without
// text prints one page, which shows its header.
int PrintedPageCount(int rows, bool lastLineEmpty, int linesPerPage);

#endif
