// One continuous run of a document, paused at a keyboard read until the
// caller gives the number.
#include <cstdio>
#include <cstring>

#include "core/api/apistate.h"
#include "core/api/programload.h"
#include "core/api/sessionparts.h"
#include "core/run/boundedrun.h"
#include "core/run/datainput.h"
#include "core/run/debugsession.h"
#include "core/machine/texts.h"

namespace telk {

// Runs one loaded document in stretches: a load makes the program ready, a run goes on until the
// machine halts or a read needs a number, and an answer or a cancel settles that read. After each
// stretch Fill copies machine and log into the one stored result, which callers get by value.
// Apart from a new load, the running flag and the result's state decide which calls act; a call
// out of turn returns the stored result unchanged.
struct RunSession::Impl {
    TSessionProgram program;
    TRunLimits limits;
    TRunLog log;
    RunResult result;
    bool running = false;
};

RunSession::RunSession() : impl_(std::make_unique<Impl>()) {}
RunSession::~RunSession() = default;

namespace {

// The log holds everything since the load, so output, prints and warnings replace the earlier
// values instead of being added to them.
void Fill(RunResult& r, TSessionProgram& p, const TRunLog& log, TRunStop stop)
{
    TTelkStruct& m = *p.machine;
    r.state = stop == TRunStop::Halted ? RunState::Halted : RunState::AwaitingInput;
    r.outputText = log.outputText;
    r.output = detail::SplitText(log.outputText);
    r.prints = log.prints;
    r.warnings = log.warnings;
    r.halt = stop == TRunStop::Halted ? HaltKindOf(m, log.haltCode) : HaltKind::None;
    r.haltText = log.haltText;
    r.machine = detail::StateOf(m);
    r.memoryDump = detail::MemoryDumpOf(m);
    // The same result is filled at each stop, so the fields of an earlier read are wiped first;
    // after a halt they stay at -1 and empty.
    r.readLocation = r.readAddress = -1;
    r.readText.clear();
    if (stop == TRunStop::AwaitingInput) {
        r.readLocation = m.current_instruct;
        r.readAddress = m.memaddr;
        char text[96];
        ReadingInstructionText(m, text, sizeof text);
        r.readText = text;
    }
}

} // namespace

RunResult RunSession::Start(const std::string& text, DocumentKind kind, const RunOptions& options)
{
    if (Load(text, kind, options).state != RunState::Loaded)
        return impl_->result;
    return Continue();
}

RunResult RunSession::Load(const std::string& text, DocumentKind kind, const RunOptions& options)
{
    Impl& s = *impl_;
    // Reset before anything can fail: a refused start word or an assembly with errors then leaves
    // the state NotRun, and Continue, Answer, Cancel and RunWith do nothing.
    s.result = RunResult();
    s.log.Clear();
    s.running = false;
    s.limits = detail::LimitsOf(options);
    if (!s.program.Prepare(text, kind, options, s.result.error, s.result.assembly))
        return s.result;
    if (!s.program.LoadAndOpen()) {
        s.result.dataSetUnreadable = true;
        s.result.error = s.program.machine->mesg;
        return s.result;
    }
    s.result.loadReport = s.program.machine->mesg;
    s.result.state = RunState::Loaded;
    s.result.machine = detail::StateOf(*s.program.machine);
    s.running = true;
    return s.result;
}

RunResult RunSession::Continue()
{
    Impl& s = *impl_;
    if (!s.running || s.result.state != RunState::Loaded)
        return s.result;
    TAnswerSource none;
    Fill(s.result, s.program, s.log, RunBounded(*s.program.machine, none, s.limits, true, s.log));
    s.running = s.result.state == RunState::AwaitingInput;
    return s.result;
}

RunResult RunSession::Answer(const std::string& number)
{
    Impl& s = *impl_;
    if (!s.running || s.result.state != RunState::AwaitingInput)
        return s.result;
    // The text is tried before the machine is touched, so after a refusal the read still waits and
    // another Answer can follow.
    if (!detail::AcceptableAnswer(number)) {
        s.result.refusal = kIncorrectDataText;
        return s.result;
    }
    s.result.refusal.clear();
    TAnswerSource answer(number);
    TTelkStruct& m = *s.program.machine;
    // The waiting read first, with the answer; then on until the next read.
    RunLimitedCycle(m, answer, s.limits, s.log);
    // The answered cycle may itself end the program; only if it did not does RunBounded go on, and
    // its return value then replaces this provisional AwaitingInput.
    TRunStop stop = m.haltprogram ? TRunStop::Halted : TRunStop::AwaitingInput;
    if (stop != TRunStop::Halted) {
        TAnswerSource none;
        stop = RunBounded(m, none, s.limits, true, s.log);
    }
    Fill(s.result, s.program, s.log, stop);
    s.running = stop == TRunStop::AwaitingInput;
    return s.result;
}

RunResult RunSession::Cancel()
{
    Impl& s = *impl_;
    if (!s.running || s.result.state != RunState::AwaitingInput)
        return s.result;
    TAnswerSource none;
    RunLimitedCycle(*s.program.machine, none, s.limits, s.log);
    Fill(s.result, s.program, s.log, TRunStop::Halted);
    s.running = false;
    return s.result;
}

RunResult RunSession::RunWith(TNumberSource& input, TRunObserver* observer)
{
    Impl& s = *impl_;
    // Only the flag is tested, so a program that is loaded or already waiting at a read is
    // accepted.
    if (!s.running)
        return s.result;
    const TRunStop stop = RunBounded(*s.program.machine, input, s.limits, false, s.log, observer);
    Fill(s.result, s.program, s.log, stop);
    s.running = false;
    return s.result;
}

RunResult RunSession::Result() const { return impl_->result; }

// Taken from the log because the stored result gets its text only when Fill runs, after the run
// has stopped.
std::string RunSession::OutputSoFar() const { return impl_->log.outputText; }

} // namespace telk
