// The layout of a printed page: its header line, its lines per page, the
// rows wide lines are printed over and the number of pages a view takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/text/pagelayout.h"
#include "core/text/pagerows.h"

namespace {

// Runs the header tests in UTC, whatever the machine's time zone.
class PageHeader : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        // The value is copied before setenv runs, because the pointer from getenv may not stay
        // valid once the environment changes.
        saved_ = zone != nullptr ? zone : "";
        // Kept apart from the text, since an unset variable and an empty one are both saved as "".
        hadZone_ = zone != nullptr;
        setenv("TZ", "UTC0", 1);
        // Makes the C library take up the new zone for its local time conversions.
        tzset();
    }
    // Puts the zone back as it was, removing the variable if there was none, so that later tests
    // in the same process are not run in UTC.
    void TearDown() override
    {
        if (hadZone_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

struct HeaderCase {
    const char* name;
    std::time_t when;
    const char* header;
};

TEST_F(PageHeader, NameFiveBlanksAndTheDateInEnglish)
{
    // Days and hours are padded with a zero to two digits, so each date takes the same 24
    // characters.
    const HeaderCase cases[] = {
        {"leap day, padded fields", 1709193909, "TELK Computer Memory     DATE: Thu Feb 29 08:05:09 2024"},
        {"last second of a year", 946684799, "TELK Computer Memory     DATE: Fri Dec 31 23:59:59 1999"},
        {"first of a month at midnight", 1688169600, "TELK Computer Memory     DATE: Sat Jul 01 00:00:00 2023"},
        {"a Sunday in January", 1704589200, "TELK Computer Memory     DATE: Sun Jan 07 01:00:00 2024"},
    };
    for (const HeaderCase& c : cases) {
        char text[kPageHeaderSize];
        FormatPageHeader(text, sizeof text, "TELK Computer Memory", c.when);
        EXPECT_STREQ(text, c.header) << c.name;
    }
}

TEST_F(PageHeader, EmptyNameAndCutToTheBuffer)
{
    char text[kPageHeaderSize];
    FormatPageHeader(text, sizeof text, "", 0);
    EXPECT_STREQ(text, "     DATE: Thu Jan 01 00:00:00 1970");
    char small[12];
    FormatPageHeader(small, sizeof small, "Untitled", 0);
    // Twelve bytes hold eleven characters and the terminating null: the eight of "Untitled" and
    // three of the five blanks.
    EXPECT_STREQ(small, "Untitled   ");
}

struct LinesCase {
    const char* name;
    int pageHeight;
    int lineHeight;
    int lines;
};

TEST(PageLines, WholeRowsLessSixSoTheFootStaysOnThePage)
{
    // Only whole rows count, and six of them are taken off: 1095 / 16 gives 68, hence 62. A very
    // short page gives a negative number, 2 - 6 = -4, so callers cannot rely on zero as the lower
    // bound. A line height of 0 gives 0 instead of a division by zero.
    const LinesCase cases[] = {
        {"68.4 rows: the part row stays empty", 1095, 16, 62},
        {"68.5 rows: the part row stays empty", 1096, 16, 62},
        {"68.99 rows", 1103, 16, 62},
        {"69 whole rows", 1104, 16, 63},
        {"six rows leave no text", 96, 16, 0},
        {"a page shorter than six rows", 32, 16, -4},
        {"no line height", 1095, 0, 0},
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(LinesPerPage(c.pageHeight, c.lineHeight), c.lines) << c.name;
}

struct CountCase {
    const char* name;
    int numLines;
    // True when the view ends in a line break, which leaves an empty line at the end that must not
    // take up a page.
    bool lastLineEmpty;
    int pages;
};

TEST(PageCount, LinesDividedByLinesPerPageRoundedUp)
{
    const int L = 62;
    // With L at 62, 2L + 2 is 126 lines. The empty last one drops out, and 125 lines need three
    // pages. An empty view has no lines left after that but still prints one page.
    const CountCase cases[] = {
        {"empty view prints its header once", 1, true, 1},
        {"one line", 1, false, 1},
        {"L - 1 lines", L - 1, false, 1},
        {"L lines", L, false, 1},
        {"L lines and a line break", L + 1, true, 1},
        {"L + 1 lines", L + 1, false, 2},
        {"2L + 1 lines", 2 * L + 1, false, 3},
        {"2L + 1 lines and a line break", 2 * L + 2, true, 3},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(PrintedPageCount(c.numLines, c.lastLineEmpty, L), c.pages) << c.name;
}

struct FitCase {
    const char* name;
    const char* full;
    // The width available, counted in characters and not in bytes.
    int room;
    const char* fitted;
};

TEST(HeaderName, ShortenedFromItsStartKeepingTheFileName)
{
    const char* const path = "/home/student/cs101/hw/week03/squares.asm";  // 41 characters
    // The ellipsis takes one column of the room. For 21 columns, "/week03/squares.asm" has 19 and
    // fits with it, while adding "/hw" would need 23. Cuts fall on folder boundaries until the
    // file name itself is too long, and then only its end is kept.
    const FitCase cases[] = {
        {"fits exactly", path, 41, path},
        {"fits with room to spare", path, 200, path},
        {"one short: the cut falls on a folder boundary", path, 40, "\u2026/student/cs101/hw/week03/squares.asm"},
        {"just the last folder", path, 21, "\u2026/week03/squares.asm"},
        {"only the file name", path, 13, "\u2026/squares.asm"},
        {"the file name's end", path, 8, "\u2026res.asm"},
        {"one column", path, 1, "\u2026"},
        {"no room", path, 0, ""},
        {"the label stays while the file name fits",
         "TELK Output for /home/student/cs101/hw/week03/squares.asm", 37,
         "TELK Output for \u2026/week03/squares.asm"},
        {"the label gives way before the file name",
         "TELK Output for /home/student/cs101/hw/week03/squares.asm", 16, "\u2026/squares.asm"},
        {"a name without folders", "averyveryverylongname.asm", 10, "\u2026gname.asm"},
        {"characters, not bytes, are counted", "/h/\u00e9t\u00e9/\u00e9t\u00e9.asm", 9,
         "\u2026/\u00e9t\u00e9.asm"},
    };
    for (const FitCase& c : cases) {
        const std::string fitted = FittedHeaderName(c.full, c.room);
        EXPECT_EQ(fitted, c.fitted) << c.name;
        EXPECT_LE(TextColumns(fitted), std::max(c.room, 0)) << c.name;
    }
}

TEST_F(PageHeader, FittedHeaderKeepsTheWholeDate)
{
    // Names of 10 to 300 characters on a page of 80 columns.
    for (int length = 10; length <= 300; length += 7) {
        // Builds a name of exactly length characters: folders cut or padded to length - 8, then
        // the seven of "/sq.asm", and one more letter from the last resize.
        std::string name = "/course";
        while (static_cast<int>(name.size()) < length - 8)
            name += "/week03";
        name.resize(length - 8, 'x');
        name += "/sq.asm";
        name.resize(length, 'm');
        char text[kPageHeaderSize];
        FormatFittedPageHeader(text, sizeof text, name.c_str(), 1709193909, 80);
        const std::string header = text;
        const std::string date = "     DATE: Thu Feb 29 08:05:09 2024";
        ASSERT_GE(header.size(), date.size()) << length;
        EXPECT_EQ(header.substr(header.size() - date.size()), date) << length;
        EXPECT_LE(TextColumns(header), 80) << length;
        // A name that fits beside the date must come through unchanged. A longer one must begin
        // with the ellipsis; rfind from position 0 tests just that prefix.
        if (length + kHeaderDateColumns <= 80)
            EXPECT_EQ(header, name + date) << length;
        else
            EXPECT_EQ(header.rfind("\u2026", 0), 0u) << length;
    }
}

TEST(PageFooter, PageNOfMInARowOfItsOwnOnThePage)
{
    char text[32];
    FormatPageFooter(text, sizeof text, 3, 12);
    EXPECT_STREQ(text, "Page 3 of 12");
    for (const int height : {1095, 1096, 1103, 1104}) {
        const int lines = LinesPerPage(height, 16);
        // Below the last row of text, and wholly on the page.
        EXPECT_EQ(FooterRow(lines), kFirstTextRow + lines) << height;
        // Rows count from 0, so the lower edge of the footer lies at row + 1 line heights.
        EXPECT_LE((FooterRow(lines) + 1) * 16, height) << height;
    }
}

struct WideCase {
    const char* name;
    int lineColumns;
    int columns;
    int rows;
};

TEST(PageRows, AWideLineGoesOnOverContinuationRows)
{
    // The width is divided by the page's columns and rounded up: 200 over 71 gives 71 + 71 + 58,
    // three rows. An empty line still takes a row, and a page with no columns gives one row
    // instead of a division by zero.
    const WideCase cases[] = {
        {"an empty line", 0, 80, 1},
        {"as wide as the page", 80, 80, 1},
        {"one character more", 81, 80, 2},
        {"200 characters, 120 across", 200, 120, 2},
        {"200 characters, 71 across", 200, 71, 3},
        {"a page without room for a character", 200, 0, 1},
    };
    for (const WideCase& c : cases)
        EXPECT_EQ(RowsOfLine(c.lineColumns, c.columns), c.rows) << c.name;
}

TEST(PageRows, EachRowKnowsItsLineAndTheRowsCountThePages)
{
    // Lines of 1, 3, 1 and 2 rows: seven rows.
    const TRowMap map = TRowMap::Rows({1, 3, 1, 2});
    ASSERT_EQ(map.RowCount(), 7);
    const TRowPlace expected[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 1}};
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(map.Place(row).line, expected[row].line) << row;
        EXPECT_EQ(map.Place(row).row, expected[row].row) << row;
    }
    // Three rows to a page: the wide line's rows go on over the page break.
    EXPECT_EQ(PrintedPageCount(map.RowCount(), false, 3), 3);
    EXPECT_EQ(PrintedPageCount(TRowMap::OneRowEach(4).RowCount(), false, 3), 2);
    EXPECT_EQ(TRowMap::OneRowEach(4).Place(3).line, 3);
    // A line given as zero rows still counts as one, so that no line vanishes from the print.
    EXPECT_EQ(TRowMap::Rows({0, 0}).RowCount(), 2);
}

} // namespace
