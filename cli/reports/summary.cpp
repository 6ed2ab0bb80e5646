// What every report shares: a program's summary, the look-alike groups,
// and a whole report made of its parts.
#include "cli/reports/reports.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace {

enum { kMostDifferentWords = 2, kWordChars = 5 };

// Words are compared by position, five characters at a time, and the loop stops once a third one
// differs. For 1234567890 and 1234599999 the first word matches, the second does not, and the
// count ends at 1.
bool LookAlike(const std::string& a, const std::string& b)
{
    int different = 0;
    for (size_t i = 0; i + kWordChars <= a.size() && different <= kMostDifferentWords; i += kWordChars)
        different += a.compare(i, kWordChars, b, i, kWordChars) == 0 ? 0 : 1;
    return a.size() == b.size() && different <= kMostDifferentWords;
}

// Each step points an index at its grandparent, which shortens the chain for later calls without
// changing the root anyone finds.
size_t Root(std::vector<size_t>& parent, size_t i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

} // namespace

// Seconds and errors are added up from the cases; the rest is copied. The student pointer leads
// into the roster, so the roster must outlive the summary.
TProgramSummary Summarize(const TReportContext& context, const TProgramResult& result)
{
    TProgramSummary summary;
    summary.program = result.program;
    summary.student = context.StudentOf(result.program);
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

// Union-find over program indexes. Likeness is passed along: if A is like B and B is like C, all
// three share a group even when A and C differ in more than two words.
std::vector<std::vector<size_t>> LookAlikeGroups(const std::vector<TProgramSummary>& programs)
{
    std::vector<size_t> parent(programs.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Identical words first, so that a class of copies costs one look each;
    // then every pair of the different ones.
    std::map<std::string, size_t> first;
    std::vector<size_t> distinct;
    for (size_t i = 0; i < programs.size(); ++i) {
        // A program that loads nothing stays its own root, and its group of one is dropped below.
        if (programs[i].loaded.empty())
            continue;
        const auto [found, added] = first.emplace(programs[i].loaded, i);
        if (added)
            distinct.push_back(i);
        else
            parent[i] = found->second;
    }
    for (size_t a = 0; a < distinct.size(); ++a)
        for (size_t b = a + 1; b < distinct.size(); ++b)
            if (LookAlike(programs[distinct[a]].loaded, programs[distinct[b]].loaded))
                parent[Root(parent, distinct[b])] = Root(parent, distinct[a]);
    std::vector<std::vector<size_t>> byRoot(programs.size());
    for (size_t i = 0; i < programs.size(); ++i)
        byRoot[Root(parent, i)].push_back(i);
    std::vector<std::vector<size_t>> groups;
    for (std::vector<size_t>& group : byRoot)
        if (group.size() > 1)
            groups.push_back(std::move(group));
    // A root need not be its group's smallest index, so byRoot can list {1,4} before {0,2,3} when
    // the latter's root is 2. Members ascend within a group, so sorting orders groups by their
    // first program.
    std::sort(groups.begin(), groups.end());
    return groups;
}

std::string WholeReport(const TReportContext& context, const TReport& report,
                        const std::vector<TProgramResult>& results)
{
    TGradingSummary summary;
    std::string body;
    for (size_t i = 0; i < results.size(); ++i) {
        body += report.Program(i, results[i]);
        summary.programs.push_back(Summarize(context, results[i]));
    }
    summary.lookAlike = LookAlikeGroups(summary.programs);
    const TGradingSummary empty;
    // The head is made last because it may need the totals; a report that does not ask for them
    // gets the empty summary, as it would when streamed.
    return report.Head(report.HeadNeedsSummary() ? summary : empty) + body + report.Tail(summary);
}
