// The pieces the reports of `telk-cli test` share: points, names that are
// not UTF-8, display widths, the roster, the look-alike groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <random>

#include "cli/reports/reports.h"
#include "grading/lookalike.h"
#include "grading/roster.h"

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

// The standard's own examples, one of them across a block boundary and one
// of many blocks.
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
        TRosterMatch match;
        ASSERT_TRUE(roster.Match({"submissions/ada.asm", "nobody.asm"}, "/home/t", match, error)) << error;
        ASSERT_NE(match.studentOf[0], nullptr);
        EXPECT_EQ(StudentText(*match.studentOf[0]), "Lovelace, Ada (s1)");
        EXPECT_EQ(match.studentOf[1], nullptr);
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
    {"NameWithALineBreak", "file,id,name\nbob.asm,s2,Bob\nada.asm,s1,\"Ada\nLovelace\"\n",
     "3: a field holds a line break or another control character"},
    {"TwiceOnceWithDotSlash", "file,id,name\nada.asm,s1,Ada\n./ada.asm,s2,Bob\n", "3: ./ada.asm is named twice"},
};

INSTANTIATE_TEST_SUITE_P(Rows, RosterText, testing::ValuesIn(kRosterRows),
                         [](const testing::TestParamInfo<TRosterRow>& info) { return info.param.name; });

struct TMatchRow {
    const char* name;
    std::vector<std::string> programs;
    const char* rows;                    // after the header row
    std::vector<std::string> studentIds; // by program; "" for none
    std::vector<std::string> missing;    // MissingText of each
    std::vector<size_t> unmatched;
    const char* error;                   // "" when it matches
};

class RosterMatch : public testing::TestWithParam<TMatchRow> {};

// Both sides are normalised; a row's last-name match that names two
// programs is refused; rows and programs left over are listed.
TEST_P(RosterMatch, MatchesEachRowToOneProgram)
{
    const TMatchRow& row = GetParam();
    TRoster roster;
    std::string error;
    ASSERT_TRUE(roster.ReadText(std::string("file,id,name\n") + row.rows, "roster.csv", error)) << error;
    TRosterMatch match;
    const bool matched = roster.Match(row.programs, "/home/t/class", match, error);
    if (row.error[0] != '\0') {
        EXPECT_FALSE(matched);
        EXPECT_EQ(error, row.error);
        return;
    }
    ASSERT_TRUE(matched) << error;
    std::vector<std::string> ids;
    for (const TStudent* student : match.studentOf)
        ids.push_back(student ? student->id : "");
    EXPECT_EQ(ids, row.studentIds);
    std::vector<std::string> missing;
    for (const TStudent* student : match.missing)
        missing.push_back(MissingText(*student));
    EXPECT_EQ(missing, row.missing);
    EXPECT_EQ(match.unmatched, row.unmatched);
}

