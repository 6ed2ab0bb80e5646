// The operations of the instruction set, each run through one instruction
// cycle on a machine whose memory and registers start at zero.
#include <gtest/gtest.h>

#include <string>

#include "core/machine/cycle.h"
#include "core/machine/quietstep.h"
#include "testsupport.h"

namespace {

// Runs single instructions through RunCycle on a small machine and checks what they leave behind:
// A, Q, the report text, the next location and the outcome. A table of rows feeds one
// parameterised test, which puts the instruction at 00 and its operand at 10. The separate tests
// cover what a row has no field for, such as a printed line, a number read, or a register that
// starts as minus zero. The stores run both through RunCycle and through RunQuietStretch against
// the same expectations. Each machine is built by ZeroMachine and given its words before anything
// runs.
struct OperationCase {
    const char* name;
    const char* a;          // A before
    const char* operand;    // word at location 10 (a field, or a five-character word)
    const char* code;       // operation code of the instruction at 00 (address 10)
    const char* expectA;
    const char* expectQ;
    const char* expectMesg; // "" when the operation reports nothing
    int expectNext;
    TCycleOutcome outcome;
};

// A four-character field as a data set gives it, or a word as it stands.
void SetWord(char* word, const char* text)
{
    // Five characters are a finished word, sign included, so "-0000" keeps its minus. Four are a
    // field to be widened: "-045" becomes "-0045" and "0045" becomes " 0045".
    if (std::string(text).size() == 5)
        CopyWord(word, text);
    else
        FieldToWord(word, text);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OperationCase. A failure then shows the row's name instead of the struct's bytes.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class Operation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(Operation, LeavesRegistersReportAndNextInstruction)
{
    const OperationCase& c = GetParam();
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 0;
    // Code "12" gives "1210", an LDA of word 10. The same 10 is the target when the code is a
    // jump, hence an expectNext of 10 in the rows that jump.
    std::string instruction = std::string(c.code) + "10";
    FieldToWord(m.memory[0], instruction.c_str());
    SetWord(m.AReg, c.a);
    SetWord(m.memory[10], c.operand);
    TScriptedInput input;
    char line[kOutputLineSize];
    const TCycleResult result = RunCycle(m, line, input);
    EXPECT_EQ(result.outcome, c.outcome);
    // The registers are compared as text, so the sign position counts: " 0000" and "-0000" would
    // not match.
    EXPECT_STREQ(m.AReg, c.expectA);
    EXPECT_STREQ(m.QReg, c.expectQ);
    EXPECT_STREQ(m.mesg, c.expectMesg);
    EXPECT_EQ(m.current_instruct, c.expectNext);
}

// Sums keep their last four digits and their sign: 5000 + 6000 = 11000 leaves 1000, and -999 -
// 9999 = -10998 leaves -0998. A product is split over Q and A: 1234 * 5678 = 7006652 gives Q 0700
// and A 6652. A negative product has its minus in Q unless Q is zero: -1328652 gives Q -0132 and A
// 8652, but -6 gives A -0006. Division cuts toward zero and the remainder takes the dividend's
// sign: -7 / 2 is -3, remainder -1.
const OperationCase kOperationCases[] = {
    {"LoadA", "0000", "-045", "12", "-0045", " 0000", "", 1, TCycleOutcome::Nothing},
    {"LoadQ", "0000", "0045", "16", " 0000", " 0045", "", 1, TCycleOutcome::Nothing},
    {"AddOverflowWraps", "9999", "0001", "14", " 0000", " 0000",
     "Overflow at (00)  Execution Continued\r\n", 1, TCycleOutcome::Warning},
    {"AddOverflowKeepsRest", "5000", "6000", "14", " 1000", " 0000",
     "Overflow at (00)  Execution Continued\r\n", 1, TCycleOutcome::Warning},
    {"AddToLimitNoWarning", "4000", "5999", "14", " 9999", " 0000", "", 1, TCycleOutcome::Nothing},
    {"SubtractUnderflow", "-999", "9999", "15", "-0998", " 0000",
     "Underflow at (00)  Execution Continued\r\n", 1, TCycleOutcome::Warning},
    {"MultiplyLarge", "1234", "5678", "24", " 6652", " 0700", "", 1, TCycleOutcome::Nothing},
    {"MultiplyNegativeLarge", "-234", "5678", "24", " 8652", "-0132", "", 1, TCycleOutcome::Nothing},
    {"MultiplySmallNegative", "-002", "0003", "24", "-0006", " 0000", "", 1, TCycleOutcome::Nothing},
    {"MultiplyNegativeBoundary", "-100", "0100", "24", " 0000", "-0001", "", 1, TCycleOutcome::Nothing},
    {"MultiplyMinusOne", "-001", "0001", "24", "-0001", " 0000", "", 1, TCycleOutcome::Nothing},
    {"MultiplyZero", "-001", "0000", "24", " 0000", " 0000", "", 1, TCycleOutcome::Nothing},
    {"DividePositiveByNegative", "0007", "-002", "25", "-0003", " 0001", "", 1, TCycleOutcome::Nothing},
    {"DivideNegative", "-007", "0002", "25", "-0003", "-0001", "", 1, TCycleOutcome::Nothing},
    {"DivideByZeroHalts", "0007", "0000", "25", " 0007", " 0000",
     "Illegal Division by Zero\r\nHalt 2510 Encountered at Loc (00)\r\n1 Instructions Executed\r\n", 0,
     TCycleOutcome::Halt},
    {"MinusZeroDivisor", "0007", "-0000", "25", " 0007", " 0000",
     "Illegal Division by Zero\r\nHalt 2510 Encountered at Loc (00)\r\n1 Instructions Executed\r\n", 0,
     TCycleOutcome::Halt},
    {"ZeroJumpTaken", "0000", "0000", "36", " 0000", " 0000", "", 10, TCycleOutcome::Nothing},
    {"ZeroJumpNotTaken", "0001", "0000", "36", " 0001", " 0000", "", 1, TCycleOutcome::Nothing},
    {"MinusJumpTaken", "-001", "0000", "37", "-0001", " 0000", "", 10, TCycleOutcome::Nothing},
    {"MinusJumpNotOnZero", "0000", "0000", "37", " 0000", " 0000", "", 1, TCycleOutcome::Nothing},
    {"UnconditionalJump", "0000", "0000", "75", " 0000", " 0000", "", 10, TCycleOutcome::Nothing},
    {"NoOperation", "0003", "0000", "50", " 0003", " 0000", "", 1, TCycleOutcome::Nothing},
    {"HaltStaysPut", "0003", "0000", "00", " 0003", " 0000",
     "Halt 0010 Encountered at Loc (00)\r\n1 Instructions Executed\r\n", 0, TCycleOutcome::Halt},
    {"EndMarkIsIllegal", "0003", "0000", "99", " 0003", " 0000",
     "Illegal Operation Code\r\nHalt 9910 Encountered at Loc (00)\r\n1 Instructions Executed\r\n", 0,
     TCycleOutcome::Halt},
};

// The row's name becomes the last part of the test's name, so names must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(InstructionSet, Operation, ::testing::ValuesIn(kOperationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The two copies of the stores: the instruction cycle, and the quiet
// stretch of the continuous run, which keeps A in a register of its own.
// Both copy the text, so "-0000" in A or Q, or loaded into A, stays "-0000".
struct TStoreWay {
    const char* name;
    // Carries out the given number of instructions from current_instruct on. A way that cannot
    // count relies on the program to stop it at the same place.
    void (*carryOut)(TTelkStruct& m, int instructions);
};

void PrintTo(const TStoreWay& way, std::ostream* os) { *os << way.name; }

void ByTheCycle(TTelkStruct& m, int instructions)
{
    TScriptedInput input;
    char line[kOutputLineSize];
    for (int i = 0; i < instructions; ++i)
        RunCycle(m, line, input);
}

// The count is not used: the stretch ends by itself before the first instruction that is not
// quiet. The program therefore needs one, here the HLT at 05, right after the stores.
void ByAQuietStretch(TTelkStruct& m, int /*instructions*/)
{
    // Built anew on each call, after the test has placed its words in the machine.
    TDecodedMemory words(m);
    RunQuietStretch(m, words);
}

class StoresCopyText : public ::testing::TestWithParam<TStoreWay> {};

// Words 10 and 11 show the two stores on their own. Word 13 shows a load followed by a store,
// since A then holds what LDA 12 brought in.
TEST_P(StoresCopyText, SoMinusZeroStays)
{
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 0;
    // STA 10, STQ 11, LDA 12, STA 13, STQ 14, HLT; word 12 is "-0000".
    PlaceWords(m, {"2010", "2111", "1212", "2013", "2114", "0000"});
    CopyWord(m.memory[12], "-0000");
    CopyWord(m.AReg, "-0000");
    CopyWord(m.QReg, "-0000");
    // Five instructions end just before the HLT at 05, so both ways must leave current_instruct at
    // 5.
    GetParam().carryOut(m, 5);
    EXPECT_STREQ(m.memory[10], "-0000");
    EXPECT_STREQ(m.memory[11], "-0000");
    EXPECT_STREQ(m.memory[13], "-0000");
    EXPECT_STREQ(m.AReg, "-0000");
    EXPECT_EQ(m.current_instruct, 5);

    // A word other than zero goes over as it is too.
    m.current_instruct = 4;
    // Only STQ 14 is repeated from location 04, now with a number in Q.
    FieldToWord(m.QReg, "0042");
    GetParam().carryOut(m, 1);
    EXPECT_STREQ(m.memory[14], " 0042");
}

INSTANTIATE_TEST_SUITE_P(Operation, StoresCopyText,
                         ::testing::Values(TStoreWay{"Cycle", ByTheCycle}, TStoreWay{"QuietStretch", ByAQuietStretch}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Operation, ZeroJumpTakesMinusZero)
{
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 0;
    PlaceWords(m, {"3620"});
    // Only the sign is changed, which turns the zero in A into "-0000". The jump must go by value:
    // a comparison with the text " 0000" would go on to 01 instead of 20.
    m.AReg[0] = '-';
    TScriptedInput input;
    char line[kOutputLineSize];
    RunCycle(m, line, input);
    EXPECT_EQ(m.current_instruct, 20);
}

// A minus makes "-1245" illegal although 12 is the code of LDA. "-0012" has code 00, and minus
// zero is still zero, so it is a plain halt without the illegal-code line. The report puts the
// five-character word straight after "Halt", so its sign fills the gap.
TEST(Operation, NegativeWordsAreIllegalUnlessTheyDecodeToHalt)
{
    struct Case { const char* word; const char* report; };
    const Case cases[] = {
        {"-1245", "Illegal Operation Code\r\nHalt-1245 Encountered at Loc (00)\r\n1 Instructions Executed\r\n"},
        {" 9900", "Illegal Operation Code\r\nHalt 9900 Encountered at Loc (00)\r\n1 Instructions Executed\r\n"},
        {"-0012", "Halt-0012 Encountered at Loc (00)\r\n1 Instructions Executed\r\n"},
    };
    // A fresh machine for each word keeps the reported count at 1 and haltprogram at zero before
    // the cycle.
    for (const Case& c : cases) {
        TTelkStruct m = ZeroMachine();
        m.current_instruct = 0;
        CopyWord(m.memory[0], c.word);
        TScriptedInput input;
        char line[kOutputLineSize];
        EXPECT_EQ(RunCycle(m, line, input).outcome, TCycleOutcome::Halt);
        EXPECT_STREQ(m.mesg, c.report);
        EXPECT_EQ(m.haltprogram, 1);
    }
}

TEST(Operation, PrintWritesLabelAndWord)
{
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 0;
    PlaceWords(m, {"6615"});
    FieldToWord(m.memory[15], "-042");
    TScriptedInput input;
    char line[kOutputLineSize];
    EXPECT_EQ(RunCycle(m, line, input).outcome, TCycleOutcome::OutputLine);
    // The label and the word's five characters meet without a space; a positive word would show a
    // blank where the minus stands.
    EXPECT_STREQ(line, "(15)-0042");
    EXPECT_EQ(m.count66, 1);
}

TEST(Operation, InteractiveReadStoresConfirmedNumberOrHaltsOnCancel)
{
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 0;
    PlaceWords(m, {"6520", "6521"});
    // One answer for two reads: the first stores it as -0999, the second finds none left and
    // halts.
    TScriptedInput input({"-999"});
    char line[kOutputLineSize];
    EXPECT_EQ(RunCycle(m, line, input).outcome, TCycleOutcome::Nothing);
    EXPECT_STREQ(m.memory[20], "-0999");
    EXPECT_EQ(RunCycle(m, line, input).outcome, TCycleOutcome::Halt);
    EXPECT_STREQ(m.mesg, "Invalid Read\r\nHalt 6521 Encountered at Loc (01)\r\n2 Instructions Executed\r\n");
    // A halt leaves current_instruct on the instruction that caused it, though the report already
    // counts that read as executed.
    EXPECT_EQ(m.current_instruct, 1);
    EXPECT_STREQ(m.inputdata, "");
}

} // namespace
