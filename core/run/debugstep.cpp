/*
 * Turns one instruction cycle into what the debugger has to show. DebugStep answers a halted
 * machine with the restart box; otherwise RunCycle fills step.line and Describe maps its code and
 * outcome to a refresh mask and perhaps a box. The box text points at the machine's mesg and is no
 * copy, so it must be used before mesg changes.
 */
#include "core/run/debugstep.h"

#include <cstdio>

#include "core/machine/texts.h"

namespace {

void ShowBox(TDebugStep& step, const TTelkStruct& m, const char* caption, bool first)
{
    step.caption = caption;
    step.text = m.mesg;
    step.boxFirst = first;
}

void Describe(TDebugStep& step, const TTelkStruct& m, const TCycleResult& r)
{
    // Tested before the table lookup, so this case is not taken for an illegal operation code;
    // refresh stays 0.
    if (r.code == kNoInstruction) {
        ShowBox(step, m, kHaltedCaption, true);
        return;
    }
    const TOperationRow* row = FindOperation(r.code);
    if (!row) {
        // An illegal operation code: the box comes after the refresh.
        ShowBox(step, m, kHaltedCaption, false);
        step.refresh = kClearNext;
        return;
    }
    if (r.outcome == TCycleOutcome::Halt) {
        ShowBox(step, m, kHaltedCaption, true);
        step.refresh = row->refresh & kClearNext;
        return;
    }
    // Only an addition or subtraction warns, and it warns about A.
    if (r.outcome == TCycleOutcome::Warning)
        ShowBox(step, m, kRegisterACaption, true);
    // A warning gets here as well, so its step has both a box and the full refresh.
    step.refresh = row->refresh;
}

} // namespace

TDebugStep DebugStep(TTelkStruct& m, TNumberSource& input)
{
    TDebugStep step;
    if (m.haltprogram) {
        step.caption = kHaltedCaption;
        step.text = kRestartProgramText;
        step.boxFirst = true;
        return step;
    }
    Describe(step, m, RunCycle(m, step.line, input));
    return step;
}

void NextInstructionText(const TTelkStruct& m, char* text, int size)
{
    if (size <= 0)
        return;
    if (m.current_instruct < 0 || m.current_instruct >= 100) {
        text[0] = '\0';
        return;
    }
    std::snprintf(text, static_cast<size_t>(size), "%s%s", m.loc[m.current_instruct],
                  m.memory[m.current_instruct]);
}
