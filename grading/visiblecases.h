#ifndef TELK_GRADING_VISIBLECASES_H
#define TELK_GRADING_VISIBLECASES_H

#include <string>
#include <vector>

// The cases a student may see, as a cases file of their own.
struct TVisibleCases {
    std::string text;                   // TOML: every visible case whole, no defaults, no hidden case
    int hidden = 0;                     // the hidden cases taken out
    std::vector<std::string> dataFiles; // the data files the visible cases name, as they name them
    std::vector<std::string> hiddenDataFiles; // those only hidden cases name
};

// The visible cases of a cases file's text (already read and checked as
// ReadCaseText checks it): each case written out whole, the top-level
// defaults folded into it, so that nothing of a hidden case (its name, data,
// data file, expectations or hint), and no default only hidden cases use,
// remains. False with the reason when text is no TOML.
bool VisibleCases(const std::string& text, const std::string& path, TVisibleCases& visible, std::string& error);

#endif
