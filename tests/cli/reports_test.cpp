// The pieces the reports of `telk-cli test` share: points, names that are
// not UTF-8, display widths, the roster, the look-alike groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/reports/reports.h"
#include "cli/roster.h"

namespace {

TEST(FormatPoints, AtMostTwoDecimalsNeverAnExponent)
{
    const struct {
        double points;
        const char* shown;
    } rows[] = {
        {0, "0"}, {3, "3"}, {0.5, "0.5"}, {0.1 + 0.1 + 0.1, "0.3"}, {2.25, "2.25"}, {1.0 / 3, "0.33"},
        {2000000, "2000000"}, {14000000000.0, "14000000000"}, {0.004, "0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormatPoints(row.points), row.shown) << row.points;
}

TEST(VisibleBytes, KeepsUtf8AndShowsOtherBytesAsHex)
{
    EXPECT_EQ(VisibleBytes("zo\xC3\xAB.asm"), "zo\xC3\xAB.asm");
    EXPECT_EQ(VisibleBytes("zo\xEB.asm"), "zo\\xEB.asm");           // Latin-1, not UTF-8
    EXPECT_EQ(VisibleBytes("a\xC3"), "a\\xC3");                       // cut short
    EXPECT_EQ(VisibleBytes("\xC0\xAF"), "\\xC0\\xAF");                // overlong
    EXPECT_EQ(VisibleBytes("\xED\xA0\x80"), "\\xED\\xA0\\x80");       // a surrogate
}

TEST(DisplayWidth, CountsColumnsNotBytes)
{
    EXPECT_EQ(DisplayWidth("zoe.asm"), 7u);
    EXPECT_EQ(DisplayWidth("zo\xC3\xAB.asm"), 7u);                   // ë, precomposed
    EXPECT_EQ(DisplayWidth("zoe\xCC\x88.asm"), 7u);                  // e and a combining diaeresis
    EXPECT_EQ(DisplayWidth("\xE7\x8E\x8B.asm"), 6u);                 // a wide character
    EXPECT_EQ(DisplayWidth("zo\xEB.asm"), 7u);                       // a byte that is no UTF-8
    EXPECT_EQ(PadTo("zo\xC3\xAB", 6), "zo\xC3\xAB   ");
}

struct TRosterRow {
    const char* name;
    const char* csv;
    const char* error; // after "roster.csv:"; "" when it reads
};

class RosterText : public testing::TestWithParam<TRosterRow> {};

TEST_P(RosterText, ReadsOrNamesTheLine)
{
    TRoster roster;
    std::string error;
    const bool read = roster.ReadText(GetParam().csv, "roster.csv", error);
    if (GetParam().error[0] == '\0') {
        ASSERT_TRUE(read) << error;
        const TStudent* ada = roster.Find("submissions/ada.asm");
        ASSERT_NE(ada, nullptr);
        EXPECT_EQ(StudentText(*ada), "Lovelace, Ada (s1)");
        EXPECT_EQ(roster.Find("nobody.asm"), nullptr);
    } else {
        EXPECT_FALSE(read);
        EXPECT_EQ(error, std::string("roster.csv:") + GetParam().error);
    }
}

const TRosterRow kRosterRows[] = {
    {"Plain", "file,id,name\nada.asm,s1,\"Lovelace, Ada\"\n", ""},
    {"SpreadsheetExport", "\xEF\xBB\xBF" "file,id,name\r\nada.asm,s1,\"Lovelace, Ada\"\r\n\r\n", ""},
    {"FullPath", "file,id,name\nsubmissions/ada.asm,s1,\"Lovelace, Ada\"\n", ""},
    {"WrongColumns", "file,name\nada.asm,Ada\n", "1: the first row must be the columns file,id,name"},
    {"ShortRow", "file,id,name\nada.asm,s1\n", "2: a row is a file, an id and a name"},
    {"Twice", "file,id,name\nada.asm,s1,Ada\nada.asm,s2,Bob\n", "3: ada.asm is named twice"},
    {"OpenQuote", "file,id,name\nada.asm,s1,\"Ada\n", "2: a quoted field is never closed"},
};

INSTANTIATE_TEST_SUITE_P(Rows, RosterText, testing::ValuesIn(kRosterRows),
                         [](const testing::TestParamInfo<TRosterRow>& info) { return info.param.name; });

TProgramSummary Loaded(const std::string& name, const std::vector<int>& changed)
{
    TProgramSummary summary;
    summary.program = name;
    for (int at = 0; at < 100; ++at)
        summary.loaded += std::find(changed.begin(), changed.end(), at) == changed.end() ? " 0000" : "-9999";
    return summary;
}

// Same words, or at most two different, link programs; a chain of such
// links is one group; a program that loaded nothing is in none.
TEST(LookAlikeGroups, LinkProgramsDifferingInAtMostTwoWords)
{
    std::vector<TProgramSummary> programs = {
        Loaded("a", {}), Loaded("b", {1, 2, 3, 4, 5}), Loaded("c", {7, 8}), Loaded("d", {1, 2, 3, 4, 5}),
        Loaded("e", {7, 8, 9, 10}), Loaded("f", {50, 51, 52}), TProgramSummary(), TProgramSummary(),
    };
    const std::vector<std::vector<size_t>> groups = LookAlikeGroups(programs);
    EXPECT_EQ(groups, (std::vector<std::vector<size_t>>{{0, 2, 4}, {1, 3}}));
}

} // namespace
