// The class report as one HTML page that opens from disk with no network:
// the summary with a histogram, every program's points, then each
// program's failing cases and, for an assembly program, its listing.
#include "cli/reports/html.h"

#include "cli/reports/reports.h"

namespace {

// The dark-scheme block comes last because its selectors weigh the same as the ones before it, so
// only their later place lets them win. Chart labels take currentColor and so follow the body's
// colour in both schemes. Head puts this text into the style element unescaped.
const char kStyle[] =
    "body{font-family:sans-serif;margin:2em;max-width:70em;color:#1b1b1b;background:#fff}"
    "h1{font-size:1.5em}h2{font-size:1.2em;margin-top:2em}h3{font-size:1.05em;margin-bottom:.3em}"
    "table{border-collapse:collapse}th,td{padding:.25em .8em;text-align:left;border-bottom:1px solid #ccc}"
    "td.n{text-align:right;font-variant-numeric:tabular-nums}"
    ".stats td{font-weight:bold}.bar{fill:#3b6fb6}.axis{stroke:#888}svg text{font-size:11px;fill:currentColor}"
    ".case{margin:.4em 0 .8em 1em}.reason{font-family:monospace}.hidden{color:#8a5a00;font-size:.9em}"
    "pre{background:#f4f4f4;padding:.5em;overflow-x:auto;font-size:.9em}.passed{color:#236b23}"
    "@media (prefers-color-scheme:dark){body{color:#e6e6e6;background:#1e1e1e}pre{background:#2b2b2b}a{color:#8ab4f8}"
    "th,td{border-color:#444}.bar{fill:#6f9be0}.hidden{color:#e0b050}.passed{color:#7fd07f}}";

// The text goes in as markup, so a caller escapes anything from outside first; that is what lets
// ProgramsTable pass a whole link. Numbers get the class that aligns them right.
std::string Cell(const std::string& text, bool number = false)
{
    return std::string(number ? "<td class=\"n\">" : "<td>") + text + "</td>";
}

// A program without a student gives an empty string, which leaves its table cell blank but keeps
// the columns in line.
std::string Student(const TStudent* student) { return student ? Html(StudentText(*student)) : ""; }

// Links and section ids both come from here, so they meet only while an index means the same
// program everywhere: index 0 is "p1" in the table, in the look-alike list and on the section
// itself.
std::string ProgramAnchor(size_t index) { return "p" + std::to_string(index + 1); }

std::string Points(double score, double most) { return FormatPoints(score) + " / " + FormatPoints(most); }

std::string SummarySection(const TGradingSummary& summary)
{
    std::vector<double> scores;
    std::vector<double> most;
    for (const TProgramSummary& p : summary.programs) {
        scores.push_back(p.score);
        most.push_back(p.maxScore);
    }
    // One number stands for the whole class, taken from the first program, so it fits as long as
    // the programs share the same maximum. With no programs it is 0, since front() needs an
    // element.
    const double top = most.empty() ? 0 : most.front();
    std::string html = "<h2>Summary</h2>\n<table class=\"stats\"><tr><th>programs</th>"
                       + Cell(std::to_string(scores.size()), true) + "</tr><tr><th>points at most</th>"
                       + Cell(FormatPoints(top), true) + "</tr><tr><th>mean</th>"
                       + Cell(FormatPoints(Mean(scores)), true) + "</tr><tr><th>median</th>"
                       + Cell(FormatPoints(Median(scores)), true) + "</tr></table>\n";
    // The histogram is finished SVG markup and must not pass through Html. It pairs the two
    // vectors by position, which the loop above ensures by filling both together.
    return html + "<p>" + ScoreHistogram(scores, most) + "</p>\n";
}

std::string ProgramsTable(const TGradingSummary& summary)
{
    std::string html = "<h2>Programs</h2>\n<table class=\"programs\"><tr><th>program</th><th>student</th>"
                       "<th>cases passed</th><th>points</th></tr>\n";
    for (size_t i = 0; i < summary.programs.size(); ++i) {
        const TProgramSummary& p = summary.programs[i];
        html += "<tr>" + Cell("<a href=\"#" + ProgramAnchor(i) + "\">" + Html(p.program) + "</a>")
                + Cell(Student(p.student)) + Cell(std::to_string(p.passed) + " / " + std::to_string(p.total), true)
                + Cell(Points(p.score, p.maxScore), true) + "</tr>\n";
    }
    return html + "</table>\n";
}

std::string ProgramLink(const TGradingSummary& summary, size_t index)
{
    return "<a href=\"#" + ProgramAnchor(index) + "\">" + Html(summary.programs[index].program) + "</a>";
}

std::string LookAlikeSection(const TGradingSummary& summary)
{
    const TLookAlikes& found = summary.lookAlikes;
    // With nothing found the section disappears, heading included.
    if (found.same.empty() && found.near.empty())
        return "";
    std::string html = "<h2>Look-alike programs</h2>\n<p>These programs load the same words into memory, or "
                       "differ in one or two words (near, with the locations). That is a fact to look at, not a "
                       "verdict.</p>\n<ul>\n";
    for (const std::vector<size_t>& group : found.same) {
        std::string names;
        // The separator goes before each name except the first, so a group of programs 0 and 2
        // reads as two links with one comma between them.
        for (const size_t i : group)
            names += (names.empty() ? "" : ", ") + ProgramLink(summary, i);
        html += "<li>same loaded words: " + names + "</li>\n";
    }
    for (const TNearPair& pair : found.near) {
        std::string locations;
        // Each location is written as two decimal digits, so 7 becomes "07" and 42 becomes "42".
        // This holds for 0 to 99 only, as from 100 on the first character is no longer a digit.
        // The braces build a string out of the two characters.
        for (const int at : pair.locations)
            locations += (locations.empty() ? "" : ", ") + std::string{static_cast<char>('0' + at / 10),
                                                                       static_cast<char>('0' + at % 10)};
        html += "<li>near: " + ProgramLink(summary, pair.first) + " ~ " + ProgramLink(summary, pair.second) + " ("
                + locations + ")</li>\n";
    }
    return html + "</ul>\n";
}

// The roster's rows that name no program and the programs no row names.
std::string RosterSection(const TReportContext& context)
{
    // Without a roster, or when rows and programs all match, the page has no roster section.
    if (!context.hasRoster || (context.roster.missing.empty() && context.roster.unmatched.empty()))
        return "";
    std::string html = "<h2>Roster</h2>\n<ul>\n";
    // A missing row has no program and therefore no section to link to, so it stays plain text.
    for (const TStudent* row : context.roster.missing)
        html += "<li>missing: " + Html(MissingText(*row)) + "</li>\n";
    // These are positions in the context's program list, and the links work only if that list has
    // the order in which Program numbers its sections.
    for (const size_t i : context.roster.unmatched)
        html += "<li>unmatched: <a href=\"#" + ProgramAnchor(i) + "\">" + Html(context.programs[i]) + "</a></li>\n";
    return html + "</ul>\n";
}

std::string FailingCase(const TCaseResult& c)
{
    std::string html = "<div class=\"case\"><b>" + Html(c.name) + "</b>";
    // A hidden case is marked here, not withheld: its name, reason and explanation are all on the
    // page, which makes this report one for graders.
    if (c.hidden)
        html += " <span class=\"hidden\">(hidden from students)</span>";
    html += ": <span class=\"reason\">" + Html(c.reason) + "</span>";
    const std::vector<std::string> explained = Explanation(c);
    // The first entry of the explanation is left out, as the reason already stands on the line
    // above; a single entry therefore gives no block at all.
    if (explained.size() > 1) {
        html += "\n<pre>";
        for (size_t i = 1; i < explained.size(); ++i)
            html += Html(explained[i]) + "\n";
        html += "</pre>";
    }
    return html + "</div>\n";
}

// The details element starts closed, so long listings don't push the next program far down the
// page.
std::string Listing(const TProgramResult& r)
{
    std::string html = "<details><summary>Listing</summary>\n<pre>";
    for (const std::string& line : r.listing)
        html += Html(line) + "\n";
    return html + "</pre></details>\n";
}

// Its only state is a reference to the context, and no method changes anything, so the sections of
// several programs can be built at the same time.
class THtmlReport : public TReport {
public:
    explicit THtmlReport(const TReportContext& context) : context_(context) {}

