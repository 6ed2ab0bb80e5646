// The machine-code loader: every form of the load report, what it stores and
// where execution begins.
#include <gtest/gtest.h>

#include <string>

#include "testsupport.h"
#include "core/util/textlines.h"

namespace {

// One load: the document, the exact text expected in mesg, the location where execution begins,
// and the end word with its place in memory.
struct LoadCase {
    const char* name;
    std::string text;
    const char* report;
    int start;
    int endLocation;   // where the end word stands afterwards
    // In stored form, with the sign column first: a blank for a positive word, so "9900" is
    // expected as " 9900".
    const char* endWord;
};

// Returns the line repeated count times, each with its line break, so Lines(99, "5000") fills
// locations 00 to 98.
std::string Lines(int count, const char* line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(line) + "\n";
    return text;
}

// GoogleTest calls this to print a case, so a failure shows its name.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class Load : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Load, ReportsAndPlacesEndWord)
{
    const LoadCase& c = GetParam();
    TTelkStruct m = ZeroMachine();
    TTextLines doc(c.text);
    // LoadMem takes its text through this pointer, so the document has to live until the load is
    // done.
    m.editfileptr = &doc;
    // These three values stand for what an earlier run left behind. They are not zero, so the
    // checks at the end prove that the load resets them.
    m.haltprogram = 1;
    m.countexec = 50;
    m.count66 = 3;
    m.LoadMem();
    EXPECT_STREQ(m.mesg, c.report);
    EXPECT_EQ(m.current_instruct, c.start);
    EXPECT_STREQ(m.memory[c.endLocation], c.endWord);
    EXPECT_EQ(m.haltprogram, 0);
    EXPECT_EQ(m.countexec, 0);
    EXPECT_EQ(m.count66, 0);
}

const LoadCase kLoadCases[] = {
    {"ExampleProgram", "1205 LDA\n1406 IAD\n2007 STA\n6607 PRI\n0000 HLT\n0012\n-003\n9900\n",
     "Load Successful\n99 at (07)\nBegin Execution At Loc (00)", 0, 7, " 9900"},
    {"EndWordSetsStart", "0000\n9912", "Load Successful\n99 at (01)\nBegin Execution At Loc (12)", 12, 1,
     " 9912"},
    {"DataWordBeginningWith99EndsLoad", "1205\n9950\n1234\n",
     "Load Successful\n99 at (01)\nBegin Execution At Loc (50)", 50, 1, " 9950"},
    {"MissingEndWithFinalBreak", "1205\n0000\n",
     "Program Missing End\n9900 Inserted at Loc (02)\nBegin Execution at (00)", 0, 2, " 9900"},
    {"MissingEndWithoutFinalBreak", "1205\n0000",
     "Program Missing End\n9900 Inserted at Loc (02)\nBegin Execution at (00)", 0, 2, " 9900"},
    {"EmptyDocument", "", "Program Missing End\n9900 Inserted at Loc (00)\nBegin Execution at (00)", 0, 0,
     " 9900"},
    {"ShortLine", "1205\n12\n", "Program Error Loading (01)\n9900 Inserted\nBegin Execution At (00)", 0, 1,
     " 9900"},
    {"LeadingBlank", " 123\n", "Program Error Loading (00)\n9900 Inserted\nBegin Execution At (00)", 0, 0,
     " 9900"},
    {"FiveDigits", "12345\n", "Program Error Loading (00)\n9900 Inserted\nBegin Execution At (00)", 0, 0,
     " 9900"},
    {"Letter", "123x\n", "Program Error Loading (00)\n9900 Inserted\nBegin Execution At (00)", 0, 0, " 9900"},
    {"EmptyLineInside", "1205\n\n9900\n",
     "Program Error Loading (01)\n9900 Inserted\nBegin Execution At (00)", 0, 1, " 9900"},
    {"TabRemarkAndCrlf", "1234\tremark\r\n-000\r\n9900\r\n",
     "Load Successful\n99 at (02)\nBegin Execution At Loc (00)", 0, 2, " 9900"},
    {"HundredLinesEndingInEndWord", Lines(99, "5000") + "9900\n",
     "Load Successful\n99 at (99)\nBegin Execution At Loc (00)", 0, 99, " 9900"},
    {"HundredLinesWithoutEndWord", Lines(100, "5000"),
     "Too Many Lines in Program\nProgram Truncated at (98)\nand 9900 Inserted at (99)\n", 0, 99, " 9900"},
    {"LinesPastHundredAreNotChecked", Lines(100, "5000") + "bad line\n",
     "Too Many Lines in Program\nProgram Truncated at (98)\nand 9900 Inserted at (99)\n", 0, 99, " 9900"},
};

// Each case's name becomes part of its test's name, so names have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(MachineCode, Load, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Load, StoresWordsAndKeepsTheRest)
{
    // A seeded random machine is used here, since in a zeroed one a word left alone could not be
    // told from one cleared by the load.
    TTelkStruct m(7u);
    const TTelkStruct before = m;
    TTextLines doc("1234 rem\n-000\n-045\n9900\n");
    m.editfileptr = &doc;
    m.LoadMem();
    EXPECT_STREQ(m.memory[0], " 1234");
    // "-000" is stored as a positive zero, while "-045" keeps its sign and is widened to four
    // digits.
    EXPECT_STREQ(m.memory[1], " 0000");
    EXPECT_STREQ(m.memory[2], "-0045");
    // The four lines fill locations 0 to 3, so 4 is the first word that the load must leave as it
    // was.
    EXPECT_STREQ(m.memory[4], before.memory[4]);
    EXPECT_STREQ(m.memory[99], before.memory[99]);
    EXPECT_STREQ(m.AReg, before.AReg);
    EXPECT_STREQ(m.QReg, before.QReg);
    EXPECT_STREQ(m.inputdata, before.inputdata);
}

TEST(Load, BadLineKeepsWordsBeforeIt)
{
    TTelkStruct m = ZeroMachine();
    TTextLines doc("1234\n5678\nxx\n1111\n");
    m.editfileptr = &doc;
    m.LoadMem();
    EXPECT_STREQ(m.memory[0], " 1234");
    EXPECT_STREQ(m.memory[1], " 5678");
    // The end word takes the place of the bad line, and loading stops there: 1111 never reaches
    // location 3, which keeps its zero.
    EXPECT_STREQ(m.memory[2], " 9900");
    EXPECT_STREQ(m.memory[3], " 0000");
}

TEST(VerifyLineTest, AcceptsOnlyWordFields)
{
    struct Case { const char* text; int valid; };
    // A field is four digits, or a minus and three digits, starting in the first column. After it
    // the text must end or go on with a blank, a tab or a carriage return, so "12345" fails on its
    // fifth character.
    const Case cases[] = {{"1234", 1}, {"-123", 1}, {"-000", 1}, {"1234 ", 1}, {"1234\t", 1},
                          {"1234\r", 1}, {"12", 0}, {"-12", 0}, {" 123", 0}, {"12345", 0},
                          {"123x", 0}, {"+123", 0}, {"", 0}, {"--12", 0}, {"1-23", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(VerifyLine(c.text), c.valid) << '"' << c.text << '"';
}

} // namespace
