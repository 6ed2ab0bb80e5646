/*
 * Turns points, case results and arbitrary text into the strings that reports are put together
 * from. Escaping and column counting both walk the text with one UTF-8 decoder, moving on by a
 * whole sequence where it is well formed and by a single byte where it is not, so the two agree on
 * what a character is. The case texts share the point format and one list of explanation lines.
 */
#include "grading/reporttext.h"
#include "core/util/rounding.h"

#include <cstdio>

#include "core/grading/grader.h"

namespace {

// The length of the well-formed UTF-8 sequence at text[i] (1 for ASCII), 0
// when the bytes there are not one; the code point in point.
size_t Utf8Sequence(const std::string& text, size_t i, unsigned& point)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // Bytes 80 to C1 and F5 to FF cannot start a sequence and give 0.
    const size_t n = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > text.size())
        return 0;
    // Keeps the lead byte's own bits: for n = 3 the mask is 0xFF >> 4 = 0x0F, so E2 82 AC gives 2,
    // then 0x82, then 0x20AC.
    point = lead & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and points past U+10FFFF are no UTF-8.
    const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[n] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        return 0;
    return n;
}

bool IsCombining(unsigned p)
{
    return (p >= 0x300 && p <= 0x36F) || (p >= 0x1AB0 && p <= 0x1AFF) || (p >= 0x1DC0 && p <= 0x1DFF)
           || (p >= 0x20D0 && p <= 0x20FF) || (p >= 0xFE20 && p <= 0xFE2F) || p == 0x200B || p == 0x200D;
}

bool IsWide(unsigned p)
{
    return (p >= 0x1100 && p <= 0x115F) || (p >= 0x2E80 && p <= 0x303E) || (p >= 0x3041 && p <= 0x33FF)
           || (p >= 0x3400 && p <= 0x4DBF) || (p >= 0x4E00 && p <= 0x9FFF) || (p >= 0xA000 && p <= 0xA4CF)
           || (p >= 0xAC00 && p <= 0xD7A3) || (p >= 0xF900 && p <= 0xFAFF) || (p >= 0xFE30 && p <= 0xFE4F)
           || (p >= 0xFF00 && p <= 0xFF60) || (p >= 0xFFE0 && p <= 0xFFE6) || (p >= 0x1F300 && p <= 0x1F64F)
           || (p >= 0x1F900 && p <= 0x1F9FF) || (p >= 0x20000 && p <= 0x3FFFD);
}

} // namespace

std::string FormatPoints(double points)
{
    char text[48];
    // 2.5 prints as "2.50" and is cut to "2.5", 3 as "3.00" and is cut to "3"; the point stops the
    // loop, so 100 keeps its zeros.
    std::snprintf(text, sizeof text, "%.2f", RoundToWhole(points * 100) / 100);
    std::string shown = text;
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.')
        shown.pop_back();
    return shown == "-0" ? "0" : shown;
}

std::string VisibleBytes(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned point = 0;
        const size_t n = Utf8Sequence(text, i, point);
        if (n > 0) {
            shown.append(text, i, n);
            i += n;
            continue;
        }
        char escaped[8];
        // Without the cast a negative char would be widened and print as more than two digits.
        // Only this byte is skipped, since the next may start a good sequence.
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
        shown += escaped;
        ++i;
    }
    return shown;
}

size_t DisplayWidth(const std::string& text)
{
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned point = 0;
        const size_t n = Utf8Sequence(text, i, point);
        // n is tested first because point means nothing when decoding failed.
        width += n == 0 ? 1 : IsCombining(point) ? 0 : IsWide(point) ? 2 : 1;
        i += n == 0 ? 1 : n;
    }
    return width;
}

std::string PadTo(const std::string& text, size_t width)
{
    const size_t used = DisplayWidth(text);
    // The subtraction is unsigned, so text already wider than width must not reach it.
    return text + std::string(width > used ? width - used : 0, ' ');
}

std::vector<std::string> Explanation(const TCaseResult& c)
{
    // The reason goes in even when empty, so the list is never empty; CaseText in feedback.cpp
    // takes its front and counts on the feedback lines coming right after it.
    std::vector<std::string> lines = {c.reason};
    lines.insert(lines.end(), c.feedback.begin(), c.feedback.end());
    if (!c.hint.empty())
        lines.push_back("hint: " + c.hint);
    return lines;
}

std::string ExplanationText(const TCaseResult& c)
{
    std::string text;
    for (const std::string& line : Explanation(c))
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::string HiddenCaseText(const TCaseResult& c)
{
    return std::string(c.passed ? "hidden case passed" : "hidden case failed") + " (" + FormatPoints(c.score) + "/"
           + FormatPoints(c.maxScore) + " points)";
}

std::string CaseNameForStudents(const TCaseResult& c, int hiddenNumber)
{
    return c.hidden ? "hidden case " + std::to_string(hiddenNumber) : c.name;
}
