// The run session: to the halt, pausing at keyboard reads, with a data set
// in memory and with a run's own limits.
#include <gtest/gtest.h>

#include "core/api/telk.h"

using namespace telk;

namespace {

// Reads two numbers into words 10 and 11, adds them in A, stores the sum in word 12, prints it and
// halts at 06. The inputs 12 and -3 used below give 9.
const char kReadSum[] = "6510\n6511\n1210\n1411\n2012\n6612\n0000\n9900\n";

RunOptions Filled()
{
    RunOptions options;
    options.fill = "0000";
    return options;
}

} // namespace

TEST(RunSession, PausesAtAKeyboardReadAndGoesOnWithTheAnswer)
{
    RunSession run;
    // Start runs only as far as the first read; each accepted Answer then carries the run on to
    // the next read or to the halt.
    RunResult r = run.Start(kReadSum, DocumentKind::MachineCode, Filled());
    ASSERT_EQ(r.state, RunState::AwaitingInput);
    EXPECT_EQ(r.loadReport, "Load Successful\n99 at (07)\nBegin Execution At Loc (00)");
    EXPECT_EQ(r.readLocation, 0);
    EXPECT_EQ(r.readAddress, 10);
    EXPECT_EQ(r.readText, "Read instruction at (00) stores the number in word 10");

    // Two digits are refused with a reason, and the read at 00 stays open. The accepted answer
    // after it clears the refusal and leads to the read at 01.
    r = run.Answer("12");
    EXPECT_EQ(r.state, RunState::AwaitingInput);
    EXPECT_NE(r.refusal.find("Incorrect Data"), std::string::npos);
    r = run.Answer("0012");
    ASSERT_EQ(r.state, RunState::AwaitingInput);
    EXPECT_EQ(r.readLocation, 1);
    EXPECT_TRUE(r.refusal.empty());
    r = run.Answer("-003");
    ASSERT_EQ(r.state, RunState::Halted);
    EXPECT_EQ(r.halt, HaltKind::Halt);
    // prints keeps the blank sign place of the word, while the output line shows the address and
    // then the number without it.
    EXPECT_EQ(r.prints, std::vector<std::string>{" 0009"});
    // The halt itself counts: locations 00 to 06 make seven instructions, and the refused answer
    // adds none.
    EXPECT_EQ(r.outputText, "(12) 0009\r\nHalt 0000 Encountered at Loc (06)\r\n7 Instructions Executed\r\n");
    EXPECT_EQ(r.output.size(), 3u);
    EXPECT_EQ(r.machine.A, " 0009");
}

TEST(RunSession, CancelHaltsWithInvalidRead)
{
    RunSession run;
    run.Start(kReadSum, DocumentKind::MachineCode, Filled());
    const RunResult r = run.Cancel();
    EXPECT_EQ(r.state, RunState::Halted);
    EXPECT_EQ(r.halt, HaltKind::InvalidRead);
    // rfind with position 0 can match only at the start, so this tests how the text begins.
    EXPECT_EQ(r.haltText.rfind("Invalid Read\r\n", 0), 0u);
}

TEST(RunSession, ReadsADataSetInMemoryToItsEnd)
{
    struct Case {
        const char* data;
        HaltKind halt;
        const char* firstLine;
    } cases[] = {
        {"0012\r\n-003 remark\n", HaltKind::Halt, "(12) 0009"},
        {"0012\n", HaltKind::InvalidRead, "Unexpected End of Data File"},
        {"", HaltKind::InvalidRead, "Unexpected End of Data File"},
        {"0012\n12345\n", HaltKind::IllegalData, "Illegal Data in Data File"},
        {"0012\n\n", HaltKind::IllegalData, "Illegal Data in Data File"},
    };
    for (const Case& c : cases) {
        RunOptions options = Filled();
        options.useDataSet = true;
        options.dataSet = c.data;
        RunSession run;
        const RunResult r = run.Start(kReadSum, DocumentKind::MachineCode, options);
        SCOPED_TRACE(c.data);
        EXPECT_EQ(r.state, RunState::Halted);
        EXPECT_EQ(r.halt, c.halt);
        ASSERT_FALSE(r.output.empty());
        EXPECT_EQ(r.output[0], c.firstLine);
    }
}

TEST(RunSession, StopsAtTheRunsOwnLimitsAndTheMachines)
{
    // 7500 jumps to its own location 00, so only a limit can end this run.
    RunOptions options = Filled();
    options.maxInstructions = 10;
    RunSession loop;
    RunResult r = loop.Start("7500\n9900\n", DocumentKind::MachineCode, options);
    EXPECT_EQ(r.halt, HaltKind::InstructionLimit);
    EXPECT_EQ(r.machine.instructions, 10);
    EXPECT_EQ(r.output[0], "Number of Instructions");
    EXPECT_EQ(r.output[1], "Exceeds Maximum of 10");

    // The same session starts afresh: the count begins at zero and the limit of 10 is gone,
    // leaving 9999 as the limit without an option.
    r = loop.Start("7500\n9900\n", DocumentKind::MachineCode, Filled());
    EXPECT_EQ(r.halt, HaltKind::InstructionLimit);
    EXPECT_EQ(r.machine.instructions, 9999);
    EXPECT_EQ(r.output[1], "Exceeds Maximum of 9999");

    options = Filled();
    options.maxPrints = 3;
    // Prints word 00 and jumps back to it without end; the run stops with three prints made, the
    // fourth never appearing.
    r = loop.Start("6600\n7500\n9900\n", DocumentKind::MachineCode, options);
    EXPECT_EQ(r.halt, HaltKind::PrintLimit);
    EXPECT_EQ(r.prints.size(), 3u);

    r = loop.Start("5000\n", DocumentKind::MachineCode, Filled());
    EXPECT_EQ(r.halt, HaltKind::IllegalOperation);
    options = Filled();
    options.fill = "5000";
    r = loop.Start("7598\n9900\n", DocumentKind::MachineCode, options);
    EXPECT_EQ(r.halt, HaltKind::PastLocation99);
    EXPECT_EQ(HaltKindName(r.halt), "past-99");
}

TEST(RunSession, AnAssemblyWithErrorsDoesNotRun)
{
    // The errors are found in the assembly part of the result, since no instruction was carried
    // out.
    RunSession run;
    const RunResult r = run.Start("      XYZ\n", DocumentKind::Assembly, Filled());
    EXPECT_EQ(r.state, RunState::NotRun);
    EXPECT_FALSE(r.assembly.success);
    EXPECT_TRUE(r.output.empty());
}
