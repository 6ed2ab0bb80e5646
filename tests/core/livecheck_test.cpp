// The live checks of machine-code and data set documents, and the words
// that describe a machine-code word.
#include <gtest/gtest.h>

#include "core/run/datacheck.h"
#include "core/run/datainput.h"
#include "core/machine/codecheck.h"
#include "testsupport.h"
#include "core/util/textlines.h"

namespace {

// Runs the check on a document built from text, with a throwaway machine from a fixed seed. Line
// numbers in the marks count from 0, while columns count from 1.
TLiveReport CheckCode(const std::string& text)
{
    TTextLines doc(text);
    TTelkStruct scratch(1u);
    TLiveReport report;
    CheckMachineCode(doc, scratch, report);
    return report;
}

TEST(MachineCodeCheck, ACorrectProgramHasNoMarks)
{
    // A remark may follow a blank, and a negative word is a minus with three digits. The closing
    // 9900 spares the program the missing-end report.
    const TLiveReport report = CheckCode("1205 LDA\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n");
    EXPECT_TRUE(report.marks.empty());
    EXPECT_TRUE(report.documentTexts.empty());
}

TEST(MachineCodeCheck, EveryRefusedLineCarriesTheLoadersReportForIt)
{
    const TLiveReport report = CheckCode("1205\n12\n 123\n12345\n123x\n1234\tremark\n9900\nbad after the end\n");
    ASSERT_EQ(report.marks.size(), 4u);
    const int lines[] = {1, 2, 3, 4};
    // Each line fills one memory location, so the label in the report is the line number in two
    // digits.
    const char* labels[] = {"(01)", "(02)", "(03)", "(04)"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(report.marks[k].line, lines[k]);
        EXPECT_EQ(report.marks[k].firstColumn, 1);
        // The mark runs to column 5 even where the line is shorter, as with "12".
        EXPECT_EQ(report.marks[k].lastColumn, 5);
        // Each mark carries the whole report that a load stopping at that line would give. The
        // check itself goes on to the next line, so later bad lines get their own marks.
        EXPECT_EQ(report.marks[k].text,
                  std::string("Program Error Loading ") + labels[k] + "\n9900 Inserted\nBegin Execution At (00)");
    }
    EXPECT_TRUE(report.documentTexts.empty());
}

TEST(MachineCodeCheck, AMissingEndWordIsReportedOnTheLastLine)
{
    for (const char* text : {"1205\n0000\n", "1205\n0000"}) {
        const TLiveReport report = CheckCode(text);
        ASSERT_EQ(report.marks.size(), 1u) << text;
        EXPECT_EQ(report.marks[0].line, 1);
        // A last column of 0 tells this mark from one on a word field, which ends at column 5.
        EXPECT_EQ(report.marks[0].lastColumn, 0);
        const std::string expected = "Program Missing End\n9900 Inserted at Loc (02)\nBegin Execution at (00)";
        EXPECT_EQ(report.marks[0].text, expected);
        // A missing end concerns the whole program, so its text is also given for the document.
        // Reports on single bad lines leave that list empty.
        EXPECT_EQ(report.documentTexts, std::vector<std::string>{expected});
    }
}

TEST(MachineCodeCheck, TooManyLinesWithoutAnEndWord)
{
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += "0001\n";
    const TLiveReport report = CheckCode(text);
    ASSERT_EQ(report.marks.size(), 1u);
    EXPECT_EQ(report.marks[0].line, 99);
    EXPECT_EQ(report.marks[0].text,
              "Too Many Lines in Program\nProgram Truncated at (98)\nand 9900 Inserted at (99)\n");
}

TEST(MachineCodeCheck, ABadLineAndNoEndGiveBothReports)
{
    const TLiveReport report = CheckCode("1205\nxx\n0000\n");
    ASSERT_EQ(report.marks.size(), 2u);
    EXPECT_EQ(report.marks[0].line, 1);
    EXPECT_EQ(report.marks[1].line, 2);
    // The refused line still counts as a location: three lines take 00 to 02, which puts the
    // missing end at (03).
    EXPECT_EQ(report.marks[1].text, "Program Missing End\n9900 Inserted at Loc (03)\nBegin Execution at (00)");
}

struct TWordWords {
    const char* field;
    const char* words;
};

class DescribeWordTest : public ::testing::TestWithParam<TWordWords> {};

TEST_P(DescribeWordTest, NamesTheInstruction)
{
    EXPECT_EQ(DescribeWord(GetParam().field), GetParam().words);
}

// A halt shows no address, so "0012" reads the same as "0000". Fields that are not exactly one
// word long, such as "12" and "12345", give an empty description.
INSTANTIATE_TEST_SUITE_P(Words, DescribeWordTest,
                         ::testing::Values(TWordWords{"1406", "14 IAD: A := A + word 06"},
                                           TWordWords{"1205 LDA", "12 LDA: A := word 05"},
                                           TWordWords{"0000", "00 HLT: halt"},
                                           TWordWords{"9912", "99 END: end of the program, start at 12"},
                                           TWordWords{"7503", "75 UNJ: jump to 03"},
                                           TWordWords{"0012", "00 HLT: halt"},
                                           TWordWords{"4312", "43: no operation code"},
                                           TWordWords{"-003", "-003: a negative number, not an instruction"},
                                           TWordWords{"12", ""}, TWordWords{"12345", ""}));

struct TDataLine {
    const char* name;
    const char* text;
    // Line numbers counted from 0, in ascending order, because the test compares the whole list.
    std::vector<int> marked;
};

// Lets GoogleTest show the row's name in a failure message instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const TDataLine& row) { return out << row.name; }

class DataSetCheck : public ::testing::TestWithParam<TDataLine> {};

TEST_P(DataSetCheck, MarksTheLinesAReadWouldRefuse)
{
    TTextLines doc(GetParam().text);
    TLiveReport report;
    CheckDataSet(doc, report);
    // Collecting the lines first makes both a missing mark and an extra one fail the comparison
    // below.
    std::vector<int> marked;
    for (const TLiveMark& mark : report.marks) {
        marked.push_back(mark.line);
        EXPECT_EQ(mark.text, kIncorrectDataText);
        EXPECT_EQ(mark.lastColumn, 5);
    }
    EXPECT_EQ(marked, GetParam().marked);
}

// An empty line between numbers is refused, but a final line break adds no line. "-12" fails
// because a minus needs three digits after it. The names must be unique and free of blanks, since
// GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Lines, DataSetCheck,
    ::testing::Values(TDataLine{"Good", "0012\n-003\n1234 remark\n9999\n", {}},
                      TDataLine{"NoFinalBreak", "0012\n-000", {}},
                      TDataLine{"EmptyLineInside", "0012\n\n0003\n", {1}},
                      TDataLine{"ShortBlankDigitsAndLong", "12\n 123\n12a4\n123456\n-12\n", {0, 1, 2, 3, 4}},
                      TDataLine{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<TDataLine>& info) { return std::string(info.param.name); });

} // namespace
