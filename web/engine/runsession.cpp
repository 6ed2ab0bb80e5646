/*
 * Runs a program on TheMachine in stretches, each ending at a halt or at a read that has no number
 * yet. Start fills, assembles, opens the data set and loads, in that order, and then enters
 * Continue; Answer and Cancel enter the same loop again. Between calls the run lives in TheMachine
 * itself, while the session keeps only whether a read is waiting and whether to trace. Lines
 * gathered in OutputLines are drained into the progress that each stretch returns.
 */
#include "runsession.h"

#include <cstdio>
#include <cstring>

#include "core/assembler/telkasm.h"
#include "core/run/datainput.h"
#include "core/run/debugsession.h"
#include "core/machine/cycle.h"
#include "core/machine/quietstep.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"

namespace {

// Where the data set's bytes are put for the core to open as a file.
const char kDataSetPath[] = "/telk-run.dat";
const char kMissingDataSetPath[] = "/no-such-folder/telk-run.dat";

// A read's number: the answer given, or none, which pauses the run.
class TPausingSource : public TNumberSource {
public:
    // Keeps the pointer, not a copy, so the answer must outlive the source; Continue's local
    // source ends before its caller's string does.
    TPausingSource(const std::string* answer, bool cancel) : answer_(answer), cancel_(cancel) {}

    bool AskNumber(TTelkStruct& machine) override
    {
        // One answer serves one read: with "5" given, the first read takes it and a second read in
        // the same stretch pauses.
        if (answer_ != nullptr && !used_) {
            used_ = true;
            return AcceptInputNumber(machine, answer_->c_str());
        }
        // A cancelled read also returns false but leaves paused_ unset, so Continue keeps the
        // cycle's outcome instead of taking the read back.
        if (!cancel_) {
            paused_ = true;
            char text[96];
            ReadingInstructionText(machine, text, sizeof text);
            reading_ = text;
        }
        return false;
    }

