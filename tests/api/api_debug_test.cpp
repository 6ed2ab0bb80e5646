// The debug session: Step, Go, Back, breakpoints, words set by hand and
// the line map.
#include <gtest/gtest.h>

#include "core/api/telk.h"

using namespace telk;

namespace {

// Drives DebugSession through short programs and compares what each call returns with the
// session's state. Start loads a program; Step and Go then carry out instructions, and a read
// stops them with awaitingInput until Answer or Cancel settles it. Back undoes instructions and
// hand-made changes alike, so several tests run forward and then check that the loaded state
// returns. Filled gives the words a program leaves unset the known value 0000, which some expected
// texts rely on.
RunOptions Filled()
{
    RunOptions options;
    options.fill = "0000";
    return options;
}

// Computes 0012 + -003 = 0009 into word 07 and prints it. The end word 9900 is loaded into that
// same word 07, so finding 9900 there later shows that the store was undone.
const char kProgram[] = "1205\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n";

} // namespace

TEST(DebugSession, StepsGoesToABreakpointAndBacksToTheLoad)
{
    DebugSession debug;
    const LoadResult load = debug.Start(kProgram, DocumentKind::MachineCode, Filled());
    ASSERT_TRUE(load.loaded);
    EXPECT_EQ(debug.NextInstruction(), "(00) 1205");
    EXPECT_EQ(debug.DecodedNext(), "LDA 05  (A := word 05)");

    StepResult s = debug.Step();
    EXPECT_TRUE(s.stepped);
    EXPECT_TRUE(s.changedA);
    EXPECT_EQ(s.machine.A, " 0012");

    // Go stops before the print in 03 is carried out, just after the store in 02, so word 07 is
    // the changed word.
    debug.SetBreakpoint(3, true);
    s = debug.Go();
    EXPECT_EQ(s.machine.next, 3);
    EXPECT_EQ(s.changedWords, std::vector<int>{7});
    EXPECT_EQ(debug.Breakpoints(), std::vector<int>{3});

    // This Go starts on the breakpoint itself and must move past it instead of stopping there
    // again.
    s = debug.Go();
    EXPECT_EQ(s.caption, "PROGRAM HALTED");
    EXPECT_EQ(debug.Output(), std::vector<std::string>{"(07) 0009"});

    // CanBack ends the loop at the load; the printed line has to disappear along with the register
    // and memory changes.
    while (debug.CanBack())
        debug.Back();
    EXPECT_EQ(debug.State().next, 0);
    EXPECT_EQ(debug.State().memory[7], " 9900");
    EXPECT_TRUE(debug.Output().empty());
}

TEST(DebugSession, WordsSetByHandAreCheckedAndUndoneByBack)
{
    DebugSession debug;
    debug.Start(kProgram, DocumentKind::MachineCode, Filled());
    EditResult e = debug.SetWord(5, "12x4");
    EXPECT_FALSE(e.accepted);
    EXPECT_NE(e.refusal.find("Incorrect Data"), std::string::npos);
    e = debug.SetWord(5, "-045");
    EXPECT_TRUE(e.accepted);
    EXPECT_EQ(e.machine.memory[5], "-0045");
    EXPECT_TRUE(debug.SetA("0100").accepted);
    EXPECT_EQ(debug.State().A, " 0100");
    // One Back for each accepted edit: A and word 05 return to their loaded values.
    debug.Back();
    debug.Back();
    EXPECT_EQ(debug.State().A, " 0000");
    EXPECT_EQ(debug.State().memory[5], " 0012");
}

TEST(DebugSession, AReadWaitsForItsNumber)
{
    DebugSession debug;
    debug.Start("6505\n6605\n0000\n9900\n", DocumentKind::MachineCode, Filled());
    StepResult s = debug.Step();
    ASSERT_TRUE(s.awaitingInput);
    EXPECT_FALSE(s.stepped);
    EXPECT_EQ(s.readText, "Read instruction at (00) stores the number in word 05");
    // A number of the wrong form is refused but leaves the read waiting, so the next Answer still
    // belongs to it.
    s = debug.Answer("1");
    EXPECT_TRUE(s.awaitingInput);
    EXPECT_FALSE(s.refusal.empty());
    s = debug.Answer("0042");
    EXPECT_TRUE(s.stepped);
    EXPECT_EQ(s.changedWords, std::vector<int>{5});
    s = debug.Go();
    EXPECT_EQ(s.caption, "PROGRAM HALTED");
    EXPECT_EQ(debug.Output(), std::vector<std::string>{"(05) 0042"});
}