const TMatchRow kMatchRows[] = {
    {"LastNameOfTwoPrograms", {"sec1/hw.asm", "sec2/hw.asm"}, "hw.asm,s1,Ada\n", {}, {}, {},
     "roster.csv:2: hw.asm matches two programs: sec1/hw.asm and sec2/hw.asm"},
    {"FullPathTakesItsProgramFirst", {"sec1/hw.asm", "sec2/hw.asm"}, "hw.asm,s1,Ada\nsec1/hw.asm,s2,Bob\n",
     {"s2", "s1"}, {}, {}, ""},
    {"DotSlashAbsoluteAndDoubledSlashes",
     {"./sec1/hw.asm", "/home/t/class/sec2/hw.asm", "sec3//hw.asm", "/elsewhere/hw.asm"},
     "sec1/hw.asm,s1,Ada\n./sec2/hw.asm,s2,Bob\n/home/t/class/sec3/hw.asm,s3,Cy\n/elsewhere/hw.asm,s4,Di\n",
     {"s1", "s2", "s3", "s4"}, {}, {}, ""},
    {"MissingAndUnmatched", {"ada.asm", "eve.asm"}, "ada.asm,s1,Ada\nbob.asm,s2,Bob\nx.asm,,Cy\n",
     {"s1", ""}, {"s2 Bob (bob.asm)", "Cy (x.asm)"}, {1}, ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, RosterMatch, testing::ValuesIn(kMatchRows),
                         [](const testing::TestParamInfo<TMatchRow>& info) { return info.param.name; });

// 100 words, with the words at changed set to value.
std::string Loaded(const std::vector<int>& changed, const char* value = "-9999")
{
    std::string words;
    for (int at = 0; at < 100; ++at)
        words += std::find(changed.begin(), changed.end(), at) == changed.end() ? " 1234" : value;
    return words;
}

TLookAlikes Find(const std::vector<std::string>& loaded)
{
    std::vector<const std::string*> pointers;
    for (const std::string& words : loaded)
        pointers.push_back(&words);
    return FindLookAlikes(pointers);
}

std::vector<std::pair<size_t, size_t>> PairsOf(const TLookAlikes& found)
{
    std::vector<std::pair<size_t, size_t>> pairs;
    for (const TNearPair& pair : found.near)
        pairs.emplace_back(pair.first, pair.second);
    return pairs;
}

// The class of the fault: copies, programs a word or three apart, empty
// ones. Copies are one group; near pairs are pairs and never chain; a
// program that loads nothing (no words, or only zeros) is in none.
TEST(LookAlikes, CopiesGroupAndNearProgramsPairWithoutChaining)
{
    const std::string empty;
    const std::string zeros(500, ' ');
    std::string allZero;
    for (int at = 0; at < 100; ++at)
        allZero += " 0000";
    const std::vector<std::string> loaded = {
        Loaded({}), Loaded({5}), Loaded({}), Loaded({5, 6}), Loaded({5, 6, 7}), Loaded({50, 60, 70}), empty,
        allZero,    Loaded({})};
    const TLookAlikes found = Find(loaded);
    EXPECT_EQ(found.same, (std::vector<std::vector<size_t>>{{0, 2, 8}}));
    ASSERT_EQ(PairsOf(found), (std::vector<std::pair<size_t, size_t>>{{0, 1}, {0, 3}, {1, 3}, {1, 4}, {3, 4}}));
    EXPECT_EQ(found.near[1].locations, (std::vector<int>{5, 6}));
    std::string endWordOnly = allZero;
    endWordOnly.replace(0, 5, " 9900"); // what an empty machine-code file loads
    const TLookAlikes none = Find({allZero, allZero, empty, empty, endWordOnly, endWordOnly});
    EXPECT_TRUE(none.same.empty());
    EXPECT_TRUE(none.near.empty());
}

// The banded search finds exactly the pairs that comparing every pair
// finds, for classes of many programs near a few common ones.
TEST(LookAlikes, BandsFindWhatEveryPairFinds)
{
    std::mt19937 random(20270103);
    for (int round = 0; round < 6; ++round) {
        std::vector<std::string> bases(3);
        for (std::string& base : bases)
            for (int at = 0; at < 100; ++at)
                base += at < 40 ? " 00" + std::to_string(10 + random() % 90) : " 0000";
        std::vector<std::string> loaded;
        for (int i = 0; i < 150; ++i) {
            std::string words = bases[random() % bases.size()];
            const int changes = static_cast<int>(random() % 5);
            for (int k = 0; k < changes; ++k)
                words.replace((random() % 100) * 5, 5, random() % 2 ? "-0001" : "-0002");
            loaded.push_back(words);
        }
        std::vector<std::pair<size_t, size_t>> expected;
        std::vector<bool> repeated(loaded.size(), false);
        for (size_t a = 0; a < loaded.size(); ++a)
            for (size_t b = a + 1; b < loaded.size(); ++b)
                repeated[b] = repeated[b] || loaded[a] == loaded[b];
        for (size_t a = 0; a < loaded.size(); ++a) {
            for (size_t b = a + 1; b < loaded.size(); ++b) {
                int different = 0;
                for (size_t at = 0; at < 500; at += 5)
                    different += loaded[a].compare(at, 5, loaded[b], at, 5) == 0 ? 0 : 1;
                if (!repeated[a] && !repeated[b] && different >= 1 && different <= 2)
                    expected.emplace_back(a, b);
            }
        }
        EXPECT_EQ(PairsOf(Find(loaded)), expected) << "round " << round;
    }
}

} // namespace
