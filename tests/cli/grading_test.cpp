// The grading of `telk-cli test` in process: each kind of result and its
// reason, the checks of a cases file, and the order of parallel results.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cli/casefile.h"
#include "cli/gradefile.h"
#include "core/grading/grader.h"
#include "cli/gradingpool.h"
#include "cli/progressbar.h"
#include "testsupport.h"

namespace {

// 12 and -3 make 9, which 2007 stores in (07) for 6607 to print. The run takes five instructions
// with the halt, so step limits of 5 and 4 lie just on either side of it.
const char kAddTlk[] = "1205\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n";     // prints 0009 from (07)
// A case with data feeds the read at (00). Without data keys the read is cancelled, and with an
// empty data set it finds the end; both stop the run at (00).
const char kReadPrintTlk[] = "6505\n6605\n0000\n0000\n0000\n0000\n9900\n";    // reads into (05), prints it
const char kDivZeroTlk[] = "1205\n2504\n0000\n0000\n0000\n0007\n9900\n";       // divides by the zero at (04)
// The single jump runs until a limit stops it: 9999 instructions, or max_steps when the case gives
// it.
const char kLoopTlk[] = "7500\n9900\n";                                        // jumps to itself
// Each print costs two instructions, the print and the jump back, so 999 prints are reached after
// about 2000 instructions, well before the limit of 9999.
const char kPrintLoopTlk[] = "6601\n7500\n9900\n";                             // prints forever
const char kIllegalTlk[] = "-123\n9900\n";                                     // operation -01
// What happens next depends on the word at (99), which is the fill. The rows set fill to 5000,
// because the default 0000 would halt there instead of running on.
const char kPastEndTlk[] = "7599\n9900\n";                                     // jumps to (99)
// 5000 and 5000 make 10000, one digit too many. Reloading at (02) lets the second addition
// overflow in the same way, which gives two warnings in one run that still halts.
const char kOverflowTlk[] = "1205\n1405\n1205\n1405\n0000\n5000\n9900\n";       // overflows at (01) and (03)
// The repeated 0001 tells apart a check for words in order from a check for words at all: 0001
// then 0001 is found, 0002 then 0002 is not.
const char kPrintsTlk[] = "6606\n6607\n6606\n0000\n0000\n0000\n0001\n0002\n9900\n"; // prints 0001 0002 0001
const char kAverageAsm[] = "      RDI N\n      PRI N\n      HLT\nN     DEC 0000\n      END\n";
// NOPE is a symbol that no line defines, which gives the one error the rows expect.
const char kBrokenAsm[] = "      LDA NOPE\n      HLT\n      END\n";

std::string CasesFile(const std::string& toml) { return TempFile(toml, ".toml"); }

// One row grades one program against a cases file with a single case. The reason is the whole
// expected text and is empty for a case that passes.
struct TGradeRow {
    const char* name;
    const char* program;   // text of the program
    const char* suffix;    // ".tlk" or ".asm"
    const char* caseBody;  // keys of the one [[case]], after its name
    bool passed;
    const char* reason;
};

class GradeOneCase : public testing::TestWithParam<TGradeRow> {};

TEST_P(GradeOneCase, GivesTheResultAndTheReason)
{
    const TGradeRow& row = GetParam();
    // The row's keys follow the name inside the same table, so a row can give several keys with
    // line breaks between them but cannot set defaults for the file.
    const std::string cases = CasesFile(std::string("[[case]]\nname = \"c\"\n") + row.caseBody + "\n");
    TCaseFile file;
    std::string error;
    ASSERT_TRUE(LoadCaseFile(cases, file, error)) << error;
    TGrader grader;
    const TProgramResult result = GradeProgramFile(grader, TempFile(row.program, row.suffix), file);
    ASSERT_EQ(result.cases.size(), 1u);
    EXPECT_EQ(result.cases[0].passed, row.passed);
    EXPECT_EQ(result.cases[0].reason, row.reason);
    EXPECT_EQ(result.passed, row.passed ? 1 : 0);
}

// A case without expect_halt accepts a plain halt and nothing else, which is why rows with no
// expectation at all can fail. Words are compared by value, so +0009 matches 0009, while output
// lines are compared as text, where one extra space counts. Positions in a reason count from 1. In
// the three rows with an empty, binary or prose program, the run stops at (00) with an illegal
// operation, so a case that demands invalid-read does not pass for them.
const TGradeRow kGradeRows[] = {
    {"PrintsMatch", kAddTlk, ".tlk", "expect_prints = [\"0009\"]", true, ""},
    {"PrintsCompareByValue", kAddTlk, ".tlk", "expect_prints = [\"+0009\"]", true, ""},
    {"PrintDiffers", kAddTlk, ".tlk", "expect_prints = [\"0010\"]", false, "print 1: expected 0010, got 0009"},
    {"PrintMissing", kAddTlk, ".tlk", "expect_prints = [\"0009\", \"0001\"]", false,
     "print 2: expected 0001, got none (1 print)"},
    {"PrintTooMany", kAddTlk, ".tlk", "expect_prints = []", false, "print 1: got 0009, expected 0 prints"},
    {"OutputMatches", kAddTlk, ".tlk",
     "expect_output = [\"(07) 0009\", \"Halt 0000 Encountered at Loc (04)\", \"5 Instructions Executed\"]", true, ""},
    {"OutputLineDiffers", kAddTlk, ".tlk", "expect_output = [\"(07)  0009\"]", false,
     "output line 1: expected \"(07)  0009\", got \"(07) 0009\""},
    {"OutputTooLong", kAddTlk, ".tlk", "expect_output = [\"(07) 0009\"]", false,
     "output line 2: got \"Halt 0000 Encountered at Loc (04)\", expected 1 line"},
    {"DataFeedsTheRead", kReadPrintTlk, ".tlk", "data = [\"-012 a remark\"]\nexpect_prints = [\"-012\"]", true, ""},
    {"ReadPastTheData", kReadPrintTlk, ".tlk", "data = []", false,
     "halted: Unexpected End of Data File at (00)"},
    {"IllegalData", kReadPrintTlk, ".tlk", "data = [\"12\"]", false, "halted: Illegal Data in Data File at (00)"},
    {"NoDataSetCancelsTheRead", kReadPrintTlk, ".tlk", "", false, "halted: Invalid Read at (00)"},
    {"DivisionByZero", kDivZeroTlk, ".tlk", "", false, "halted: Illegal Division by Zero at (01)"},
    {"AnyHaltAccepted", kDivZeroTlk, ".tlk", "expect_halt = \"any\"", true, ""},
    {"IllegalOperation", kIllegalTlk, ".tlk", "", false, "halted: Illegal Operation Code at (00)"},
    {"InstructionLimit", kLoopTlk, ".tlk", "", false,
     "ran past the limit: Number of Instructions Exceeds Maximum of 9999"},
    {"PrintLimit", kPrintLoopTlk, ".tlk", "", false,
     "ran past the limit: Number of Print Instructions Exceeds Maximum of 999"},
    {"PastLocation99", kPastEndTlk, ".tlk", "fill = \"5000\"", false, "halted: Program Ran Past Location (99)"},
    {"RegistersMatch", kAddTlk, ".tlk", "fill = \"-012\"\nexpect_A = \"0009\"\nexpect_Q = \"-0012\"", true, ""},
    {"ADiffers", kAddTlk, ".tlk", "expect_A = \"-001\"", false, "A: expected -0001, got 0009"},
    {"QDiffers", kAddTlk, ".tlk", "expect_Q = \"0001\"", false, "Q: expected 0001, got 0000"},
    {"MemoryMatchesBeyondMinus999", kAddTlk, ".tlk",
     "fill = \"-6123\"\nexpect_memory = { \"07\" = \"0009\", \"50\" = \"-6123\" }", true, ""},
    {"MemoryDiffers", kAddTlk, ".tlk", "expect_memory = { 7 = \"0009\", 8 = \"0001\" }", false,
     "memory (08): expected 0001, got 0000"},
    {"AssembledProgramRuns", kAverageAsm, ".asm", "data = [\"0042\"]\nexpect_prints = [\"0042\"]", true, ""},
    {"AssemblyErrors", kBrokenAsm, ".asm", "", false, "assembly has 1 error"},

    // Each way a run ends, demanded by name; a list accepts any of its kinds.
    {"HaltKindHalt", kAddTlk, ".tlk", "expect_halt = \"halt\"", true, ""},
    {"HaltKindDivision", kDivZeroTlk, ".tlk", "expect_halt = \"division-by-zero\"", true, ""},
    {"HaltKindIllegalOperation", kIllegalTlk, ".tlk", "expect_halt = \"illegal-operation\"", true, ""},
    {"HaltKindPast99", kPastEndTlk, ".tlk", "fill = \"5000\"\nexpect_halt = \"past-99\"", true, ""},
    {"HaltKindInstructionLimit", kLoopTlk, ".tlk", "expect_halt = \"instruction-limit\"", true, ""},
    {"HaltKindPrintLimit", kPrintLoopTlk, ".tlk", "expect_halt = \"print-limit\"", true, ""},
    {"HaltKindNoDataSet", kReadPrintTlk, ".tlk", "expect_halt = \"invalid-read\"", true, ""},
    {"HaltKindEndOfData", kReadPrintTlk, ".tlk", "data = []\nexpect_halt = \"invalid-read\"", true, ""},
    {"HaltKindIllegalData", kReadPrintTlk, ".tlk", "data = [\"12\"]\nexpect_halt = \"illegal-data\"", true, ""},
    {"HaltKindList", kDivZeroTlk, ".tlk", "expect_halt = [\"halt\", \"division-by-zero\"]", true, ""},
    {"HaltKindWrong", kAddTlk, ".tlk", "expect_halt = [\"invalid-read\", \"illegal-data\"]", false,
     "halted: Halt 0000 Encountered at Loc (04); expected invalid-read or illegal-data"},
    {"HaltKindIllegalDataIsNotInvalidRead", kReadPrintTlk, ".tlk", "data = [\"12\"]\nexpect_halt = \"invalid-read\"",
     false, "halted: Illegal Data in Data File at (00); expected invalid-read"},
    // An empty file, a binary file and a prose note do not end as a read
    // that finds no number does.
    {"EmptyFileIsNoRead", "", ".tlk", "data = [\"0002\", \"0001\"]\nexpect_halt = \"invalid-read\"", false,
     "halted: Illegal Operation Code at (00); expected invalid-read"},
    {"BinaryFileIsNoRead", "\x7f" "ELF\x02\x01\x01\n\x00\x00\x00", ".tlk",
     "data = [\"0002\", \"0001\"]\nexpect_halt = \"invalid-read\"", false,
     "halted: Illegal Operation Code at (00); expected invalid-read"},
    {"ProseIsNoRead", "Dear teacher, I could not finish.\n", ".tlk",
     "data = [\"0002\", \"0001\"]\nexpect_halt = \"invalid-read\"", false,
     "halted: Illegal Operation Code at (00); expected invalid-read"},

    // max_steps stops the run with the instruction limit's kind.
    {"MaxStepsStops", kLoopTlk, ".tlk", "max_steps = 10", false, "stopped: max_steps of 10 instructions reached"},
    {"MaxStepsIsTheLimit", kLoopTlk, ".tlk", "max_steps = 10\nexpect_halt = \"instruction-limit\"", true, ""},
    {"MaxStepsNotReached", kAddTlk, ".tlk", "max_steps = 5", true, ""},
    {"StepsAtMost", kAddTlk, ".tlk", "expect_steps_at_most = 5", true, ""},
    {"StepsTooMany", kAddTlk, ".tlk", "expect_steps_at_most = 4", false, "instructions: expected at most 4, executed 5"},

    {"WarningCount", kOverflowTlk, ".tlk", "expect_warnings = 2", true, ""},
    {"WarningCountWrong", kOverflowTlk, ".tlk", "expect_warnings = 0", false, "warnings: expected 0, got 2"},
    {"WarningTexts", kOverflowTlk, ".tlk",
     "expect_warnings = [\"Overflow at (01)  Execution Continued\", \"Overflow at (03)  Execution Continued\"]", true,
     ""},
    {"WarningTextWrong", kOverflowTlk, ".tlk", "expect_warnings = [\"Overflow at (03)  Execution Continued\"]", false,
     "warning 1: expected \"Overflow at (03)  Execution Continued\", got \"Overflow at (01)  Execution Continued\""},

    {"PrintsContainInOrder", kPrintsTlk, ".tlk", "expect_prints_contain = [\"0001\", \"0001\"]", true, ""},
    {"PrintsContainOthersBetween", kPrintsTlk, ".tlk", "expect_prints_contain = [\"0002\", \"+0001\"]", true, ""},
    {"PrintsContainOutOfOrder", kPrintsTlk, ".tlk", "expect_prints_contain = [\"0002\", \"0002\"]", false,
     "prints: expected 0002 after 0002, not printed (word 2 of 2 in order)"},
};

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, GradeOneCase, testing::ValuesIn(kGradeRows),
                         [](const testing::TestParamInfo<TGradeRow>& info) { return info.param.name; });

