// The JSON reports: the whole grading on standard output, and the results
// file an autograder reads.
#include "cli/reports/reports.h"
#include "core/util/rounding.h"

#include <nlohmann/json.hpp>


namespace {

// Keys in the order a reader expects them, not sorted.
using json = nlohmann::ordered_json;

// Points rounded to cents; whole points stay integers, so a score reads 3
// and not 3.0, and 0.1 three times reads 0.3.
json Points(double points)
{
    const long long cents = Cents(points);
    if (cents % 100 == 0)
        return cents / 100;
    return static_cast<double>(cents) / 100;
}

// Every text from outside (file names, lines of a program) with the bytes
// that are not UTF-8 shown as \xNN.
json Text(const std::string& text) { return VisibleBytes(text); }

json Texts(const std::vector<std::string>& texts)
{
    json array = json::array();
    for (const std::string& text : texts)
        array.push_back(Text(text));
    return array;
}

json WordOrNull(const TCaseResult& c, const std::string& word) { return c.ran ? json(word) : json(nullptr); }

json CaseJson(const TCaseResult& c)
{
    return {
        {"name", Text(c.name)},
        {"passed", c.passed},
        {"reason", c.passed ? json(nullptr) : Text(c.reason)},
        {"feedback", c.passed ? json::array() : Texts(c.feedback)},
        {"hint", c.passed || c.hint.empty() ? json(nullptr) : Text(c.hint)},
        {"hidden", c.hidden},
        {"score", Points(c.score)},
        {"max_score", Points(c.maxScore)},
        {"output", c.output},
        {"prints", c.prints},
        {"instructions", c.instructions},
        {"A", WordOrNull(c, c.A)},
        {"Q", WordOrNull(c, c.Q)},
    };
}

// One value on one line.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

json StudentJson(const TStudent* student)
{
    return student ? json{{"id", Text(student->id)}, {"name", Text(student->name)}} : json(nullptr);
}

// {"cases": CASES, "cases_sha256": DIGEST, "programs": [PROGRAM, ...],
// "look_alike": [[NAMES]]}, a program at a time. DIGEST is the SHA-256 of
// the cases file's bytes, so a grade can be matched to the cases a student
// checked against.
class TJsonReport : public TReport {
public:
    explicit TJsonReport(const TReportContext& context) : context_(context) {}

    std::string Head(const TGradingSummary&) const override
    {
        return "{\"cases\":" + Dump(Text(context_.cases->path)) + ",\"cases_sha256\":" + Dump(context_.cases->sha256)
               + ",\"programs\":[";
    }

    std::string Program(size_t index, const TProgramResult& r) const override
    {
        return (index == 0 ? "" : ",") + ProgramJson(r);
    }

    std::string Tail(const TGradingSummary& summary) const override
    {
        json groups = json::array();
        for (const std::vector<size_t>& group : summary.lookAlike) {
            json names = json::array();
            for (const size_t i : group)
                names.push_back(Text(summary.programs[i].program));
            groups.push_back(names);
        }
        return "],\"look_alike\":" + Dump(groups) + "}\n";
    }

private:
    // The program's object, its cases written one at a time so that a
    // program of many cases never stands as one tree of values.
    std::string ProgramJson(const TProgramResult& r) const
    {
        json head = {{"program", Text(r.program)}};
        if (context_.roster)
            head["student"] = StudentJson(context_.StudentOf(r.program));
        head["passed"] = r.passed;
        head["total"] = r.cases.size();
        head["score"] = Points(r.score);
        head["max_score"] = Points(r.maxScore);
        std::string text = Dump(head);
        text.pop_back();
        text += ",\"cases\":[";
        for (size_t i = 0; i < r.cases.size(); ++i)
            text += (i == 0 ? "" : ",") + Dump(CaseJson(r.cases[i]));
        return text + "]}";
    }

    const TReportContext& context_;
};

// The autograder's file: one program, so its part is the whole file.
class TGradescopeReport : public TReport {
public:
    explicit TGradescopeReport(const TReportContext& context) : context_(context) {}

    std::string Program(size_t, const TProgramResult& result) const override
    {
        json tests = json::array();
        for (const TCaseResult& c : result.cases) {
            json test = {
                {"name", Text(c.name)},
                {"score", Points(c.score)},
                {"max_score", Points(c.maxScore)},
                {"status", c.passed ? "passed" : "failed"},
                {"output", c.passed ? json("") : Text(ExplanationText(c))},
            };
            if (c.hidden)
                test["visibility"] = "hidden";
            tests.push_back(test);
        }
        json file = {{"score", Points(result.score)}, {"max_score", Points(result.maxScore)}};
        if (const TStudent* student = context_.StudentOf(result.program))
            file["output"] = Text(StudentText(*student));
        file["tests"] = tests;
        return Dump(file) + "\n";
    }

private:
    const TReportContext& context_;
};

} // namespace

std::unique_ptr<TReport> MakeJsonReport(const TReportContext& context)
{
    return std::make_unique<TJsonReport>(context);
}

std::unique_ptr<TReport> MakeGradescopeReport(const TReportContext& context)
{
    return std::make_unique<TGradescopeReport>(context);
}
