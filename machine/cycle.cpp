// The instruction cycle: the limits, fetch, decode and dispatch of the one
// instruction at current_instruct.
#include "machine/cycle.h"

#include <cstdio>

namespace {

TCycleResult Result(TCycleOutcome outcome, int code) { return {outcome, code}; }

TCycleOutcome WarningIf(int16_t warned)
{
    return warned ? TCycleOutcome::Warning : TCycleOutcome::Nothing;
}

TCycleOutcome HaltIf(int16_t halted)
{
    return halted ? TCycleOutcome::Halt : TCycleOutcome::Nothing;
}

// The usual case, tested inline on every cycle so that the halting reports
// of HaltOnLimit stay out of the way.
bool WithinLimits(const TTelkStruct& m)
{
    // Must stay the exact opposite of the two tests in HaltOnLimit: RunCycle indexes memory with
    // current_instruct as soon as this holds.
    return m.current_instruct >= 0 && m.current_instruct < 100 && m.countexec < 9999;
}

} // namespace

bool HaltOnLimit(TTelkStruct& m)
{
    // Tested before the count, so a program that leaves memory on its 9999th instruction gets this
    // report and not the one below.
    if (m.current_instruct < 0 || m.current_instruct >= 100) {
        char report[80];
        std::snprintf(report, sizeof report,
                      "Program Ran Past Location (99)\r\n%d Instructions Executed\r\n", m.countexec);
        SetMesg(m, report);
        m.haltprogram = 1;
        return true;
    }
    // 9999 instructions may run; the next is refused before it is fetched, and countexec stays at
    // 9999.
    if (m.countexec >= 9999) {
        SetMesg(m, "Number of Instructions\r\nExceeds Maximum of 9999\r\n");
        m.WriteHaltMsg();
        m.haltprogram = 1;
        return true;
    }
    return false;
}

// Returns 0 when the run goes on and 1 when it has halted, which RunCycle turns into an outcome
// through HaltIf.
int ReadInstruction(TTelkStruct& m, TNumberSource& input)
{
    m.mesg[0] = '\0';
    if (m.UseDataSet) {
        if (m.do65(0) == 0)
            return 0;
        m.haltprogram = 1;
        m.WriteHaltMsg();
        return 1;
    }
    // Emptied before asking, so a cancelled read leaves no earlier number behind.
    m.inputdata[0] = '\0';
    if (input.AskNumber(m)) {
        m.do65(1);
        return 0;
    }
    m.haltprogram = 1;
    SetMesg(m, "Invalid Read\r\n");
    m.WriteHaltMsg();
    return 1;
}

TCycleResult RunCycle(TTelkStruct& m, char* line, TNumberSource& input)
{
    // A limit halt carries out no instruction, and kNoInstruction lets the caller tell it from a
    // halt the program reached.
    if (!WithinLimits(m) && HaltOnLimit(m))
        return Result(TCycleOutcome::Halt, kNoInstruction);
    const char* word = m.memory[m.current_instruct];
    // The do methods take no address argument, so memaddr has to be set before the dispatch.
    m.memaddr = static_cast<int16_t>(WordAddress(word));
    // Counted before the dispatch: in a program of codes 12, 14 and 0, countexec is already 3 when
    // do00 runs.
    ++m.countexec;
    const int code = WordOpCode(word);
    switch (code) {
    case 0: m.do00(); return Result(TCycleOutcome::Halt, code);
    case 12: m.do12(); break;
    case 16: m.do16(); break;
    case 20: m.do20(); break;
    case 21: m.do21(); break;
    case 14: return Result(WarningIf(m.do14()), code);
    case 15: return Result(WarningIf(m.do15()), code);
    case 24: m.do24(); break;
    case 25: return Result(HaltIf(m.do25()), code);
    case 36: m.do36(); break;
    case 37: m.do37(); break;
    case 75: m.do75(); break;
    case 50: m.do50(); break;
    case 65: return Result(HaltIf(static_cast<int16_t>(ReadInstruction(m, input))), code);
    case 66:
        // Only this instruction is given the caller's line buffer, and OutputLine is returned only
        // when do66 did not halt.
        return Result(m.do66(line) ? TCycleOutcome::Halt : TCycleOutcome::OutputLine, code);
    // An unknown code still counts as an instruction, and the result carries that code, not
    // kNoInstruction.
    default: m.doNone(); return Result(TCycleOutcome::Halt, code);
    }
    return Result(TCycleOutcome::Nothing, code);
}
