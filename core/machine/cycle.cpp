// The instruction cycle: the limits, fetch, decode and dispatch of the one
// instruction at current_instruct.
#include "core/machine/cycle.h"

#include <cstdio>

#include "core/machine/texts.h"

namespace {

TCycleResult Result(TCycleOutcome outcome, int code) { return {outcome, code}; }

TCycleOutcome WarningIf(int16_t warned)
{
    return warned ? TCycleOutcome::Warning : TCycleOutcome::Nothing;
}

// An operation that never reports anything; its do.. member returns 0.
TCycleOutcome Continue(int16_t) { return TCycleOutcome::Nothing; }

TCycleOutcome HaltIf(int16_t halted)
{
    return halted ? TCycleOutcome::Halt : TCycleOutcome::Nothing;
}

// The usual case, tested inline on every cycle so that the halting reports
// of HaltOnLimit stay out of the way.
bool WithinLimits(const TTelkStruct& m)
{
    return m.current_instruct >= 0 && m.current_instruct < 100 && m.countexec < 9999;
}

} // namespace

bool HaltOnLimit(TTelkStruct& m)
{
    if (m.current_instruct < 0 || m.current_instruct >= 100) {
        char report[80];
        std::snprintf(report, sizeof report, kRanPastText, m.countexec);
        SetMesg(m, report);
        m.haltprogram = 1;
        return true;
    }
    if (m.countexec >= 9999) {
        SetMesg(m, kInstructionLimitText);
        m.WriteHaltMsg();
        m.haltprogram = 1;
        return true;
    }
    return false;
}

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
    m.inputdata[0] = '\0';
    if (input.AskNumber(m)) {
        m.do65(1);
        return 0;
    }
    m.haltprogram = 1;
    SetMesg(m, kInvalidReadText);
    m.WriteHaltMsg();
    return 1;
}

// The operation functions of the table's rows. Each carries out its do..
// member and turns what it returned into the cycle's outcome.

TCycleOutcome RunHLT(TTelkStruct& m, TCycleIo&)
{
    m.do00();
    return TCycleOutcome::Halt;
}

TCycleOutcome RunLDA(TTelkStruct& m, TCycleIo&) { return Continue(m.do12()); }
TCycleOutcome RunLDQ(TTelkStruct& m, TCycleIo&) { return Continue(m.do16()); }
TCycleOutcome RunSTA(TTelkStruct& m, TCycleIo&) { return Continue(m.do20()); }
TCycleOutcome RunSTQ(TTelkStruct& m, TCycleIo&) { return Continue(m.do21()); }
TCycleOutcome RunIAD(TTelkStruct& m, TCycleIo&) { return WarningIf(m.do14()); }
TCycleOutcome RunISB(TTelkStruct& m, TCycleIo&) { return WarningIf(m.do15()); }
TCycleOutcome RunIMU(TTelkStruct& m, TCycleIo&) { return Continue(m.do24()); }
TCycleOutcome RunIDV(TTelkStruct& m, TCycleIo&) { return HaltIf(m.do25()); }
TCycleOutcome RunAZJ(TTelkStruct& m, TCycleIo&) { return Continue(m.do36()); }
TCycleOutcome RunAMJ(TTelkStruct& m, TCycleIo&) { return Continue(m.do37()); }
TCycleOutcome RunUNJ(TTelkStruct& m, TCycleIo&) { return Continue(m.do75()); }
TCycleOutcome RunNOP(TTelkStruct& m, TCycleIo&) { return Continue(m.do50()); }

TCycleOutcome RunRDI(TTelkStruct& m, TCycleIo& io)
{
    return HaltIf(static_cast<int16_t>(ReadInstruction(m, io.input)));
}

TCycleOutcome RunPRI(TTelkStruct& m, TCycleIo& io)
{
    return m.do66(io.line) ? TCycleOutcome::Halt : TCycleOutcome::OutputLine;
}

namespace {

// One case of the cycle's switch: the function of code's row, known when
// compiling, so that it is called directly and can be inlined.
template <TOpCode code>
TCycleResult Carry(TTelkStruct& m, TCycleIo& io)
{
    constexpr TOperationFunction function = OperationRow(code).function;
    return Result(function(m, io), static_cast<int>(code));
}

} // namespace

// Every operation code needs its case: a code added to TOpCode without one
// does not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch-enum"

TCycleResult RunCycle(TTelkStruct& m, char* line, TNumberSource& input)
{
    if (!WithinLimits(m) && HaltOnLimit(m))
        return Result(TCycleOutcome::Halt, kNoInstruction);
    const char* word = m.memory[m.current_instruct];
    m.memaddr = static_cast<int16_t>(StoredAddress(word));
    ++m.countexec;
    const int code = StoredOpCode(word);
    TCycleIo io{line, input};
    switch (static_cast<TOpCode>(code)) {
    case TOpCode::HLT: return Carry<TOpCode::HLT>(m, io);
    case TOpCode::LDA: return Carry<TOpCode::LDA>(m, io);
    case TOpCode::LDQ: return Carry<TOpCode::LDQ>(m, io);
    case TOpCode::STA: return Carry<TOpCode::STA>(m, io);
    case TOpCode::STQ: return Carry<TOpCode::STQ>(m, io);
    case TOpCode::IAD: return Carry<TOpCode::IAD>(m, io);
    case TOpCode::ISB: return Carry<TOpCode::ISB>(m, io);
    case TOpCode::IMU: return Carry<TOpCode::IMU>(m, io);
    case TOpCode::IDV: return Carry<TOpCode::IDV>(m, io);
    case TOpCode::AZJ: return Carry<TOpCode::AZJ>(m, io);
    case TOpCode::AMJ: return Carry<TOpCode::AMJ>(m, io);
    case TOpCode::UNJ: return Carry<TOpCode::UNJ>(m, io);
    case TOpCode::NOP: return Carry<TOpCode::NOP>(m, io);
    case TOpCode::RDI: return Carry<TOpCode::RDI>(m, io);
    case TOpCode::PRI: return Carry<TOpCode::PRI>(m, io);
    default: break;
    }
    m.doNone();
    return Result(TCycleOutcome::Halt, code);
}

#pragma GCC diagnostic pop