// What explains a failure comes with its reason: the listing's error lines
// of an assembly, the report of a load that went wrong, the expected and
// the printed words; the hint and the hidden flag come from the case.
TEST(Grade, FailingCasesCarryWhatExplainsThem)
{
    // The same file serves the three programs below. They fail in three ways: a print is missing,
    // the assembly has an error, and the load had to add the end word.
    const std::string cases = CasesFile("[[case]]\nname = \"c\"\nexpect_prints = [\"0009\", \"0001\"]\n"
                                        "hint = \"print the count too\"\nhidden = true\n");
    TCaseFile file;
    std::string error;
    ASSERT_TRUE(LoadCaseFile(cases, file, error)) << error;
    TGrader grader;
    const TCaseResult prints = GradeProgramFile(grader, TempFile(kAddTlk, ".tlk"), file).cases[0];
    EXPECT_EQ(prints.feedback, (std::vector<std::string>{"expected: 0009 0001", "printed:  0009"}));
    EXPECT_EQ(prints.hint, "print the count too");
    EXPECT_TRUE(prints.hidden);

    const TProgramResult broken = GradeProgramFile(grader, TempFile(kBrokenAsm, ".asm"), file);
    EXPECT_EQ(broken.cases[0].feedback,
              (std::vector<std::string>{"line 1: \"      LDA NOPE\": U (U=Undefined Symbol)"}));
    EXPECT_TRUE(broken.assembly);
    // The listing is kept beside the feedback, which quotes just the line with the error.
    EXPECT_FALSE(broken.listing.empty());

    // No end word: the loader puts one in and says so.
    const TCaseResult noEnd = GradeProgramFile(grader, TempFile("1205\n1406\n", ".tlk"), file).cases[0];
    // The added 9900 is the word after the program's two, so the run reaches it at (02), where 99
    // is no legal operation.
    EXPECT_EQ(noEnd.reason, "halted: Illegal Operation Code at (02)");
    EXPECT_EQ(noEnd.feedback, (std::vector<std::string>{"Program Missing End", "9900 Inserted at Loc (02)",
                                                        "Begin Execution at (00)"}));
}

