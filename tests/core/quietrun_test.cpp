// The continuous run carries out the instructions that can have no outcome
// with its counters in registers. It must end every run exactly where the
// debugger's single step (RunCycle, one instruction at a time) ends it: the
// same machine, the same output in the same order, the same observations.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/machine/dataset.h"
#include "core/run/boundedrun.h"
#include "core/run/runloop.h"
#include "operationuse.h"
#include "testsupport.h"

namespace {

// Codes the random programs are drawn from: every operation, the ones that
// can have no outcome twice, so that long stretches and every way out of
// them occur (limits, warnings, prints, reads, halts, division by zero),
// and the end mark and a negative code, which are illegal.
std::vector<std::string> RandomCodes()
{
    std::vector<std::string> codes;
    for (const int code : OperationCodes({TOperationUse::Quiet, TOperationUse::Jump, TOperationUse::Quiet,
                                          TOperationUse::Jump, TOperationUse::Outcome, TOperationUse::Halt})) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", code);
        codes.emplace_back(text);
    }
    codes.emplace_back("99");
    codes.emplace_back("-1");
    return codes;
}

const std::vector<std::string> kCodes = RandomCodes();

// A word drawn as the random programs draw them: mostly instructions, some
// numbers, and zeros; with negativeZeros half of the zeros "-0000", which
// the machine's random start state holds and a load and a store must carry
// over as it is.
void RandomWord(std::mt19937& random, char* word, bool negativeZeros)
{
    std::uniform_int_distribution<int> code(0, static_cast<int>(kCodes.size()) - 1);
    std::uniform_int_distribution<int> location(0, 99);
    std::uniform_int_distribution<int> value(-9999, 9999);
    std::uniform_int_distribution<int> kind(0, 9);
    char text[8];
    const int k = kind(random);
    if (k < 7)
        std::snprintf(text, sizeof text, "%s%02d", kCodes[static_cast<size_t>(code(random))].c_str(),
                      location(random));
    else if (k == 7)
        std::snprintf(text, sizeof text, "0000");
    else
        std::snprintf(text, sizeof text, "%04d", value(random) % 1000);
    FieldToWord(word, text);
    if (negativeZeros && k == 7 && location(random) < 50)
        CopyWord(word, "-0000");
}

TTelkStruct RandomMachine(std::mt19937& random, bool negativeZeros = false)
{
    TTelkStruct m = ZeroMachine();
    std::uniform_int_distribution<int> location(0, 99);
    std::uniform_int_distribution<int> value(-9999, 9999);
    for (auto& word : m.memory)
        RandomWord(random, word, negativeZeros);
    WriteWord(m.AReg, value(random));
    if (negativeZeros && location(random) < 5)
        CopyWord(m.AReg, "-0000");
    WriteWord(m.QReg, value(random));
    m.current_instruct = static_cast<int16_t>(location(random));
    return m;
}

// Keyboard answers from a list that, as it asks, also rewrites a random word
// of the machine, as a number source that hands the machine to someone else
// might: the run must carry out the words as they are after the read.
class TRewritingInput : public TScriptedInput {
public:
    explicit TRewritingInput(unsigned seed) : TScriptedInput({"0012", "-004", "9999"}), random_(seed) {}
    bool AskNumber(TTelkStruct& machine) override
    {
        Rewrite(machine);
        return TScriptedInput::AskNumber(machine);
    }
    // One random word written at a random location.
    void Rewrite(TTelkStruct& machine)
    {
        std::uniform_int_distribution<int> location(0, 99);
        RandomWord(random_, machine.memory[location(random_)], true);
    }

private:
    std::mt19937 random_;
};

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

// A number source that rewrites memory as it asks: the run carries out the
// words as the read leaves them, as the single step does.
TEST(QuietRun, ReadsThatRewriteMemoryAreSeenByTheRest)
{
    std::mt19937 random(20261226u);
    for (int program = 0; program < 2000; ++program) {
        SCOPED_TRACE(program);
        const TTelkStruct start = RandomMachine(random, true);
        TTelkStruct stepped = start;
        TRewritingInput stepInput(program);
        const std::string expected = StepToHalt(stepped, stepInput);

        TTelkStruct run = start;
        TRewritingInput runInput(program);
        TList<char*> lines;
        RunToHalt(run, lines, runInput);
        EXPECT_EQ(Drain(lines), expected);
        ExpectSameMachine(run, stepped);
        if (HasFailure())
            return;
    }
}

const std::string kLoopData = "0012\n-004\n9999\n0007\n";

// A loop that reads each number of the data set and adds it to a sum, until
// the data ends: every read writes the word the next sum adds.
TTelkStruct ReadAndAddLoop()
{
    TTelkStruct m = ZeroMachine();
    PlaceWords(m, {"6510", "1211", "1410", "2011", "7500"});
    m.current_instruct = 0;
    m.UseDataSet = 1;
    OpenDataText(m, kLoopData);
    return m;
}