    bool Paused() const { return paused_; }
    const std::string& Reading() const { return reading_; }

private:
    const std::string* answer_;
    bool cancel_;
    bool used_ = false;
    bool paused_ = false;
    std::string reading_;
};

void RouteOutcome(const TTelkStruct& m, TCycleOutcome outcome, char* line)
{
    switch (outcome) {
    case TCycleOutcome::Nothing: break;
    case TCycleOutcome::Warning:
    case TCycleOutcome::Halt: OutputLines.InsertAfter(m.mesg); break;
    case TCycleOutcome::OutputLine:
        // The line end goes at fixed positions after nine characters, so the buffer needs room for
        // at least 12.
        line[9] = '\r';
        line[10] = '\n';
        line[11] = '\0';
        OutputLines.InsertAfter(line);
        break;
    }
}

// One trace entry: label, word, A and Q after the instruction, 19 bytes.
void AppendTrace(std::string& trace, const TTelkStruct& m, int location, const char* word)
{
    // Fields have no separators: 4 + 3 × 5 = 19 bytes, so entry n starts at byte 19n of a call's
    // trace.
    trace.append(m.loc[location], 4);
    trace.append(word, kWordChars);
    trace.append(m.AReg, kWordChars);
    trace.append(m.QReg, kWordChars);
}

bool WriteDataSet(const std::string& bytes)
{
    FILE* file = std::fopen(kDataSetPath, "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first in the test so that the file is closed after a short write too; buffered
    // bytes may fail only here. An empty data set counts as written, since 0 equals 0.
    return std::fclose(file) == 0 && written;
}

} // namespace

bool PrepareLoad(const TRunRequest& request, TRunProgress& progress)
{
    if (request.fillGiven) {
        char word[kWordSize];
        FieldToWord(word, request.fill.c_str());
        FillMachine(TheMachine, word);
    }
    if (!request.assembly)
        return true;
    TTextLines lines(request.text);
    // Points at a local, so it must be reset before this function returns.
    TheMachine.editfileptr = &lines;
    progress.errors = TheAssembler.Assm();
    TheMachine.editfileptr = nullptr;
    // Drained on success too, or the listing would turn up in the run's output.
    const std::string listing = DrainLines(OutputLines);
    if (progress.errors == 0)
        return true;
    progress.state = TRunState::AsmErrors;
    progress.listing = listing;
    return false;
}

bool OpenRunDataSet(const TRunRequest& request, TRunProgress& progress)
{
    // Closed before the same path is written again, and also when this request has no data set.
    CloseDataSet(TheMachine);
    TheMachine.UseDataSet = request.dataGiven ? 1 : 0;
    if (!request.dataGiven)
        return true;
    // A data set that cannot be read is opened where no file is, so that
    // the core reports it in its own words.
    const bool readable = request.dataReadable && WriteDataSet(request.data);
    if (OpenDataSetFile(TheMachine, readable ? kDataSetPath : kMissingDataSetPath))
        return true;
    progress.state = TRunState::DataSetError;
    progress.message = TheMachine.mesg;
    return false;
}

std::string LoadPrepared(const TRunRequest& request)
{
    // The assembly done by PrepareLoad is loaded here, so that call must have succeeded first;
    // machine code is read from the text instead.
    if (request.assembly) {
        TheMachine.LoadMem(1);
    } else {
        TTextLines lines(request.text);
        TheMachine.editfileptr = &lines;
        TheMachine.LoadMem();
        TheMachine.editfileptr = nullptr;
    }
    return TheMachine.mesg;
}

TRunProgress TRunSession::Start(const TRunRequest& request)
{
    // Cleared first, so that after a failed start Answer refuses.
    awaiting_ = false;
    trace_ = request.trace;
    TRunProgress progress;
    OutputLines.Clear();
    if (!PrepareLoad(request, progress))
        return progress;
    if (!OpenRunDataSet(request, progress))
        return progress;
    const std::string report = LoadPrepared(request);
    TRunProgress ran = Continue(nullptr, false);
    ran.loadReport = report;
    return ran;
}

bool TRunSession::Answer(const std::string& answer, TRunProgress& progress)
{
    // Tried on a copy, because accepting a number changes the machine; the real read takes it
    // inside Continue.
    TTelkStruct check = TheMachine;
    if (!awaiting_ || !AcceptInputNumber(check, answer.c_str()))
        return false;
    progress = Continue(&answer, false);
    return true;
}

TRunProgress TRunSession::Cancel()
{
    return Continue(nullptr, true);
}

// Runs as the continuous run does: stretches of instructions that can have
// no outcome with the quiet step, the others through the cycle. Before an
// instruction that might read, the machine is kept, so that a read with no
// answer yet can be taken back and carried out again once it comes.
TRunProgress TRunSession::Continue(const std::string* answer, bool cancel)
{
    TRunProgress progress;
    TTelkStruct& m = TheMachine;
    char line[kOutputLineSize];
    TPausingSource source(answer, cancel);
    awaiting_ = false;
    while (m.haltprogram == 0) {
        const int location = m.current_instruct;
        char word[kWordSize] = "";
        if (location >= 0 && location < 100)
            CopyWord(word, m.memory[location]);
        if (!trace_) {
            RunQuietStretch(m);
        } else {
            // Traced runs go one instruction at a time, since each entry needs the registers as
            // they stand right after it.
            TQuietCounters counters(m);
            if (RunQuietInstruction(m, counters)) {
                counters.WriteBack(m);
                AppendTrace(progress.trace, m, location, word);
                continue;
            }
        }
        if (m.haltprogram != 0)
            break;
        // The quiet stretch may have moved on, so place and word are taken anew, before the cycle
        // can overwrite them.
        const int cycleAt = m.current_instruct;
        if (cycleAt >= 0 && cycleAt < 100)
            CopyWord(word, m.memory[cycleAt]);
        const TTelkStruct before = m;
        const TCycleResult result = RunCycle(m, line, source);
        if (source.Paused()) {
            // The outcome is dropped with the changes: a read at location 12 leaves the machine at
            // 12, ready to run again.
            m = before;
            awaiting_ = true;
            progress.state = TRunState::AwaitingInput;
            progress.reading = source.Reading();
            break;
        }
        RouteOutcome(m, result.outcome, line);
        if (trace_ && result.code != kNoInstruction)
            AppendTrace(progress.trace, m, cycleAt, word);
    }
    progress.output = DrainLines(OutputLines);
    return progress;
}
