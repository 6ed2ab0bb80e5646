// One program against every case: the same reading, assembly, load and
// continuous run as `telk-cli run`, on the grader's own machine.
#include "cli/grader.h"

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/assembler/telkasm.h"
#include "cli/checks.h"
#include "cli/commands.h"
#include "cli/report.h"
#include "core/run/datainput.h"
#include "core/run/runloop.h"
#include "core/machine/telkstrc.h"
#include "core/util/textlines.h"

namespace {

// A case without a data set: every read is cancelled, as at the end of
// standard input, and the program halts with "Invalid Read".
class TNoInput : public TNumberSource {
public:
    bool AskNumber(TTelkStruct&) override { return false; }
};

// Collects the printed words and the operation that halted the run.
class TRunRecorder : public TRunObserver {
public:
    explicit TRunRecorder(TRunRecord& record) : record_(record) {}

    void AfterInstruction(const TTelkStruct& m, int, const char* word) override
    {
        const int code = WordOpCode(word);
        if (m.haltprogram) {
            record_.haltedByInstruction = true;
            record_.haltCode = code;
        } else if (code == 66) {
            record_.prints.emplace_back(m.memory[WordAddress(word)]);
        }
    }

private:
    TRunRecord& record_;
};

// The case's data set as a file the read instruction can take its lines
// from, with the bytes a data set file of that text would give.
FILE* OpenDataText(const std::string& data)
{
    return ::fmemopen(const_cast<char*>(data.data()), data.size(), "r");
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
    if (!machineCode) {
        LoadObjectCode(*machine_, *assembler_);
        return;
    }
    machine_->editfileptr = machineCode;
    machine_->LoadMem();
    machine_->editfileptr = nullptr;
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
    if (c.hasData && !(m.datasetfileptr = OpenDataText(c.data))) {
        result.reason = std::string("cannot open the data set: ") + std::strerror(errno);
        return result;
    }
    TRunRecord record;
    TRunRecorder recorder(record);
    TNoInput noInput;
    RunToHalt(m, lines_, noInput, &recorder);
    CloseDataSet(m);
    record.output = SplitLines(DrainLines(lines_));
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
        machine_->editfileptr = &lines;
        const int errors = Assemble(*assembler_, *machine_, lines_);
        machine_->editfileptr = nullptr;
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
