#include "cli/reports/reports.h"

#include <cstdio>

std::string FormatPoints(double points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", points);
    return text;
}

namespace {

size_t NameWidth(const std::vector<TProgramResult>& results)
{
    size_t width = 0;
    for (const TProgramResult& r : results)
        width = std::max(width, r.program.size());
    return width;
}

std::string ProgramLine(const TProgramResult& r, size_t width)
{
    std::string line = r.program + std::string(width - r.program.size(), ' ');
    line += "  " + std::to_string(r.passed) + "/" + std::to_string(r.cases.size()) + " cases";
    line += "  " + FormatPoints(r.score) + "/" + FormatPoints(r.maxScore) + " points\n";
    return line;
}

} // namespace

std::string TableReport(const std::vector<TProgramResult>& results)
{
    const size_t width = NameWidth(results);
    std::string table;
    for (const TProgramResult& r : results) {
        table += ProgramLine(r, width);
        for (const TCaseResult& c : r.cases)
            if (!c.passed)
                table += "    " + c.name + ": " + c.reason + "\n";
    }
    return table;
}
