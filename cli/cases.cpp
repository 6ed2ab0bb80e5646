// The cases file of `telk-cli test`: TOML read with toml++, every key
// checked before anything runs, so that a mistake in the file costs the
// teacher one message and not a class's worth of wrong grades.
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include "cli/cases.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "cli/smallfile.h"
#include "core/machine/telkstrc.h"

namespace {

enum : size_t { kCaseFileLimit = 1 << 20, kDataFileLimit = 1 << 20 };

// Ends both messages of Word, for a value that is no string and for a string that is no word.
const char kWordForms[] = "four digits, a minus sign and three digits, or a sign and four digits, "
                          "as in \"0006\", \"-012\", \" 0006\", \"-6123\"";

const char kKnownKeys[] = "name, fill, data, data_file, expect_prints, expect_output, expect_halt, "
                          "expect_A, expect_Q, expect_memory, points";

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Tabs and line breaks count as control characters. Reading the bytes as unsigned keeps those of
// UTF-8 letters, 0x80 and up, from comparing as negative and being refused.
bool HasControl(const std::string& text)
{
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Reads the tables of one cases file into cases, stopping at the first
// mistake with its message in error.
class TCaseReader {
public:
    TCaseReader(const std::string& path, std::string& error) : path_(path), error_(error) {}

    bool ReadFile(const toml::table& root, std::vector<TGradeCase>& cases);

private:
    using TKeyReader = bool (TCaseReader::*)(const std::string&, const toml::node&, TGradeCase&);

    // Returns false whatever it is given, so a reader can report a mistake and stop in one return
    // statement.
    bool Fail(int line, const std::string& key, const std::string& what);
    bool ReadTable(const toml::table& table, TGradeCase& c, bool isCase);
    bool ReadCases(const toml::node& node, const TGradeCase& defaults, std::vector<TGradeCase>& cases);
    bool CheckUnique(const std::vector<TGradeCase>& cases);
    TKeyReader ReaderFor(const std::string& key) const;

    bool String(const std::string& key, const toml::node& node, std::string& text);
    bool Word(const std::string& key, const toml::node& node, std::string& word);
    bool Strings(const std::string& key, const toml::node& node, std::vector<std::string>& texts);
    bool ExpectedWord(const std::string& key, const toml::node& node, std::optional<std::string>& word);

    bool ReadName(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadFill(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadData(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadDataFile(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadPrints(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadOutput(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadHalt(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadA(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadQ(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadMemory(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadPoints(const std::string& key, const toml::node& node, TGradeCase& c);

    std::string path_;
    std::string& error_;
    // Set by ReadTable for the table being read; ReadName uses it to refuse a name at the top
    // level.
    bool inCase_ = false;
};

bool TCaseReader::Fail(int line, const std::string& key, const std::string& what)
{
    // Gives, for example, "cases.toml:12: hidden: must be true or false".
    error_ = path_ + ":" + std::to_string(line) + ": " + key + ": " + what;
    return false;
}

TCaseReader::TKeyReader TCaseReader::ReaderFor(const std::string& key) const
{
    static const std::map<std::string, TKeyReader> kReaders = {
        {"name", &TCaseReader::ReadName},
        {"fill", &TCaseReader::ReadFill},
        {"data", &TCaseReader::ReadData},
        {"data_file", &TCaseReader::ReadDataFile},
        {"expect_prints", &TCaseReader::ReadPrints},
        {"expect_output", &TCaseReader::ReadOutput},
        {"expect_halt", &TCaseReader::ReadHalt},
        {"expect_A", &TCaseReader::ReadA},
        {"expect_Q", &TCaseReader::ReadQ},
        {"expect_memory", &TCaseReader::ReadMemory},
        {"points", &TCaseReader::ReadPoints},
    };
    const auto found = kReaders.find(key);
    return found == kReaders.end() ? nullptr : found->second;
}

bool TCaseReader::String(const std::string& key, const toml::node& node, std::string& text)
{
    // The exact form converts nothing, so a number or a boolean is refused rather than turned into
    // text.
    const std::optional<std::string> value = node.value_exact<std::string>();
    if (!value)
        return Fail(LineOf(node), key, "must be a string");
    text = *value;
    return true;
}

bool TCaseReader::Word(const std::string& key, const toml::node& node, std::string& word)
{
    // This test comes first because the value is dereferenced below without another check.
    if (!node.is_string())
        return Fail(LineOf(node), key, std::string("must be a word written as a string (") + kWordForms + ")");
    const std::string text = *node.value_exact<std::string>();
    char parsed[kWordSize];
    if (!ParseCaseWord(text, parsed))
        return Fail(LineOf(node), key, "\"" + text + "\" is not a word (" + kWordForms + ")");
    // Stores the form ParseCaseWord wrote, not the text as it stands in the file.
    word = parsed;
    return true;
}

bool TCaseReader::Strings(const std::string& key, const toml::node& node, std::vector<std::string>& texts)
{
    const toml::array* array = node.as_array();
    if (!array)
        return Fail(LineOf(node), key, "must be an array of strings");
    texts.clear();
    for (const toml::node& element : *array) {
        std::string text;
        if (!String(key, element, text))
            return false;
        if (HasLineBreak(text))
            return Fail(LineOf(element), key, "a line holds a line break; give each line its own string");
        texts.push_back(text);
    }
    return true;
}

bool TCaseReader::ReadName(const std::string& key, const toml::node& node, TGradeCase& c)
{
    if (!inCase_)
        return Fail(LineOf(node), key, "names one case: it belongs in a [[case]] table");
    if (!String(key, node, c.name))
        return false;
    // An empty name must fail here, because ReadCases takes an empty name to mean that the key is
    // missing.
    if (c.name.empty() || HasControl(c.name))
        return Fail(LineOf(node), key, "must be one line of text, not empty");
    return true;
}

bool TCaseReader::ReadFill(const std::string& key, const toml::node& node, TGradeCase& c)
{
    return Word(key, node, c.fill);
}

bool TCaseReader::ReadData(const std::string& key, const toml::node& node, TGradeCase& c)
{
    std::vector<std::string> lines;
    if (!Strings(key, node, lines))
        return false;
    // Drops data inherited from the defaults. Each line then gets its own break, so ["0001",
    // "0002"] becomes two ended lines.
    c.data.clear();
    for (const std::string& line : lines)
        c.data += line + "\n";
    // Set for an empty array too, which keeps "data that is empty" apart from "no data given".
    c.hasData = true;
    return true;
}

bool TCaseReader::ReadDataFile(const std::string& key, const toml::node& node, TGradeCase& c)
{
    std::string name;
    if (!String(key, node, name))
        return false;
    if (name.empty())
        return Fail(LineOf(node), key, "must name a file");
    const std::string path = name[0] == '/' ? name : FolderOf(path_) + name;
    std::string reason;
    if (!ReadSmallFile(path, kDataFileLimit, c.data, reason))
        return Fail(LineOf(node), key, "cannot read " + path + ": " + reason);
    c.hasData = true;
    return true;
}

bool TCaseReader::ReadPrints(const std::string& key, const toml::node& node, TGradeCase& c)
{
    const toml::array* array = node.as_array();
    if (!array)
        return Fail(LineOf(node), key, "must be an array of words");
    std::vector<std::string> words;
    for (const toml::node& element : *array) {
        std::string word;
        if (!Word(key, element, word))
            return false;
        words.push_back(word);
    }
    c.expectPrints = words;
    return true;
}

bool TCaseReader::ReadOutput(const std::string& key, const toml::node& node, TGradeCase& c)
{
    std::vector<std::string> lines;
    if (!Strings(key, node, lines))
        return false;
    c.expectOutput = lines;
    return true;
}

bool TCaseReader::ReadHalt(const std::string& key, const toml::node& node, TGradeCase& c)
{
    std::string halt;
    if (!String(key, node, halt))
        return false;
    if (halt == "halt")
        c.expectHalt = THaltExpectation::HaltInstruction;
    else if (halt == "any")
        c.expectHalt = THaltExpectation::Any;
    else
        return Fail(LineOf(node), key, "must be \"halt\" or \"any\", not \"" + halt + "\"");
    return true;
}

// Parses into a local first, so word stays as it was when the text is no word.
bool TCaseReader::ExpectedWord(const std::string& key, const toml::node& node, std::optional<std::string>& word)
{
    std::string parsed;
    if (!Word(key, node, parsed))
        return false;
    word = parsed;
    return true;
}

bool TCaseReader::ReadA(const std::string& key, const toml::node& node, TGradeCase& c)
{
    return ExpectedWord(key, node, c.expectA);
}

bool TCaseReader::ReadQ(const std::string& key, const toml::node& node, TGradeCase& c)
{
    return ExpectedWord(key, node, c.expectQ);
}

// A location written as one or two digits, 0 to 99; -1 otherwise.
int ParseLocation(const std::string& text)
{
    // The tests run left to right: emptiness is ruled out before text[0] is read, and the second
    // character is looked at only when there is one. "7" and "07" both pass, "100" and "1a" do
    // not.
    if (text.empty() || text.size() > 2 || !IsWordDigit(text[0]) || (text.size() == 2 && !IsWordDigit(text[1])))
        return -1;
    return text.size() == 1 ? text[0] - '0' : TwoDigits(text.c_str());
}

bool TCaseReader::ReadMemory(const std::string& key, const toml::node& node, TGradeCase& c)
{
    const toml::table* table = node.as_table();
    if (!table)
        return Fail(LineOf(node), key, "must be a table of location = word, e.g. { \"12\" = \"0006\" }");
    // Keyed by number, so expectMemory comes out in rising order of location whatever the order in
    // the file.
    std::map<int, std::string> words;
    for (auto&& [location, value] : *table) {
        // Makes a message name the entry, as in "expect_memory.12", and not just the table.
        const std::string where = key + "." + std::string(location.str());
        const int at = ParseLocation(std::string(location.str()));
        if (at < 0)
            return Fail(LineOf(value), where, "a location is 00 to 99");
        std::string word;
        if (!Word(where, value, word))
            return false;
        // TOML sees "7" and "07" as different keys, so only this test on the parsed number finds
        // that they mean one location.
        if (!words.emplace(at, word).second)
            return Fail(LineOf(value), where, "the location is given twice");
    }
    c.expectMemory.assign(words.begin(), words.end());
    return true;
}

bool TCaseReader::ReadPoints(const std::string& key, const toml::node& node, TGradeCase& c)
{
    const std::optional<double> points = node.is_number() ? node.value<double>() : std::nullopt;
    if (!points || !std::isfinite(*points) || *points < 0)
        return Fail(LineOf(node), key, "must be a number of 0 or more");
    c.points = *points;
    return true;
}

// Reads one table into c: the top level, whose keys become defaults, or one case. toml++ keeps the
// keys of a table sorted, so of two mistakes in one table the first by key is reported, not the
// first by line.
bool TCaseReader::ReadTable(const toml::table& table, TGradeCase& c, bool isCase)
{
    inCase_ = isCase;
    // Both keys fill c.data, so one would silently replace the other. The test looks at one table
    // only: a case may still give data_file where the defaults give data.
    if (table.contains("data") && table.contains("data_file"))
        return Fail(LineOf(*table.get("data_file")), "data_file", "give either data or data_file, not both");
    for (auto&& [name, value] : table) {
        const std::string key(name.str());
        // At the top level this key holds the cases themselves, which ReadFile hands to ReadCases.
        // Inside a case it is refused as unknown.
        if (!isCase && key == "case")
            continue;
        const TKeyReader reader = ReaderFor(key);
        if (!reader)
            return Fail(LineOf(value), key, std::string("not a key of a cases file (the keys are ") + kKnownKeys + ")");
        if (!(this->*reader)(key, value, c))
            return false;
    }
    return true;
}

bool TCaseReader::ReadCases(const toml::node& node, const TGradeCase& defaults, std::vector<TGradeCase>& cases)
{
    const toml::array* array = node.as_array();
    // Ensures that every element is a table, which the dereference in the loop relies on.
    if (!array || !array->is_array_of_tables())
        return Fail(LineOf(node), "case", "cases are [[case]] tables");
    for (const toml::node& element : *array) {
        const toml::table& table = *element.as_table();
        // Each case starts from its own copy of the defaults, so nothing passes from one case to
        // the next.
        TGradeCase c = defaults;
        c.name.clear();
        // Set before the keys are read; the messages for a missing or repeated name point to this
        // line.
        c.line = LineOf(table);
        if (!ReadTable(table, c, true))
            return false;
        // Checked after the table is read, since only then is it known that no name key was there.
        if (c.name.empty())
            return Fail(c.line, "name", "the case has no name");
        cases.push_back(c);
    }
    return true;
}

bool TCaseReader::CheckUnique(const std::vector<TGradeCase>& cases)
{
    std::map<std::string, int> seen;
    for (const TGradeCase& c : cases) {
        // A name already present is not replaced, so first leads to the earlier case and the
        // message can give its line beside that of the repeat.
        const auto [first, added] = seen.emplace(c.name, c.line);
        if (!added)
            return Fail(c.line, "name", "\"" + c.name + "\" also names the case on line "
                                            + std::to_string(first->second));
    }
    return true;
}

// The top level is read first because its values must be complete before any case copies them. A
// mistake there ends the reading before the cases are looked at.
bool TCaseReader::ReadFile(const toml::table& root, std::vector<TGradeCase>& cases)
{
    TGradeCase defaults;
    if (!ReadTable(root, defaults, false))
        return false;
    const toml::node* list = root.get("case");
    if (!list)
        return Fail(1, "case", "the file has no [[case]] tables");
    // Names are compared only once all cases have been read, so a mistake inside a case is
    // reported ahead of a repeated name.
    return ReadCases(*list, defaults, cases) && CheckUnique(cases);
}

} // namespace

bool ParseCaseWord(const std::string& text, char word[kWordSize])
{
    if (text.size() == 4 && VerifyLine(text.c_str())) {
        FieldToWord(word, text.c_str());
        return true;
    }
    if (text.size() != 5 || (text[0] != ' ' && text[0] != '+' && text[0] != '-'))
        return false;
    for (size_t i = 1; i < 5; ++i)
        if (!IsWordDigit(text[i]))
            return false;
    word[0] = text[0] == '-' ? '-' : ' ';
    std::memcpy(word + 1, text.data() + 1, 4);
    word[5] = '\0';
    return true;
}

bool LoadCaseFile(const std::string& path, TCaseFile& file, std::string& error)
{
    std::string text;
    std::string reason;
    if (!ReadSmallFile(path, kCaseFileLimit, text, reason)) {
        error = "Unable to read file " + path + " from disk.";
        return false;
    }
    toml::parse_result parsed = toml::parse(text, path);
    if (!parsed) {
        const toml::parse_error& e = parsed.error();
        error = path + ":" + std::to_string(e.source().begin.line) + ":" + std::to_string(e.source().begin.column)
                + ": not valid TOML: " + std::string(e.description());
        return false;
    }
    file.path = path;
    file.cases.clear();
    TCaseReader reader(path, error);
    return reader.ReadFile(parsed.table(), file.cases);
}
