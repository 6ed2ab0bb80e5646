// The check against cases: the grading library's cases reader, grader and
// table, the same telk-cli test uses, over the texts the page holds, so that
// a student sees what the grader will report. Every check reads only the
// texts it is given: nothing is kept from one check to the next.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "core/grading/grader.h"
#include "grading/cases.h"
#include "grading/gradetext.h"
#include "grading/report.h"
#include "grading/reporttext.h"

using emscripten::val;

namespace {

// The name a file is known by on the page: its last part alone, since the
// page has no folders.
std::string OwnName(const std::string& name)
{
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::map<std::string, std::string> FilesOf(const val& files)
{
    std::map<std::string, std::string> texts;
    if (files.isUndefined() || files.isNull())
        return texts;
    const val names = val::global("Object").call<val>("keys", files);
    const int count = names["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const std::string name = names[i].as<std::string>();
        texts[OwnName(name)] = files[name].as<std::string>();
    }
    return texts;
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

val Texts(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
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

// files: {name: bytes} of the data files the cases name.
val CheckCases(const std::string& casesName, const std::string& casesText, const std::string& programName,
               const std::string& programText, const val& files)
{
    val result = val::object();
    const std::map<std::string, std::string> data = FilesOf(files);
    const auto readData = [&data](const std::string& name, std::string& bytes, std::string& reason) {
        const auto found = data.find(OwnName(name));
        if (found == data.end()) {
            reason = "cannot read " + name + ": choose it with the cases file";
            return false;
        }
        if (found->second.size() >= kCasesFileLimit) {
            reason = CasesTooLargeText(name);
            return false;
        }
        bytes = found->second;
        return true;
    };
    TCaseFile cases;
    std::string error;
    if (!ReadCaseText(casesText, OwnName(casesName), readData, cases, error)) {
        result.set("error", error);
        return result;
    }
    TGrader grader;
    const std::string program = OwnName(programName).empty() ? std::string("program") : OwnName(programName);
    const TProgramResult graded = GradeText(grader, program, programText, cases);
    result.set("table", TableOf(program, cases, graded));
    result.set("passed", graded.passed);
    result.set("total", static_cast<int>(graded.cases.size()));
    result.set("warnings", Texts(cases.warnings));
    result.set("points", FormatPoints(graded.score));
    result.set("maxPoints", FormatPoints(graded.maxScore));
    result.set("cases", CaseRows(program, cases, graded));
    return result;
}

// The most a cases file or data file may hold, and the message for one
// that holds more: telk-cli's.
size_t CasesLimit() { return kCasesFileLimit; }

} // namespace

EMSCRIPTEN_BINDINGS(telk_cases)
{
    emscripten::function("checkCases", &CheckCases);
    emscripten::function("casesLimit", &CasesLimit);
    emscripten::function("casesTooLargeText", &CasesTooLargeText);
}
