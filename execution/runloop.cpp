/*
 * Runs the program cycle by cycle until haltprogram is set, queueing warnings, printed lines and
 * the halt report in the order they arise.
 */
#include "execution/runloop.h"

namespace {

void RouteOutcome(const TTelkStruct& m, TCycleOutcome outcome, char* line, TList<char*>& lines)
{
    switch (outcome) {
    case TCycleOutcome::Nothing: break;
    case TCycleOutcome::Warning: lines.InsertAfter(m.mesg); break;
    case TCycleOutcome::OutputLine:
        // The printed text fills the first nine characters; the line end goes right behind it.
        line[9] = '\r';
        line[10] = '\n';
        line[11] = '\0';
        lines.InsertAfter(line);
        break;
    case TCycleOutcome::Halt: lines.InsertAfter(m.mesg); break;
    }
}

} // namespace

void RunToHalt(TTelkStruct& m, TList<char*>& lines, TNumberSource& input, TRunObserver* observer)
{
    char line[kOutputLineSize];
    while (m.haltprogram == 0) {
        // Location and word are taken before the cycle, which moves current_instruct and may
        // overwrite the very word it carries out.
        const int location = m.current_instruct;
        char word[kWordSize] = "";
        if (observer && location >= 0 && location < 100)
            CopyWord(word, m.memory[location]);
        const TCycleResult result = RunCycle(m, line, input);
        if (result.outcome != TCycleOutcome::Nothing)
            RouteOutcome(m, result.outcome, line, lines);
        if (observer && result.code != kNoInstruction)
            observer->AfterInstruction(m, location, word);
    }
}
