// telk-cli test: the cases file, the workers, the progress bar and the
// reports, in that order.
#include "cli/testcommand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <thread>

#include "cli/casefile.h"
#include "cli/commands.h"
#include "cli/gradefile.h"
#include "cli/gradingpool.h"
#include "cli/output.h"
#include "cli/progressbar.h"
#include "cli/report.h"
#include "cli/reports/reports.h"
#include "cli/reportwriter.h"
#include "cli/outputfile.h"
#include "cli/feedbackfiles.h"
#include "grading/feedback.h"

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

// A file named by an option of test.
struct TNamedFile {
    const char* option;
    const std::string& path;
    bool given;
};

// The report files asked for, in the order they are checked and written.
std::vector<TNamedFile> ReportFiles(const TTestOptions& o)
{
    return {{"--junit", o.junit, o.junitGiven},
            {"--gradescope", o.gradescope, o.gradescopeGiven},
            {"--csv", o.csv, o.csvGiven},
            {"--html", o.html, o.htmlGiven}};
}

// A report written over the cases file, the roster or a program would lose
// the teacher's work; two reports into one file would lose one of them. The
// message, or empty when every report has a file of its own.
std::string ReportClash(const TTestOptions& options)
{
    std::vector<std::string> inputs = options.programs;
    inputs.push_back(options.cases);
    if (options.rosterGiven)
        inputs.push_back(options.roster);
    if (options.referenceGiven)
        inputs.push_back(options.reference);
    std::vector<const TNamedFile*> earlier;
    const std::vector<TNamedFile> reports = ReportFiles(options);
    for (const TNamedFile& report : reports) {
        if (!report.given)
            continue;
        for (const std::string& input : inputs)
            if (SameFile(report.path, input))
                return std::string(report.option) + ": " + report.path
                       + " is also an input; give the report a file of its own";
        for (const TNamedFile* other : earlier)
            if (SameFile(report.path, other->path))
                return std::string(report.option) + ": " + report.path + " is also the " + other->option
                       + " file; give the report a file of its own";
        earlier.push_back(&report);
    }
    return "";
}

