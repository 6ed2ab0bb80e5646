// telk-cli test: the cases file, the workers, the progress bar and the
// reports, in that order.
#include "cli/testcommand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "cli/cases.h"
#include "cli/commands.h"
#include "cli/gradingpool.h"
#include "cli/output.h"
#include "cli/progressbar.h"
#include "cli/report.h"
#include "cli/reports/reports.h"
#include "cli/reportwriter.h"

namespace {

constexpr int kExitCaseFailed = 1;

int CannotWrite(const std::string& reason, bool asJson)
{
    const std::string message = "telk-cli: cannot write output: " + reason;
    WriteText(stderr, message + "\n");
    if (asJson)
        WriteErrorJson(message, kExitOutput);
    return kExitOutput;
}

// True when both names lead to one existing file, or are the same name.
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first;
    struct stat second;
    if (a == b)
        return true;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

// A report written over the cases file or a program would lose the
// teacher's work; two reports into one file would lose one of them. The
// message, or empty when the report has a file of its own.
std::string ReportClash(const char* option, const std::string& report, const TTestOptions& options)
{
    std::vector<std::string> inputs = options.programs;
    inputs.push_back(options.cases);
    if (option == std::string("--gradescope") && options.junitGiven)
        inputs.push_back(options.junit);
    for (const std::string& input : inputs) {
        if (SameFile(report, input))
            return std::string(option) + ": " + report + " is also "
                   + (input == options.junit ? "the --junit file" : "an input") + "; give the report a file of its own";
    }
    return "";
}

// What is wrong with the options; empty when nothing is.
std::string CheckOptions(const TTestOptions& options)
{
    if (options.junitGiven && options.junit.empty())
        return "--junit: empty, but it must name a file";
    if (options.gradescopeGiven && options.gradescope.empty())
        return "--gradescope: empty, but it must name a file";
    if (options.gradescopeGiven && options.programs.size() != 1)
        return "--gradescope: give exactly one PROGRAM (the autograder grades one submission)";
    if (options.junitGiven) {
        const std::string clash = ReportClash("--junit", options.junit, options);
        if (!clash.empty())
            return clash;
    }
    if (options.gradescopeGiven)
        return ReportClash("--gradescope", options.gradescope, options);
    return "";
}

// Bad input: the message on standard error and, with --json, as the JSON
// error object on standard output; nothing runs.
int BadInput(const std::string& message, bool asJson)
{
    WriteText(stderr, message + "\n");
    if (asJson)
        WriteErrorJson(message, kExitUsage);
    return kExitUsage;
}

int Jobs(const TTestOptions& options)
{
    if (options.jobs > 0)
        return options.jobs;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

void AddReports(const TTestOptions& options, const TCaseFile& cases, TReportWriter& writer)
{
    TReportContext context;
    context.cases = &cases;
    context.programs = options.programs;
    writer.ToStandardOutput(options.json ? MakeJsonReport(context) : MakeTableReport(context));
    if (options.junitGiven)
        writer.ToFile(options.junit, MakeJunitReport(context));
    if (options.gradescopeGiven)
        writer.ToFile(options.gradescope, MakeGradescopeReport(context));
}

// Grades every program, each program's parts of the reports made on the
// thread that graded it and written in the order of the arguments.
void Grade(const TTestOptions& options, const TCaseFile& cases, TReportWriter& writer)
{
    std::vector<TGradedProgram> waiting(options.programs.size());
    const auto job = [&](TGrader& grader, size_t i) {
        waiting[i] = writer.Prepare(i, grader.Grade(options.programs[i], cases));
    };
    const auto deliver = [&](size_t i) {
        writer.Deliver(std::move(waiting[i]));
        waiting[i] = TGradedProgram();
    };
    if (options.programs.size() < 2 || !::isatty(STDERR_FILENO)) {
        GradeInOrder(options.programs.size(), Jobs(options), job, deliver);
        return;
    }
    TProgressBar bar(stderr, static_cast<int>(options.programs.size()), static_cast<int>(cases.cases.size()));
    GradeInOrder(options.programs.size(), Jobs(options), job, deliver, [&bar](int done) { bar.Show(done); });
    bar.Finish();
}

bool AllPassed(const TGradingSummary& summary)
{
    for (const TProgramSummary& p : summary.programs)
        if (p.passed != p.total)
            return false;
    return true;
}

} // namespace

int CommandTest(const TTestOptions& options)
{
    const std::string wrong = CheckOptions(options);
    if (!wrong.empty())
        return BadInput(wrong, options.json);
    TCaseFile cases;
    std::string error;
    if (!LoadCaseFile(options.cases, cases, error))
        return BadInput(error, options.json);
    TReportWriter writer;
    AddReports(options, cases, writer);
    // A report that cannot even be opened stops everything before it runs.
    if (!writer.Begin(error))
        return CannotWrite(error, options.json);
    Grade(options, cases, writer);
    // Standard output already holds the results; a report that failed on
    // the way is said on standard error alone.
    if (!writer.Finish(error))
        return CannotWrite(error, false);
    return AllPassed(writer.Summary()) ? kExitDone : kExitCaseFailed;
}