// Points count in cents, so that three cases of 0.1 make 0.3 and not a
// float's neighbour of it.
TEST(Grade, PointsAddUpInCents)
{
    TCaseFile file;
    std::string error;
    // Three cases take the default of 0.1 and the fourth its own million. In cents that is 10 + 10
    // + 10 + 100000000 = 100000030.
    ASSERT_TRUE(LoadCaseFile(CasesFile("points = 0.1\n[[case]]\nname = \"a\"\n[[case]]\nname = \"b\"\n"
                                       "[[case]]\nname = \"c\"\n[[case]]\nname = \"d\"\npoints = 1000000\n"),
                             file, error))
        << error;
    TGrader grader;
    const TProgramResult result = GradeProgramFile(grader, TempFile(kAddTlk, ".tlk"), file);
    // The comparison is exact, which a floating-point sum could miss: 0.1 added three times gives
    // 0.30000000000000004.
    EXPECT_EQ(result.score, 1000000.3);
    EXPECT_EQ(result.maxScore, 1000000.3);
}

TEST(Grade, UnreadableProgramFailsEveryCaseAndScoresNothing)
{
    TCaseFile file;
    std::string error;
    // Case a gives no points and counts 1, so the most to be had is 1 + 3 = 4.
    ASSERT_TRUE(LoadCaseFile(CasesFile("[[case]]\nname = \"a\"\n[[case]]\nname = \"b\"\npoints = 3\n"), file, error));
    TGrader grader;
    const std::string missing = testing::TempDir() + "no-such-program.tlk";
    const TProgramResult result = GradeProgramFile(grader, missing, file);
    ASSERT_EQ(result.cases.size(), 2u);
    for (const TCaseResult& c : result.cases) {
        EXPECT_FALSE(c.passed);
        EXPECT_FALSE(c.ran);
        EXPECT_EQ(c.reason, "Unable to read file " + missing + " from disk.");
    }
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(result.maxScore, 4);
}