    // The class figures and tables stand above the first program, so the head can't be written
    // until every program is graded, and the sections have to wait for it.
    bool HeadNeedsSummary() const override { return true; }

    std::string Head(const TGradingSummary& summary) const override
    {
        // The path is escaped once here, and the result serves both the title element and the
        // heading.
        const std::string title = "Grading: " + Html(context_.cases->path);
        return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title
               + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n"
               + SummarySection(summary) + ProgramsTable(summary) + RosterSection(context_) + LookAlikeSection(summary)
               + "<h2>Each program</h2>\n";
    }

    // The index must be the program's position in the summary, or the links from the tables above
    // lead to the wrong section.
    std::string Program(size_t index, const TProgramResult& r) const override
    {
        std::string html = "<section id=\"" + ProgramAnchor(index) + "\">\n<h3>" + Html(r.program);
        if (const TStudent* student = context_.StudentOf(index))
            html += " &mdash; " + Student(student);
        html += "</h3>\n<p>" + std::to_string(r.passed) + " / " + std::to_string(r.cases.size())
                + " cases passed, " + Points(r.score, r.maxScore) + " points</p>\n";
        if (r.passed == static_cast<int>(r.cases.size()))
            html += "<p class=\"passed\">Every case passed.</p>\n";
        for (const TCaseResult& c : r.cases)
            if (!c.passed)
                html += FailingCase(c);
        // Both conditions matter: an assembly program with no listing lines would otherwise show a
        // fold with nothing in it.
        if (r.assembly && !r.listing.empty())
            html += Listing(r);
        return html + "</section>\n";
    }

    std::string Tail(const TGradingSummary&) const override { return "</body>\n</html>\n"; }

private:
    // Held by reference, so the context must outlive the report.
    const TReportContext& context_;
};

} // namespace

std::unique_ptr<TReport> MakeHtmlReport(const TReportContext& context)
{
    return std::make_unique<THtmlReport>(context);
}
