#ifndef TELK_CLI_ASSIGNMENT_VISIBLECASES_H
#define TELK_CLI_ASSIGNMENT_VISIBLECASES_H

#include <string>

#include "core/grading/gradecase.h"

// The visible cases of a cases file as the TOML text of a cases file of
// their own, written anew and never cut out of the file: the top-level
// defaults that a visible case takes (one that only hidden cases take is
// theirs), then each case that is not hidden, in the file's order; no
// comment, no `hidden` key, each `data_file` written as `data`, one string
// a line; every other key with the value the file gives it.
//
// text is the cases file's text and read the cases the cases reader read
// from it. The written text is read back with the same reader and each of
// its cases must match the visible case it came from, so a student checks
// against exactly the cases the teacher wrote. False with a message naming
// the cases file when it cannot be written so.
bool WriteVisibleCases(const std::string& text, const TCaseFile& read, std::string& written, std::string& error);

// How many of the cases read are hidden.
int HiddenCaseCount(const TCaseFile& read);

#endif