// Reads from a data set write memory outside the quiet stretches; the runs
// add the numbers read, as the single step does.
TEST(QuietRun, DataSetReadsAreSeenByTheRest)
{
    const TTelkStruct start = ReadAndAddLoop();
    TTelkStruct stepped = start;
    TScriptedInput none;
    const std::string expected = StepToHalt(stepped, none);
    EXPECT_STREQ(stepped.memory[11], " 0014"); // 12 - 4 + 9999, wrapped, + 7

    TTelkStruct run = start;
    TList<char*> lines;
    RunToHalt(run, lines, none);
    EXPECT_EQ(Drain(lines), expected);
    ExpectSameMachine(run, stepped);

    TTelkStruct bounded = start;
    TRunLog log;
    RunBounded(bounded, none, TRunLimits(), false, log);
    EXPECT_EQ(log.outputText, expected);
    ExpectSameMachine(bounded, stepped);
}

// A grading case's limits: an instruction limit below the machine's or the
// machine's own, a small print limit or none, stopping quietly or with the
// limit's report.
TRunLimits RandomLimits(std::mt19937& random)
{
    std::uniform_int_distribution<int> draw(0, 999);
    TRunLimits limits;
    if (draw(random) < 700)
        limits.instructions = 1 + draw(random);
    if (draw(random) < 300)
        limits.prints = 1 + draw(random) % 4;
    limits.stopQuietly = draw(random) < 500;
    return limits;
}

// The bounded run one RunLimitedCycle at a time; before each read from the
// keyboard, between rewrites a word, as a caller may while the run waits.
TRunLog StepBounded(TTelkStruct& m, TNumberSource& input, const TRunLimits& limits, TRewritingInput* between)
{
    TRunLog log;
    while (m.haltprogram == 0) {
        if (between && NextReadsKeyboard(m, limits.instructions))
            between->Rewrite(m);
        RunLimitedCycle(m, input, limits, log);
    }
    return log;
}

// The bounded run as the API's run session drives it: paused before each
// read from the keyboard, a word rewritten meanwhile, the read answered,
// and on.
TRunLog PausedBounded(TTelkStruct& m, TNumberSource& input, const TRunLimits& limits, TRewritingInput& between)
{
    TRunLog log;
    while (RunBounded(m, input, limits, true, log) == TRunStop::AwaitingInput) {
        between.Rewrite(m);
        RunLimitedCycle(m, input, limits, log);
    }
    return log;
}

void ExpectSameLog(const TRunLog& run, const TRunLog& stepped)
{
    EXPECT_EQ(run.outputText, stepped.outputText);
    EXPECT_EQ(run.prints, stepped.prints);
    EXPECT_EQ(run.warnings, stepped.warnings);
    EXPECT_EQ(run.haltText, stepped.haltText);
    EXPECT_EQ(run.haltCode, stepped.haltCode);
    EXPECT_EQ(run.stoppedAtLimit, stepped.stoppedAtLimit);
}

// The bounded run (the grader's, and the paused one of the run session)
// ends where stepping it ends, under a case's limits, with reads from a data
// set or from the keyboard, and with memory changed while a read waits.
TEST(QuietRun, BoundedRunsEndAsStepsEndThem)
{
    std::mt19937 random(20261227u);
    for (int program = 0; program < 2000; ++program) {
        SCOPED_TRACE(program);
        TTelkStruct start = RandomMachine(random, true);
        if (program % 3 == 0) {
            start.UseDataSet = 1;
            OpenDataText(start, kLoopData);
        }
        const TRunLimits limits = RandomLimits(random);

        TTelkStruct stepped = start;
        TRewritingInput stepInput(program);
        const TRunLog expected = StepBounded(stepped, stepInput, limits, nullptr);
        TTelkStruct run = start;
        TRewritingInput runInput(program);
        TRunLog log;
        EXPECT_EQ(RunBounded(run, runInput, limits, false, log), TRunStop::Halted);
        ExpectSameLog(log, expected);
        ExpectSameMachine(run, stepped);

        TTelkStruct steppedPaused = start;
        TScriptedInput stepAnswers({"0012", "-004", "9999"});
        TRewritingInput stepBetween(program + 1);
        const TRunLog expectedPaused = StepBounded(steppedPaused, stepAnswers, limits, &stepBetween);
        TTelkStruct paused = start;
        TScriptedInput answers({"0012", "-004", "9999"});
        TRewritingInput between(program + 1);
        ExpectSameLog(PausedBounded(paused, answers, limits, between), expectedPaused);
        ExpectSameMachine(paused, steppedPaused);
        if (HasFailure())
            return;
    }
}

} // namespace
