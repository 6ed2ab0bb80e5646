/*
 * Works out the header text, the text lines that fit on a page and the number of pages, without
 * touching a printer or a font.
 */
#include "views/pagelayout.h"

#include <cstdio>

namespace {

const char* const kDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

void FormatPageHeader(char* text, size_t size, const char* name, std::time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    // The names come from our own tables: the student's locale must not
    // change what the page shows.
    std::snprintf(text, size, "%s     DATE: %s %s %02d %02d:%02d:%02d %04d", name,
                  kDayNames[local.tm_wday % 7], kMonthNames[local.tm_mon % 12], local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
}

int LinesPerPage(int pageHeight, int lineHeight)
{
    if (lineHeight <= 0)
        return 0;
    // Rounds to the nearest row: height 1000 with lines of 16 gives 2016 / 32 = 63. A short page
    // can make the result zero or negative, so callers must test it.
    const int rows = (2 * pageHeight + lineHeight) / (2 * lineHeight);
    return rows - kPageRowsBesideText;
}

int PrintedPageCount(int numLines, bool lastLineEmpty, int linesPerPage)
{
    const int lines = lastLineEmpty && numLines > 0 ? numLines - 1 : numLines;
    // Rounds up, and needs linesPerPage above zero: 120 lines at 55 a page give 174 / 55 = 3.
    const int pages = (lines + linesPerPage - 1) / linesPerPage;
    return pages < 1 ? 1 : pages;
}
