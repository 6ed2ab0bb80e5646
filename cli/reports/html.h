#ifndef TELK_CLI_REPORTS_HTML_H
#define TELK_CLI_REPORTS_HTML_H

#include <string>
#include <vector>

// The pieces of the HTML report.

// text for HTML: markup characters escaped, bytes that are not UTF-8 shown
// as "\xNN".
std::string Html(const std::string& text);

// The points of a class at a glance: an inline SVG histogram of the scores
// as shares of the most points, in ten bands.
std::string ScoreHistogram(const std::vector<double>& scores, const std::vector<double>& most);

// The mean and the median of values (0 for none).
double Mean(const std::vector<double>& values);
double Median(std::vector<double> values);

#endif
