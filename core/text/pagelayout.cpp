/*
 * Does the arithmetic and the text of printed pages: rows and pages, the foot, and a header cut to
 * the page's width. FormatFittedPageHeader lets FittedHeaderName shorten the name to the columns
 * beside the date, then passes it to FormatPageHeader. Widths count UTF-8 characters, not bytes,
 * and cuts fall only where a character starts.
 */
#include "core/text/pagelayout.h"

#include <cstdio>

namespace {

const char* const kDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const char kEllipsis[] = "\u2026";

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The last count characters of text (all of it when it is shorter).
std::string LastColumns(const std::string& text, int count)
{
    if (count <= 0)
        return std::string();
    size_t start = text.size();
    int taken = 0;
    // Each pass steps back over one whole character, continuation bytes included.
    while (start > 0 && taken < count) {
        --start;
        while (start > 0 && IsContinuation(text[start]))
            --start;
        ++taken;
    }
    return text.substr(start);
}

// "…" and as much of path's end as fits into room columns, from a folder
// boundary where the kept end holds one; empty when not even file fits.
std::string ShortenedPath(const std::string& path, const std::string& file, int room)
{
    // One column goes to the ellipsis. file comes with its leading slash, which has to fit too.
    const int keep = room - 1;
    if (keep < TextColumns(file))
        return std::string();
    std::string tail = LastColumns(path, keep);
    // For "/docs/unit/a.tk" and room 10, the last 9 columns are "unit/a.tk"; cutting to the slash
    // gives "…/a.tk", so no folder name appears in part.
    const size_t slash = tail.find('/');
    if (slash != std::string::npos && tail.size() < path.size())
        tail.erase(0, slash);
    return kEllipsis + tail;
}

} // namespace

int TextColumns(const std::string& text)
{
    int columns = 0;
    for (char c : text)
        columns += IsContinuation(c) ? 0 : 1;
    return columns;
}

std::string FittedHeaderName(const std::string& name, int room)
{
    if (TextColumns(name) <= room)
        return name;
    if (room <= 1)
        return room == 1 ? std::string(kEllipsis) : std::string();
    const size_t firstSlash = name.find('/');
    const size_t lastSlash = name.rfind('/');
    const std::string file = lastSlash == std::string::npos ? name : name.substr(lastSlash + 1);
    if (firstSlash != std::string::npos) {
        const std::string label = name.substr(0, firstSlash);
        const std::string path = name.substr(firstSlash);
        const std::string kept = ShortenedPath(path, "/" + file, room - TextColumns(label));
        if (!kept.empty())
            return label + kept;
        // With the label dropped, the path gets the whole room.
        const std::string alone = ShortenedPath(path, "/" + file, room);
        if (!alone.empty())
            return alone;
    }
    return kEllipsis + LastColumns(file, room - 1);
}

void FormatFittedPageHeader(char* text, size_t size, const char* name, std::time_t now, int columns)
{
    // With 80 columns the name gets 45. Fewer than 35 columns make the room negative, which yields
    // an empty name.
    const std::string fitted = FittedHeaderName(name, columns - kHeaderDateColumns);
    FormatPageHeader(text, size, fitted.c_str(), now);
}

void FormatPageFooter(char* text, size_t size, int page, int pages)
{
    std::snprintf(text, size, "Page %d of %d", page, pages);
}

int FooterRow(int linesPerPage)
{
    // With 60 lines the text fills rows 5 to 64 and the foot is row 65.
    return kFirstTextRow + linesPerPage;
}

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
    // A page 800 high with rows 12 apart holds 66 whole rows, which leaves 60 for text.
    return pageHeight / lineHeight - kPageRowsBesideText;
}

int PrintedPageCount(int rows, bool lastLineEmpty, int linesPerPage)
{
    const int lines = lastLineEmpty && rows > 0 ? rows - 1 : rows;
    // Rounds up: at 60 lines a page, 120 lines need 2 pages and 121 need 3. LinesPerPage can
    // return zero or less, so callers must rule that out before this division.
    const int pages = (lines + linesPerPage - 1) / linesPerPage;
    return pages < 1 ? 1 : pages;
}
