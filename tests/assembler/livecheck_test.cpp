// The live check of assembly documents: which lines and columns it marks,
// with which words, and that it leaves the program's assembler and queue
// alone. Also the way back from a listing row to its source.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>

#include "asmtest.h"
#include "core/assembler/listingrow.h"
#include "core/assembler/livecheck.h"
#include "core/machine/texts.h"
#include "core/util/textlines.h"

namespace {

// Runs the live checker on documents held in memory and compares the marks it reports with the
// expected lines, columns, letters and words. CheckText wraps the steps: text into TTextLines,
// then Check, then a TLiveReport. Errors with a letter appear as marks on a field; errors of the
// whole program appear both in documentTexts and as whole-line marks. Further tests make sure that
// a check changes neither the global assembler, machine and output queue nor a later listing. The
// last tests turn listing rows back into source positions.
const std::string kEnd = Stmt("", "END");

TLiveReport CheckText(const std::string& text)
{
    // A new checker for each call, so no test depends on what an earlier document left behind.
    TAsmLiveChecker checker;
    TTextLines doc(text);
    TLiveReport report;
    checker.Check(doc, report);
    return report;
}

struct TOneError {
    const char* name;
    std::string text; // a document whose line 2 (index 1) has one error
    char letter;
    // Columns count from 1 and the last is included; they cover the whole field, not just the bad
    // character.
    int first;
    int last;
    const char* meaning;
};

std::ostream& operator<<(std::ostream& out, const TOneError& row) { return out << row.name; }

class OneErrorLine : public ::testing::TestWithParam<TOneError> {};

TEST_P(OneErrorLine, IsMarkedOnItsFieldWithTheLegendsWords)
{
    const TOneError& row = GetParam();
    const TLiveReport report = CheckText(row.text);
    // ASSERT, since marks[0] is read next and an empty report would be read out of bounds.
    ASSERT_EQ(report.marks.size(), 1u);
    const TLiveMark& mark = report.marks[0];
    EXPECT_EQ(mark.line, 1);
    EXPECT_EQ(mark.letters, std::string(1, row.letter));
    EXPECT_EQ(mark.firstColumn, row.first);
    EXPECT_EQ(mark.lastColumn, row.last);
    EXPECT_EQ(mark.text, row.meaning);
    // An error that has a letter must not also be reported for the whole document.
    EXPECT_TRUE(report.documentTexts.empty());
}

// As the first line it puts X at location 00, so X-9 falls below zero and gives the letter X.
const std::string kX = Stmt("X", "DEC", "0001");

// B covers three separate fields, so it has three cases with different names. A stray x in column
// 5 marks 5-6 and one in column 18 marks 17-19.
INSTANTIATE_TEST_SUITE_P(
    Letters, OneErrorLine,
    ::testing::Values(
        TOneError{"L", Document({kX, Stmt("1AB", "NOP"), kEnd}), 'L', 1, 4, "L=Location Field"},
        TOneError{"M", Document({kX, Stmt("X", "NOP"), kEnd}), 'M', 1, 4, "M=Multiply Defined Symbol"},
        TOneError{"O", Document({kX, Stmt("", "lda", "X"), kEnd}), 'O', 7, 9, "O=OpCode"},
        TOneError{"A", Document({kX, Stmt("", "LDA", "0025"), kEnd}), 'A', 11, 14, "A=Address"},
        TOneError{"U", Document({kX, Stmt("", "LDA", "Y"), kEnd}), 'U', 11, 14, "U=Undefined Symbol"},
        TOneError{"X", Document({kX, Stmt("", "LDA", "X", '-', '9'), kEnd}), 'X', 11, 14,
                  "X=Address out of Range"},
        TOneError{"S", Document({kX, Stmt("", "LDA", "X", '*', '1'), kEnd}), 'S', 15, 15, "S=Sign Field"},
        TOneError{"N", Document({kX, Stmt("", "LDA", "X", '+'), kEnd}), 'N', 16, 16, "N=Number Field"},
        TOneError{"BColumns5To6", Document({kX, WithColumn(Stmt("", "NOP"), 5, "x"), kEnd}), 'B', 5, 6,
                  "B=Blank Field"},
        TOneError{"BColumn10", Document({kX, WithColumn(Stmt("", "NOP", "X"), 10, "x"), kEnd}), 'B', 10, 10,
                  "B=Blank Field"},
        TOneError{"BColumns17To19", Document({kX, WithColumn(Stmt("", "NOP", "X"), 18, "x"), kEnd}), 'B', 17,
                  19, "B=Blank Field"}),
    [](const ::testing::TestParamInfo<TOneError>& info) { return std::string(info.param.name); });

TEST(LiveCheck, TheHundredthSymbolIsMarkedT)
{
    std::string text;
    for (int i = 0; i < 99; ++i)
        text += Stmt("S" + std::to_string(i), "DEC", "0001") + "\n";
    text += Stmt("LAST", "END") + "\n";
    const TLiveReport report = CheckText(text);
    ASSERT_EQ(report.marks.size(), 1u);
    EXPECT_EQ(report.marks[0].line, 99);
    EXPECT_EQ(report.marks[0].letters, "T");
    EXPECT_EQ(report.marks[0].text, "T=Too Many Symbols");
}

TEST(LiveCheck, ATabAfterALabelShiftsTheOperationIntoTheBlankFields)
{
    // LOOP fills columns 1-4, the tab is 5, LDA 6-8 and X 10. So the L lands in the blank field
    // 5-6, the operation field reads DA and the X lands in the blank column 10.
    const TLiveReport report = CheckText(Document({kX, "LOOP\tLDA X", kEnd}));
    ASSERT_EQ(report.marks.size(), 3u);
    EXPECT_EQ(report.marks[0].letters + report.marks[1].letters + report.marks[2].letters, "BOB");
    EXPECT_EQ(report.marks[0].firstColumn, 5);
    EXPECT_EQ(report.marks[1].firstColumn, 7);
    EXPECT_EQ(report.marks[2].firstColumn, 10);
}

TEST(LiveCheck, EveryBlankFieldOfALineGetsItsOwnMark)
{
    std::string line = WithColumn(Stmt("", "NOP", "X"), 5, "a");
    line = WithColumn(line, 10, "b");
    line = WithColumn(line, 19, "c");
    const TLiveReport report = CheckText(Document({kX, line, kEnd}));
    ASSERT_EQ(report.marks.size(), 3u);
    EXPECT_EQ(report.marks[0].firstColumn, 5);
    EXPECT_EQ(report.marks[1].firstColumn, 10);
    // The stray character is in column 19, but the mark starts where its field does, at 17.
    EXPECT_EQ(report.marks[2].firstColumn, 17);
}

TEST(LiveCheck, SeveralLinesKeepTheirOrderAndLetters)
{
    const TLiveReport report =
        CheckText(Document({Stmt("", "lda", "Y"), Stmt("", "NOP"), Stmt("x", "LDA", "Z", '+'), kEnd}));
    ASSERT_EQ(report.marks.size(), 5u);
    EXPECT_EQ(report.marks[0].line, 0);
    EXPECT_EQ(report.marks[0].letters, "O");
    EXPECT_EQ(report.marks[1].letters, "U");
    EXPECT_EQ(report.marks[2].line, 2);
    EXPECT_EQ(report.marks[2].letters, "L");
    EXPECT_EQ(report.marks[3].letters, "U");
    EXPECT_EQ(report.marks[4].letters, "N");
}

TEST(LiveCheck, ACorrectProgramHasNoMarks)
{
    // X is used before its definition, which is no error.
    const TLiveReport report = CheckText(Document({Stmt("", "LDA", "X"), Stmt("", "HLT"), kX, kEnd}));
    EXPECT_TRUE(report.marks.empty());
    EXPECT_TRUE(report.documentTexts.empty());
}

struct TLetterless {
    const char* name;
    std::string text;
    // The last line that was read, counted from 0; an empty document uses 0.
    int line;
    std::vector<std::string> texts;
};

std::ostream& operator<<(std::ostream& out, const TLetterless& row) { return out << row.name; }

class LetterlessError : public ::testing::TestWithParam<TLetterless> {};

TEST_P(LetterlessError, StandsOnTheLastLineInTheListingsWords)
{
    const TLetterless& row = GetParam();
    const TLiveReport report = CheckText(row.text);
    EXPECT_EQ(report.documentTexts, row.texts);
    std::vector<TLiveMark> wholeLine;
    for (const TLiveMark& mark : report.marks)
        if (mark.lastColumn == 0)
            wholeLine.push_back(mark);
    // Must hold before the loop, which indexes both lists together and expects them in the same
    // order.
    ASSERT_EQ(wholeLine.size(), row.texts.size());
    for (size_t k = 0; k < row.texts.size(); ++k) {
        EXPECT_EQ(wholeLine[k].line, row.line);
        EXPECT_EQ(wholeLine[k].text, row.texts[k]);
    }
}

std::string Lines(const std::string& line, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

// One DEC and a BSS of 100 need 101 words, one more than memory has. Of 150 lines only 100 are
// read, so the error stands on index 99 and the END counts as missing too. A BSS of 0000 uses no
// memory, so 101 of them exceed the line limit alone.
INSTANTIATE_TEST_SUITE_P(
    WholeProgram, LetterlessError,
    ::testing::Values(TLetterless{"EmptyDocument", "", 0, {"Program Missing End\r\n"}},
                      TLetterless{"NoEnd", Document({Stmt("", "NOP"), Stmt("", "HLT")}), 1,
                                  {"Program Missing End\r\n"}},
                      TLetterless{"MemoryOverflow", Document({kX, Stmt("", "BSS", "0100"), kEnd}), 2,
                                  {"Memory Overflow in Previous Instruction\r\n"}},
                      TLetterless{"TooManyLines", Lines(Stmt("", "NOP"), 150), 99,
                                  {"Too Many Lines in Program\r\nProgram Truncated at Line No 100\r\n",
                                   "Program Missing End\r\n"}},
                      TLetterless{"HundredLinesWithoutEnd", Lines(Stmt("", "BSS", "0000"), 101), 99,
                                  {"Too Many Lines in Program\r\nProgram Truncated at Line No 100\r\n",
                                   "Program Missing End\r\n"}}),
    [](const ::testing::TestParamInfo<TLetterless>& info) { return std::string(info.param.name); });

TEST(LiveCheck, ABssPastTheLastRowIsMarkedOnItsCount)
{
    // The fifty empty BSS statements take a row each but no memory. The next one needs 60 rows
    // from row 50 on, which runs past row 99 although 60 words would fit in memory.
    const TLiveReport report = CheckText(Lines(Stmt("", "BSS", "0000"), 50) + Stmt("", "BSS", "0060") + "\n" + kEnd);
    ASSERT_FALSE(report.marks.empty());
    EXPECT_EQ(report.marks[0].line, 50);
    EXPECT_EQ(report.marks[0].firstColumn, 11);
    EXPECT_EQ(report.marks[0].text, kReservedPastLastRowText);
}

TEST(LiveCheck, LeavesTheProgramsAssemblerAndQueueAlone)
{
    auto before = std::make_unique<TAsmStruct>(TheAssembler);
    // A line already waiting shows whether the check adds to the queue or clears it. The count of
    // 1 below needs the queue to be empty when this test starts.
    OutputLines.InsertAfter("a listing line\r\n");
    TTelkStruct machineBefore = TheMachine;
    // The document has a bad mnemonic and no END, so the check has errors of both kinds to report
    // while the globals are watched.
    const TLiveReport report = CheckText(Document({Stmt("", "lda"), Stmt("X", "NOP")}));
    EXPECT_FALSE(report.marks.empty());
    // Compares the whole object byte by byte, so a change to a member not named here is found too.
    EXPECT_EQ(std::memcmp(before.get(), &TheAssembler, sizeof TheAssembler), 0);
    EXPECT_EQ(std::memcmp(&machineBefore, &TheMachine, sizeof TheMachine), 0);
    ASSERT_EQ(OutputLines.Length(), 1);
    // Goes back to the first entry before it is read.
    OutputLines.Head();
    EXPECT_STREQ(OutputLines.Retrieve(), "a listing line\r\n");
    // The queue is global, so the line must not stay for later tests.
    OutputLines.Clear();
}

TEST(LiveCheck, TheListingOfTheSameDocumentIsUnchanged)
{
    const std::string text = Document({Stmt("", "lda", "Y"), Stmt("x", "NOP", "", '+'), kX});
    TAssembly first;
    first.Run(text);
    // The live check runs between two assemblies of the same text, and its report is not needed:
    // only a trace left in shared state could make the listings differ.
    CheckText(text);
    TAssembly second;
    second.Run(text);
    EXPECT_EQ(first.listing, second.listing);
}

TEST(LegendEntry, NamesEveryLetterOfTheLegendAndNothingElse)
{
    EXPECT_STREQ(LegendEntry('L'), "L=Location Field");
    EXPECT_STREQ(LegendEntry('B'), "B=Blank Field");
    EXPECT_STREQ(LegendEntry('M'), "M=Multiply Defined Symbol");
    EXPECT_STREQ(LegendEntry('O'), "O=OpCode");
    EXPECT_STREQ(LegendEntry('A'), "A=Address");
    EXPECT_STREQ(LegendEntry('X'), "X=Address out of Range");
    EXPECT_STREQ(LegendEntry('U'), "U=Undefined Symbol");
    EXPECT_STREQ(LegendEntry('S'), "S=Sign Field");
    EXPECT_STREQ(LegendEntry('N'), "N=Number Field");
    EXPECT_STREQ(LegendEntry('T'), "T=Too Many Symbols");
    // An unknown letter gives an empty string, not a null pointer, which this comparison would
    // reject.
    EXPECT_STREQ(LegendEntry('Q'), "");
}

// The listing rows of a document, each with the source line and column it
// leads back to.
TEST(ListingRowSource, LeadsEveryRowBackToItsLineAndFirstBadField)
{
    std::string badBlank = WithColumn(Stmt("", "NOP", "X"), 10, "b");
    TAssembly assembly;
    assembly.Run(Document({Stmt("", "LDA", "X"), Stmt("", "lda", "Y"), badBlank, Stmt("", "BSS", "0003"), kX,
                           Stmt("1", "NOP"), kEnd}));
    std::istringstream listing(assembly.listing);
    std::string row;
    std::vector<std::pair<int, int>> found;
    while (std::getline(listing, row)) {
        // getline splits at the line feed, so the carriage return is still at the end of the row.
        if (!row.empty() && row.back() == '\r')
            row.pop_back();
        int line = 0;
        int column = 0;
        // Header, summary and legend lines return false and add nothing, so only real rows are
        // collected.
        if (ListingRowSource(row.c_str(), line, column))
            found.emplace_back(line, column);
    }
    // Lines count from 1 here, unlike those of TLiveMark. A row without errors leads to column 1,
    // the one with O and U to 7, the leftmost of the two, and the stray b to 10. The BSS of three
    // words gives a single pair.
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 7}, {3, 10}, {4, 1}, {5, 1}, {6, 1}, {7, 1}};
    EXPECT_EQ(found, expected);
}

TEST(ListingRowSource, RefusesLinesThatAreNoRows)
{
    int line = 0;
    int column = 0;
    // Both header lines, a summary line, a legend line, an empty text and one far too short for a
    // row.
    for (const char* text : {"             OBJ  LINE    SOURCE CODE     REMARKS",
                             "ERROR   ADDR CODE  NO  LLLLBBOOOBAAAASNBBB", "Program Missing End",
                             "  O=OpCode             A=Address       X=Address out of Range", "", "12"})
        EXPECT_FALSE(ListingRowSource(text, line, column)) << text;
}

} // namespace
