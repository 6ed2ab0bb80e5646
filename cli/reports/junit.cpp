// JUnit XML, the test report format CI systems read: one testsuite per
// program, one testcase per case.
#include "cli/reports/reports.h"

#include <cstdio>

namespace {

// Text for an attribute or element: markup characters escaped, characters
// XML 1.0 cannot hold shown as "?", bytes that are not UTF-8 as "\xNN". An
// element's text keeps its line ends; an attribute holds one line.
std::string Escaped(const std::string& bytes, bool keepLineEnds = false)
{
    std::string out;
    for (const char c : VisibleBytes(bytes)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\n': out += keepLineEnds ? '\n' : '?'; break;
        default: out += static_cast<unsigned char>(c) < 0x20 && c != '\t' ? '?' : c; break;
        }
    }
    return out;
}

std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", seconds);
    return text;
}

std::string Attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + Escaped(value) + "\"";
}

int Errors(const TProgramResult& r)
{
    int errors = 0;
    for (const TCaseResult& c : r.cases)
        errors += c.unreadable ? 1 : 0;
    return errors;
}

int Failures(const TProgramResult& r) { return static_cast<int>(r.cases.size()) - r.passed - Errors(r); }

double SuiteSeconds(const TProgramResult& r)
{
    double seconds = 0;
    for (const TCaseResult& c : r.cases)
        seconds += c.seconds;
    return seconds;
}

// A hidden case is named by its number and says only that it failed, since
// CI systems show JUnit to students.
std::string TestCase(const TProgramResult& r, const TCaseResult& c, int hiddenNumber)
{
    std::string xml = "    <testcase" + Attribute("name", CaseNameForStudents(c, hiddenNumber))
                      + Attribute("classname", r.program) + Attribute("time", Seconds(c.seconds));
    if (c.passed)
        return xml + "/>\n";
    // A program that cannot be read is an error of the run, not a wrong
    // answer.
    const char* element = c.unreadable ? "error" : "failure";
    if (c.hidden)
        return xml + ">\n      <" + element + Attribute("message", HiddenCaseText(c)) + Attribute("type", element)
               + "/>\n    </testcase>\n";
    xml += ">\n      <" + std::string(element) + Attribute("message", c.reason) + Attribute("type", element) + ">"
           + Escaped(ExplanationText(c), true) + "</" + element + ">\n";
    return xml + "    </testcase>\n";
}

// The totals of testsuites come first, so the suites wait for them.
class TJunitReport : public TReport {
public:
    explicit TJunitReport(const TReportContext& context) : context_(context) {}

    bool HeadNeedsSummary() const override { return true; }

    std::string Head(const TGradingSummary& summary) const override
    {
        size_t tests = 0;
        int failures = 0;
        int errors = 0;
        double seconds = 0;
        for (const TProgramSummary& p : summary.programs) {
            tests += static_cast<size_t>(p.total);
            failures += p.total - p.passed - p.errors;
            errors += p.errors;
            seconds += p.seconds;
        }
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites" + Attribute("name", context_.cases->path)
               + Attribute("tests", std::to_string(tests)) + Attribute("failures", std::to_string(failures))
               + Attribute("errors", std::to_string(errors)) + Attribute("time", Seconds(seconds)) + ">\n";
    }

    std::string Program(size_t index, const TProgramResult& r) const override
    {
        std::string xml = "  <testsuite" + Attribute("name", r.program)
                          + Attribute("tests", std::to_string(r.cases.size()))
                          + Attribute("failures", std::to_string(Failures(r)))
                          + Attribute("errors", std::to_string(Errors(r))) + Attribute("skipped", "0")
                          + Attribute("time", Seconds(SuiteSeconds(r))) + ">\n";
        if (const TStudent* student = context_.StudentOf(index))
            xml += "    <properties>\n      <property" + Attribute("name", "student")
                   + Attribute("value", StudentText(*student)) + "/>\n    </properties>\n";
        int hidden = 0;
        for (const TCaseResult& c : r.cases) {
            hidden += c.hidden ? 1 : 0;
            xml += TestCase(r, c, hidden);
        }
        return xml + "  </testsuite>\n";
    }

    std::string Tail(const TGradingSummary&) const override { return "</testsuites>\n"; }

private:
    const TReportContext& context_;
};

} // namespace

std::unique_ptr<TReport> MakeJunitReport(const TReportContext& context)
{
    return std::make_unique<TJunitReport>(context);
}
