/*
 * Turns one instruction cycle into a description of what the debugger shows. DebugStep lets
 * RunCycle change the machine and fill step.line, then Describe picks refresh flags and a message
 * box from the instruction code and the outcome. Nothing is drawn here; the caller acts on the
 * returned TDebugStep.
 */
#include "execution/debugstep.h"

#include <cstdio>

namespace {

const char kHaltedCaption[] = "PROGRAM HALTED";

void ShowBox(TDebugStep& step, const TTelkStruct& m, const char* caption, bool first)
{
    step.caption = caption;
    // text points into the machine's mesg rather than copying it, so it must be shown before mesg
    // changes again.
    step.text = m.mesg;
    step.boxFirst = first;
}

// Refreshes after an instruction that may have halted the machine.
void HaltOr(TDebugStep& step, const TTelkStruct& m, const TCycleResult& r, unsigned refresh)
{
    // A halt shows the box alone and leaves refresh at 0.
    if (r.outcome == TCycleOutcome::Halt)
        ShowBox(step, m, kHaltedCaption, true);
    else
        step.refresh = refresh;
}

void Describe(TDebugStep& step, const TTelkStruct& m, const TCycleResult& r)
{
    switch (r.code) {
    case kNoInstruction: ShowBox(step, m, kHaltedCaption, true); break;
    case 0:
        ShowBox(step, m, kHaltedCaption, true);
        step.refresh = kClearNext;
        break;
    case 12: step.refresh = kShowA | kShowNext; break;
    case 16: step.refresh = kShowQ | kShowNext; break;
    case 14:
    case 15:
        // A warning does not stop the program, so the boxes are refreshed as well, after the
        // message.
        if (r.outcome == TCycleOutcome::Warning)
            ShowBox(step, m, "A-Register", true);
        step.refresh = kShowA | kShowNext;
        break;
    case 20:
    case 21: step.refresh = kShowAll; break;
    case 24: step.refresh = kShowA | kShowQ | kShowNext; break;
    case 25: HaltOr(step, m, r, kShowA | kShowQ | kShowNext); break;
    case 36:
    case 37:
    case 50:
    case 75: step.refresh = kShowNext; break;
    case 65: HaltOr(step, m, r, kShowAll); break;
    case 66: HaltOr(step, m, r, kAppendOutput | kShowNext); break;
    default:
        // Here alone the box follows the refresh: the next-instruction box is emptied before the
        // message appears.
        ShowBox(step, m, kHaltedCaption, false);
        step.refresh = kClearNext;
        break;
    }
}

} // namespace

TDebugStep DebugStep(TTelkStruct& m, TNumberSource& input)
{
    TDebugStep step;
    if (m.haltprogram) {
        step.caption = kHaltedCaption;
        step.text = "Restart Program";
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
    // 100 is a legal value once location 99 has been passed, but has no entry in loc or memory.
    if (m.current_instruct < 0 || m.current_instruct >= 100) {
        text[0] = '\0';
        return;
    }
    // Location 7 holding " 6550" gives "(07) 6550"; a smaller size cuts the text but still
    // terminates it.
    std::snprintf(text, static_cast<size_t>(size), "%s%s", m.loc[m.current_instruct],
                  m.memory[m.current_instruct]);
}
