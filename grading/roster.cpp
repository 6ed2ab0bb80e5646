/*
 * Reads a class list from CSV text and pairs its rows with the programs being graded. Text is
 * split into rows that remember their starting line, the rows are checked and kept as students,
 * and matching then tries whole paths before last components. Both sides of a comparison go
 * through the same path normalization, so different spellings of one path meet. A match holds
 * pointers into the roster's own list of students, so the roster must outlive it and must not be
 * read again while it is in use.
 */
#include "grading/roster.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/util/regularfile.h"
#include "core/util/textlines.h"

namespace {

enum : size_t { kRosterLimit = 1 << 20 };

// Reads one field starting at text[at]; at is left on the comma or line
// end after it. False for a quoted field that never closes.
bool ReadField(const std::string& text, size_t& at, std::string& field, int& line)
{
    // A quote opens a quoted field only as the very first character; later in a plain field it is
    // ordinary text.
    field.clear();
    if (at < text.size() && text[at] == '"') {
        bool closed = false;
        for (++at; at < text.size() && !closed; ++at) {
            // A doubled quote has to be tested before a closing one: "a""b" in quotes reads as
            // a"b, with the second quote of the pair skipped.
            if (text[at] == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (text[at] == '"') {
                // The loop still steps at once more before it sees closed, which leaves at just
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
    // Reads a plain field, and also whatever follows a closing quote, which is joined to the
    // field.
    while (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r')
        field += text[at++];
    return true;
}

bool HasControl(const std::string& text)
{
    // With a signed char the bytes of UTF-8 letters would be negative and count as control
    // characters.
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

// SplitCsv, with the line each row starts on.
bool SplitCsvRows(const std::string& text, std::vector<std::vector<std::string>>& rows, std::vector<int>& lines,
                  int& badLine)
{
    int line = 1;
    size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0; // a spreadsheet's byte order mark
    std::vector<std::string> row;
    int rowLine = 1;
    while (at < text.size()) {
        std::string field;
        const int start = line;
        // Taken at the first field only, so a row whose quoted field spans several lines is still
        // reported by the line it starts on.
        if (row.empty())
            rowLine = line;
        // The line is the one where the open field began, as ReadField has by now counted on to
        // the end of the text.
        if (!ReadField(text, at, field, line)) {
            badLine = start;
            return false;
        }
        row.push_back(field);
        if (at < text.size() && text[at] == ',') {
            ++at;
            continue;
        }
        // CR LF, a lone LF and a lone CR each end one row.
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
        ++line;
        // A blank line reads as a single empty field; it gives no row but has been counted, so
        // later line numbers stay right.
        if (!(row.size() == 1 && row[0].empty())) {
            rows.push_back(row);
            lines.push_back(rowLine);
        }
        row.clear();
    }
    return true;
}

} // namespace

bool SplitCsv(const std::string& text, std::vector<std::vector<std::string>>& rows, int& badLine)
{
    std::vector<int> lines;
    return SplitCsvRows(text, rows, lines, badLine);
}

bool TRoster::ReadText(const std::string& text, const std::string& path, std::string& error)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;
    int badLine = 0;
    if (!SplitCsvRows(text, rows, lines, badLine)) {
        error = path + ":" + std::to_string(badLine) + ": a quoted field is never closed";
        return false;
    }
    if (rows.empty() || rows[0] != std::vector<std::string>{"file", "id", "name"}) {
        error = path + ":1: the first row must be the columns file,id,name";
        return false;
    }
    // The path is kept for the messages of Match. Clearing the students makes any pointer from an
    // earlier match invalid.
    path_ = path;
    students_.clear();
    std::map<std::string, int> seen;
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::string where = path + ":" + std::to_string(lines[i]) + ": ";
        if (rows[i].size() != 3 || rows[i][0].empty()) {
            error = where + "a row is a file, an id and a name";
            return false;
        }
        for (const std::string& field : rows[i]) {
            // The splitter accepts a line break inside quotes, but it is refused here, before the
            // file name can go into the one-line message below.
            if (HasControl(field)) {
                error = where + "a field holds a line break or another control character";
                return false;
            }
        }
        // Names are compared in normal form, so ./a.asm and a.asm count as the same file. The
        // current folder is not known yet, so an absolute path is not matched with a relative one
        // here.
        if (!seen.emplace(NormalPath(rows[i][0], ""), lines[i]).second) {
            error = where + rows[i][0] + " is named twice";
            return false;
        }
        students_.push_back(TStudent{rows[i][0], rows[i][1], rows[i][2], lines[i]});
    }
    return true;
}

bool TRoster::Load(const std::string& path, std::string& error)
{
    std::string text;
    std::string reason;
    if (!ReadSmallFile(path, kRosterLimit, text, reason)) {
        error = IsTooLarge(reason) ? path + ": " + reason : UnableToReadText(path);
        return false;
    }
    return ReadText(text, path, error);
}

namespace {

// The names between the slashes of path, without empty ones and ".".
std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(at, end - at);
        // Only empty names and "." go; ".." stays as it is, so a/../b is not shortened to b.
        if (!part.empty() && part != ".")
            parts.push_back(part);
        at = end + 1;
    }
    return parts;
}

std::string LastComponent(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Fills match in passes over the rows: by whole path, then by last component for rows still
// without a program, then one check that no row has found two. On false, match may be partly
// filled.
bool TRoster::Match(const std::vector<std::string>& programs, const std::string& currentFolder, TRosterMatch& match,
                    std::string& error) const
{
    std::multimap<std::string, size_t> byPath;
    std::multimap<std::string, size_t> byLastName;
    for (size_t i = 0; i < programs.size(); ++i) {
        const std::string normal = NormalPath(programs[i], currentFolder);
        byPath.emplace(normal, i);
        byLastName.emplace(LastComponent(normal), i);
    }
    match = TRosterMatch();
    match.studentOf.assign(programs.size(), nullptr);
    // A program a row names by its path is that row's, whatever other rows
    // name by a last component.
    std::vector<std::vector<size_t>> found(students_.size());
    // Has to be complete before the second pass. With programs x/a.asm and y/a.asm and rows a.asm
    // and x/a.asm, the second row claims x/a.asm, so the first gets y/a.asm without being
    // ambiguous.
    std::set<size_t> byFullPath;
    for (size_t r = 0; r < students_.size(); ++r) {
        const auto [first, last] = byPath.equal_range(NormalPath(students_[r].file, currentFolder));
        for (auto it = first; it != last; ++it) {
            found[r].push_back(it->second);
            byFullPath.insert(it->second);
        }
    }
    for (size_t r = 0; r < students_.size(); ++r) {
        const std::string file = NormalPath(students_[r].file, currentFolder);
        // A row that gives a folder must match by its path; only a bare file name may fall back on
        // the last component.
        if (!found[r].empty() || file.find('/') != std::string::npos)
            continue;
        const auto [first, last] = byLastName.equal_range(file);
        for (auto it = first; it != last; ++it)
            if (byFullPath.count(it->second) == 0)
                found[r].push_back(it->second);
    }
    for (size_t r = 0; r < students_.size(); ++r) {
        const TStudent& row = students_[r];
        if (found[r].size() > 1) {
            // Indexes in ascending order make the message name programs in the order of the
            // arguments.
            std::sort(found[r].begin(), found[r].end());
            error = path_ + ":" + std::to_string(row.line) + ": " + row.file + " matches two programs: "
                    + programs[found[r][0]] + " and " + programs[found[r][1]];
            return false;
        }
        if (found[r].empty())
            match.missing.push_back(&row);
        else
            match.studentOf[found[r][0]] = &row;
    }
    for (size_t i = 0; i < programs.size(); ++i)
        if (match.studentOf[i] == nullptr)
            match.unmatched.push_back(i);
    return true;
}

std::string NormalPath(const std::string& path, const std::string& currentFolder)
{
    std::vector<std::string> parts = Components(path);
    bool absolute = !path.empty() && path[0] == '/';
    if (absolute && !currentFolder.empty()) {
        const std::vector<std::string> folder = Components(currentFolder);
        // The size test keeps std::equal within parts, and leaves a path to the folder itself
        // absolute. Whole components are compared: under /home/u, /home/u/sub/a.asm becomes
        // sub/a.asm, while /home/u2/a.asm stays as it is.
        if (parts.size() > folder.size() && std::equal(folder.begin(), folder.end(), parts.begin())) {
            parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(folder.size()));
            absolute = false;
        }
    }
    std::string normal = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i)
        normal += (i == 0 ? "" : "/") + parts[i];
    // An empty path and "./" both end up as "."; the root stays "/".
    return normal.empty() ? "." : normal;
}

std::string StudentText(const TStudent& student)
{
    // With one of the two empty, joining them gives just the other, with no stray brackets.
    if (student.id.empty() || student.name.empty())
        return student.name + student.id;
    return student.name + " (" + student.id + ")";
}

std::string MissingText(const TStudent& student)
{
    // Gives "id name (file)", leaving out an empty part together with its blank; with neither id
    // nor name only "(file)" remains.
    std::string text = student.id;
    text += (text.empty() || student.name.empty() ? "" : " ") + student.name;
    return text + (text.empty() ? "(" : " (") + student.file + ")";
}