TEST(Grade, PointsOfPassedCasesAddUp)
{
    TCaseFile file;
    std::string error;
    // The default of 2 holds for right and wrong, while half brings its own 0.5. The two that pass
    // give 2 + 0.5 = 2.5 out of 4.5, and the failed case gets no part of its points.
    ASSERT_TRUE(LoadCaseFile(CasesFile("points = 2\n"
                                       "[[case]]\nname = \"right\"\nexpect_prints = [\"0009\"]\n"
                                       "[[case]]\nname = \"half\"\npoints = 0.5\nexpect_A = \"0009\"\n"
                                       "[[case]]\nname = \"wrong\"\nexpect_prints = [\"0008\"]\n"),
                             file, error))
        << error;
    TGrader grader;
    const TProgramResult result = GradeProgramFile(grader, TempFile(kAddTlk, ".tlk"), file);
    EXPECT_EQ(result.passed, 2);
    EXPECT_DOUBLE_EQ(result.score, 2.5);
    EXPECT_DOUBLE_EQ(result.maxScore, 4.5);
    EXPECT_EQ(result.cases[2].score, 0);
    EXPECT_EQ(result.cases[0].name, "right");
}

// Each case starts from its own start word, whatever the case before it
// left in the grader's machine.
TEST(Grade, CasesDoNotSeeEachOthersState)
{
    TCaseFile file;
    std::string error;
    // The program touches neither Q nor (99), so after case a both still hold 0777. Case b takes
    // the default fill and must find 0000 in both, which needs the whole machine set again and not
    // just the program loaded.
    ASSERT_TRUE(LoadCaseFile(CasesFile("[[case]]\nname = \"a\"\nfill = \"0777\"\n"
                                       "[[case]]\nname = \"b\"\nexpect_Q = \"0000\"\nexpect_memory = { 99 = \"0000\" }\n"),
                             file, error));
    TGrader grader;
    const TProgramResult result = GradeProgramFile(grader, TempFile(kAddTlk, ".tlk"), file);
    EXPECT_TRUE(result.cases[1].passed) << result.cases[1].reason;
}

TEST(GradeAll, ResultsFollowTheProgramsWhateverTheThreads)
{
    TCaseFile file;
    std::string error;
    ASSERT_TRUE(LoadCaseFile(CasesFile("[[case]]\nname = \"a\"\nexpect_prints = [\"0009\"]\n"), file, error));
    const std::string passing = TempFile(kAddTlk, ".tlk");
    const std::string looping = TempFile(kLoopTlk, ".tlk");
    std::vector<std::string> programs;
    // Every third program loops up to the instruction limit and takes longer than its neighbours,
    // so threads are likely to finish out of order. The results must still line up with the
    // programs by index.
    for (int i = 0; i < 60; ++i)
        programs.push_back(i % 3 == 0 ? looping : passing);
    int lastDone = 0;
    // The callback gets a running count that must not go down. It changes lastDone without a lock,
    // so it relies on the calls coming one at a time.
    const std::vector<TProgramResult> results = GradeAll(programs, file, 8, [&](int done) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
    });
    ASSERT_EQ(results.size(), programs.size());
    for (size_t i = 0; i < programs.size(); ++i) {
        EXPECT_EQ(results[i].program, programs[i]);
        EXPECT_EQ(results[i].passed, i % 3 == 0 ? 0 : 1) << i;
    }
    EXPECT_EQ(lastDone, 60);
}

// A program is delivered as soon as it and those before it are done: the
// first is written while later ones are still being graded, and workers
// never run far ahead of the delivery, so waiting results stay few.
TEST(GradeInOrder, DeliversInOrderWhileLaterProgramsAreStillGraded)
{
    const size_t count = 40;
    std::mutex mutex;
    std::condition_variable changed;
    size_t delivered = 0;
    size_t finished = 0;
    // The largest number of programs that were graded but not yet delivered at one time.
    size_t mostAhead = 0;
    bool firstCameEarly = false;
    const auto job = [&](TGrader&, size_t i) {
        std::unique_lock<std::mutex> lock(mutex);
        // The last job holds itself back until something has been delivered. If delivery waited
        // for all programs, nothing would come, and the wait would end after 10 seconds with
        // false, so the test fails instead of hanging. The wait releases the mutex, which deliver
        // needs to count.
        if (i == count - 1)
            firstCameEarly = changed.wait_for(lock, std::chrono::seconds(10), [&] { return delivered > 0; });
        // Counted under the mutex before the job returns. As a program is delivered after its job,
        // finished is not less than delivered and the difference cannot wrap around.
        ++finished;
        mostAhead = std::max(mostAhead, finished - delivered);
    };
    std::vector<size_t> order;
    const auto deliver = [&](size_t i) {
        std::lock_guard<std::mutex> lock(mutex);
        order.push_back(i);
        ++delivered;
        changed.notify_all();
    };
    GradeInOrder(count, 4, job, deliver);
    ASSERT_EQ(order.size(), count);
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_TRUE(firstCameEarly) << "the first program waited for the last";
    // Without a brake the other jobs could pile up far beyond this while one slow program holds up
    // the delivery.
    EXPECT_LE(mostAhead, 12u) << "results waiting for their turn";
}

