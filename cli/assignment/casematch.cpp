// Two cases compared by what grading does with them.
#include "cli/assignment/casematch.h"

// Decides whether two grading cases run and are judged alike. SameCase joins what the program is
// given, what is expected of it, and the points, hint and hidden mark. Data is compared through
// DataLines, so a difference only in line endings does not count. A new TGradeCase field that
// affects grading must be added here, or differing cases would pass as the same.
std::vector<std::string> DataLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t at = 0;
    // "a\n" gives one line, "a\n\n" two, and empty data none.
    while (at < bytes.size()) {
        const size_t end = bytes.find('\n', at);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(at));
            break;
        }
        const size_t kept = end > at && bytes[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(bytes.substr(at, kept - at));
        at = end + 1;
    }
    return lines;
}

namespace {

bool SameRun(const TGradeCase& a, const TGradeCase& b)
{
    // hasData is compared separately because missing data and empty data both give no lines.
    return a.name == b.name && a.fill == b.fill && a.hasData == b.hasData && DataLines(a.data) == DataLines(b.data)
           && a.maxSteps == b.maxSteps;
}

bool SameExpectations(const TGradeCase& a, const TGradeCase& b)
{
    return a.expectPrints == b.expectPrints && a.expectPrintsContain == b.expectPrintsContain
           && a.expectOutput == b.expectOutput && a.expectHalt == b.expectHalt
           && a.expectStepsAtMost == b.expectStepsAtMost && a.expectWarningCount == b.expectWarningCount
           && a.expectWarnings == b.expectWarnings && a.expectA == b.expectA && a.expectQ == b.expectQ
           && a.expectMemory == b.expectMemory;
}

} // namespace

bool SameCase(const TGradeCase& a, const TGradeCase& b)
{
    return SameRun(a, b) && SameExpectations(a, b) && a.points == b.points && a.hint == b.hint
           && a.hidden == b.hidden;
}
