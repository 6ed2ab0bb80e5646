#include "core/run/runloop.h"

#include "core/machine/quietstep.h"

namespace {

void RouteOutcome(const TTelkStruct& m, TCycleOutcome outcome, char* line, TList<char*>& lines)
{
    switch (outcome) {
    case TCycleOutcome::Nothing: break;
    case TCycleOutcome::Warning: lines.InsertAfter(m.mesg); break;
    case TCycleOutcome::OutputLine:
        line[9] = '\r';
        line[10] = '\n';
        line[11] = '\0';
        lines.InsertAfter(line);
        break;
    case TCycleOutcome::Halt: lines.InsertAfter(m.mesg); break;
    }
}

// The instruction cycle of an instruction that may have an outcome, with
// its outcome routed; returns the cycle's result.
TCycleResult RunRoutedCycle(TTelkStruct& m, char* line, TNumberSource& input, TList<char*>& lines)
{
    const TCycleResult result = RunCycle(m, line, input);
    if (result.outcome != TCycleOutcome::Nothing)
        RouteOutcome(m, result.outcome, line, lines);
    return result;
}

// Without an observer: the stretches of instructions with no outcome run
// with the counters in registers over the decoded words; the others go
// through the cycle.
void RunUnobserved(TTelkStruct& m, TList<char*>& lines, TNumberSource& input)
{
    char line[kOutputLineSize];
    TDecodedMemory words(m);
    while (m.haltprogram == 0) {
        RunQuietStretch(m, words);
        words.RefreshAfterCycle(m, RunRoutedCycle(m, line, input, lines).code);
    }
}

// With an observer, told after each instruction: every instruction goes
// through the cycle, which leaves the machine up to date.
void RunObserved(TTelkStruct& m, TList<char*>& lines, TNumberSource& input, TRunObserver& observer)
{
    char line[kOutputLineSize];
    while (m.haltprogram == 0) {
        const int location = m.current_instruct;
        char word[kWordSize];
        CopyObservedWord(m, location, word);
        if (RunRoutedCycle(m, line, input, lines).code != kNoInstruction)
            observer.AfterInstruction(m, location, word);
    }
}

} // namespace

void CopyObservedWord(const TTelkStruct& m, int location, char (&word)[kWordSize])
{
    word[0] = '\0';
    if (location >= 0 && location < 100)
        CopyWord(word, m.memory[location]);
}

void RunToHalt(TTelkStruct& m, TList<char*>& lines, TNumberSource& input, TRunObserver* observer)
{
    if (observer)
        RunObserved(m, lines, input, *observer);
    else
        RunUnobserved(m, lines, input);
}