// A crew's threads start before the work is known and wait for it: work
// handed over later is all graded and delivered in order, a crew larger than
// its work leaves the rest idle, and a crew given no work at all ends.
TEST(GradingCrew, GradesWorkHandedOverAfterItsThreadsStarted)
{
    {
        // The crew is destroyed at once without any work; its threads must notice and end, or the
        // test would hang here.
        TGradingCrew idle(3);
    }
    // Two programs leave most of the six threads idle, and 25 are more than one for each.
    for (const size_t count : {size_t{2}, size_t{25}}) {
        TGradingCrew crew(6);
        // Gives the threads time to start and wait before the work arrives. The checks below hold
        // whatever the timing.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Each program counts in an element of its own, so the workers need no lock, and a program
        // graded twice or not at all shows as 2 or 0.
        std::vector<int> graded(count, 0);
        std::vector<size_t> order;
        crew.GradeInOrder(count, [&](TGrader&, size_t i) { ++graded[i]; }, [&](size_t i) { order.push_back(i); });
        EXPECT_EQ(graded, std::vector<int>(count, 1));
        ASSERT_EQ(order.size(), count);
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(order[i], i);
    }
}

// The message starts with the line number, since the test puts the path and a colon before it.
struct TBadInputRow {
    const char* name;
    const char* toml;
    const char* message; // after "FILE:"
};

class BadCaseFile : public testing::TestWithParam<TBadInputRow> {};

TEST_P(BadCaseFile, IsRefusedNamingLineAndKey)
{
    const TBadInputRow& row = GetParam();
    const std::string path = CasesFile(row.toml);
    TCaseFile file;
    std::string error;
    EXPECT_FALSE(LoadCaseFile(path, file, error));
    EXPECT_EQ(error, path + ":" + row.message);
}

