#ifndef TELK_CLI_REPORTS_REPORTS_H
#define TELK_CLI_REPORTS_REPORTS_H

#include <string>
#include <vector>

#include "cli/cases.h"
#include "cli/grader.h"

// The reports of `telk-cli test`, each built whole as a text so that the
// caller can check that it was written.

// The table: one line per program (name, cases passed of total, points of
// total), under it one indented line per failing case with its reason.
std::string TableReport(const std::vector<TProgramResult>& results);

// One JSON object with every program and case, and a line end.
std::string JsonReport(const TCaseFile& cases, const std::vector<TProgramResult>& results);

// JUnit XML: one testsuite per program, one testcase per case, a failure
// element with the reason for each failing case.
std::string JunitReport(const TCaseFile& cases, const std::vector<TProgramResult>& results);

// The autograder results file for one program.
std::string GradescopeReport(const TCaseFile& cases, const TProgramResult& result);

// Points as a teacher writes them: "3", "0.5".
std::string FormatPoints(double points);

#endif
