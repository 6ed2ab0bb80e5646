#ifndef TELK_CLI_REPORTS_REPORTS_H
#define TELK_CLI_REPORTS_REPORTS_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "cli/cases.h"
#include "core/grading/grader.h"
#include "cli/reports/text.h"
#include "cli/roster.h"

// The reports of `telk-cli test`. Each is written as the results come in,
// in the order of the programs: a head, one part per program, a tail. A
// program's part is made on the worker thread that graded it, from that
// program's result alone; what the head and the tail need of every program
// is its summary, so a class's results are never held all at once.

// What the reports keep of a program once its part is written.
struct TProgramSummary {
    std::string program;
    const TStudent* student = nullptr; // from the roster
    int passed = 0;
    int total = 0;
    int errors = 0;        // cases that could not run: the program could not be read
    double score = 0;
    double maxScore = 0;
    double seconds = 0;    // loading and running, all cases
    std::string loaded;    // the words it loads, 5 characters each; empty when it loads nothing
};

struct TGradingSummary {
    std::vector<TProgramSummary> programs; // in the order of the arguments
    // Programs whose loaded words are the same or differ in at most two
    // words, by their indexes; known for the tails and the heads that need
    // the summary.
    std::vector<std::vector<size_t>> lookAlike;
};

// What every report may know before grading begins.
struct TReportContext {
    const TCaseFile* cases = nullptr;
    std::vector<std::string> programs; // the arguments, in order
    const TRoster* roster = nullptr;   // nullptr: no --roster

    // The student of a program; nullptr without a roster or a row for it.
    const TStudent* StudentOf(const std::string& program) const { return roster ? roster->Find(program) : nullptr; }
};

class TReport {
public:
    virtual ~TReport() = default;
    // True when the head needs the whole summary (totals at the top); the
    // programs' parts then wait in a scratch file until the end.
    virtual bool HeadNeedsSummary() const { return false; }
    // Before the programs: with an empty summary, or the whole one when
    // HeadNeedsSummary.
    virtual std::string Head(const TGradingSummary&) const { return ""; }
    // The part of the index-th program; called on several threads at once.
    virtual std::string Program(size_t index, const TProgramResult& result) const = 0;
    // After the programs.
    virtual std::string Tail(const TGradingSummary&) const { return ""; }
};

// The table: one line per program (name, cases passed of total, points of
// total), under it one indented line per failing case with its reason.
std::unique_ptr<TReport> MakeTableReport(const TReportContext& context);

// One JSON object with every program and case, and a line end.
std::unique_ptr<TReport> MakeJsonReport(const TReportContext& context);

// JUnit XML: one testsuite per program, one testcase per case, a failure
// element with the reason for each failing case.
std::unique_ptr<TReport> MakeJunitReport(const TReportContext& context);

// The autograder results file for one program.
std::unique_ptr<TReport> MakeGradescopeReport(const TReportContext& context);

// A gradebook: a header row, one row per program with its points and each
// case's points.
std::unique_ptr<TReport> MakeCsvReport(const TReportContext& context);

// One HTML page that needs no network: the summary with a histogram, the
// programs' points, their failing cases, the listings.
std::unique_ptr<TReport> MakeHtmlReport(const TReportContext& context);

// What the reports keep of result.
TProgramSummary Summarize(const TReportContext& context, const TProgramResult& result);

// Groups the programs whose loaded words differ in at most two words (the
// same ones included); each group lists at least two programs, in order.
std::vector<std::vector<size_t>> LookAlikeGroups(const std::vector<TProgramSummary>& programs);

// A whole report of results, for a caller that has them all.
std::string WholeReport(const TReportContext& context, const TReport& report,
                        const std::vector<TProgramResult>& results);

#endif
