// One program against every case: the same assembly, load and continuous
// run as `telk-cli run`, on the grader's own machine.
#include "core/grading/grader.h"
#include "core/util/rounding.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/grading/checks.h"
#include "core/grading/listingerrors.h"
#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/api/programload.h"
#include "core/run/boundedrun.h"
#include "core/run/datainput.h"
#include "core/util/textlines.h"

namespace {

// A case without a data set: every read is cancelled, as at the end of
// standard input, and the program halts with "Invalid Read".
class TNoInput : public TNumberSource {
public:
    bool AskNumber(TTelkStruct&) override { return false; }
};

std::string ErrorCount(int errors)
{
    return "assembly has " + std::to_string(errors) + (errors == 1 ? " error" : " errors");
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The load report of a load that reported a problem; empty for a load
// that succeeded.
std::vector<std::string> ProblemReport(const char* mesg)
{
    if (std::strncmp(mesg, "Load Successful", 15) == 0 || std::strncmp(mesg, "Assembly & Load Successful", 26) == 0)
        return {};
    return SplitTextLines(mesg);
}

void AddUp(TProgramResult& result)
{
    long long score = 0;
    long long most = 0;
    for (const TCaseResult& c : result.cases) {
        most += Cents(c.maxScore);
        score += c.passed ? Cents(c.maxScore) : 0;
        result.passed += c.passed ? 1 : 0;
    }
    result.score = static_cast<double>(score) / 100;
    result.maxScore = static_cast<double>(most) / 100;
}

TCaseResult CaseResultFor(const TGradeCase& c)
{
    TCaseResult result;
    result.name = c.name;
    result.maxScore = c.points;
    result.hidden = c.hidden;
    return result;
}

} // namespace

TProgramResult FailEveryCase(const std::string& program, const TCaseFile& cases, const std::string& reason,
                             const std::vector<std::string>& feedback, bool unreadable)
{
    TProgramResult result;
    result.program = program;
    for (const TGradeCase& c : cases.cases) {
        TCaseResult failed = CaseResultFor(c);
        failed.reason = reason;
        failed.feedback = feedback;
        failed.unreadable = unreadable;
        failed.hint = c.hint;
        result.cases.push_back(failed);
    }
    AddUp(result);
    return result;
}

TGrader::TGrader() : machine_(new TTelkStruct(0u)), assembler_(new TAsmStruct) {}

TGrader::~TGrader() { CloseDataSet(*machine_); }

void TGrader::Load(const std::string& fill, TTextLines* machineCode)
{
    FillMachine(*machine_, fill.c_str());
    static const TTextLines kNoText("");
    LoadDocument(*machine_, assembler_.get(), machineCode ? *machineCode : kNoText,
                 machineCode ? telk::DocumentKind::MachineCode : telk::DocumentKind::Assembly);
}

// Loads on a zero fill once, for the words a program loads and the report
// of a load that went wrong.
std::vector<std::string> TGrader::LoadImage(TTextLines* machineCode, std::string& loaded)
{
    Load(" 0000", machineCode);
    loaded.clear();
    for (const auto& word : machine_->memory)
        loaded.append(word, kWordSize - 1);
    return ProblemReport(machine_->mesg);
}

TCaseResult TGrader::RunCase(const TGradeCase& c, TTextLines* machineCode, const std::vector<std::string>& loadReport)
{
    const auto start = std::chrono::steady_clock::now();
    TTelkStruct& m = *machine_;
    TCaseResult result = CaseResultFor(c);
    Load(c.fill, machineCode);
    m.UseDataSet = c.hasData ? 1 : 0;
    if (c.hasData)
        OpenDataText(m, c.data);
    // The quiet run, as fast as Run: the case's max_steps stops it without
    // a report, and the printed words and the halt come from its log.
    TRunLimits limits;
    limits.instructions = c.maxSteps < kMostSteps ? c.maxSteps : kMostSteps;
    limits.stopQuietly = true;
    TRunLog log;
    TNoInput noInput;
    RunBounded(m, noInput, limits, false, log);
    CloseDataSet(m);
    TRunRecord record;
    record.prints = std::move(log.prints);
    record.haltedByInstruction = log.haltCode != kNoInstruction;
    record.haltCode = record.haltedByInstruction ? log.haltCode : 0;
    record.stoppedAtMaxSteps = log.stoppedAtLimit;
    record.output = SplitTextLines(log.outputText);
    result.ran = true;
    TVerdict verdict = CheckRun(c, m, record);
    result.passed = verdict.reason.empty();
    result.reason = std::move(verdict.reason);
    result.feedback = std::move(verdict.feedback);
    if (!result.passed) {
        result.feedback.insert(result.feedback.end(), loadReport.begin(), loadReport.end());
        result.hint = c.hint;
    }
    result.score = result.passed ? c.points : 0;
    result.output = std::move(record.output);
    result.prints = std::move(record.prints);
    result.instructions = m.countexec;
    result.A = m.AReg;
    result.Q = m.QReg;
    result.seconds = SecondsSince(start);
    return result;
}

TProgramResult TGrader::GradeText(const std::string& program, const std::string& text, bool assembly,
                                  const TCaseFile& cases)
{
    TTextLines lines(text);
    std::vector<std::string> listing;
    if (assembly) {
        // A fresh assembler, as in a process of its own: nothing of the
        // program graded before can reach this one's rows.
        *assembler_ = TAsmStruct();
        const int errors = AssembleDocument(*assembler_, *machine_, lines_, lines);
        listing = SplitTextLines(DrainLines(lines_));
        if (errors != 0) {
            TProgramResult failed = FailEveryCase(program, cases, ErrorCount(errors), ListingErrorLines(listing, text));
            failed.assembly = true;
            failed.listing = std::move(listing);
            return failed;
        }
    }
    TProgramResult result;
    result.program = program;
    result.assembly = assembly;
    result.listing = std::move(listing);
    TTextLines* machineCode = assembly ? nullptr : &lines;
    const std::vector<std::string> loadReport = LoadImage(machineCode, result.loaded);
    for (const TGradeCase& c : cases.cases)
        result.cases.push_back(RunCase(c, machineCode, loadReport));
    AddUp(result);
    return result;
}
