// The visible cases written anew from the cases file's TOML tree: only
// values travel, never the file's lines, so no comment of the teacher's
// (which may speak of a hidden case) reaches a student.
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include "cli/assignment/visiblecases.h"

#include "cli/assignment/assignmenttexts.h"
#include "cli/assignment/casematch.h"
#include "cli/assignment/tomltext.h"
#include "cli/assignment/utf8text.h"
#include "grading/cases.h"

namespace {

// What the written text is called while it is read back.
const char kWrittenName[] = "the assignment's cases";

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// A case table that does not set key takes the top-level default; a case's
// data or data_file stands for both.
bool TakesDefault(const toml::table& table, const std::string& key)
{
    if (key == "data" || key == "data_file")
        return !table.contains("data") && !table.contains("data_file");
    return !table.contains(key);
}

// Writes the tables of one cases file: each key and value as TOML text.
class TCasesWriter {
public:
    TCasesWriter(const TCaseFile& read, std::string& error) : read_(read), error_(error) {}

    bool Write(const toml::table& root, std::string& out);

private:
    bool Defaults(const toml::table& root, const toml::array& tables, std::string& out);
    bool Case(const toml::table& table, const TGradeCase& c, std::string& out);
    bool Entry(const std::string& key, const toml::node& value, std::string& out);
    bool Data(const toml::node& dataFile, const TGradeCase& user, std::string& out);
    bool Value(const toml::node& node, std::string& out);
    bool Array(const toml::array& array, std::string& out);
    bool InlineTable(const toml::table& table, std::string& out);

    const TGradeCase* VisibleTaker(const toml::array& tables, const std::string& key) const;

    const TCaseFile& read_;
    std::string& error_;
};

bool TCasesWriter::Write(const toml::table& root, std::string& out)
{
    const toml::array& tables = *root.get("case")->as_array();
    if (!Defaults(root, tables, out))
        return false;
    for (size_t i = 0; i < tables.size() && i < read_.cases.size(); ++i)
        if (!read_.cases[i].hidden && !Case(*tables.get(i)->as_table(), read_.cases[i], out))
            return false;
    return true;
}

// The first visible case that takes the top-level key, or null.
const TGradeCase* TCasesWriter::VisibleTaker(const toml::array& tables, const std::string& key) const
{
    for (size_t i = 0; i < tables.size() && i < read_.cases.size(); ++i)
        if (!read_.cases[i].hidden && TakesDefault(*tables.get(i)->as_table(), key))
            return &read_.cases[i];
    return nullptr;
}

// The top-level keys that some visible case takes. A default that only
// hidden cases take is theirs (their data, their expectations), and stays
// out.
bool TCasesWriter::Defaults(const toml::table& root, const toml::array& tables, std::string& out)
{
    for (auto&& [name, value] : root) {
        const std::string key(name.str());
        const TGradeCase* taker = key == "case" || key == "hidden" ? nullptr : VisibleTaker(tables, key);
        if (!taker)
            continue;
        if (key == "data_file" ? !Data(value, *taker, out) : !Entry(key, value, out))
            return false;
    }
    return true;
}

bool TCasesWriter::Case(const toml::table& table, const TGradeCase& c, std::string& out)
{
    out += (out.empty() ? "" : "\n") + std::string("[[case]]\n");
    if (!Entry("name", *table.get("name"), out))
        return false;
    for (auto&& [name, value] : table) {
        const std::string key(name.str());
        if (key == "name" || key == "hidden")
            continue;
        if (key == "data_file" ? !Data(value, c, out) : !Entry(key, value, out))
            return false;
    }
    return true;
}

bool TCasesWriter::Entry(const std::string& key, const toml::node& value, std::string& out)
{
    out += TomlKey(key) + " = ";
    if (!Value(value, out))
        return false;
    out += "\n";
    return true;
}

// A data file as the data key: its lines as user's run reads them.
bool TCasesWriter::Data(const toml::node& dataFile, const TGradeCase& user, std::string& out)
{
    if (!IsUtf8(user.data)) {
        error_ = DataFileNotUtf8Text(read_.path, LineOf(dataFile), *dataFile.value_exact<std::string>());
        return false;
    }
    out += "data = [";
    const std::vector<std::string> lines = DataLines(user.data);
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i == 0 ? "" : ", ") + TomlString(lines[i]);
    out += "]\n";
    return true;
}

bool TCasesWriter::Value(const toml::node& node, std::string& out)
{
    switch (node.type()) {
    case toml::node_type::string: out += TomlString(*node.value_exact<std::string>()); return true;
    case toml::node_type::integer: out += std::to_string(*node.value_exact<int64_t>()); return true;
    case toml::node_type::floating_point: out += TomlFloat(*node.value_exact<double>()); return true;
    case toml::node_type::boolean: out += *node.value_exact<bool>() ? "true" : "false"; return true;
    case toml::node_type::array: return Array(*node.as_array(), out);
    case toml::node_type::table: return InlineTable(*node.as_table(), out);
    default: break;
    }
    // Dates and times: no key of a cases file takes one.
    error_ = CasesNotWrittenText(read_.path, "line " + std::to_string(LineOf(node)) + " holds a date or a time");
    return false;
}

bool TCasesWriter::Array(const toml::array& array, std::string& out)
{
    out += "[";
    for (size_t i = 0; i < array.size(); ++i) {
        out += i == 0 ? "" : ", ";
        if (!Value(*array.get(i), out))
            return false;
    }
    out += "]";
    return true;
}

bool TCasesWriter::InlineTable(const toml::table& table, std::string& out)
{
    out += "{";
    bool first = true;
    for (auto&& [name, value] : table) {
        out += std::string(first ? " " : ", ") + TomlKey(std::string(name.str())) + " = ";
        first = false;
        if (!Value(value, out))
            return false;
    }
    out += first ? "}" : " }";
    return true;
}

// The written text read back as a student's page reads it; each of its
// cases must be the visible case it was written from.
bool ReadsBackTheSame(const std::string& written, const TCaseFile& read, std::string& error)
{
    const TDataFileReader noFiles = [](const std::string&, std::string&, std::string& reason) {
        reason = "no data file";
        return false;
    };
    TCaseFile back;
    std::string reason;
    if (!ReadCaseText(written, kWrittenName, noFiles, back, reason)) {
        error = CasesNotWrittenText(read.path, reason);
        return false;
    }
    size_t next = 0;
    for (const TGradeCase& c : read.cases) {
        if (c.hidden)
            continue;
        if (next >= back.cases.size() || !SameCase(c, back.cases[next++])) {
            error = CaseNotKeptText(read.path, c.name);
            return false;
        }
    }
    return true;
}

} // namespace

int HiddenCaseCount(const TCaseFile& read)
{
    int hidden = 0;
    for (const TGradeCase& c : read.cases)
        hidden += c.hidden ? 1 : 0;
    return hidden;
}

bool WriteVisibleCases(const std::string& text, const TCaseFile& read, std::string& written, std::string& error)
{
    if (HiddenCaseCount(read) == static_cast<int>(read.cases.size())) {
        error = NoVisibleCaseText(read.path);
        return false;
    }
    toml::parse_result parsed = toml::parse(text, read.path);
    if (!parsed || !parsed.table().get_as<toml::array>("case")) {
        error = CasesChangedText(read.path);
        return false;
    }
    written.clear();
    TCasesWriter writer(read, error);
    return writer.Write(parsed.table(), written) && ReadsBackTheSame(written, read, error);
}
