// One program against every case: the same reading, assembly, load and
// continuous run as `telk-cli run`, on the grader's own machine.
#include "cli/grader.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/assembler/telkasm.h"
#include "cli/checks.h"
#include "cli/commands.h"
#include "cli/report.h"
#include "core/api/programload.h"
#include "core/run/boundedrun.h"
#include "core/run/datainput.h"
#include "core/machine/telkstrc.h"
#include "core/util/textlines.h"

namespace {

// A case without a data set: every read is cancelled, as at the end of
// standard input, and the program halts with "Invalid Read".
class TNoInput : public TNumberSource {
public:
    bool AskNumber(TTelkStruct&) override { return false; }
};

// What the run showed, as the checks read it: the printed words and the
// operation that halted it (none for a limit between instructions).
void RecordRun(TRunLog& log, TRunRecord& record)
{
    record.prints = std::move(log.prints);
    record.haltedByInstruction = log.haltCode != kNoInstruction;
    record.haltCode = record.haltedByInstruction ? log.haltCode : 0;
    record.output = SplitLines(log.outputText);
}

std::string ErrorCount(int errors)
{
    return "assembly has " + std::to_string(errors) + (errors == 1 ? " error" : " errors");
}

TProgramResult FailEveryCase(const std::string& program, const TCaseFile& cases, const std::string& reason)
{
    TProgramResult result;
    result.program = program;
    for (const TGradeCase& c : cases.cases) {
        TCaseResult failed;
        failed.name = c.name;
        failed.maxScore = c.points;
        failed.reason = reason;
        result.cases.push_back(failed);
        result.maxScore += c.points;
    }
    return result;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TGrader::TGrader() : machine_(new TTelkStruct(0u)), assembler_(new TAsmStruct) {}

TGrader::~TGrader() { CloseDataSet(*machine_); }

void TGrader::Load(const TGradeCase& c, TTextLines* machineCode)
{
    FillMachine(*machine_, c.fill.c_str());
    static const TTextLines kNoText("");
    LoadDocument(*machine_, *assembler_, machineCode ? *machineCode : kNoText,
                 machineCode ? telk::DocumentKind::MachineCode : telk::DocumentKind::Assembly);
}

TCaseResult TGrader::RunCase(const TGradeCase& c, TTextLines* machineCode)
{
    const auto start = std::chrono::steady_clock::now();
    TTelkStruct& m = *machine_;
    TCaseResult result;
    result.name = c.name;
    result.maxScore = c.points;
    Load(c, machineCode);
    m.UseDataSet = c.hasData ? 1 : 0;
    if (c.hasData)
        OpenDataText(m, c.data);
    // The quiet run: the stretches without an outcome as fast as Run, the
    // printed words and the halt taken from what the run logged.
    TRunLog log;
    TNoInput noInput;
    RunBounded(m, noInput, TRunLimits(), false, log);
    CloseDataSet(m);
    TRunRecord record;
    RecordRun(log, record);
    result.ran = true;
    result.reason = FirstFailure(c, m, record);
    result.passed = result.reason.empty();
    result.score = result.passed ? c.points : 0;
    result.output = std::move(record.output);
    result.prints = std::move(record.prints);
    result.instructions = m.countexec;
    result.A = m.AReg;
    result.Q = m.QReg;
    result.seconds = SecondsSince(start);
    return result;
}

TProgramResult TGrader::Grade(const std::string& program, const TCaseFile& cases)
{
    std::string text;
    if (!ReadDocumentFile(program, text))
        return FailEveryCase(program, cases, "Unable to read file " + program + " from disk.");
    TTextLines lines(text);
    const bool assembly = IsAssemblyName(program);
    if (assembly) {
        // A fresh assembler, as in a process of its own: nothing of the
        // program graded before can reach this one's rows.
        *assembler_ = TAsmStruct();
        const int errors = AssembleDocument(*assembler_, *machine_, lines_, lines);
        lines_.Clear();
        if (errors != 0)
            return FailEveryCase(program, cases, ErrorCount(errors));
    }
    TProgramResult result;
    result.program = program;
    for (const TGradeCase& c : cases.cases) {
        result.cases.push_back(RunCase(c, assembly ? nullptr : &lines));
        result.maxScore += c.points;
        if (result.cases.back().passed) {
            ++result.passed;
            result.score += c.points;
        }
    }
    return result;
}