// What is wrong with the options; empty when nothing is.
std::string CheckOptions(const TTestOptions& options)
{
    std::vector<TNamedFile> files = ReportFiles(options);
    files.push_back({"--roster", options.roster, options.rosterGiven});
    files.push_back({"--feedback-dir", options.feedbackDir, options.feedbackDirGiven});
    files.push_back({"--reference", options.reference, options.referenceGiven});
    for (const TNamedFile& file : files)
        if (file.given && file.path.empty())
            return std::string(file.option) + ": empty, but it must name a file";
    if (options.gradescopeGiven && options.programs.size() != 1)
        return "--gradescope: give exactly one PROGRAM (the autograder grades one submission)";
    return ReportClash(options);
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

void AddReports(const TTestOptions& options, const TReportContext& context, TReportWriter& writer)
{
    writer.ToStandardOutput(options.json ? MakeJsonReport(context) : MakeTableReport(context));
    if (options.junitGiven)
        writer.ToFile(options.junit, MakeJunitReport(context));
    if (options.gradescopeGiven)
        writer.ToFile(options.gradescope, MakeGradescopeReport(context));
    if (options.csvGiven)
        writer.ToFile(options.csv, MakeCsvReport(context));
    if (options.htmlGiven)
        writer.ToFile(options.html, MakeHtmlReport(context));
}

// The case results a grading holds at once, in the programs being graded
// and those waiting for their turn: enough to keep every thread busy on a
// class of small cases files, few enough that 14,000 cases a program stay
// within a few hundred megabytes.
constexpr size_t kCaseResultsInHand = 100000;

size_t ProgramsAhead(const TTestOptions& options, const TCaseFile& cases)
{
    const size_t fit = kCaseResultsInHand / std::max<size_t>(1, cases.cases.size());
    return std::clamp<size_t>(fit, 2, 4 * static_cast<size_t>(Jobs(options)));
}

// The threads that grade: as many as asked for, or as there are cores, and
// no more than there are programs.
int CrewSize(const TTestOptions& options)
{
    return static_cast<int>(std::min(static_cast<size_t>(Jobs(options)), std::max<size_t>(1, options.programs.size())));
}

// The teacher's own solution must pass every case before a class is
// graded by them; false with the message naming each failing case.
bool ReferencePasses(const std::string& reference, const TCaseFile& cases, std::string& error)
{
    TGrader grader;
    const TProgramResult result = GradeProgramFile(grader, reference, cases);
    if (result.passed == static_cast<int>(result.cases.size()))
        return true;
    if (result.cases.front().unreadable) {
        error = "--reference: " + result.cases.front().reason;
        return false;
    }
    error = "--reference: " + reference + " fails " + std::to_string(result.cases.size() - result.passed) + " of "
            + std::to_string(result.cases.size()) + " cases, so no program is graded:";
    for (const TCaseResult& c : result.cases)
        if (!c.passed)
            error += "\n    " + c.name + ": " + c.reason;
    return false;
}

std::string CurrentFolder()
{
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

void WarnOf(const TCaseFile& cases)
{
    for (const std::string& warning : cases.warnings)
        WriteText(stderr, "warning: " + warning + "\n");
}

// Grades every program on the crew, each program's parts of the reports
// made on the thread that graded it and written in the order of the
// arguments.
void Grade(const TTestOptions& options, const TCaseFile& cases, const TReportContext& context, TGradingCrew& crew,
           TReportWriter& writer, TFeedbackFiles& feedback)
{
    std::vector<TGradedProgram> waiting(options.programs.size());
    std::vector<std::string> feedbackTexts(options.programs.size());
    const auto job = [&](TGrader& grader, size_t i) {
        const TProgramResult result = GradeProgramFile(grader, options.programs[i], cases);
        if (feedback.Wanted())
            feedbackTexts[i] = FeedbackText(result, context.StudentOf(i));
        waiting[i] = writer.Prepare(i, result);
    };
    const auto deliver = [&](size_t i) {
        writer.Deliver(std::move(waiting[i]));
        waiting[i] = TGradedProgram();
        feedback.Write(i, feedbackTexts[i]);
        feedbackTexts[i] = std::string();
    };
    const size_t ahead = ProgramsAhead(options, cases);
    if (options.programs.size() < 2 || !::isatty(STDERR_FILENO)) {
        crew.GradeInOrder(options.programs.size(), job, deliver, nullptr, ahead);
        return;
    }
    TProgressBar bar(stderr, static_cast<int>(options.programs.size()), static_cast<int>(cases.cases.size()));
    crew.GradeInOrder(options.programs.size(), job, deliver, [&bar](int done) { bar.Show(done); }, ahead);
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
    // Started first, so that the threads come up while the cases are read.
    TGradingCrew crew(CrewSize(options));
    TCaseFile cases;
    std::string error;
    if (!LoadCaseFile(options.cases, cases, error))
        return BadInput(error, options.json);
    WarnOf(cases);
    TRoster roster;
    TReportContext context;
    context.cases = &cases;
    context.programs = options.programs;
    context.hasRoster = options.rosterGiven;
    if (options.rosterGiven && !(roster.Load(options.roster, error)
                                 && roster.Match(options.programs, CurrentFolder(), context.roster, error)))
        return BadInput(error, options.json);
    TFeedbackFiles feedback;
    if (options.feedbackDirGiven && !feedback.Name(options.feedbackDir, context, error))
        return BadInput(error, options.json);
    if (options.referenceGiven && !ReferencePasses(options.reference, cases, error))
        return BadInput(error, options.json);
    if (feedback.Wanted() && !feedback.Ready(error))
        return CannotWrite(error, options.json);
    TReportWriter writer(context);
    AddReports(options, context, writer);
    // A report that cannot even be opened stops everything before it runs.
    if (!writer.Begin(error))
        return CannotWrite(error, options.json);
    Grade(options, cases, context, crew, writer, feedback);
    // Standard output already holds the results; a report that failed on
    // the way is said on standard error alone.
    if (!writer.Finish(error))
        return CannotWrite(error, false);
    if (!feedback.Failure().empty())
        return CannotWrite(feedback.Failure(), false);
    return AllPassed(writer.Summary()) ? kExitDone : kExitCaseFailed;
}