TEST(DebugSession, MapsSourceLinesAndLocationsOfAnAssembly)
{
    DebugSession debug;
    const std::string text = "      LDA X\n      HLT\nY     BSS 0002\nX     DEC 0012\n      END\n";
    ASSERT_TRUE(debug.Start(text, DocumentKind::Assembly, Filled()).loaded);
    EXPECT_EQ(debug.LocationOfLine(4), 4);
    EXPECT_EQ(debug.LineOfLocation(4), 4);
    EXPECT_EQ(debug.LineOfLocation(3), 0);
    EXPECT_EQ(debug.LocationOfLine(3), 2);
    ASSERT_EQ(debug.Symbols().size(), 2u);
    EXPECT_EQ(debug.Symbols()[1].label, "X");
}

// Each call that carries out or undoes an instruction says what it did and
// which words it read and wrote; Go tells its last step.
TEST(DebugSession, StepGoAnswerAndBackTellWhatHappened)
{
    struct Expected {
        const char* call;
        const char* sentence;
        std::vector<int> read;
        std::vector<int> written;
    };
    const std::vector<Expected> expected = {
        {"step", "LDA 06: A := word 06 = 0012", {6}, {}},
        {"step", "", {}, {}}, // the read waits for its number
        {"answer", "RDI 07: word 07 := the number read = 0030", {}, {7}},
        {"back", "Back: undid RDI 07 at (01)", {}, {7}},
        {"step", "", {}, {}},
        {"answer", "RDI 07: word 07 := the number read = 0030", {}, {7}},
        {"go", "HLT 00: the program halts", {}, {}},
        {"back", "Back: undid HLT 00 at (04)", {}, {}},
        {"seta", "", {}, {}},
        {"back", "Back: undid setting A", {}, {}},
        {"step", "HLT 00: the program halts", {}, {}},
        {"step", "", {}, {}}, // halted: only "Restart Program"
    };
    DebugSession debug;
    const char program[] = "1206\n6507\n1407\n6607\n0000\n0000\n0012\n9900\n";
    ASSERT_TRUE(debug.Start(program, DocumentKind::MachineCode, Filled()).loaded);
    for (const Expected& e : expected) {
        const std::string call = e.call;
        // A fresh result for each row: SetA's own result is not kept, so the "seta" row compares
        // an empty StepResult.
        StepResult s;
        if (call == "step")
            s = debug.Step();
        else if (call == "answer")
            s = debug.Answer("0030");
        else if (call == "go")
            s = debug.Go();
        else if (call == "back")
            s = debug.Back();
        else
            debug.SetA("0001");
        EXPECT_EQ(s.sentence, e.sentence) << call;
        EXPECT_EQ(s.readWords, e.read) << call << " " << e.sentence;
        EXPECT_EQ(s.writtenWords, e.written) << call << " " << e.sentence;
    }
}

TEST(DebugSession, GoThatStopsAtAReadTellsItsLastStep)
{
    DebugSession debug;
    debug.Start("1205\n6505\n0000\n9900\n", DocumentKind::MachineCode, Filled());
    const StepResult s = debug.Go();
    ASSERT_TRUE(s.awaitingInput);
    EXPECT_EQ(s.sentence, "LDA 05: A := word 05 = 0000");
    EXPECT_EQ(s.readWords, std::vector<int>{5});
    // The read was already waiting, so this Go must not repeat the LDA sentence.
    EXPECT_TRUE(debug.Go().sentence.empty()) << "nothing carried out: the read still waits";
}

TEST(DebugSession, ACancelledReadTellsTheHaltAndItsBackWritesNothing)
{
    DebugSession debug;
    debug.Start("6505\n0000\n9900\n", DocumentKind::MachineCode, Filled());
    debug.Step();
    StepResult s = debug.Cancel();
    EXPECT_EQ(s.sentence, "RDI 05: no number read for word 05: the program halts");
    EXPECT_TRUE(s.writtenWords.empty());
    s = debug.Back();
    EXPECT_EQ(s.sentence, "Back: undid RDI 05 at (00)");
    EXPECT_TRUE(s.writtenWords.empty());
}
