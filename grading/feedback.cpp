// A student's feedback file: everything the table says of a program and
// the cases it passed, hidden cases kept hidden.
#include "grading/feedback.h"

#include "grading/reporttext.h"

namespace {

const char kIndent[] = "    ";

std::string Points(const TCaseResult& c) { return FormatPoints(c.score) + "/" + FormatPoints(c.maxScore) + " points"; }

// The case's lines; what explains it is left out when the failing case
// above had the same (an assembly's errors fail every case).
std::string CaseText(const TCaseResult& c, bool feedbackShownAbove)
{
    if (c.hidden)
        return HiddenCaseText(c) + "\n";
    if (c.passed)
        return "passed: " + c.name + " (" + Points(c) + ")\n";
    const std::vector<std::string> explained = Explanation(c);
    std::string text = "failed: " + c.name + " (" + Points(c) + "): " + explained.front() + "\n";
    for (size_t i = feedbackShownAbove ? 1 + c.feedback.size() : 1; i < explained.size(); ++i)
        text += kIndent + explained[i] + "\n";
    return text;
}

} // namespace

std::string FeedbackText(const TProgramResult& r, const TStudent* student)
{
    std::string text = "program: " + r.program + "\n";
    if (student)
        text += "student: " + StudentText(*student) + "\n";
    text += "\n";
    const std::vector<std::string>* shown = nullptr;
    for (const TCaseResult& c : r.cases) {
        text += CaseText(c, shown && !c.passed && *shown == c.feedback);
        shown = c.hidden || c.passed ? shown : &c.feedback;
    }
    return text + "\ntotal: " + std::to_string(r.passed) + "/" + std::to_string(r.cases.size()) + " cases, "
           + FormatPoints(r.score) + "/" + FormatPoints(r.maxScore) + " points\n";
}

std::string FeedbackFileName(const std::string& program, const TStudent* student)
{
    std::string name = student && !student->id.empty() ? student->id : program;
    for (char& c : name)
        c = c == '/' ? '_' : c;
    return name + ".txt";
}
