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

json ProgramJson(const TProgramResult& r)
{
    json cases = json::array();
    for (const TCaseResult& c : r.cases)
        cases.push_back(CaseJson(c));
    return {
        {"program", r.program},
        {"passed", r.passed},
        {"total", r.cases.size()},
        {"score", Points(r.score)},
        {"max_score", Points(r.maxScore)},
        {"cases", cases},
    };
}

// One object on one line; bytes that are not UTF-8 are replaced.
std::string Dump(const json& object)
{
    return object.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

} // namespace

std::string JsonReport(const TCaseFile& cases, const std::vector<TProgramResult>& results)
{
    json programs = json::array();
    for (const TProgramResult& r : results)
        programs.push_back(ProgramJson(r));
    return Dump({{"cases", cases.path}, {"programs", programs}});
}

std::string GradescopeReport(const TCaseFile&, const TProgramResult& result)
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
    return Dump({{"score", Points(result.score)}, {"max_score", Points(result.maxScore)}, {"tests", tests}});
}
