// The table on standard output: a line per program, its failing cases
// under it with what explains them, and the look-alike programs.
#include "cli/reports/reports.h"

#include <algorithm>

namespace {

const char kCaseIndent[] = "    ";
const char kFeedbackIndent[] = "        ";

// Column widths are fixed in the constructor from the whole argument list, because each program's
// line is made alone and cannot know how long the other names are. After that nothing in the
// object changes, so Program can run on several threads. The context is held by reference and must
// outlive the report.
class TTableReport : public TReport {
public:
    explicit TTableReport(const TReportContext& context) : context_(context)
    {
        for (const std::string& program : context.programs) {
            nameWidth_ = std::max(nameWidth_, DisplayWidth(program));
            if (const TStudent* student = context.StudentOf(program))
                studentWidth_ = std::max(studentWidth_, DisplayWidth(StudentText(*student)));
        }
    }

    std::string Program(size_t, const TProgramResult& r) const override
    {
        std::string table = ProgramLine(r);
        // Points at the feedback last printed for this program, inside r itself. It starts as
        // null, so the first failing case prints its feedback in full.
        const std::vector<std::string>* shown = nullptr;
        for (const TCaseResult& c : r.cases) {
            if (c.passed)
                continue;
            // The same explanation under the case before (an assembly's
            // errors fail every case) is not repeated.
            const bool repeated = shown && *shown == c.feedback;
            table += CaseLines(c, repeated);
            // A hidden case prints no feedback, so it leaves the pointer alone: a visible case
            // after it is still compared with the last explanation the reader saw.
            shown = c.hidden ? shown : &c.feedback;
        }
        return table;
    }

    std::string Tail(const TGradingSummary& summary) const override
    {
        std::string lines;
        for (const std::vector<size_t>& group : summary.lookAlike) {
            std::string names;
            for (const size_t i : group)
                names += (names.empty() ? "" : ", ") + summary.programs[i].program;
            lines += "same loaded words: " + names + "\n";
        }
        return lines;
    }

private:
    std::string ProgramLine(const TProgramResult& r) const
    {
        std::string line = PadTo(r.program, nameWidth_);
        if (context_.roster) {
            const TStudent* student = context_.StudentOf(r.program);
            // With a roster, a program that has no row still gets a blank column, which keeps the
            // cases and points aligned.
            line += "  " + PadTo(student ? StudentText(*student) : "", studentWidth_);
        }
        line += "  " + std::to_string(r.passed) + "/" + std::to_string(r.cases.size()) + " cases";
        line += "  " + FormatPoints(r.score) + "/" + FormatPoints(r.maxScore) + " points\n";
        return line;
    }

    // A hidden case tells students nothing but that it failed.
    static std::string CaseLines(const TCaseResult& c, bool feedbackShownAbove)
    {
        if (c.hidden)
            return std::string(kCaseIndent) + "hidden case failed\n";
        std::string lines = kCaseIndent + c.name + ": " + c.reason + "\n";
        const std::vector<std::string> explained = Explanation(c);
        // Explanation puts the reason first, and it already stands on the case's own line, so
        // printing starts at 1. With three feedback lines shown above, it starts at 4, which
        // leaves only the hint, if there is one.
        const size_t first = feedbackShownAbove ? 1 + c.feedback.size() : 1;
        for (size_t i = first; i < explained.size(); ++i)
            lines += kFeedbackIndent + explained[i] + "\n";
        return lines;
    }

    const TReportContext& context_;
    size_t nameWidth_ = 0;
    size_t studentWidth_ = 0;
};

} // namespace

std::unique_ptr<TReport> MakeTableReport(const TReportContext& context)
{
    return std::make_unique<TTableReport>(context);
}
