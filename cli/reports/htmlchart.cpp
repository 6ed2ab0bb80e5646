// The HTML report's summary: mean, median and the histogram, drawn as SVG
// inside the page so that it needs nothing from outside.
#include "cli/reports/html.h"

#include <algorithm>
#include <cstdio>

#include "grading/reporttext.h"

namespace {

// Ten bars of 36 with gaps of 4 take 400 from x = 30, which ends the axis at 430, inside the width
// of 440. The base line is at 20 + 130 = 150, leaving 40 below it for the labels.
enum { kBands = 10, kChartWidth = 440, kChartHeight = 190, kTop = 20, kBarArea = 130, kLeft = 30, kBarWidth = 36 };

// The band of a score: 0 for under 10 % of the most points, ..., 9 for
// 90 % to 100 %. A case file worth nothing counts as full marks.
int BandOf(double score, double most)
{
    if (most <= 0)
        return kBands - 1;
    // The cast drops the fraction: 17 of 20 points give 8.5 and so band 8. Full marks give 10, one
    // past the end, which the clamp brings back to 9; it also brings a negative score up to 0.
    const int band = static_cast<int>(score / most * kBands);
    return std::clamp(band, 0, kBands - 1);
}

std::string Number(int value) { return std::to_string(value); }

std::string Bar(int band, int count, int tallest)
{
    // Multiplying before the integer division keeps the precision: 3 programs against a tallest of
    // 4 give 390 / 4 = 97. A tallest of 0 means no programs, and the check avoids dividing by it.
    const int height = tallest == 0 ? 0 : count * kBarArea / tallest;
    const int x = kLeft + band * (kBarWidth + 4);
    // SVG's y grows downwards, so a bar starts higher up the taller it is and its foot stays on
    // the base line.
    const int y = kTop + kBarArea - height;
    std::string svg = "<rect class=\"bar\" x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\""
                      + Number(kBarWidth) + "\" height=\"" + Number(height) + "\"><title>" + Number(band * 10)
                      + (band == kBands - 1 ? "-100 %: " : "-" + Number(band * 10 + 9) + " %: ") + Number(count)
                      + "</title></rect>";
    // An empty band shows no count, but keeps its label under the axis.
    if (count > 0)
        svg += "<text x=\"" + Number(x + kBarWidth / 2) + "\" y=\"" + Number(y - 3)
               + "\" text-anchor=\"middle\">" + Number(count) + "</text>";
    return svg + "<text x=\"" + Number(x + kBarWidth / 2) + "\" y=\"" + Number(kTop + kBarArea + 16)
           + "\" text-anchor=\"middle\">" + Number(band * 10) + "</text>";
}

} // namespace

std::string Html(const std::string& bytes)
{
    std::string out;
    // Bytes are made visible first and escaped after, so whatever VisibleBytes puts in is escaped
    // too.
    for (const char c : VisibleBytes(bytes)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c; break;
        }
    }
    return out;
}

double Mean(const std::vector<double>& values)
{
    double sum = 0;
    for (const double v : values)
        sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// Taken by value because sorting reorders it, and the caller's scores must stay paired with their
// maximums.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // An even count averages the two middle values: 1, 2, 4, 9 give 3.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// most needs at least as many entries as scores, as both are read at the same index.
std::string ScoreHistogram(const std::vector<double>& scores, const std::vector<double>& most)
{
    int counts[kBands] = {};
    for (size_t i = 0; i < scores.size(); ++i)
        ++counts[BandOf(scores[i], most[i])];
    const int tallest = *std::max_element(counts, counts + kBands);
    std::string svg = "<svg class=\"histogram\" width=\"" + Number(kChartWidth)
                      + "\" height=\"" + Number(kChartHeight) + "\" viewBox=\"0 0 " + Number(kChartWidth) + " "
                      + Number(kChartHeight) + "\" role=\"img\" aria-label=\"programs by share of the points\">";
    svg += "<line class=\"axis\" x1=\"" + Number(kLeft - 4) + "\" y1=\"" + Number(kTop + kBarArea) + "\" x2=\""
           + Number(kLeft + kBands * (kBarWidth + 4)) + "\" y2=\"" + Number(kTop + kBarArea) + "\"/>";
    for (int band = 0; band < kBands; ++band)
        svg += Bar(band, counts[band], tallest);
    svg += "<text x=\"" + Number(kLeft + kBands * (kBarWidth + 4) / 2) + "\" y=\"" + Number(kChartHeight - 4)
           + "\" text-anchor=\"middle\">% of the points</text>";
    return svg + "</svg>";
}
