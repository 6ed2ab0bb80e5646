/*
 * Reads a class roster from CSV and finds the student for a program. Loading passes the file's
 * text to the CSV splitter, then checks the header and each row before filling a map keyed by file
 * name. Lookups return pointers into that map, so the roster must outlive whatever keeps them.
 */
#include "cli/roster.h"

#include "core/util/regularfile.h"
#include "core/util/textlines.h"

namespace {

enum : size_t { kRosterLimit = 1 << 20 };

// Reads one field starting at text[at]; at is left on the comma or line
// end after it. False for a quoted field that never closes.
bool ReadField(const std::string& text, size_t& at, std::string& field, int& line)
{
    field.clear();
    if (at < text.size() && text[at] == '"') {
        bool closed = false;
        for (++at; at < text.size() && !closed; ++at) {
            // A doubled quote stands for one quote inside the field, so it must be tested before
            // the closing quote: "a""b" reads as a"b.
            if (text[at] == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (text[at] == '"') {
                // The loop's increment still runs before closed is tested, which leaves at just
                // past the quote.
                closed = true;
            } else {
                line += text[at] == '\n' ? 1 : 0;
                field += text[at];
            }
        }
        if (!closed)
            return false;
    }
    // Reads an unquoted field, and also any text after a closing quote, which is joined to the
    // field: "a"b gives ab.
    while (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r')
        field += text[at++];
    return true;
}

} // namespace

bool SplitCsv(const std::string& text, std::vector<std::vector<std::string>>& rows, int& badLine)
{
    int line = 1;
    // Left in, the mark would become part of the first field and the header check in ReadText
    // would fail.
    size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0; // a spreadsheet's byte order mark
    std::vector<std::string> row;
    while (at < text.size()) {
        std::string field;
        // An unclosed quote swallows the rest of the text, so the line where the field began is
        // the useful one to report.
        const int start = line;
        if (!ReadField(text, at, field, line)) {
            badLine = start;
            return false;
        }
        row.push_back(field);
        if (at < text.size() && text[at] == ',') {
            ++at;
            continue;
        }
        // Line ends may be CR LF, LF or a lone CR; each counts as one line.
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
        ++line;
        // A blank line is dropped, but a row of only commas is kept and later refused for its
        // empty file.
        if (!(row.size() == 1 && row[0].empty()))
            rows.push_back(row);
        row.clear();
    }
    return true;
}

bool TRoster::ReadText(const std::string& text, const std::string& path, std::string& error)
{
    std::vector<std::vector<std::string>> rows;
    int badLine = 0;
    if (!SplitCsv(text, rows, badLine)) {
        error = path + ":" + std::to_string(badLine) + ": a quoted field is never closed";
        return false;
    }
    if (rows.empty() || rows[0] != std::vector<std::string>{"file", "id", "name"}) {
        error = path + ":1: the first row must be the columns file,id,name";
        return false;
    }
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::string where = path + ":" + std::to_string(i + 1) + ": ";
        if (rows[i].size() != 3 || rows[i][0].empty()) {
            error = where + "a row is a file, an id and a name";
            return false;
        }
        // Rows go straight into the map, so after a failure those before the bad one remain;
        // callers should discard the roster then.
        if (!students_.emplace(rows[i][0], TStudent{rows[i][1], rows[i][2]}).second) {
            error = where + rows[i][0] + " is named twice";
            return false;
        }
    }
    return true;
}

bool TRoster::Load(const std::string& path, std::string& error)
{
    std::string text;
    std::string reason;
    if (!ReadSmallFile(path, kRosterLimit, text, reason)) {
        // Only the size limit keeps its own reason; other read failures share one general message.
        error = IsTooLarge(reason) ? path + ": " + reason : UnableToReadText(path);
        return false;
    }
    return ReadText(text, path, error);
}

const TStudent* TRoster::Find(const std::string& program) const
{
    auto found = students_.find(program);
    if (found == students_.end()) {
        // An exact match wins; otherwise hw1/ada.txt is looked up as ada.txt. Programs of the same
        // name in different folders therefore share a row unless the roster gives their paths.
        const size_t slash = program.rfind('/');
        if (slash != std::string::npos)
            found = students_.find(program.substr(slash + 1));
    }
    return found == students_.end() ? nullptr : &found->second;
}

std::string StudentText(const TStudent& student)
{
    if (student.id.empty() || student.name.empty())
        return student.name + student.id;
    return student.name + " (" + student.id + ")";
}
