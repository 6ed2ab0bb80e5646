// What every report shares: a program's summary, the look-alikes, and a
// whole report made of its parts.
#include "grading/report.h"

// The index picks the roster row, so it must be the position in the context of the same program
// that result describes.
TProgramSummary Summarize(const TReportContext& context, size_t index, const TProgramResult& result)
{
    TProgramSummary summary;
    summary.program = result.program;
    summary.student = context.StudentOf(index);
    summary.passed = result.passed;
    summary.total = static_cast<int>(result.cases.size());
    summary.score = result.score;
    summary.maxScore = result.maxScore;
    summary.loaded = result.loaded;
    for (const TCaseResult& c : result.cases) {
        summary.seconds += c.seconds;
        summary.errors += c.unreadable ? 1 : 0;
    }
    return summary;
}

void FindLookAlikes(TGradingSummary& summary)
{
    // Pointers spare copying the loaded texts; they stay valid because summary.programs does not
    // change during the call.
    std::vector<const std::string*> loaded;
    loaded.reserve(summary.programs.size());
    for (const TProgramSummary& p : summary.programs)
        loaded.push_back(&p.loaded);
    // This calls the overload that takes a list of texts. Its groups and pairs hold positions in
    // that list, which are also positions in summary.programs.
    summary.lookAlikes = FindLookAlikes(loaded);
}

std::string WholeReport(const TReportContext& context, const TReport& report,
                        const std::vector<TProgramResult>& results)
{
    TGradingSummary summary;
    std::string body;
    for (size_t i = 0; i < results.size(); ++i) {
        body += report.Program(i, results[i]);
        summary.programs.push_back(Summarize(context, i, results[i]));
    }
    // The comparison needs every program's loaded text, so it waits until the loop has filled the
    // summary.
    FindLookAlikes(summary);
    const TGradingSummary empty;
    // The body is built before the head, so a head that asks for the summary gets finished totals;
    // any other head gets an empty one.
    return report.Head(report.HeadNeedsSummary() ? summary : empty) + body + report.Tail(summary);
}
