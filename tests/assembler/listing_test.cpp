// The listing's layout, and whole listings compared byte for byte with the
// golden files beside these tests.
#include <gtest/gtest.h>

#include <vector>

#include "asmtest.h"

namespace {

// Checks where things stand in a listing, first by column offsets and then by whole golden files.
// TAssembly runs a program and keeps its listing; Rows cuts that text into its fixed-width rows,
// which the layout tests index by character. Source column c stands at offset 22 + c, so column 1
// is at 23 and the remarks, from column 20, at 42. The golden test compares the raw text, so its
// line ends count too.
const std::string kEnd = Stmt("", "END");

// The listing rows (the lines after the three header lines, up to the first
// that is not 87 columns long).
std::vector<std::string> Rows(const std::string& listing)
{
    std::vector<std::string> rows;
    size_t start = 0;
    for (int k = 0; start < listing.size(); ++k) {
        const size_t end = listing.find("\r\n", start);
        const std::string line = listing.substr(start, end - start);
        // Steps over the two characters of the line end, so the lines read here must end in
        // "\r\n".
        start = end + 2;
        if (k < 3)
            continue;
        // A row is 23 characters of error letters, address, object word and line number, then 64
        // source columns: 23 + 64 = 87.
        if (line.size() != 87)
            break;
        rows.push_back(line);
    }
    return rows;
}

TEST(Listing, RowsLineUpUnderTheHeader)
{
    TAssembly assembly;
    assembly.Run(Document({Stmt("LOOP", "LDA", "N", '+', '1', "the remark"), Stmt("N", "DEC", "-045"), kEnd}));
    const std::string& listing = assembly.listing;
    const std::string header = listing.substr(0, listing.find("\r\n"));
    const std::string row = Rows(listing).at(0);
    EXPECT_EQ(header.find("OBJ"), 13u);
    EXPECT_EQ(header.find("REMARKS"), 42u);
    // The second header line starts after the first and its two line-end characters.
    const size_t second = header.size() + 2;
    const std::string fields = listing.substr(second, listing.find("\r\n", second) - second);
    EXPECT_EQ(fields.find("CODE"), 13u);
    EXPECT_EQ(fields.find("NO"), 19u);
    EXPECT_EQ(fields.find("LLLLBBOOOBAAAASNBBB"), 23u);
    // N is at location 01, so N+1 is 02 and the word is 12 followed by 02.
    EXPECT_EQ(row.substr(13, 4), "1202");
    EXPECT_EQ(row.substr(18, 3), "  1");
    EXPECT_EQ(row.substr(23, 19), "LOOP  LDA N   +1   ");
    EXPECT_EQ(row.substr(42, 10), "the remark");
    EXPECT_EQ(Rows(listing).at(1).substr(13, 4), "-045");
}

TEST(Listing, EightLettersFillTheErrorColumn)
{
    TAssembly assembly;
    const std::string every =
        WithColumn(WithColumn(WithColumn(Stmt("1AB", "lda", "12AB", '*', 'x'), 5, "x"), 10, "y"), 17, "zzz");
    assembly.Run(Document({every, kEnd}));
    const std::string row = Rows(assembly.listing).at(0);
    EXPECT_EQ(row.substr(0, 10), "LBOBASNB 0");
    EXPECT_STREQ(assembly.assembler->error[0], "LBOBASNB");
    // A row without errors holds eight blanks, not an empty string.
    EXPECT_STREQ(assembly.assembler->error[1], "        ");
}

TEST(Listing, ShowsSourceColumnsUpTo64WithTabsAsBlanks)
{
    TAssembly assembly;
    // Remarks start in column 20, so 44 letters reach column 63, the exclamation mark takes 64 and
    // the rest is cut.
    const std::string remark = std::string(44, 'r') + "!beyond";
    assembly.Run(Document({Stmt("", "HLT", "", ' ', ' ', remark), "\t     END"}));
    const std::vector<std::string> rows = Rows(assembly.listing);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(42), std::string(44, 'r') + "!");
    EXPECT_EQ(rows[1].substr(23, 9), "      END");
}

// Any white-space byte is a blank, as a tab is; a NUL ends the line.
TEST(Listing, ShowsWhiteSpaceAsBlanksAndEndsALineAtNul)
{
    TAssembly assembly;
    // The NUL is added as a char because a literal would end at it. HLT is in columns 7-9, the
    // carriage return is 10, the vertical tab 11 and the x 12, so the address field starts with a
    // blank and gets an A.
    assembly.Run(std::string("      HLT\r\vx\f") + '\0' + "hidden\n" + kEnd);
    EXPECT_EQ(assembly.errors, 1);
    const std::string row = Rows(assembly.listing).at(0);
    EXPECT_EQ(row.substr(23), "      HLT  x" + std::string(52, ' '));
    EXPECT_EQ(assembly.Letters(0), "A");
}

// A character of several bytes counts as several columns; one that the cut
// after column 64 would split is left out rather than shown in part.
TEST(Listing, NeverSplitsACharacterAtTheLastColumn)
{
    struct Case { const char* name; std::string tail; std::string shown; };
    // The 43 letters before each tail end in column 62, leaving two. A three-byte character fits
    // neither whole nor in part, so both become blanks. The byte E9 in column 64 stays, because
    // the byte after it does not continue a character.
    const Case cases[] = {
        {"whole two-byte character", "\xC3\xA9", "\xC3\xA9"},
        {"two-byte character across the cut", "x\xC3\xA9", "x "},
        {"three-byte character across the cut", "\xE2\x82\xAC", "  "},
        {"Latin-1 byte at the last column", "x\xE9\xE9", "x\xE9"},
    };
    for (const Case& c : cases) {
        TAssembly assembly;
        const std::string remark = std::string(43, 'r') + c.tail;
        assembly.Run(Document({Stmt("", "HLT", "", ' ', ' ', remark), kEnd}));
        EXPECT_EQ(Rows(assembly.listing).at(0).substr(42 + 43), c.shown) << c.name;
    }
}

struct TGoldenCase {
    const char* name;
    // The count that Run must return, which can differ from the number of rows with letters.
    int errors;
};

std::ostream& operator<<(std::ostream& out, const TGoldenCase& c) { return out << c.name; }

class GoldenListing : public testing::TestWithParam<TGoldenCase> {};

TEST_P(GoldenListing, MatchesByteForByte)
{
    const std::string base = std::string(TELK_GOLDEN_DIR) + "/" + GetParam().name;
    bool haveSource = false;
    bool haveListing = false;
    const std::string source = ReadFileText(base + ".asm", haveSource);
    const std::string expected = ReadFileText(base + ".lst", haveListing);
    // Stops before assembling, so a missing file is reported as such and not as a differing
    // listing.
    ASSERT_TRUE(haveSource) << base << ".asm is missing";
    ASSERT_TRUE(haveListing) << base << ".lst is missing";
    ASSERT_FALSE(source.empty());
    TAssembly assembly;
    EXPECT_EQ(assembly.Run(source), GetParam().errors);
    EXPECT_EQ(assembly.listing, expected);
}

// CliAsm puts the same three programs through the command line, where a count above zero becomes
// exit status 1.
INSTANTIATE_TEST_SUITE_P(Assembler, GoldenListing,
                         testing::Values(TGoldenCase{"countdown", 0}, TGoldenCase{"errors", 22},
                                         TGoldenCase{"overflow", 3}),
                         [](const testing::TestParamInfo<TGoldenCase>& info) { return info.param.name; });

} // namespace
