// The JSON reports: the whole grading on standard output, and the results
// file an autograder reads.
#include "cli/reports/reports.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// Keys in the order a reader expects them, not sorted.
using json = nlohmann::ordered_json;

// Whole points stay integers, so a score reads 3 and not 3.0.
json Points(double points)
{
    if (std::floor(points) == points && std::fabs(points) < 1e15)
        return static_cast<long long>(points);
    return points;
}

json WordOrNull(const TCaseResult& c, const std::string& word) { return c.ran ? json(word) : json(nullptr); }

json CaseJson(const TCaseResult& c)
{
    return {
        {"name", c.name},
        {"passed", c.passed},
        {"reason", c.passed ? json(nullptr) : json(c.reason)},
        {"score", Points(c.score)},
        {"max_score", Points(c.maxScore)},
        {"output", c.output},
        {"prints", c.prints},
        {"instructions", c.instructions},
        {"A", WordOrNull(c, c.A)},
        {"Q", WordOrNull(c, c.Q)},
    };
}

// One value on one line; bytes that are not UTF-8 are replaced.
std::string Dump(const json& value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The program's object, its cases written one at a time so that a program
// of many cases never stands as one tree of values.
std::string ProgramJson(const TProgramResult& r)
{
    const json head = {
        {"program", r.program},
        {"passed", r.passed},
        {"total", r.cases.size()},
        {"score", Points(r.score)},
        {"max_score", Points(r.maxScore)},
    };
    std::string text = Dump(head);
    text.pop_back();
    text += ",\"cases\":[";
    for (size_t i = 0; i < r.cases.size(); ++i)
        text += (i == 0 ? "" : ",") + Dump(CaseJson(r.cases[i]));
    return text + "]}";
}

// {"cases": CASES, "programs": [PROGRAM, ...]}, a program at a time.
class TJsonReport : public TReport {
public:
    explicit TJsonReport(const TReportContext& context) : cases_(context.cases->path) {}

    std::string Head(const TGradingSummary&) const override
    {
        return "{\"cases\":" + Dump(cases_) + ",\"programs\":[";
    }

    std::string Program(size_t index, const TProgramResult& r) const override
    {
        return (index == 0 ? "" : ",") + ProgramJson(r);
    }

    std::string Tail(const TGradingSummary&) const override { return "]}\n"; }

private:
    std::string cases_;
};

// The autograder's file: one program, so its part is the whole file.
class TGradescopeReport : public TReport {
public:
    std::string Program(size_t, const TProgramResult& result) const override
    {
        json tests = json::array();
        for (const TCaseResult& c : result.cases) {
            tests.push_back({
                {"name", c.name},
                {"score", Points(c.score)},
                {"max_score", Points(c.maxScore)},
                {"status", c.passed ? "passed" : "failed"},
                {"output", c.reason},
            });
        }
        return Dump({{"score", Points(result.score)}, {"max_score", Points(result.maxScore)}, {"tests", tests}})
               + "\n";
    }
};

} // namespace

std::unique_ptr<TReport> MakeJsonReport(const TReportContext& context)
{
    return std::make_unique<TJsonReport>(context);
}

std::unique_ptr<TReport> MakeGradescopeReport(const TReportContext&)
{
    return std::make_unique<TGradescopeReport>();
}
