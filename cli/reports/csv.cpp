// The gradebook: one row per program with its student, status, points and
// each case's; one row per roster row that names no program.
#include "cli/reports/reports.h"

namespace {

// A number as the points columns write it: digits, with a decimal point
// and digits after it at most once.
bool IsNumber(const std::string& text)
{
    size_t at = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (text[at] >= '0' && text[at] <= '9')
            digits = true;
        else if (text[at] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// A cell a spreadsheet would run as a formula (a student chooses the file
// names; a roster's names come from anywhere) gets a leading '.
std::string Defused(const std::string& text)
{
    if (text.empty() || IsNumber(text))
        return text;
    const char first = text[0];
    const bool formula = first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
    return formula ? "'" + text : text;
}

// A field as spreadsheets read it: quoted when it holds a comma, a quote
// or a line end, quotes doubled.
std::string Field(const std::string& raw)
{
    const std::string text = Defused(VisibleBytes(raw));
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string StudentFields(const TStudent* student)
{
    return student ? Field(student->id) + "," + Field(student->name) : std::string(",");
}

class TCsvReport : public TReport {
public:
    explicit TCsvReport(const TReportContext& context) : context_(context) {}

    std::string Head(const TGradingSummary&) const override
    {
        std::string row = "program,id,name,status,points,max_points";
        for (const TGradeCase& c : context_.cases->cases)
            row += "," + Field(c.name);
        return row + "\r\n";
    }

    std::string Program(size_t index, const TProgramResult& r) const override
    {
        const TStudent* student = context_.StudentOf(index);
        const char* status = context_.hasRoster && !student ? "unmatched" : "graded";
        std::string row = Field(r.program) + "," + StudentFields(student) + "," + status + ","
                          + FormatPoints(r.score) + "," + FormatPoints(r.maxScore);
        for (const TCaseResult& c : r.cases)
            row += "," + FormatPoints(c.score);
        return row + "\r\n";
    }

    // A student who handed nothing in: no points, not even zero.
    std::string Tail(const TGradingSummary&) const override
    {
        std::string rows;
        const std::string noPoints(context_.cases->cases.size() + 1, ',');
        for (const TStudent* row : context_.roster.missing)
            rows += Field(row->file) + "," + StudentFields(row) + ",missing," + noPoints + "\r\n";
        return rows;
    }

private:
    const TReportContext& context_;
};

} // namespace

std::unique_ptr<TReport> MakeCsvReport(const TReportContext& context)
{
    return std::make_unique<TCsvReport>(context);
}