const TBadInputRow kBadInputRows[] = {
    {"NotToml", "[[case]]\nname = \"a\nfill = \"0000\"\n", "2:10: not valid TOML: Error while parsing string: unescaped control characters other "
     "than TAB (U+0009) are explicitly prohibited"},
    {"CaseWithoutName", "[[case]]\nname = \"a\"\n\n[[case]]\nfill = \"0000\"\n", "4: name: the case has no name"},
    {"EmptyName", "[[case]]\nname = \"\"\n", "2: name: must be one line of text, not empty"},
    {"DuplicateName", "[[case]]\nname = \"a\"\n[[case]]\nname = \"a\"\n",
     "3: name: \"a\" also names the case on line 1"},
    {"NameAsDefault", "name = \"a\"\n[[case]]\nname = \"b\"\n", "1: name: names one case: it belongs in a [[case]] table"},
    {"UnknownKeyInCase", "[[case]]\nname = \"a\"\nexpect_a = \"0000\"\n",
     "3: expect_a: not a key of a cases file (the keys are name, fill, data, data_file, expect_prints, "
     "expect_prints_contain, expect_output, expect_halt, expect_steps_at_most, expect_warnings, max_steps, "
     "expect_A, expect_Q, expect_memory, points, hint, hidden)"},
    {"UnknownDefault", "timeout = 3\n[[case]]\nname = \"a\"\n",
     "1: timeout: not a key of a cases file (the keys are name, fill, data, data_file, expect_prints, "
     "expect_prints_contain, expect_output, expect_halt, expect_steps_at_most, expect_warnings, max_steps, "
     "expect_A, expect_Q, expect_memory, points, hint, hidden)"},
    {"FillNotAWord", "fill = \"12\"\n[[case]]\nname = \"a\"\n",
     "1: fill: \"12\" is not a word (four digits, a minus sign and three digits, or a sign and four digits, "
     "as in \"0006\", \"-012\", \" 0006\", \"-6123\")"},
    {"WordAsNumber", "[[case]]\nname = \"a\"\nexpect_A = 42\n",
     "3: expect_A: must be a word written as a string (four digits, a minus sign and three digits, or a sign "
     "and four digits, as in \"0006\", \"-012\", \" 0006\", \"-6123\")"},
    {"PrintNotAWord", "[[case]]\nname = \"a\"\nexpect_prints = [\"0001\",\n  \"12345\"]\n",
     "4: expect_prints: \"12345\" is not a word (four digits, a minus sign and three digits, or a sign and "
     "four digits, as in \"0006\", \"-012\", \" 0006\", \"-6123\")"},
    {"MemoryWordBad", "[[case]]\nname = \"a\"\nexpect_memory = { \"12\" = \"-12\" }\n",
     "3: expect_memory.12: \"-12\" is not a word (four digits, a minus sign and three digits, or a sign and "
     "four digits, as in \"0006\", \"-012\", \" 0006\", \"-6123\")"},
    {"MemoryLocationBad", "[[case]]\nname = \"a\"\nexpect_memory = { \"100\" = \"0000\" }\n",
     "3: expect_memory.100: a location is 00 to 99"},
    {"MemoryTwice", "[[case]]\nname = \"a\"\nexpect_memory = { \"7\" = \"0000\", \"07\" = \"0001\" }\n",
     "3: expect_memory.7: the location is given twice"},
    {"HaltBad", "[[case]]\nname = \"a\"\nexpect_halt = \"stop\"\n",
     "3: expect_halt: must be \"halt\", \"illegal-operation\", \"division-by-zero\", \"past-99\", "
     "\"instruction-limit\", \"print-limit\", \"invalid-read\", \"illegal-data\" or \"any\", not \"stop\""},
    {"HaltListEmpty", "[[case]]\nname = \"a\"\nexpect_halt = []\n",
     "3: expect_halt: an empty list accepts no way of ending; give at least one"},
    {"HaltListBad", "[[case]]\nname = \"a\"\nexpect_halt = [\"halt\",\n  3]\n",
     "4: expect_halt: must be a string or an array of strings: \"halt\", \"illegal-operation\", "
     "\"division-by-zero\", \"past-99\", \"instruction-limit\", \"print-limit\", \"invalid-read\", "
     "\"illegal-data\" or \"any\""},
    {"MaxStepsTooLarge", "[[case]]\nname = \"a\"\nmax_steps = 10000\n", "3: max_steps: too large (9999 at most)"},
    {"MaxStepsZero", "[[case]]\nname = \"a\"\nmax_steps = 0\n", "3: max_steps: must be a whole number of 1 to 9999"},
    {"StepsNotANumber", "[[case]]\nname = \"a\"\nexpect_steps_at_most = \"5\"\n",
     "3: expect_steps_at_most: must be a whole number of 0 to 9999"},
    {"WarningsBad", "[[case]]\nname = \"a\"\nexpect_warnings = true\n",
     "3: expect_warnings: must be a number of warnings or an array of their lines"},
    {"HiddenNotBool", "[[case]]\nname = \"a\"\nhidden = \"yes\"\n", "3: hidden: must be true or false"},
    {"HintNotText", "[[case]]\nname = \"a\"\nhint = 3\n", "3: hint: must be a string"},
    {"PrintsContainNotWords", "[[case]]\nname = \"a\"\nexpect_prints_contain = [\"x\"]\n",
     "3: expect_prints_contain: \"x\" is not a word (four digits, a minus sign and three digits, or a sign and "
     "four digits, as in \"0006\", \"-012\", \" 0006\", \"-6123\")"},
    {"PointsTooLarge", "[[case]]\nname = \"a\"\npoints = 1e12\n", "3: points: too large (1000000000 at most)"},
    {"PointsNegative", "[[case]]\nname = \"a\"\npoints = -1\n", "3: points: must be a number of 0 or more"},
    {"PointsText", "[[case]]\nname = \"a\"\npoints = \"1\"\n", "3: points: must be a number of 0 or more"},
    {"DataNotStrings", "[[case]]\nname = \"a\"\ndata = [\"0002\",\n  3, 12]\n",
     "4: data: a number; write each line as a string, e.g. \"0003\""},
    {"DataNotText", "[[case]]\nname = \"a\"\ndata = [true]\n", "3: data: must be a string"},
    {"DataLineBreak", "[[case]]\nname = \"a\"\ndata = [\"0001\\n0002\"]\n",
     "3: data: a line holds a line break; give each line its own string"},
    {"DataAndDataFile", "[[case]]\nname = \"a\"\ndata = []\ndata_file = \"x.dat\"\n",
     "4: data_file: give either data or data_file, not both"},
    {"OutputNotArray", "[[case]]\nname = \"a\"\nexpect_output = \"(07) 0009\"\n",
     "3: expect_output: must be an array of strings"},
    {"NoCases", "fill = \"0000\"\n", "1: case: the file has no [[case]] tables"},
    // Points are hundredths: more decimals would be rounded away unseen.
    {"PointsThreeDecimals", "[[case]]\nname = \"a\"\npoints = 0.01\n[[case]]\nname = \"b\"\npoints = 0.005\n",
     "6: points: at most two decimals (hundredths of a point)"},
    {"PointsThreeDecimalsOfALargeNumber", "[[case]]\nname = \"a\"\npoints = 123456789.005\n",
     "3: points: at most two decimals (hundredths of a point)"},
    // A NUL would cut the path short, and the file "a" would be read.
    {"DataFileWithNul", "[[case]]\nname = \"a\"\ndata_file = \"a\\u0000b.dat\"\n",
     "3: data_file: a file name holds a control character (a\\x00b.dat)"},
    {"DataFileWithLineBreak", "[[case]]\nname = \"a\"\ndata_file = \"a\\nb.dat\"\n",
     "3: data_file: a file name holds a control character (a\\x0Ab.dat)"},
    {"CaseNotArray", "[case]\nname = \"a\"\n", "1: case: cases are [[case]] tables"},
};

INSTANTIATE_TEST_SUITE_P(Rows, BadCaseFile, testing::ValuesIn(kBadInputRows),
                         [](const testing::TestParamInfo<TBadInputRow>& info) { return info.param.name; });

TEST(BadCaseFile, DataFileThatCannotBeReadIsNamedWithItsReason)
{
    // The process id keeps test programs that run side by side out of each other's folder. A
    // folder left from before is used again, since the result of mkdir is not looked at.
    const std::string folder = testing::TempDir() + "grading-data-" + std::to_string(::getpid());
    ::mkdir(folder.c_str(), 0755);
    // A pipe left by an earlier run has to go first, because mkfifo fails on a name that exists.
    const std::string fifo = folder + "/pipe.dat";
    ::unlink(fifo.c_str());
    // Nothing ever writes to this pipe, so a loader that opened it and waited for data would hang.
    // It has to be refused by its kind, before any read.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The cases file lies in the same folder, because a relative data_file is looked up from the
    // folder of the cases file: missing.dat is reported with the folder in front.
    const std::string path = folder + "/cases.toml";
    struct TRow {
        const char* dataFile;
        std::string reason;
    } rows[] = {
        {"missing.dat", "cannot read " + folder + "/missing.dat: No such file or directory"},
        {"pipe.dat", "cannot read " + fifo + ": not a regular file"},
        {".", "cannot read " + folder + "/.: not a regular file"},
    };
    for (const TRow& row : rows) {
        FILE* out = std::fopen(path.c_str(), "w");
        ASSERT_TRUE(out);
        std::fprintf(out, "[[case]]\nname = \"a\"\ndata_file = \"%s\"\n", row.dataFile);
        std::fclose(out);
        TCaseFile file;
        std::string error;
        EXPECT_FALSE(LoadCaseFile(path, file, error));
        EXPECT_EQ(error, path + ":3: data_file: " + row.reason);
    }
    ::unlink(fifo.c_str());
}

