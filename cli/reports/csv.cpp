// The gradebook: one row per program with its points and each case's.
#include "cli/reports/reports.h"

namespace {

// A field as spreadsheets read it: quoted when it holds a comma, a quote
// or a line end, quotes doubled.
std::string Field(const std::string& raw)
{
    const std::string text = VisibleBytes(raw);
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

class TCsvReport : public TReport {
public:
    explicit TCsvReport(const TReportContext& context) : context_(context) {}

    std::string Head(const TGradingSummary&) const override
    {
        std::string row = "program,student,points,max_points";
        for (const TGradeCase& c : context_.cases->cases)
            row += "," + Field(c.name);
        return row + "\r\n";
    }

    std::string Program(size_t, const TProgramResult& r) const override
    {
        const TStudent* student = context_.StudentOf(r.program);
        std::string row = Field(r.program) + "," + Field(student ? StudentText(*student) : "") + ","
                          + FormatPoints(r.score) + "," + FormatPoints(r.maxScore);
        for (const TCaseResult& c : r.cases)
            row += "," + FormatPoints(c.score);
        return row + "\r\n";
    }

private:
    const TReportContext& context_;
};

} // namespace

std::unique_ptr<TReport> MakeCsvReport(const TReportContext& context)
{
    return std::make_unique<TCsvReport>(context);
}
