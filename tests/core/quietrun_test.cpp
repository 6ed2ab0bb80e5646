// The continuous run carries out the instructions that can have no outcome
// with its counters in registers. It must end every run exactly where the
// debugger's single step (RunCycle, one instruction at a time) ends it: the
// same machine, the same output in the same order, the same observations.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/run/runloop.h"
#include "testsupport.h"

namespace {

// Codes the random programs are drawn from, the quiet ones more often, so
// that long stretches and every way out of them occur: limits, warnings,
// prints, reads, halts, division by zero, illegal codes, negative words.
const char* const kCodes[] = {"12", "12", "16", "20", "20", "21", "14", "14", "15", "15", "24",
                              "36", "37", "75", "75", "50", "25", "66", "65", "00", "99", "-1"};

TTelkStruct RandomMachine(std::mt19937& random)
{
    TTelkStruct m = ZeroMachine();
    std::uniform_int_distribution<int> code(0, sizeof kCodes / sizeof *kCodes - 1);
    std::uniform_int_distribution<int> location(0, 99);
    std::uniform_int_distribution<int> value(-9999, 9999);
    std::uniform_int_distribution<int> kind(0, 9);
    for (auto& word : m.memory) {
        char text[8];
        const int k = kind(random);
        if (k < 7)
            std::snprintf(text, sizeof text, "%s%02d", kCodes[code(random)], location(random));
        else if (k == 7)
            std::snprintf(text, sizeof text, "0000");
        else
            std::snprintf(text, sizeof text, "%04d", value(random) % 1000);
        FieldToWord(word, text);
    }
    WriteWord(m.AReg, value(random));
    WriteWord(m.QReg, value(random));
    m.current_instruct = static_cast<int16_t>(location(random));
    return m;
}

// What the run reports, as RunToHalt routes it, one RunCycle at a time.
std::string StepToHalt(TTelkStruct& m, TNumberSource& input)
{
    std::string shown;
    char line[kOutputLineSize];
    while (m.haltprogram == 0) {
        const TCycleResult result = RunCycle(m, line, input);
        if (result.outcome == TCycleOutcome::OutputLine)
            shown += std::string(line, 9) + "\r\n";
        else if (result.outcome != TCycleOutcome::Nothing)
            shown += m.mesg;
    }
    return shown;
}

// Each observation: location, word, and the machine's counters, registers
// and memaddr as the observer saw them.
class TRecorder : public TRunObserver {
public:
    void AfterInstruction(const TTelkStruct& m, int location, const char* word) override
    {
        char text[96];
        std::snprintf(text, sizeof text, "%d %s %d %d %d %s %s|", location, word, m.current_instruct,
                      m.countexec, m.memaddr, m.AReg, m.QReg);
        seen += text;
    }
    std::string seen;
};

void ExpectSameMachine(const TTelkStruct& run, const TTelkStruct& stepped)
{
    EXPECT_EQ(std::memcmp(run.memory, stepped.memory, sizeof run.memory), 0);
    EXPECT_STREQ(run.AReg, stepped.AReg);
    EXPECT_STREQ(run.QReg, stepped.QReg);
    EXPECT_EQ(run.current_instruct, stepped.current_instruct);
    EXPECT_EQ(run.countexec, stepped.countexec);
    EXPECT_EQ(run.count66, stepped.count66);
    EXPECT_EQ(run.memaddr, stepped.memaddr);
    EXPECT_EQ(run.haltprogram, stepped.haltprogram);
    EXPECT_STREQ(run.mesg, stepped.mesg);
}

TEST(QuietRun, RandomProgramsEndAsTheSingleStepEndsThem)
{
    std::mt19937 random(20261223u);
    long instructions = 0;
    for (int program = 0; program < 3000; ++program) {
        SCOPED_TRACE(program);
        const TTelkStruct start = RandomMachine(random);
        TTelkStruct stepped = start;
        TScriptedInput stepInput({"0012", "-004", "9999"});
        const std::string expected = StepToHalt(stepped, stepInput);

        TTelkStruct run = start;
        TScriptedInput runInput({"0012", "-004", "9999"});
        TList<char*> lines;
        RunToHalt(run, lines, runInput);
        EXPECT_EQ(Drain(lines), expected);
        ExpectSameMachine(run, stepped);
        instructions += run.countexec;

        TTelkStruct observed = start;
        TScriptedInput observedInput({"0012", "-004", "9999"});
        TRecorder recorder;
        RunToHalt(observed, lines, observedInput, &recorder);
        EXPECT_EQ(Drain(lines), expected);
        ExpectSameMachine(observed, stepped);
        if (HasFailure())
            return;
    }
    // Most programs run a while: loops, long stretches and the limit occur.
    EXPECT_GT(instructions, 3000L * 50);
}

// The observer is told after every instruction with the machine as the
// single step leaves it, including inside a stretch of quiet instructions.
TEST(QuietRun, ObserverSeesEveryInstructionUpToDate)
{
    TTelkStruct m = ZeroMachine();
    PlaceWords(m, {"1205", "1406", "2005", "3700", "0000", "-003", "0001"});
    m.current_instruct = 0;
    TTelkStruct stepped = m;
    TScriptedInput none;
    TRecorder expected;
    char line[kOutputLineSize];
    while (stepped.haltprogram == 0) {
        const int location = stepped.current_instruct;
        char word[kWordSize];
        CopyWord(word, stepped.memory[location]);
        RunCycle(stepped, line, none);
        expected.AfterInstruction(stepped, location, word);
    }
    TRecorder recorder;
    TList<char*> lines;
    RunToHalt(m, lines, none, &recorder);
    EXPECT_EQ(recorder.seen, expected.seen);
    EXPECT_EQ(m.countexec, 13);
}

} // namespace
