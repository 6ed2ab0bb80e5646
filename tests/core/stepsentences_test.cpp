// The debugger's sentences: what one step of each operation did, in the
// student's words, with the words it read and wrote; and what Back says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/machine/stepsentences.h"
#include "core/run/debugstep.h"
#include "core/run/runoptions.h"
#include "testsupport.h"

namespace {

// Checks the sentences that tell a user what a debugger step did and what undoing it took back,
// along with the lists of words read and written. For a step, the machine's state is noted with
// StepStartOf, DebugStep carries the instruction out, and ReportStep makes the sentence from the
// noted start and the changed machine. For an undo, ReportBack works from a machine already set to
// the state after it, so no step is run. Two tables drive the parameterised tests, and a further
// test holds the first table against kOperationTable.
struct SentenceCase {
    const char* name;
    const char* instruction; // at location 00
    const char* a;
    const char* word10;      // word 11 is 0000
    // Left empty, a read gets no number and halts the program, as in ReadCancelled.
    std::deque<std::string> answers;
    // Starting at 999 makes the next print halt instead of printing, without a thousand steps to
    // get there.
    int count66;             // prints already carried out
    // Starting at 9999 halts the step before its instruction is carried out, so the sentence names
    // no operation and no word is listed as read.
    int countexec;           // instructions already fetched
    const char* sentence;
    std::vector<int> read;
    std::vector<int> written;
};

void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

class Sentence : public ::testing::TestWithParam<SentenceCase> {};

// The instruction goes to 00 and its operand to 10. Sentence and word lists are checked together,
// because a halt can change the lists too: a print over the limit reads nothing.
TEST_P(Sentence, SaysWhatTheStepDid)
{
    const SentenceCase& c = GetParam();
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 0;
    PlaceWords(m, {c.instruction});
    FieldToWord(m.AReg, c.a);
    FieldToWord(m.memory[10], c.word10);
    m.count66 = static_cast<int16_t>(c.count66);
    m.countexec = static_cast<int16_t>(c.countexec);
    TScriptedInput input(c.answers);
    // Must come before DebugStep, which changes the registers, memory and location that the report
    // needs as they were.
    const TStepStart start = StepStartOf(m);
    const TDebugStep step = DebugStep(m, input);
    // A caption of "A-Register" marks a sum or difference that wrapped, such as 9999 + 1. The
    // caption may be null, so that is tested first, and the std::string compares the text rather
    // than the pointers.
    const bool warned = step.caption != nullptr && std::string(step.caption) == "A-Register";
    const TStepReport report = ReportStep(start, m, warned);
    EXPECT_EQ(report.sentence, c.sentence);
    EXPECT_EQ(report.readWords, c.read);
    EXPECT_EQ(report.writtenWords, c.written);
}

// The tables below copy these vectors while the program starts, in order of definition, so both
// must stay above them.
const std::vector<int> kNone;
const std::vector<int> kTen{10};

// The wrapped rows show the result as kept: -999 - 9999 = -10998 is told as -0998. DivideByZero
// uses word 11, which stays zero, and still lists it as read, since the divisor had to be looked
// at to halt.
const SentenceCase kSentenceCases[] = {
    {"Load", "1210", "0000", "0042", {}, 0, 0, "LDA 10: A := word 10 = 0042", kTen, kNone},
    {"LoadQ", "1610", "0000", "-042", {}, 0, 0, "LDQ 10: Q := word 10 = -0042", kTen, kNone},
    {"Store", "2010", "-007", "0042", {}, 0, 0, "STA 10: word 10 := A = -0007", kNone, kTen},
    {"StoreQ", "2110", "0001", "0042", {}, 0, 0, "STQ 10: word 10 := Q = 0000", kNone, kTen},
    {"Add", "1410", "0030", "0012", {}, 0, 0, "IAD 10: A := A + word 10 = 0042", kTen, kNone},
    {"AddWrapped", "1410", "9999", "0001", {}, 0, 0,
     "IAD 10: A := A + word 10 = 0000, wrapped: the sum is out of range", kTen, kNone},
    {"Subtract", "1510", "0050", "0008", {}, 0, 0, "ISB 10: A := A - word 10 = 0042", kTen, kNone},
    {"SubtractWrapped", "1510", "-999", "9999", {}, 0, 0,
     "ISB 10: A := A - word 10 = -0998, wrapped: the difference is out of range", kTen, kNone},
    {"Multiply", "2410", "1234", "5678", {}, 0, 0, "IMU 10: Q,A := A * word 10: Q = 0700, A = 6652", kTen, kNone},
    {"Divide", "2510", "0007", "-002", {}, 0, 0, "IDV 10: A := A / word 10 = -0003, Q := the remainder = 0001",
     kTen, kNone},
    {"DivideByZero", "2511", "0007", "0042", {}, 0, 0,
     "IDV 11: word 11 is 0: no division by zero, the program halts", {11}, kNone},
    {"JumpIfZeroTaken", "3610", "0000", "0042", {}, 0, 0, "AZJ 10: A = 0, so jump to 10", kNone, kNone},
    {"JumpIfZeroNotTaken", "3610", "0005", "0042", {}, 0, 0, "AZJ 10: A is not 0, so go on to 01", kNone, kNone},
    {"JumpIfNegativeTaken", "3710", "-005", "0042", {}, 0, 0, "AMJ 10: A < 0, so jump to 10", kNone, kNone},
    {"JumpIfNegativeNotTaken", "3710", "0000", "0042", {}, 0, 0, "AMJ 10: A is not below 0, so go on to 01", kNone,
     kNone},
    {"Jump", "7510", "0000", "0042", {}, 0, 0, "UNJ 10: jump to 10", kNone, kNone},
    {"Nothing", "5010", "0000", "0042", {}, 0, 0, "NOP 10: nothing, go on to 01", kNone, kNone},
    {"Read", "6510", "0000", "0000", {"0042"}, 0, 0, "RDI 10: word 10 := the number read = 0042", kNone, kTen},
    {"ReadCancelled", "6510", "0000", "0000", {}, 0, 0, "RDI 10: no number read for word 10: the program halts",
     kNone, kNone},
    {"Print", "6610", "0000", "0042", {}, 0, 0, "PRI 10: print word 10 = 0042", kTen, kNone},
    {"PrintLimit", "6610", "0000", "0042", {}, 999, 0, "PRI 10: too many prints: the program halts", kNone, kNone},
    {"Halt", "0000", "0000", "0042", {}, 0, 0, "HLT 00: the program halts", kNone, kNone},
    {"NoOperation", "4410", "0000", "0042", {}, 0, 0, "4410: no operation code, the program halts", kNone, kNone},
    {"NegativeWord", "-124", "0000", "0042", {}, 0, 0, "-0124: no operation code, the program halts", kNone, kNone},
    {"InstructionLimit", "1210", "0000", "0042", {}, 0, 9999, "9999 instructions carried out: the program halts",
     kNone, kNone},
};

INSTANTIATE_TEST_SUITE_P(Debugger, Sentence, ::testing::ValuesIn(kSentenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes the code by way of a stored word, as the machine holds it, so "1210" gives 12.
int CodeOf(const char* field)
{
    char word[kWordSize];
    FieldToWord(word, field);
    return StoredOpCode(word);
}

// Fails when an operation is added to kOperationTable without a sentence case. Rows with an
// illegal code, such as "4410", match no operation and do no harm here.
TEST(Sentence, TheCasesTellEveryOperation)
{
    for (const TOperationRow& operation : kOperationTable) {
        bool told = false;
        for (const SentenceCase& c : kSentenceCases)
            told = told || CodeOf(c.instruction) == static_cast<int>(operation.code);
        EXPECT_TRUE(told) << operation.mnemonic << " has no case above";
    }
}

TEST(Sentence, PastTheLastLocation)
{
    TTelkStruct m = ZeroMachine();
    // One past the last word: there is no instruction to fetch, so both StepStartOf and ReportStep
    // must cope with a location that has no word.
    m.current_instruct = 100;
    const TStepStart start = StepStartOf(m);
    TScriptedInput input;
    DebugStep(m, input);
    EXPECT_EQ(ReportStep(start, m, false).sentence, "past location 99: the program halts");
}

struct BackCase {
    const char* name;
    // May be 100, for a step that halted past the last word.
    int location;           // current_instruct after the undo
    const char* word;       // the word there
    int countexec;          // after the undo
    // kEditedNothing means a step was undone. Otherwise it is the edited word's location, such as
    // 7, or kEditedA or kEditedQ for a register.
    int edited;
    // Changes the lists: a read that halted wrote nothing, so its address is not given as written.
    bool halted;            // the undone step halted the program
    const char* sentence;
    std::vector<int> read;
    std::vector<int> written;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackSentence : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackSentence, SaysWhatWasUndone)
{
    const BackCase& c = GetParam();
    TTelkStruct m = ZeroMachine();
    m.current_instruct = static_cast<int16_t>(c.location);
    m.countexec = static_cast<int16_t>(c.countexec);
    // Location 100 has no word, and writing one would run past the end of memory.
    if (c.location < 100)
        FieldToWord(m.memory[c.location], c.word);
    const TStepReport report = ReportBack(m, c.edited, c.halted);
    EXPECT_EQ(report.sentence, c.sentence);
    EXPECT_EQ(report.readWords, c.read);
    EXPECT_EQ(report.writtenWords, c.written);
}

// InstructionLimit holds a valid jump, 7503, yet the sentence speaks only of the halt: with 9999
// instructions counted and the step halted, the jump was not carried out. In the edit rows the
// word at 00 plays no part in the sentence.
const BackCase kBackCases[] = {
    {"Add", 5, "1412", 3, kEditedNothing, false, "Back: undid IAD 12 at (05)", {12}, kNone},
    {"Store", 0, "2099", 0, kEditedNothing, false, "Back: undid STA 99 at (00)", kNone, {99}},
    {"ReadThatHalted", 7, "6512", 4, kEditedNothing, true, "Back: undid RDI 12 at (07)", kNone, kNone},
    {"DivisionByZero", 7, "2512", 4, kEditedNothing, true, "Back: undid IDV 12 at (07)", {12}, kNone},
    {"NoOperation", 3, "-124", 4, kEditedNothing, true, "Back: undid -0124 at (03)", kNone, kNone},
    {"InstructionLimit", 3, "7503", 9999, kEditedNothing, true, "Back: undid the halt after 9999 instructions", kNone,
     kNone},
    {"PastTheLast", 100, "", 4, kEditedNothing, true, "Back: undid the halt past location 99", kNone, kNone},
    {"EditOfAWord", 0, "0000", 0, 7, false, "Back: undid setting word 07", kNone, kNone},
    {"EditOfA", 0, "0000", 0, kEditedA, false, "Back: undid setting A", kNone, kNone},
    {"EditOfQ", 0, "0000", 0, kEditedQ, false, "Back: undid setting Q", kNone, kNone},
};

// The names come out as Debugger/BackSentence.SaysWhatWasUndone/Add, so a single row can be picked
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Debugger, BackSentence, ::testing::ValuesIn(kBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