// A cases file or a data set of 1 MiB or more is refused saying so, not as
// a file that cannot be read; one byte less is read.
TEST(BadCaseFile, InputsOfOneMebibyteOrMoreAreTooLarge)
{
    const size_t limit = 1 << 20;
    const std::string head = "[[case]]\nname = \"a\"\n";
    // Fills the file up with one TOML comment. The 2 stands for the # and the last line feed: head
    // has 20 bytes, so for 1048576 bytes 1048554 letters are added.
    const auto padded = [&](size_t size) { return head + "#" + std::string(size - head.size() - 2, 'x') + "\n"; };
    const std::string big = CasesFile(padded(limit));
    TCaseFile file;
    std::string error;
    EXPECT_FALSE(LoadCaseFile(big, file, error));
    EXPECT_EQ(error, big + ": too large (1 MiB at most)");
    EXPECT_TRUE(LoadCaseFile(CasesFile(padded(limit - 1)), file, error)) << error;

    // The data set holds nothing but line feeds, so its size is the reason it is refused. The
    // message names the line of data_file first and then the data set.
    const std::string data = TempFile(std::string(limit, '\n'), ".dat");
    const std::string cases = CasesFile(head + "data_file = \"" + data + "\"\n");
    EXPECT_FALSE(LoadCaseFile(cases, file, error));
    EXPECT_EQ(error, cases + ":3: data_file: " + data + ": too large (1 MiB at most)");
}

// A data set that a byte-order mark or lone carriage returns spoil is taken
// as it is, with one warning naming the cases file's line and the data's;
// CRLF line ends read as they should and bring none.
TEST(CaseFile, SpoiledDataSetsAreTakenWithAWarning)
{
    // The literal is split because a hex escape takes in all the hex digits that follow it, so the
    // last byte of the mark and 0003 would run together.
    const std::string bom = TempFile("\xEF\xBB\xBF" "0003\n0004\n", ".dat");
    const std::string crOnly = TempFile("0003\r0004\r", ".dat");
    const std::string crlf = TempFile("0003\r\n0004\r\n", ".dat");
    const std::string path = CasesFile("data_file = \"" + bom + "\"\n[[case]]\nname = \"a\"\n[[case]]\nname = \"b\"\n"
                                       "[[case]]\nname = \"c\"\ndata_file = \"" + crOnly + "\"\n"
                                       "[[case]]\nname = \"d\"\ndata_file = \"" + crlf + "\"\n"
                                       "[[case]]\nname = \"e\"\ndata = [\"0001\", \"\xEF\xBB\xBF" "0002\"]\n");
    TCaseFile file;
    std::string error;
    ASSERT_TRUE(LoadCaseFile(path, file, error)) << error;
    EXPECT_EQ(file.warnings,
              (std::vector<std::string>{
                  path + ":1: data_file: " + bom + " line 1 begins with a byte-order mark, so the machine reads it "
                                                   "as illegal data",
                  path + ":8: data_file: " + crOnly + " line 1 holds a carriage return that ends no line (CR line "
                                                     "ends), so the machine reads it, and all up to the next line "
                                                     "feed, as one line",
                  path + ":14: data: line 2 of the data begins with a byte-order mark, so the machine reads it as "
                         "illegal data"}));
    ASSERT_EQ(file.cases.size(), 5u);
    EXPECT_EQ(file.cases[0].data, "\xEF\xBB\xBF" "0003\n0004\n") << "taken as it is";
    TGrader grader;
    const TProgramResult result = GradeProgramFile(grader, TempFile(kReadPrintTlk, ".tlk"), file);
    // The loader leaves the mark in, so the run itself meets it and stops at the read. Case d
    // reads 0003 without trouble, as the carriage return before a line feed is no part of the
    // number.
    EXPECT_EQ(result.cases[0].reason, "halted: Illegal Data in Data File at (00)");
    EXPECT_TRUE(result.cases[3].passed) << result.cases[3].reason;
}

// Feedback shows the program's own source line, with what cannot be seen
// made visible: a line that looks right shows why it fails.
TEST(Grade, FeedbackShowsTabsByteOrderMarksAndLoneCarriageReturns)
{
    TCaseFile file;
    std::string error;
    ASSERT_TRUE(LoadCaseFile(CasesFile("[[case]]\nname = \"c\"\n"), file, error)) << error;
    TGrader grader;
    // One source line for each thing that is hard to see: a byte-order mark, a tab, a carriage
    // return inside a line and a control character.
    const std::string program = "\xEF\xBB\xBF      RDI N\n\tPRI N\n      HLT   \r  x\nN     DEC 0000\x01\n      END\n";
    const TCaseResult c = GradeProgramFile(grader, TempFile(program, ".asm"), file).cases[0];
    // The mark appears as a name in angle brackets, the tab as an arrow and the other two as
    // escapes. The letters after the quoted line are its error flags, spelled out in the
    // parentheses.
    EXPECT_EQ(c.feedback,
              (std::vector<std::string>{
                  "line 1: \"<BOM>      RDI N\": LOBA (L=Location Field, O=OpCode, B=Blank Field, A=Address)",
                  "line 2: \"\xE2\x86\x92PRI N\": LBO (L=Location Field, B=Blank Field, O=OpCode)",
                  "line 3: \"      HLT   \\r  x\": N (N=Number Field)",
                  "line 4: \"N     DEC 0000\\x01\": S (S=Sign Field)"}));
}

