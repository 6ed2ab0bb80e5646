/*
 * Keeps the debugger's undo history and its list of printed lines in agreement with the machine. A
 * step or a hand edit is recorded between BeginStep and EndStep; Back undoes the newest record and
 * drops the newest line if that step printed one. Go repeats Step until EndsRun tells it to stop.
 * Loaded must follow every load, or Back would apply records of the earlier program to the new
 * one.
 */
#include "core/run/debugsession.h"

#include <cstdio>
#include <cstring>

#include "core/machine/texts.h"

void TDebugSession::Loaded()
{
    history_.Clear();
    output_.clear();
}

TDebugStep TDebugSession::Step(TNumberSource& input)
{
    // Leaves before BeginStep, so the newest record stays the step that halted the machine and
    // Back can undo the halt.
    if (machine_.haltprogram)
        return DebugStep(machine_, input);
    history_.BeginStep(machine_);
    TDebugStep step = DebugStep(machine_, input);
    const bool printed = (step.refresh & kAppendOutput) != 0;
    if (printed)
        output_.emplace_back(step.line);
    history_.EndStep(machine_, printed);
    return step;
}

namespace {

// What a hand edit of word sets: a memory location, A or Q.
int EditedOf(const TTelkStruct& m, const char* word)
{
    // Compares addresses, not contents: word must point into the machine itself, as a copy would
    // give kEditedNothing.
    if (word == m.AReg)
        return kEditedA;
    if (word == m.QReg)
        return kEditedQ;
    for (int i = 0; i < 100; ++i)
        if (word == m.memory[i])
            return i;
    return kEditedNothing;
}

} // namespace

void TDebugSession::SetWord(char* word, const char* field)
{
    history_.BeginStep(machine_);
    FieldToWord(word, field);
    history_.EndStep(machine_, false, EditedOf(machine_, word));
}

bool TDebugSession::Back()
{
    TUndone undone;
    return Back(undone);
}

bool TDebugSession::Back(TUndone& undone)
{
    if (!history_.Back(machine_, undone))
        return false;
    if (undone.printed && !output_.empty())
        output_.pop_back();
    return true;
}

TDebugStep TDebugSession::Go(TNumberSource& input, const TBreakpoints& breakpoints)
{
    // The instruction limit halts every program within 9999 steps, so the
    // loop always ends.
    TDebugStep step = Step(input);
    // Tested only after a step, so Go started on a breakpoint carries out that instruction and
    // moves on.
    while (!EndsRun(step, machine_, breakpoints))
        step = Step(input);
    return step;
}

bool EndsRun(const TDebugStep& step, const TTelkStruct& m, const TBreakpoints& breakpoints)
{
    return step.caption != nullptr || m.haltprogram || breakpoints.Has(m.current_instruct);
}

void ReadingInstructionText(const TTelkStruct& m, char* text, size_t size)
{
    if (size == 0)
        return;
    if (m.current_instruct < 0 || m.current_instruct >= 100 || m.memaddr < 0 || m.memaddr >= 100) {
        text[0] = '\0';
        return;
    }
    std::snprintf(text, size, kReadingInstructionText, m.loc[m.current_instruct], m.memaddr);
}

void TakeShownState(TShownState& shown, const TTelkStruct& m)
{
    std::memcpy(shown.memory, m.memory, sizeof shown.memory);
    CopyWord(shown.AReg, m.AReg);
    CopyWord(shown.QReg, m.QReg);
}

TShownChanges ChangesSince(const TShownState& shown, const TTelkStruct& m)
{
    TShownChanges changes;
    // Compares contents, so a word changed and then set back counts as unchanged.
    for (int i = 0; i < 100; ++i)
        changes.words[static_cast<size_t>(i)] = std::memcmp(shown.memory[i], m.memory[i], kWordChars) != 0;
    changes.a = std::memcmp(shown.AReg, m.AReg, kWordChars) != 0;
    changes.q = std::memcmp(shown.QReg, m.QReg, kWordChars) != 0;
    return changes;
}
