// The table on standard output: a line per program, its failing cases
// under it.
#include "cli/reports/reports.h"

#include <algorithm>

namespace {

class TTableReport : public TReport {
public:
    explicit TTableReport(const TReportContext& context)
    {
        for (const std::string& program : context.programs)
            width_ = std::max(width_, program.size());
    }

    std::string Program(size_t, const TProgramResult& r) const override
    {
        std::string table = ProgramLine(r);
        for (const TCaseResult& c : r.cases)
            if (!c.passed)
                table += "    " + c.name + ": " + c.reason + "\n";
        return table;
    }

private:
    std::string ProgramLine(const TProgramResult& r) const
    {
        std::string line = r.program + std::string(width_ - std::min(width_, r.program.size()), ' ');
        line += "  " + std::to_string(r.passed) + "/" + std::to_string(r.cases.size()) + " cases";
        line += "  " + FormatPoints(r.score) + "/" + FormatPoints(r.maxScore) + " points\n";
        return line;
    }

    size_t width_ = 0;
};

} // namespace

std::unique_ptr<TReport> MakeTableReport(const TReportContext& context)
{
    return std::make_unique<TTableReport>(context);
}
