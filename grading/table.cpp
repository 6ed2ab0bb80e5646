// The table on standard output: a line per program, its failing cases
// under it with what explains them, then the look-alike programs and the
// roster's rows and programs left over.
#include "grading/report.h"

#include <algorithm>

namespace {

const char kCaseIndent[] = "    ";
const char kFeedbackIndent[] = "        ";

// Writes a location as two digits, so 7 gives "07" and 42 gives "42". The location must lie within
// 0..99, as each digit is computed as a single character.
std::string Location(int location)
{
    const char digits[] = {static_cast<char>('0' + location / 10), static_cast<char>('0' + location % 10), '\0'};
    return digits;
}

class TTableReport : public TReport {
public:
    explicit TTableReport(const TReportContext& context) : context_(context)
    {
        // Program() is called for one program at a time, so the column widths are measured here
        // over all programs; otherwise the lines would not align with each other.
        for (size_t i = 0; i < context.programs.size(); ++i) {
            nameWidth_ = std::max(nameWidth_, DisplayWidth(context.programs[i]));
            if (const TStudent* student = context.StudentOf(i))
                studentWidth_ = std::max(studentWidth_, DisplayWidth(StudentText(*student)));
        }
    }

    std::string Program(size_t index, const TProgramResult& r) const override
    {
        std::string table = ProgramLine(index, r);
        // Points to the feedback of the last visible failing case, or is null before the first
        // one. It refers into r.cases, so nothing is copied.
        const std::vector<std::string>* shown = nullptr;
        for (const TCaseResult& c : r.cases) {
            if (c.passed)
                continue;
            // The same explanation under the case before (an assembly's
            // errors fail every case) is not repeated.
            const bool repeated = shown && *shown == c.feedback;
            table += CaseLines(c, repeated);
            // A hidden case prints no feedback, so it leaves the pointer alone. If cases 1 and 3
            // fail with the same feedback and hidden case 2 fails between them, case 3 still
            // counts as repeated.
            shown = c.hidden ? shown : &c.feedback;
        }
        return table;
    }

    std::string Tail(const TGradingSummary& summary) const override
    {
        std::string lines;
        // The look-alike groups and pairs hold indexes into summary.programs, so the summary must
        // list the programs in the order they were compared.
        for (const std::vector<size_t>& group : summary.lookAlikes.same) {
            std::string names;
            for (const size_t i : group)
                names += (names.empty() ? "" : ", ") + summary.programs[i].program;
            lines += "same loaded words: " + names + "\n";
        }
        for (const TNearPair& pair : summary.lookAlikes.near) {
            std::string locations;
            for (const int at : pair.locations)
                locations += (locations.empty() ? "" : ", ") + Location(at);
            lines += "near: " + summary.programs[pair.first].program + " ~ " + summary.programs[pair.second].program
                     + " (" + locations + ")\n";
        }
        for (const TStudent* row : context_.roster.missing)
            lines += "missing: " + MissingText(*row) + "\n";
        // Unlike the look-alikes, these indexes refer to the context's program list.
        for (const size_t i : context_.roster.unmatched)
            lines += "unmatched: " + context_.programs[i] + "\n";
        return lines;
    }

private:
    std::string ProgramLine(size_t index, const TProgramResult& r) const
    {
        std::string line = PadTo(r.program, nameWidth_);
        if (context_.hasRoster) {
            const TStudent* student = context_.StudentOf(index);
            // A program without a roster row gets a blank field of full width, so its case and
            // point counts stay in line with the others.
            line += "  " + PadTo(student ? StudentText(*student) : "", studentWidth_);
        }
        line += "  " + std::to_string(r.passed) + "/" + std::to_string(r.cases.size()) + " cases";
        line += "  " + FormatPoints(r.score) + "/" + FormatPoints(r.maxScore) + " points\n";
        return line;
    }

    // A hidden case tells students nothing but that it failed, and its
    // points.
    static std::string CaseLines(const TCaseResult& c, bool feedbackShownAbove)
    {
        if (c.hidden)
            return std::string(kCaseIndent) + HiddenCaseText(c) + "\n";
        std::string lines = kCaseIndent + c.name + ": " + c.reason + "\n";
        const std::vector<std::string> explained = Explanation(c);
        // Entry 0 of the explanation is never printed here. The skip relies on the feedback lines
        // coming directly after it: with two repeated feedback lines printing starts at entry 3,
        // and whatever follows the feedback still appears.
        const size_t first = feedbackShownAbove ? 1 + c.feedback.size() : 1;
        for (size_t i = first; i < explained.size(); ++i)
            lines += kFeedbackIndent + explained[i] + "\n";
        return lines;
    }

    // Held by reference, so the context must outlive the report.
    const TReportContext& context_;
    size_t nameWidth_ = 0;
    size_t studentWidth_ = 0;
};

} // namespace

std::unique_ptr<TReport> MakeTableReport(const TReportContext& context)
{
    return std::make_unique<TTableReport>(context);
}
