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
#include "cli/outputfile.h"
#include "cli/progressbar.h"
#include "cli/report.h"
#include "cli/reports/reports.h"

namespace {

constexpr int kExitCaseFailed = 1;

int CannotWrite(const std::string& reason)
{
    WriteText(stderr, "telk-cli: cannot write output: " + reason + "\n");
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
    if (option == std::string("--gradescope") && !options.junit.empty())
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
    if (!options.gradescope.empty() && options.programs.size() != 1)
        return "--gradescope: give exactly one PROGRAM (the autograder grades one submission)";
    if (!options.junit.empty()) {
        const std::string clash = ReportClash("--junit", options.junit, options);
        if (!clash.empty())
            return clash;
    }
    if (!options.gradescope.empty())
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

std::vector<TProgramResult> Grade(const TTestOptions& options, const TCaseFile& cases)
{
    if (options.programs.size() < 2 || !::isatty(STDERR_FILENO))
        return GradeAll(options.programs, cases, Jobs(options));
    TProgressBar bar(stderr, static_cast<int>(options.programs.size()), static_cast<int>(cases.cases.size()));
    std::vector<TProgramResult> results =
        GradeAll(options.programs, cases, Jobs(options), [&bar](int done) { bar.Show(done); });
    bar.Finish();
    return results;
}

bool AllPassed(const std::vector<TProgramResult>& results)
{
    for (const TProgramResult& r : results)
        if (r.passed != static_cast<int>(r.cases.size()))
            return false;
    return true;
}

// The files first: a teacher who asked for them needs them even when the
// terminal has gone away. Standard output is checked at the end of main.
int WriteReports(const TTestOptions& options, const TCaseFile& cases, const std::vector<TProgramResult>& results)
{
    std::string reason;
    if (!options.junit.empty() && !WriteWholeFile(options.junit, JunitReport(cases, results), reason))
        return CannotWrite(options.junit + ": " + reason);
    if (!options.gradescope.empty()
        && !WriteWholeFile(options.gradescope, GradescopeReport(cases, results.front()), reason))
        return CannotWrite(options.gradescope + ": " + reason);
    WriteText(stdout, options.json ? JsonReport(cases, results) : TableReport(results));
    return kExitDone;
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
    const std::vector<TProgramResult> results = Grade(options, cases);
    const int written = WriteReports(options, cases, results);
    if (written != kExitDone)
        return written;
    return AllPassed(results) ? kExitDone : kExitCaseFailed;
}
