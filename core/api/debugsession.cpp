// The step debugger over one loaded program, answering in values.
#include <cstring>

#include "core/api/apistate.h"
#include "core/api/programload.h"
#include "core/api/sessionparts.h"
#include "core/assembler/linemap.h"
#include "core/machine/dataset.h"
#include "core/machine/operations.h"
#include "core/machine/stepsentences.h"
#include "core/machine/texts.h"
#include "core/run/debugsession.h"

namespace telk {

// The members are built in the order they stand, and session is given the machine that program
// holds, so program must stay declared above it.
struct DebugSession::Impl {
    TSessionProgram program;
    TDebugSession session{*program.machine};
    TBreakpoints breakpoints;
    TAssembledLines lines;
    LoadResult load;
    // Guards Step, Go and Restart: it turns false when Start begins and true once a program has
    // been opened.
    bool loaded = false;
    // True from the moment a read instruction is reached until a step is made, Back is called or
    // the program is loaded again. Answer and Cancel act only while it is true.
    bool awaiting = false;

    LoadResult Loaded();
    StepResult Await(const TShownState& shown);
    StepResult Stepped(const TShownState& shown, const TStepStart& start, const TDebugStep& step);
    StepResult StepWith(const TShownState& shown, TNumberSource& source);
};

DebugSession::DebugSession() : impl_(std::make_unique<Impl>()) {}
DebugSession::~DebugSession() = default;

namespace {

// Completes a result with the machine as it is now and what differs from shown. Callers take shown
// before they touch the machine, so the changes cover the whole call, however many steps it made.
StepResult WithState(StepResult r, const TTelkStruct& m, const TShownState& shown)
{
    const TShownChanges changes = ChangesSince(shown, m);
    for (int i = 0; i < 100; ++i)
        if (changes.words[static_cast<size_t>(i)])
            r.changedWords.push_back(i);
    r.changedA = changes.a;
    r.changedQ = changes.q;
    r.machine = detail::StateOf(m);
    return r;
}

void TakeReport(StepResult& r, TStepReport report)
{
    r.sentence = std::move(report.sentence);
    r.readWords = std::move(report.readWords);
    r.writtenWords = std::move(report.writtenWords);
}

} // namespace

// The part Start and Restart share. It leaves the assembly results in load and the breakpoints
// alone, so both outlive a Restart.
LoadResult DebugSession::Impl::Loaded()
{
    TTelkStruct& m = *program.machine;
    if (!program.LoadAndOpen()) {
        load.loaded = false;
        load.error = m.mesg;
        return load;
    }
    session.Loaded();
    awaiting = false;
    loaded = true;
    load.loaded = true;
    load.report = m.mesg;
    load.machine = detail::StateOf(m);
    load.memoryDump = detail::MemoryDumpOf(m);
    return load;
}

// Reports that the next instruction wants a number, without running it. The instruction runs
// later, when Answer or Cancel calls StepWith.
StepResult DebugSession::Impl::Await(const TShownState& shown)
{
    StepResult r;
    r.awaitingInput = true;
    char text[96];
    ReadingInstructionText(*program.machine, text, sizeof text);
    r.readText = text;
    awaiting = true;
    return WithState(r, *program.machine, shown);
}

StepResult DebugSession::Impl::Stepped(const TShownState& shown, const TStepStart& start, const TDebugStep& step)
{
    StepResult r;
    // A box with the restart text means no instruction ran, so such a result gets no step report.
    // Every other outcome counts as a step, with a box or without.
    r.stepped = step.caption == nullptr || step.text != kRestartProgramText;
    if (step.caption) {
        r.caption = step.caption;
        // A box can have a caption and no text; the null pointer must not reach the string.
        r.boxText = step.text ? step.text : "";
    }
    r.boxFirst = step.boxFirst;
    // The step's line counts as output only when the append flag is among its refresh bits.
    if (step.refresh & kAppendOutput)
        r.printed = step.line;
    if (r.stepped) {
        const bool warned = step.caption != nullptr && std::strcmp(step.caption, kRegisterACaption) == 0;
        TakeReport(r, ReportStep(start, *program.machine, warned));
    }
    awaiting = false;
    return WithState(r, *program.machine, shown);
}

// One step from the machine as it is, the number of a read from source.
StepResult DebugSession::Impl::StepWith(const TShownState& shown, TNumberSource& source)
{
    // Must be taken before the step: ReportStep later sets this start against the machine the step
    // left behind.
    const TStepStart start = StepStartOf(*program.machine);
    const TDebugStep step = session.Step(source);
    return Stepped(shown, start, step);
}

LoadResult DebugSession::Start(const std::string& text, DocumentKind kind, const RunOptions& options)
{
    Impl& s = *impl_;
    s.load = LoadResult();
    s.loaded = false;
    // Breakpoints belong to one program text, so a new Start drops them.
    s.breakpoints.Clear();
    s.load.assembled = kind == DocumentKind::Assembly;
    if (!s.program.Prepare(text, kind, options, s.load.error, s.load.assembly))
        return s.load;
    // Only a program that was assembled has an assembler; without one the line map is emptied, so
    // that no lines of an earlier program remain.
    s.lines = s.program.assembler ? AssembledLines(*s.program.assembler) : TAssembledLines();
    return s.Loaded();
}

LoadResult DebugSession::Restart()
{
    // With nothing loaded there is nothing to open again, so the last load result, with its error,
    // is given once more.
    if (!impl_->loaded)
        return impl_->load;
    return impl_->Loaded();
}

StepResult DebugSession::Step()
{
    Impl& s = *impl_;
    TShownState shown;
    TakeShownState(shown, *s.program.machine);
    if (!s.loaded)
        return WithState(StepResult(), *s.program.machine, shown);
    // The halt is checked first, so a halted machine standing at a read instruction goes on to the
    // step below instead of asking for a number.
    if (!s.program.machine->haltprogram && NextReadsKeyboard(*s.program.machine))
        return s.Await(shown);
    TAnswerSource none;
    return s.StepWith(shown, none);
}

// Steps until a read needs a number or EndsRun says stop. The changes are measured from the start
// of the call, but the sentence tells of the last step alone: after three steps and then a read,
// changedWords covers all three and the sentence describes the third.
StepResult DebugSession::Go()
{
    Impl& s = *impl_;
    TTelkStruct& m = *s.program.machine;
    TShownState shown;
    TakeShownState(shown, m);
    if (!s.loaded)
        return WithState(StepResult(), m, shown);
    TAnswerSource none;
    TStepStart last;
    bool stepped = false;
    // The instruction limit halts every program within 9999 steps.
    for (;;) {
        if (!m.haltprogram && NextReadsKeyboard(m)) {
            StepResult r = s.Await(shown);
            // The steps before the read say what the last of them did; it
            // showed no box, or Go would have stopped after it.
            if (stepped)
                TakeReport(r, ReportStep(last, m, false));
            return r;
        }
        last = StepStartOf(m);
        const TDebugStep step = s.session.Step(none);
        stepped = true;
        // Asked only after a step, so a Go that starts on a breakpoint first runs the instruction
        // there.
        if (EndsRun(step, m, s.breakpoints))
            return s.Stepped(shown, last, step);
    }
}

StepResult DebugSession::Back()
{
    Impl& s = *impl_;
    TShownState shown;
    TakeShownState(shown, *s.program.machine);
    // A step undone on a halted machine is the one that halted it: steps
    // end at a halt, and only hand edits come after it.
    const bool halted = s.program.machine->haltprogram != 0;
    StepResult r;
    TUndone undone;
    r.stepped = s.session.Back(undone);
    if (r.stepped)
        TakeReport(r, ReportBack(*s.program.machine, undone.edited, halted));
    // Cleared even when nothing could be undone; the number is asked for again by the next Step or
    // Go that meets the read.
    s.awaiting = false;
    return WithState(r, *s.program.machine, shown);
}

bool DebugSession::CanBack() const { return impl_->session.CanBack(); }

StepResult DebugSession::Answer(const std::string& number)
{
    Impl& s = *impl_;
    TShownState shown;
    TakeShownState(shown, *s.program.machine);
    if (!s.awaiting)
        return WithState(StepResult(), *s.program.machine, shown);
    // A refused number runs nothing and keeps the question open, so the caller can simply answer
    // again.
    if (!detail::AcceptableAnswer(number)) {
        StepResult r = s.Await(shown);
        r.refusal = kIncorrectDataText;
        return r;
    }
    TAnswerSource answer(number);
    return s.StepWith(shown, answer);
}

StepResult DebugSession::Cancel()
{
    Impl& s = *impl_;
    TShownState shown;
    TakeShownState(shown, *s.program.machine);
    if (!s.awaiting)
        return WithState(StepResult(), *s.program.machine, shown);
    // Runs the same read instruction as Answer would, but with a source that holds no number.
    TAnswerSource none;
    return s.StepWith(shown, none);
}

void DebugSession::SetBreakpoint(int location, bool on)
{
    // Toggle alone would undo a repeated call. Comparing first makes setting a breakpoint twice
    // the same as setting it once.
    if (impl_->breakpoints.Has(location) != on)
        impl_->breakpoints.Toggle(location);
}

bool DebugSession::HasBreakpoint(int location) const { return impl_->breakpoints.Has(location); }

std::vector<int> DebugSession::Breakpoints() const { return impl_->breakpoints.Locations(); }

namespace {

// Here word points into the machine itself, at a memory word or a register. A field that fails the
// check leaves it untouched, and an accepted one is written through the session, not directly.
EditResult SetMachineWord(TDebugSession& session, TTelkStruct& m, char* word, const std::string& field)
{
    EditResult r;
    if (!IsWordField(field)) {
        r.refusal = kIncorrectDataText;
    } else {
        session.SetWord(word, field.c_str());
        r.accepted = true;
    }
    r.machine = detail::StateOf(m);
    return r;
}

} // namespace

EditResult DebugSession::SetWord(int location, const std::string& word)
{
    TTelkStruct& m = *impl_->program.machine;
    // Checked before the location indexes memory: 0 to 99 are words, while -1 or 100 is refused
    // like a malformed word.
    if (location < 0 || location >= 100) {
        EditResult r;
        r.refusal = kIncorrectDataText;
        r.machine = detail::StateOf(m);
        return r;
    }
    return SetMachineWord(impl_->session, m, m.memory[location], word);
}

EditResult DebugSession::SetA(const std::string& word)
{
    TTelkStruct& m = *impl_->program.machine;
    return SetMachineWord(impl_->session, m, m.AReg, word);
}

EditResult DebugSession::SetQ(const std::string& word)
{
    TTelkStruct& m = *impl_->program.machine;
    return SetMachineWord(impl_->session, m, m.QReg, word);
}

int DebugSession::LineOfLocation(int location) const
{
    if (location < 0 || location >= 100)
        return 0;
    if (impl_->program.kind == DocumentKind::Assembly)
        return impl_->lines.LineOf(location);
    return location + 1;
}

int DebugSession::LocationOfLine(int line) const
{
    if (impl_->program.kind == DocumentKind::Assembly)
        return impl_->lines.AddressOf(line);
    return line >= 1 && line <= 100 ? line - 1 : -1;
}

std::string DebugSession::NextInstruction() const
{
    char text[32];
    NextInstructionText(*impl_->program.machine, text, sizeof text);
    return text;
}

std::string DebugSession::DecodedNext() const
{
    const TTelkStruct& m = *impl_->program.machine;
    // The next location can lie outside memory, where there is no word to describe.
    if (m.current_instruct < 0 || m.current_instruct >= 100)
        return "";
    return DescribeInstruction(m.memory[m.current_instruct]);
}

MachineState DebugSession::State() const { return detail::StateOf(*impl_->program.machine); }

std::string DebugSession::MemoryDump() const { return detail::MemoryDumpOf(*impl_->program.machine); }

std::vector<std::string> DebugSession::Output() const { return impl_->session.Output(); }

std::vector<Symbol> DebugSession::Symbols() const { return impl_->load.assembly.symbols; }

} // namespace telk
