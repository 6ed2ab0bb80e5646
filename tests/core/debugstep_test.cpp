// The step debugger's step: the same cycle as the continuous run, with the
// boxes to refresh and the message box to show for each kind of instruction.
#include <gtest/gtest.h>

#include <string>

#include "core/run/debugstep.h"
#include "core/run/runoptions.h"
#include "testsupport.h"

namespace {

// Runs single debugger steps on a hand-built machine and compares what DebugStep reports: refresh
// flags, message box caption and text, and printed line. The table-driven test places one
// instruction at location 00, sets A and location 10, and steps once. The separate tests set up
// states a single row cannot express, such as a halted machine or a full instruction count. The
// last test covers the run option texts and needs no step.
struct StepCase {
    const char* name;
    const char* instruction;
    const char* a;
    unsigned refresh;
    const char* caption;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Step : public ::testing::TestWithParam<StepCase> {};

TEST_P(Step, RefreshesWhatTheInstructionChanged)
{
    const StepCase& c = GetParam();
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 0;
    PlaceWords(m, {c.instruction});
    FieldToWord(m.AReg, c.a);
    FieldToWord(m.memory[10], "9999");
    TScriptedInput input({"0042"});
    const TDebugStep step = DebugStep(m, input);
    EXPECT_EQ(step.refresh, c.refresh);
    // A null caption means no message box. It is turned into an empty string here because
    // EXPECT_STREQ treats null and "" as different.
    EXPECT_STREQ(step.caption ? step.caption : "", c.caption);
}

// Location 10 holds 9999 in each row, so adding to A = 0 just fits, while A = 1 gives 10000 and
// brings up the overflow box. DivideByZero addresses location 11, which is still zero, and expects
// no refresh at all, unlike Halt and Illegal, which clear the next instruction.
const StepCase kStepCases[] = {
    {"Load", "1210", "0000", kShowA | kShowNext, ""},
    {"LoadQ", "1610", "0000", kShowQ | kShowNext, ""},
    {"AddQuietly", "1410", "0000", kShowA | kShowNext, ""},
    {"AddOverflow", "1410", "0001", kShowA | kShowNext, "A-Register"},
    {"Store", "2010", "0000", kShowAll, ""},
    {"StoreQ", "2110", "0000", kShowAll, ""},
    {"Multiply", "2410", "0002", kShowA | kShowQ | kShowNext, ""},
    {"Divide", "2510", "0002", kShowA | kShowQ | kShowNext, ""},
    {"DivideByZero", "2511", "0002", 0, "PROGRAM HALTED"},
    {"Jump", "7510", "0000", kShowNext, ""},
    {"Read", "6510", "0000", kShowAll, ""},
    {"Print", "6610", "0000", kAppendOutput | kShowNext, ""},
    {"Halt", "0000", "0000", kClearNext, "PROGRAM HALTED"},
    {"Illegal", "4410", "0000", kClearNext, "PROGRAM HALTED"},
};

INSTANTIATE_TEST_SUITE_P(Debugger, Step, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Step, HaltedMachineOnlyAsksForRestart)
{
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 0;
    m.haltprogram = 1;
    TScriptedInput input;
    const TDebugStep step = DebugStep(m, input);
    EXPECT_STREQ(step.caption, "PROGRAM HALTED");
    EXPECT_STREQ(step.text, "Restart Program");
    EXPECT_EQ(step.refresh, 0u);
    // The count stays at 0, so a step on a halted machine executes nothing.
    EXPECT_EQ(m.countexec, 0);
}

TEST(Step, InstructionLimitIsCheckedBeforeTheInstruction)
{
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 3;
    // The count already stands at the maximum. The report must still say 9999, not 10000, which
    // shows that the refused instruction is not counted.
    m.countexec = 9999;
    TScriptedInput input;
    const TDebugStep step = DebugStep(m, input);
    EXPECT_STREQ(step.caption, "PROGRAM HALTED");
    EXPECT_STREQ(step.text, "Number of Instructions\r\nExceeds Maximum of 9999\r\n"
                            "Halt 0000 Encountered at Loc (03)\r\n9999 Instructions Executed\r\n");
    EXPECT_EQ(m.haltprogram, 1);
}

TEST(Step, PastLocation99ShowsNoNextInstructionAndHalts)
{
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 99;
    // Operation 50 does nothing but move on, so the first step leaves the machine past its last
    // location without halting it. The halt comes with the second step, whose report still counts
    // one instruction.
    FieldToWord(m.memory[99], "5000");
    TScriptedInput input;
    DebugStep(m, input);
    char next[16];
    NextInstructionText(m, next, sizeof next);
    EXPECT_STREQ(next, "");
    const TDebugStep step = DebugStep(m, input);
    EXPECT_STREQ(step.text, "Program Ran Past Location (99)\r\n1 Instructions Executed\r\n");
    EXPECT_EQ(m.haltprogram, 1);
}

TEST(Step, PrintLineAndNextInstructionTexts)
{
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 0;
    // The second word is never executed; it is there to be shown as the next instruction. Both
    // four-character fields widen to a sign and four digits, so -045 reads as -0045.
    PlaceWords(m, {"6610", "-045"});
    FieldToWord(m.memory[10], "-007");
    TScriptedInput input;
    const TDebugStep step = DebugStep(m, input);
    EXPECT_STREQ(step.line, "(10)-0007");
    char next[16];
    NextInstructionText(m, next, sizeof next);
    EXPECT_STREQ(next, "(01)-0045");
}

TEST(RunOptionsText, ConfirmationNamesInputAndTrace)
{
    TTelkStruct m = ZeroMachine();
    char text[200];
    OptionsConfirmation(m, text, sizeof text);
    EXPECT_STREQ(text, "Input is Interactive\nNo Trace");
    m.UseDataSet = 1;
    m.UseDebugger = 1;
    std::snprintf(m.UseDataName, sizeof m.UseDataName, "%s", "numbers.dat");
    OptionsConfirmation(m, text, sizeof text);
    EXPECT_STREQ(text, "Input from Data Set \nnumbers.dat\nTrace");
    EXPECT_STREQ(DataSetErrorCaption(0), "HALT RUN");
    EXPECT_STREQ(DataSetErrorCaption(1), "HALT DEBUG");
}

} // namespace
