#ifndef TELK_GRADING_REPORT_H
#define TELK_GRADING_REPORT_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/grading/grader.h"
#include "grading/lookalike.h"
#include "grading/reporttext.h"
#include "grading/roster.h"

// The reports of a grading. Each is written as the results come in, in the
// order of the programs: a head, one part per program, a tail. A program's
// part is made on the worker thread that graded it, from that program's
// result alone; what the head and the tail need of every program is its
// summary, so a class's results are never held all at once.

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
    // Known for the tails and the heads that need the summary.
    TLookAlikes lookAlikes;
};

// What every report may know before grading begins.
struct TReportContext {
    const TCaseFile* cases = nullptr;
    std::vector<std::string> programs; // the arguments, in order
    bool hasRoster = false;            // false: no --roster
    TRosterMatch roster;               // the students of the programs, by index

    // The student of the index-th program; nullptr without a roster or a
    // row for it.
    const TStudent* StudentOf(size_t index) const
    {
        return hasRoster && index < roster.studentOf.size() ? roster.studentOf[index] : nullptr;
    }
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
// total), under it one indented line per failing case with its reason; under
// them the look-alike programs and the roster's missing and unmatched.
std::unique_ptr<TReport> MakeTableReport(const TReportContext& context);

// What the reports keep of the index-th program's result.
TProgramSummary Summarize(const TReportContext& context, size_t index, const TProgramResult& result);

// The summary's look-alikes, found once every program is in.
void FindLookAlikes(TGradingSummary& summary);

// A whole report of results, for a caller that has them all.
std::string WholeReport(const TReportContext& context, const TReport& report,
                        const std::vector<TProgramResult>& results);

#endif
