#ifndef TELK_GRADING_REPORTTEXT_H
#define TELK_GRADING_REPORTTEXT_H

#include <string>
#include <vector>

struct TCaseResult;

// The pieces of text every report composes the same way.

// Points as a teacher writes them: "3", "0.5", "0.3", at most two decimals,
// never in exponent form.
std::string FormatPoints(double points);

// text with each byte that is not part of well-formed UTF-8 shown as
// "\xNN", so that a file name in a report keeps every byte visible.
std::string VisibleBytes(const std::string& text);

// The columns text takes on a terminal: one per character, two for the
// wide East Asian ones, none for combining marks; a byte that is not
// UTF-8 counts as one.
size_t DisplayWidth(const std::string& text);

// text followed by blanks to width columns.
std::string PadTo(const std::string& text, size_t width);

// A failing case explained: its reason, the lines that explain it, then
// "hint: ..." when the case has one.
std::vector<std::string> Explanation(const TCaseResult& c);

// The lines of Explanation joined by line ends.
std::string ExplanationText(const TCaseResult& c);

// All that a student may see of a hidden case: "hidden case passed (1/1
// points)" or "hidden case failed (0/2 points)".
std::string HiddenCaseText(const TCaseResult& c);

// The name a student sees for the case: its own, or "hidden case N" for
// the N-th hidden case (from 1) of the cases file.
std::string CaseNameForStudents(const TCaseResult& c, int hiddenNumber);

#endif
