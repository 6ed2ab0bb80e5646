/*
 * Drives the machine until it halts or must wait for a number, logging what each cycle shows.
 * RunBounded alternates quiet stretches with single logged cycles, or hands over to RunObserved,
 * which takes every instruction singly. Both go through RunLimitedCycle, where the run's own
 * limits are tested before the machine's cycle. After AwaitingInput the caller has to run the read
 * through RunLimitedCycle, or the next paused run stops at the same place.
 */
#include "core/run/boundedrun.h"

#include <cstdio>

#include "core/machine/quietstep.h"
#include "core/machine/texts.h"

namespace {

// The text without the line end the system gives it.
std::string WithoutLineEnd(const char* text)
{
    std::string s = text;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// line is touched only for OutputLine, so a halt may pass null.
void Route(const TTelkStruct& m, const TCycleResult& r, char* line, TRunLog& log)
{
    switch (r.outcome) {
    case TCycleOutcome::Nothing: break;
    case TCycleOutcome::Warning:
        log.outputText += m.mesg;
        log.warnings.push_back(WithoutLineEnd(m.mesg));
        break;
    case TCycleOutcome::OutputLine:
        log.outputText.append(line, 9);
        log.outputText += "\r\n";
        log.prints.emplace_back(line + 4, kWordChars);
        break;
    case TCycleOutcome::Halt:
        log.outputText += m.mesg;
        log.haltText = m.mesg;
        log.haltCode = r.code;
        break;
    }
}

// A limit of the run's own, reached before the instruction at
// current_instruct: the machine halts as at its own limit, the report
// naming the run's limit. The instruction limit stops between
// instructions; the print limit at the print instruction, as do66 does.
bool HaltOnOwnLimit(TTelkStruct& m, const TRunLimits& limits, TRunLog& log)
{
    // Tested before the location check, so a quiet stop applies wherever the program counter
    // stands; haltText and haltCode keep their values.
    if (limits.stopQuietly && limits.instructions < 9999 && m.countexec >= limits.instructions) {
        m.haltprogram = 1;
        log.stoppedAtLimit = true;
        return true;
    }
    // Outside 00..99 there is no word to inspect, so RunCycle gets the turn.
    if (m.current_instruct < 0 || m.current_instruct >= 100)
        return false;
    char text[96];
    TCycleResult r{TCycleOutcome::Halt, kNoInstruction};
    // With a limit of 5, five instructions run and the halt comes before the sixth. A limit of
    // 9999 is left to the machine's own check.
    if (limits.instructions < 9999 && m.countexec >= limits.instructions) {
        std::snprintf(text, sizeof text, kOwnInstructionLimitText, limits.instructions);
    } else if (limits.prints < 999 && m.count66 >= limits.prints
               && StoredOpCode(m.memory[m.current_instruct]) == static_cast<int>(TOpCode::PRI)) {
        m.memaddr = static_cast<int16_t>(StoredAddress(m.memory[m.current_instruct]));
        // The refused print counts as executed, though it prints nothing.
        ++m.countexec;
        std::snprintf(text, sizeof text, kOwnPrintLimitText, limits.prints);
        r.code = static_cast<int>(TOpCode::PRI);
    } else {
        return false;
    }
    SetMesg(m, text);
    m.WriteHaltMsg();
    m.haltprogram = 1;
    // Route copies mesg into the log, so the report must be complete by now.
    Route(m, r, nullptr, log);
    return true;
}

TRunStop RunObserved(TTelkStruct& m, TNumberSource& input, const TRunLimits& limits, bool pauseOnRead,
                     TRunLog& log, TRunObserver& observer)
{
    while (m.haltprogram == 0) {
        if (pauseOnRead && NextReadsKeyboard(m, limits.instructions))
            return TRunStop::AwaitingInput;
        const int location = m.current_instruct;
        char word[kWordSize];
        // Taken before the cycle, which may overwrite this word or move the program counter.
        CopyObservedWord(m, location, word);
        if (RunLimitedCycle(m, input, limits, log).code != kNoInstruction)
            observer.AfterInstruction(m, location, word);
    }
    return TRunStop::Halted;
}

} // namespace

TCycleResult RunLimitedCycle(TTelkStruct& m, TNumberSource& input, const TRunLimits& limits, TRunLog& log)
{
    if (HaltOnOwnLimit(m, limits, log))
        return {TCycleOutcome::Halt, log.haltCode};
    char line[kOutputLineSize];
    const TCycleResult r = RunCycle(m, line, input);
    Route(m, r, line, log);
    return r;
}

bool NextReadsKeyboard(TTelkStruct& m, int countLimit)
{
    // At a limit the answer is false, so the run goes on to its halt instead of asking for a
    // number it would not use.
    if (m.UseDataSet || m.current_instruct < 0 || m.current_instruct >= 100 || m.countexec >= countLimit
        || m.countexec >= 9999)
        return false;
    const char* word = m.memory[m.current_instruct];
    if (StoredOpCode(word) != static_cast<int>(TOpCode::RDI))
        return false;
    m.memaddr = static_cast<int16_t>(StoredAddress(word));
    return true;
}

TRunStop RunBounded(TTelkStruct& m, TNumberSource& input, const TRunLimits& limits, bool pauseOnRead,
                    TRunLog& log, TRunObserver* observer)
{
    if (observer)
        return RunObserved(m, input, limits, pauseOnRead, log, *observer);
    TDecodedMemory words(m);
    while (m.haltprogram == 0) {
        // The stretch gets neither the log nor the print limit, so whatever needs them is left to
        // RunLimitedCycle.
        RunQuietStretch(m, words, limits.instructions);
        if (pauseOnRead && NextReadsKeyboard(m, limits.instructions))
            return TRunStop::AwaitingInput;
        // words holds memory in decoded form and must catch up with what the cycle stored before
        // the next stretch.
        words.RefreshAfterCycle(m, RunLimitedCycle(m, input, limits, log).code);
    }
    return TRunStop::Halted;
}
