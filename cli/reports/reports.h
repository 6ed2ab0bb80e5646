#ifndef TELK_CLI_REPORTS_REPORTS_H
#define TELK_CLI_REPORTS_REPORTS_H

#include <memory>

#include "grading/cases.h"
#include "grading/report.h"

// The reports of `telk-cli test` beside the table (grading/report.h).

// One JSON object with every program and case, and a line end.
std::unique_ptr<TReport> MakeJsonReport(const TReportContext& context);

// JUnit XML: one testsuite per program, one testcase per case, a failure
// element with the reason for each failing case.
std::unique_ptr<TReport> MakeJunitReport(const TReportContext& context);

// The autograder results file for one program.
std::unique_ptr<TReport> MakeGradescopeReport(const TReportContext& context);

// A gradebook: a header row, one row per program with its student, status,
// points and each case's points; a row per roster row with no program.
std::unique_ptr<TReport> MakeCsvReport(const TReportContext& context);

// One HTML page that needs no network: the summary with a histogram, the
// programs' points, their failing cases, the listings.
std::unique_ptr<TReport> MakeHtmlReport(const TReportContext& context);

#endif
