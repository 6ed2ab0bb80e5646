// What every report shares: a program's summary, points as text, and a
// whole report made of its parts.
#include "cli/reports/reports.h"

#include <cstdio>

std::string FormatPoints(double points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", points);
    return text;
}

TProgramSummary Summarize(const TProgramResult& result)
{
    TProgramSummary summary;
    summary.program = result.program;
    summary.passed = result.passed;
    summary.total = static_cast<int>(result.cases.size());
    summary.score = result.score;
    summary.maxScore = result.maxScore;
    for (const TCaseResult& c : result.cases) {
        summary.seconds += c.seconds;
        summary.errors += c.unreadable ? 1 : 0;
    }
    return summary;
}

std::string WholeReport(const TReport& report, const std::vector<TProgramResult>& results)
{
    TGradingSummary summary;
    std::string body;
    for (size_t i = 0; i < results.size(); ++i) {
        body += report.Program(i, results[i]);
        summary.programs.push_back(Summarize(results[i]));
    }
    const TGradingSummary empty;
    return report.Head(report.HeadNeedsSummary() ? summary : empty) + body + report.Tail(summary);
}
