// The continuous run: the cycle's limits and how the run loop routes
// warnings, printed lines and the halt report to the queue.
#include <gtest/gtest.h>

#include <string>

#include "core/run/datainput.h"
#include "core/run/runloop.h"
#include "testsupport.h"

namespace {

// Loads the words, starts at location 00 and runs to the halt, then returns the queued output as
// one text. Without an input the script is empty, so a test that reads must supply answers or open
// a data set first. The machine is taken by reference, so a test can check its counters and words
// afterwards.
std::string RunProgram(TTelkStruct& m, std::initializer_list<const char*> words,
                       TNumberSource* input = nullptr)
{
    PlaceWords(m, words);
    m.current_instruct = 0;
    TScriptedInput none;
    TList<char*> lines;
    RunToHalt(m, lines, input ? *input : none);
    return Drain(lines);
}

// 1205 loads 0012 from word 05, 1406 adds -003, 2007 stores the 9 in word 07 and 6607 prints it.
// The halt is the fifth instruction counted.
TEST(RunLoop, ExampleProgramPrintsAndHalts)
{
    TTelkStruct m = ZeroMachine();
    EXPECT_EQ(RunProgram(m, {"1205", "1406", "2007", "6607", "0000", "0012", "-003", "9900"}),
              "(07) 0009\r\nHalt 0000 Encountered at Loc (04)\r\n5 Instructions Executed\r\n");
}

TEST(RunLoop, SingleHaltWordCountsOneInstruction)
{
    TTelkStruct m = ZeroMachine();
    EXPECT_EQ(RunProgram(m, {"0000"}), "Halt 0000 Encountered at Loc (00)\r\n1 Instructions Executed\r\n");
}

// 9999 + 9999 does not fit in a word, so the add at 01 warns. The print at 02 and the halt at 03
// still run, which gives the count of 4.
TEST(RunLoop, WarningGoesToOutputAndRunContinues)
{
    TTelkStruct m = ZeroMachine();
    EXPECT_EQ(RunProgram(m, {"1204", "1404", "6605", "0000", "9999"}),
              "Overflow at (01)  Execution Continued\r\n(05) 0000\r\n"
              "Halt 0000 Encountered at Loc (03)\r\n4 Instructions Executed\r\n");
}

// The word jumps to itself. After 9999 jumps the limit halts the run before another is carried
// out, so the halt adds nothing to the count.
TEST(RunLoop, LoopStopsAtInstructionLimit)
{
    TTelkStruct m = ZeroMachine();
    EXPECT_EQ(RunProgram(m, {"7500"}),
              "Number of Instructions\r\nExceeds Maximum of 9999\r\n"
              "Halt 7500 Encountered at Loc (00)\r\n9999 Instructions Executed\r\n");
    EXPECT_EQ(m.countexec, 9999);
}

// Print and jump alternate, so 999 full rounds make 1998 instructions. The next print is number
// 1999: it is counted as an instruction but prints no line, and count66 stays at 999.
TEST(RunLoop, ThousandthPrintHalts)
{
    TTelkStruct m = ZeroMachine();
    const std::string out = RunProgram(m, {"6600", "7500"});
    const std::string limit = "Number of Print Instructions\r\nExceeds Maximum of 999\r\n"
                              "Halt 6600 Encountered at Loc (00)\r\n1999 Instructions Executed\r\n";
    // Guards the unsigned subtraction below, which would wrap round if the output were shorter
    // than the limit report.
    ASSERT_GE(out.size(), limit.size());
    EXPECT_EQ(out.substr(out.size() - limit.size()), limit);
    EXPECT_EQ(m.count66, 999);
    // The program prints its own first word, so each line is "(00) 6600" plus the line end: 9 + 2
    // = 11 characters.
    EXPECT_EQ(out.size() - limit.size(), 999u * 11u);
}

// With 5000 in all 100 words nothing jumps or halts, so the location counter reaches 100. That
// report has no "Halt ... Encountered" line, since no instruction caused the stop.
TEST(RunLoop, RunningPastLocation99Halts)
{
    TTelkStruct m = ZeroMachine();
    for (auto& w : m.memory)
        CopyWord(w, " 5000");
    m.current_instruct = 0;
    TScriptedInput none;
    TList<char*> lines;
    RunToHalt(m, lines, none);
    EXPECT_EQ(Drain(lines), "Program Ran Past Location (99)\r\n100 Instructions Executed\r\n");
    EXPECT_EQ(m.current_instruct, 100);
}

// Text after the four-character number is ignored, both kinds of line end are accepted, and -000
// is stored with a blank sign. The third read finds no line and halts, but still counts as an
// instruction.
TEST(RunLoop, ReadsFromDataSetUntilItEnds)
{
    const std::string path = TempFile("0012 first\r\n-000\n");
    TTelkStruct m = ZeroMachine();
    m.UseDataSet = 1;
    ASSERT_TRUE(OpenDataSetFile(m, path));
    const std::string out = RunProgram(m, {"6510", "6511", "6512", "0000"});
    EXPECT_EQ(out, "Unexpected End of Data File\r\nHalt 6512 Encountered at Loc (02)\r\n"
                   "3 Instructions Executed\r\n");
    EXPECT_STREQ(m.memory[10], " 0012");
    EXPECT_STREQ(m.memory[11], " 0000");
    CloseDataSet(m);
}

TEST(RunLoop, BadDataSetLineHalts)
{
    struct Case { const char* data; };
    // In order: an empty line, which is not skipped although a good one follows, too few digits, a
    // leading blank, five and six digits, and a letter among the digits.
    const Case cases[] = {{"\n0001\n"}, {"12\n"}, {" 123\n"}, {"12345\n"}, {"123456\n"}, {"12x4\n"}};
    for (const Case& c : cases) {
        const std::string path = TempFile(c.data);
        TTelkStruct m = ZeroMachine();
        m.UseDataSet = 1;
        ASSERT_TRUE(OpenDataSetFile(m, path));
        EXPECT_EQ(RunProgram(m, {"6510", "0000"}),
                  "Illegal Data in Data File\r\nHalt 6510 Encountered at Loc (00)\r\n"
                  "1 Instructions Executed\r\n")
            << c.data;
        CloseDataSet(m);
    }
}

// An empty file opens without error; the end is noticed only when the first read asks for a line.
TEST(RunLoop, EmptyDataSetHaltsFirstRead)
{
    const std::string path = TempFile("");
    TTelkStruct m = ZeroMachine();
    m.UseDataSet = 1;
    ASSERT_TRUE(OpenDataSetFile(m, path));
    EXPECT_EQ(RunProgram(m, {"6510"}), "Unexpected End of Data File\r\nHalt 6510 Encountered at Loc (00)\r\n"
                                       "1 Instructions Executed\r\n");
    CloseDataSet(m);
}

TEST(RunLoop, DataSetThatCannotBeOpenedLeavesTheMessage)
{
    TTelkStruct m = ZeroMachine();
    EXPECT_FALSE(OpenDataSetFile(m, "/nonexistent/telk.dat"));
    // A directory needs its own check because on Linux fopen can open one for reading, and the
    // failure would otherwise show only at the first read.
    EXPECT_FALSE(OpenDataSetFile(m, "/tmp"));
    EXPECT_EQ(m.datasetfileptr, nullptr);
    EXPECT_STREQ(m.mesg, "Can't Open Data File for Reading\r\n   Choose Another Data Set, or \r\n"
                         " Run the Program without a Data Set");
}

// Every instruction carried out reaches the observer, the halting one too,
// and a limit that halts between instructions does not.
TEST(RunLoop, ObserverSeesEveryInstructionCarriedOut)
{
    class TRecorder : public TRunObserver {
    public:
        // The location is passed in because current_instruct may have moved on by now, as after a
        // jump. The word brings its own sign column, so a positive one gives "(00) 5000" and a
        // negative one "(01)-0123" with no separator added here.
        void AfterInstruction(const TTelkStruct& m, int location, const char* word) override
        {
            seen += std::string(m.loc[location]) + word + " ";
        }
        std::string seen;
    };
    const struct {
        std::initializer_list<const char*> words;
        const char* seen;
    } rows[] = {
        {{"5000", "-123"}, "(00) 5000 (01)-0123 "},  // -0123 decodes to operation -1
        {{"5000", "0000"}, "(00) 5000 (01) 0000 "},
        {{"7599"}, "(00) 7599 (99) 5000 "},          // then past location 99: no instruction
    };
    for (const auto& row : rows) {
        TTelkStruct m = ZeroMachine();
        // Filling memory with 5000 gives the jump to 99 a harmless word to carry out before the
        // run passes the end.
        FillMachine(m, " 5000");
        PlaceWords(m, row.words);
        m.current_instruct = 0;
        TScriptedInput none;
        TList<char*> lines;
        TRecorder recorder;
        RunToHalt(m, lines, none, &recorder);
        EXPECT_EQ(recorder.seen, row.seen);
        lines.Clear();
    }
}

} // namespace
