// The check against cases: telk-cli test's own reader, grader and table,
// over files put in the engine's memory file system, so that a student
// sees what the grader will report.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "cli/casefile.h"
#include "cli/gradefile.h"
#include "cli/reports/reports.h"
#include "cli/reports/text.h"
#include "core/grading/grader.h"

using emscripten::val;

namespace {

const char kFolder[] = "/telk-cases";

// Only the last part of a name: the files all go in one folder.
std::string OwnName(const std::string& name)
{
    const size_t slash = name.find_last_of('/');
    const std::string own = slash == std::string::npos ? name : name.substr(slash + 1);
    return own.empty() || own == "." || own == ".." ? std::string("program") : own;
}

bool WriteFile(const std::string& name, const std::string& bytes)
{
    FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// The table telk-cli test prints for program alone.
std::string TableOf(const std::string& program, const TCaseFile& cases, const TProgramResult& graded)
{
    TReportContext context;
    context.cases = &cases;
    context.programs = {program};
    const std::unique_ptr<TReport> table = MakeTableReport(context);
    const TGradingSummary summary;
    return table->Head(summary) + table->Program(0, graded) + table->Tail(summary);
}

// The table's lines below its first, for the first count cases only.
std::string TableBody(const TReport& table, const TProgramResult& graded, size_t count)
{
    TProgramResult first = graded;
    first.cases.resize(count);
    const std::string lines = table.Program(0, first);
    const size_t end = lines.find('\n');
    return end == std::string::npos ? std::string() : lines.substr(end + 1);
}

// Each case as a student's Check shows it: its name, whether it passed, its
// points, and the table's own lines for it (none when it passed). A case's
// lines are what the table adds for it after the cases before it, so they
// are telk-cli's bytes, an explanation already shown above left out too.
val CaseRows(const std::string& program, const TCaseFile& cases, const TProgramResult& graded)
{
    TReportContext context;
    context.cases = &cases;
    context.programs = {program};
    const std::unique_ptr<TReport> table = MakeTableReport(context);
    val rows = val::array();
    std::string before;
    for (size_t i = 0; i < graded.cases.size(); ++i) {
        const TCaseResult& c = graded.cases[i];
        const std::string body = TableBody(*table, graded, i + 1);
        val row = val::object();
        row.set("name", c.name);
        row.set("passed", c.passed);
        row.set("hidden", c.hidden);
        row.set("points", FormatPoints(c.score));
        row.set("maxPoints", FormatPoints(c.maxScore));
        row.set("lines", body.substr(std::min(before.size(), body.size())));
        rows.call<void>("push", row);
        before = body;
    }
    return rows;
}

// files: {name: bytes} of the cases file's data files, beside it.
val CheckCases(const std::string& casesName, const std::string& casesText, const std::string& programName,
               const std::string& programText, const val& files)
{
    val result = val::object();
    ::mkdir(kFolder, 0700);
    if (::chdir(kFolder) != 0) {
        result.set("error", std::string("no room for the cases"));
        return result;
    }
    const val names = val::global("Object").call<val>("keys", files);
    const int count = names["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const std::string name = names[i].as<std::string>();
        WriteFile(OwnName(name), files[name].as<std::string>());
    }
    const std::string cases = OwnName(casesName);
    const std::string program = OwnName(programName);
    TCaseFile file;
    std::string error;
    if (!WriteFile(cases, casesText) || !WriteFile(program, programText) || !LoadCaseFile(cases, file, error)) {
        result.set("error", error);
        return result;
    }
    TGrader grader;
    const TProgramResult graded = GradeProgramFile(grader, program, file);
    result.set("table", TableOf(program, file, graded));
    result.set("passed", graded.passed);
    result.set("total", static_cast<int>(graded.cases.size()));
    result.set("points", FormatPoints(graded.score));
    result.set("maxPoints", FormatPoints(graded.maxScore));
    result.set("cases", CaseRows(program, file, graded));
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(telk_cases)
{
    emscripten::function("checkCases", &CheckCases);
}