// One table of the ways a run ends: every kind's name reads back as that
// kind, and the message lists them all.
TEST(HaltKinds, EveryNameReadsBackAsItsKind)
{
    // Starts at 1 to leave out None, which is no way to end: its bit must be missing from
    // kAnyHalt, as the last check says.
    for (unsigned k = 1; k < kHaltKindCount; ++k) {
        const auto kind = static_cast<THaltKind>(k);
        // Starts as None, so a parser that says yes without setting the kind is caught below.
        THaltKind parsed = THaltKind::None;
        EXPECT_TRUE(ParseHaltKind(HaltKindName(kind), parsed)) << k;
        EXPECT_EQ(parsed, kind);
        EXPECT_NE(HaltKindChoices().find("\"" + HaltKindName(kind) + "\""), std::string::npos);
        EXPECT_NE(kAnyHalt & HaltKindBit(kind), 0u);
    }
    THaltKind parsed = THaltKind::Halt;
    EXPECT_FALSE(ParseHaltKind("", parsed));
    // A cases file may say any, but that stands for the whole set of bits in kAnyHalt and is not a
    // kind of its own.
    EXPECT_FALSE(ParseHaltKind("any", parsed));
    EXPECT_EQ(kAnyHalt & HaltKindBit(THaltKind::None), 0u);
}

TEST(CaseFile, DefaultsApplyAndCasesOverrideThem)
{
    const std::string data = TempFile("0001\n0002\n", ".dat");
    TCaseFile file;
    std::string error;
    ASSERT_TRUE(LoadCaseFile(CasesFile("fill = \"-012\"\ndata = [\"0005\"]\nexpect_halt = \"any\"\npoints = 2\n"
                                       "[[case]]\nname = \"defaults\"\n"
                                       "[[case]]\nname = \"own\"\nfill = \" 0003\"\ndata_file = \"" + data
                                       + "\"\nexpect_halt = \"halt\"\npoints = 1\n"),
                             file, error))
        << error;
    ASSERT_EQ(file.cases.size(), 2u);
    // Words are kept in the machine's form of a sign and four digits, so -012 becomes -0012.
    EXPECT_EQ(file.cases[0].fill, "-0012");
    // Each string of data becomes a line with its own line feed, as it would stand in a data file.
    EXPECT_EQ(file.cases[0].data, "0005\n");
    EXPECT_EQ(file.cases[0].expectHalt, kAnyHalt);
    EXPECT_EQ(file.cases[0].points, 2);
    EXPECT_EQ(file.cases[1].fill, " 0003");
    // The case's data_file takes the place of the default data. The two are refused together when
    // they stand in one table.
    EXPECT_EQ(file.cases[1].data, "0001\n0002\n");
    // The accepted endings are a set of bits, so one kind is a single bit and any is all of them.
    EXPECT_EQ(file.cases[1].expectHalt, HaltKindBit(THaltKind::Halt));
    EXPECT_EQ(file.cases[1].points, 1);
}

TEST(CaseWord, DataSetFormsAndMachineForms)
{
    // Three digits pass after a minus sign but not after a plus, and four digits pass with or
    // without a sign. A space counts as plus in front but is refused at the end. -000 becomes a
    // plain zero, so there is no negative zero to compare.
    const struct {
        const char* text;
        const char* word; // nullptr: refused
    } rows[] = {
        {"0006", " 0006"}, {"-012", "-0012"}, {"-000", " 0000"}, {" 0006", " 0006"}, {"+0006", " 0006"},
        {"-6123", "-6123"}, {"9999", " 9999"}, {"12", nullptr}, {"-12", nullptr}, {"12345", nullptr},
        {"0006 ", nullptr}, {"+006", nullptr}, {"", nullptr}, {"-01a", nullptr}, {"*0006", nullptr},
    };
    for (const auto& row : rows) {
        char word[kWordSize] = "";
        EXPECT_EQ(ParseCaseWord(row.text, word), row.word != nullptr) << row.text;
        if (row.word) {
            EXPECT_STREQ(word, row.word) << row.text;
        }
    }
}

TEST(ProgressBar, ShowsDoneRateAndTimeLeft)
{
    char line[128];
    // Half of 500 programs fill 12 of 24 marks. With 20 runs each, 250 programs in 2 seconds are
    // 5000 / 2 = 2500 runs a second, and the other 5000 runs need 2 seconds more.
    TProgressBar::Format(line, sizeof line, 250, 500, 20, 2.0);
    EXPECT_STREQ(line, "[############------------] 250/500 programs  2500 runs/s  0:02 left");
    // At the start nothing is done and no time has passed, so there is no rate to work out the
    // time left from; the line shows dashes for it and a rate of 0.
    TProgressBar::Format(line, sizeof line, 0, 500, 20, 0.0);
    EXPECT_STREQ(line, "[------------------------] 0/500 programs  0 runs/s  --:-- left");
}

} // namespace
