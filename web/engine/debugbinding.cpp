#include "debugbinding.h"

#include "core/run/datainput.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"

namespace {

// A read's number for one step: the answer given, a cancel, or nothing yet,
// which takes the step back so that it can be made again with the answer.
class TStepSource : public TNumberSource {
public:
    TStepSource(const std::string* answer, bool cancel) : answer_(answer), cancel_(cancel) {}

    bool AskNumber(TTelkStruct& machine) override
    {
        if (answer_ != nullptr && !used_) {
            used_ = true;
            return AcceptInputNumber(machine, answer_->c_str());
        }
        if (!cancel_ && !paused_) {
            paused_ = true;
            char text[96];
            ReadingInstructionText(machine, text, sizeof text);
            reading_ = text;
        }
        return false;
    }

    bool Paused() const { return paused_; }
    bool Used() const { return used_; }
    const std::string& Reading() const { return reading_; }

private:
    const std::string* answer_;
    bool cancel_;
    bool used_ = false;
    bool paused_ = false;
    std::string reading_;
};

TDebugProgress Shown(const TDebugStep& step)
{
    TDebugProgress progress;
    progress.refresh = step.refresh;
    if (step.caption != nullptr)
        progress.caption = step.caption;
    if (step.text != nullptr)
        progress.text = step.text;
    progress.line = step.line;
    return progress;
}

} // namespace

TRunProgress TWebDebugger::Start(const TRunRequest& request)
{
    request_ = request;
    TRunProgress progress;
    OutputLines.Clear();
    if (!PrepareLoad(request, progress))
        return progress;
    if (!OpenRunDataSet(request, progress))
        return progress;
    progress.loadReport = LoadPrepared(request);
    session_.Loaded();
    return progress;
}

TDebugProgress TWebDebugger::Step(const std::string* answer, bool cancel)
{
    return Go(nullptr, answer, cancel);
}

TDebugProgress TWebDebugger::Go(const TBreakpoints* breakpoints, const std::string* answer, bool cancel)
{
    TStepSource source(answer, cancel);
    TDebugStep step = session_.Step(source);
    int steps = 1;
    // Only the first step may carry the answer to the read Go stopped at;
    // the instruction limit ends every program within 9999 steps.
    while (!source.Paused() && breakpoints != nullptr && !EndsRun(step, TheMachine, *breakpoints)) {
        step = session_.Step(source);
        ++steps;
    }
    if (!source.Paused()) {
        TDebugProgress progress = Shown(step);
        progress.steps = steps;
        return progress;
    }
    session_.Back();
    TDebugProgress progress;
    progress.awaiting = true;
    progress.reading = source.Reading();
    progress.steps = steps - 1;
    return progress;
}

std::string TWebDebugger::Restart()
{
    RewindDataSet(TheMachine);
    const std::string report = LoadPrepared(request_);
    session_.Loaded();
    return report;
}
