// The cases file of `telk-cli test` and the page: TOML read with toml++, every key
// checked before anything runs, so that a mistake in the file costs the
// teacher one message and not a class's worth of wrong grades.
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include "grading/cases.h"
#include "core/util/sha256.h"
#include "core/util/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "core/machine/telkstrc.h"

namespace {

// More than any class's total can need, and small enough that every total
// of a cases file stays exact in cents.
constexpr double kMostPoints = 1e9;

// Wording for the two messages of Word. What is accepted is decided by ParseCaseWord, so a change
// to the forms it takes must be repeated here by hand.
const char kWordForms[] = "four digits, a minus sign and three digits, or a sign and four digits, "
                          "as in \"0006\", \"-012\", \" 0006\", \"-6123\"";

// Shown when ReadTable meets an unknown key. The keys that work are those in ReaderFor's map, so a
// key added there has to be added here too. "case" is left out because ReadTable skips it at the
// top level and refuses it inside a case.
const char kKnownKeys[] = "name, fill, data, data_file, expect_prints, expect_prints_contain, expect_output, "
                          "expect_halt, expect_steps_at_most, expect_warnings, max_steps, expect_A, expect_Q, "
                          "expect_memory, points, hint, hidden";

const std::string& HaltChoices()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. "any" is passed in because HaltKind accepts that word itself, before it asks
    // ParseHaltKind.
    static const std::string choices = HaltKindChoices("any");
    return choices;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A tab counts as a control character here, so a name or a hint that holds one is refused.
bool HasControl(const std::string& text)
{
    // The bytes are taken as unsigned. Where char is signed, the bytes of a UTF-8 letter such as
    // 0xC3 0xA9 would be negative, so below 0x20, and accented names would be refused.
    for (const unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

// text with its control characters shown as \xNN.
std::string VisibleControls(const std::string& text)
{
    std::string shown;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f) {
            shown += static_cast<char>(c);
            continue;
        }
        // The escape takes four characters and the closing null, so eight bytes are enough; a tab
        // becomes \x09.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        shown += escaped;
    }
    return shown;
}

// The lines of a data set as the machine reads them.
std::vector<std::string> DataSetLines(const std::string& data)
{
    std::vector<std::string> lines;
    size_t at = 0;
    // "a\r\nb" gives "a" and "b", "a\n" gives "a" alone, "\n" gives one empty line and empty data
    // gives none. A last line without a line feed is kept as it is, including a CR at its end.
    while (at < data.size()) {
        size_t end = data.find('\n', at);
        const bool ended = end != std::string::npos;
        end = ended ? end : data.size();
        size_t length = end - at;
        // Without the test on length, an empty line would look at the byte before its own start,
        // which for the first line lies outside the data. One CR is dropped at most: "a\r\r\n"
        // leaves "a\r", which SpoiledBecause then reports.
        if (ended && length > 0 && data[end - 1] == '\r')
            --length;
        lines.push_back(data.substr(at, length));
        at = ended ? end + 1 : end;
    }
    return lines;
}

// What is wrong with a data set line that a byte-order mark or a carriage
// return spoils; nullptr for a line they do not spoil. The machine takes
// only a line feed (with or without a CR before it) as a line end, and
// reads a line's first five characters as its number.
const char* SpoiledBecause(const std::string& line)
{
    // DataSetLines has already dropped a CR that belongs to a line end, so a CR found here stands
    // inside a line or at the end of data that has no final line feed.
    if (line.find('\r') != std::string::npos)
        return "holds a carriage return that ends no line (CR line ends), so the machine reads it, and all up to the "
               "next line feed, as one line";
    // The mark takes three of the five characters that are checked. A line that VerifyLine accepts
    // in spite of the mark draws no warning. A line shorter than three bytes simply compares
    // unequal.
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0 && !VerifyLine(line.substr(0, 5).c_str()))
        return "begins with a byte-order mark, so the machine reads it as illegal data";
    return nullptr;
}

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Reads the tables of one cases file into cases, stopping at the first
// mistake with its message in error.
class TCaseReader {
public:
    // The path is copied, but readData, error and warnings are held by reference, so they must
    // outlive the reader.
    TCaseReader(const std::string& path, const TDataFileReader& readData, std::string& error,
                std::vector<std::string>& warnings)
        : path_(path), readData_(readData), error_(error), warnings_(warnings)
    {
    }

    bool ReadFile(const toml::table& root, std::vector<TGradeCase>& cases);

private:
    using TKeyReader = bool (TCaseReader::*)(const std::string&, const toml::node&, TGradeCase&);

    // Returns false in every case, so that a reader can set the message and give up in one
    // statement. Callers pass that false on without calling Fail again, which would replace the
    // more exact message.
    bool Fail(int line, const std::string& key, const std::string& what);
    void Warn(int line, const std::string& key, const std::string& what);
    void WarnOfUnreadableLines(int line, const std::string& key, const std::string& dataName, const std::string& data);
    bool ReadTable(const toml::table& table, TGradeCase& c, bool isCase);
    bool ReadCases(const toml::node& node, const TGradeCase& defaults, std::vector<TGradeCase>& cases);
    bool CheckUnique(const std::vector<TGradeCase>& cases);
    TKeyReader ReaderFor(const std::string& key) const;

    bool String(const std::string& key, const toml::node& node, std::string& text);
    bool Word(const std::string& key, const toml::node& node, std::string& word);
    bool Strings(const std::string& key, const toml::node& node, std::vector<std::string>& texts);
    bool Words(const std::string& key, const toml::node& node, std::vector<std::string>& words);
    bool Count(const std::string& key, const toml::node& node, int least, int most, int& count);
    bool HaltKind(const std::string& key, const toml::node& node, THaltKinds& kinds);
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
    bool ReadPrintsContain(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadStepsAtMost(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadWarnings(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadMaxSteps(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadHint(const std::string& key, const toml::node& node, TGradeCase& c);
    bool ReadHidden(const std::string& key, const toml::node& node, TGradeCase& c);

    std::string path_;
    const TDataFileReader& readData_;
    std::string& error_;
    std::vector<std::string>& warnings_;
    bool inCase_ = false;
};

bool TCaseReader::Fail(int line, const std::string& key, const std::string& what)
{
    error_ = path_ + ":" + std::to_string(line) + ": " + key + ": " + what;
    return false;
}

// Each warning once, however many cases take it from the defaults.
void TCaseReader::Warn(int line, const std::string& key, const std::string& what)
{
    const std::string warning = path_ + ":" + std::to_string(line) + ": " + key + ": " + what;
    // The whole text is compared, path and line included, so the same trouble under keys on two
    // different lines still gives two warnings.
    if (std::find(warnings_.begin(), warnings_.end(), warning) == warnings_.end())
        warnings_.push_back(warning);
}

// The first line of data that the machine reads as illegal data because of
// a byte-order mark or a carriage return, split into lines as the machine
// splits a data set (a CR right before a line feed is dropped).
void TCaseReader::WarnOfUnreadableLines(int line, const std::string& key, const std::string& dataName,
                                        const std::string& data)
{
    const std::vector<std::string> lines = DataSetLines(data);
    for (size_t i = 0; i < lines.size(); ++i) {
        const char* why = SpoiledBecause(lines[i]);
        if (why == nullptr)
            continue;
        const std::string where = dataName.empty() ? "line " + std::to_string(i + 1) + " of the data"
                                                   : dataName + " line " + std::to_string(i + 1);
        Warn(line, key, where + " " + why);
        // One warning per data set: a file with CR line ends or many stray marks would otherwise
        // flood the list.
        return;
    }
}

// Maps a key to the method that reads it, or to nullptr for an unknown key, which ReadTable turns
// into an error. The readers share one signature so that ReadTable can call them all in the same
// way.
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
        {"expect_prints_contain", &TCaseReader::ReadPrintsContain},
        {"expect_steps_at_most", &TCaseReader::ReadStepsAtMost},
        {"expect_warnings", &TCaseReader::ReadWarnings},
        {"max_steps", &TCaseReader::ReadMaxSteps},
        {"hint", &TCaseReader::ReadHint},
        {"hidden", &TCaseReader::ReadHidden},
    };
    const auto found = kReaders.find(key);
    return found == kReaders.end() ? nullptr : found->second;
}

bool TCaseReader::String(const std::string& key, const toml::node& node, std::string& text)
{
    // value_exact does not convert, so an integer or a boolean is refused and not turned into
    // text. On failure text keeps its old value.
    const std::optional<std::string> value = node.value_exact<std::string>();
    if (!value)
        return Fail(LineOf(node), key, "must be a string");
    text = *value;
    return true;
}

bool TCaseReader::Word(const std::string& key, const toml::node& node, std::string& word)
{
    // Catches a word written without quotes, such as fill = 6, and explains the string form to the
    // teacher. It also guarantees that value_exact below has a value to give.
    if (!node.is_string())
        return Fail(LineOf(node), key, std::string("must be a word written as a string (") + kWordForms + ")");
    const std::string text = *node.value_exact<std::string>();
    char parsed[kWordSize];
    if (!ParseCaseWord(text, parsed))
        return Fail(LineOf(node), key, "\"" + text + "\" is not a word (" + kWordForms + ")");
    // What is kept is the form ParseCaseWord wrote into the buffer, not the text as typed in the
    // file.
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
        // Tested before String so that a bare number gets advice on how to write it and not just
        // "must be a string".
        if (element.is_number())
            return Fail(LineOf(element), key, "a number; write each line as a string, e.g. \"0003\"");
        if (!String(key, element, text))
            return false;
        // ReadData ends each string with a line feed, so "0003\n0004" as one element would
        // silently become two lines of data and shift the line numbers in warnings.
        if (HasLineBreak(text))
            return Fail(LineOf(element), key, "a line holds a line break; give each line its own string");
        texts.push_back(text);
    }
    return true;
}

bool TCaseReader::ReadName(const std::string& key, const toml::node& node, TGradeCase& c)
{
    // inCase_ is set by ReadTable before it calls any reader; a name among the defaults would be
    // shared by all the cases, which CheckUnique forbids.
    if (!inCase_)
        return Fail(LineOf(node), key, "names one case: it belongs in a [[case]] table");
    if (!String(key, node, c.name))
        return false;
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
    c.data.clear();
    // The last line gets its line feed too: ["0003", "0004"] becomes "0003\n0004\n".
    for (const std::string& line : lines)
        c.data += line + "\n";
    // Set even for data = [], which leaves c.data empty, so that a data set given as empty can be
    // told from none given.
    c.hasData = true;
    WarnOfUnreadableLines(LineOf(node), key, "", c.data);
    return true;
}

bool TCaseReader::ReadDataFile(const std::string& key, const toml::node& node, TGradeCase& c)
{
    std::string name;
    if (!String(key, node, name))
        return false;
    if (name.empty())
        return Fail(LineOf(node), key, "must name a file");
    // The name is shown with its control characters escaped, so that the message itself stays on
    // one line.
    if (HasControl(name))
        return Fail(LineOf(node), key, "a file name holds a control character (" + VisibleControls(name) + ")");
    std::string reason;
    // The callback fills c.data on success and reason on failure; the reason becomes the message.
    // As ReadData writes the same field, a case may replace a default data with its own data_file,
    // or the other way round.
    if (!readData_(name, c.data, reason))
        return Fail(LineOf(node), key, reason);
    c.hasData = true;
    WarnOfUnreadableLines(LineOf(node), key, name, c.data);
    return true;
}

bool TCaseReader::Words(const std::string& key, const toml::node& node, std::vector<std::string>& words)
{
    const toml::array* array = node.as_array();
    if (!array)
        return Fail(LineOf(node), key, "must be an array of words");
    words.clear();
    for (const toml::node& element : *array) {
        std::string word;
        if (!Word(key, element, word))
            return false;
        words.push_back(word);
    }
    return true;
}

bool TCaseReader::ReadPrints(const std::string& key, const toml::node& node, TGradeCase& c)
{
    std::vector<std::string> words;
    if (!Words(key, node, words))
        return false;
    c.expectPrints = words;
    return true;
}

bool TCaseReader::ReadPrintsContain(const std::string& key, const toml::node& node, TGradeCase& c)
{
    std::vector<std::string> words;
    if (!Words(key, node, words))
        return false;
    c.expectPrintsContain = words;
    return true;
}

bool TCaseReader::Count(const std::string& key, const toml::node& node, int least, int most, int& count)
{
    // Integers only: 3.0 is a float to TOML and is refused with the range message.
    const std::optional<int64_t> value = node.value_exact<int64_t>();
    const std::string range = "must be a whole number of " + std::to_string(least) + " to " + std::to_string(most);
    if (!value)
        return Fail(LineOf(node), key, range);
    if (*value > most)
        return Fail(LineOf(node), key, "too large (" + std::to_string(most) + " at most)");
    if (*value < least)
        return Fail(LineOf(node), key, range);
    // Both bounds were compared in 64 bits, so the value fits an int by now; narrowing first could
    // turn a huge number into one within the range.
    count = static_cast<int>(*value);
    return true;
}

bool TCaseReader::ReadStepsAtMost(const std::string& key, const toml::node& node, TGradeCase& c)
{
    // Read into a local so that the expectation is set only after the value has passed.
    int steps = 0;
    if (!Count(key, node, 0, kMostSteps, steps))
        return false;
    c.expectStepsAtMost = steps;
    return true;
}

bool TCaseReader::ReadMaxSteps(const std::string& key, const toml::node& node, TGradeCase& c)
{
    return Count(key, node, 1, kMostSteps, c.maxSteps);
}

// A count of warnings, or their lines in order.
bool TCaseReader::ReadWarnings(const std::string& key, const toml::node& node, TGradeCase& c)
{
    // The case starts as a copy of the defaults, and the key has two forms. With a default
    // expect_warnings = 0 and an array in the case, the old count would stay beside the new lines
    // if both were not cleared.
    c.expectWarningCount.reset();
    c.expectWarnings.reset();
    if (node.is_array()) {
        std::vector<std::string> lines;
        if (!Strings(key, node, lines))
            return false;
        c.expectWarnings = lines;
        return true;
    }
    // Tested before Count, whose own message would mention the number form and not the array.
    if (!node.is_integer())
        return Fail(LineOf(node), key, "must be a number of warnings or an array of their lines");
    int count = 0;
    if (!Count(key, node, 0, kMostSteps, count))
        return false;
    c.expectWarningCount = count;
    return true;
}

bool TCaseReader::ReadHint(const std::string& key, const toml::node& node, TGradeCase& c)
{
    if (!String(key, node, c.hint))
        return false;
    // Unlike a name, a hint may be empty; hint = "" in a case removes one taken from the defaults.
    if (HasControl(c.hint))
        return Fail(LineOf(node), key, "must be one line of text");
    return true;
}

bool TCaseReader::ReadHidden(const std::string& key, const toml::node& node, TGradeCase& c)
{
    const std::optional<bool> hidden = node.value_exact<bool>();
    if (!hidden)
        return Fail(LineOf(node), key, "must be true or false");
    c.hidden = *hidden;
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

// Adds one accepted ending to kinds and leaves the bits already there, so ReadHalt can call it
// once for a single string or once per element of an array.
bool TCaseReader::HaltKind(const std::string& key, const toml::node& node, THaltKinds& kinds)
{
    std::string halt;
    if (!node.is_string())
        return Fail(LineOf(node), key, "must be a string or an array of strings: " + HaltChoices());
    // The result can be ignored, since is_string has just held.
    String(key, node, halt);
    if (halt == "any") {
        kinds |= kAnyHalt;
        return true;
    }
    THaltKind kind;
    if (ParseHaltKind(halt, kind)) {
        kinds |= HaltKindBit(kind);
        return true;
    }
    return Fail(LineOf(node), key, "must be " + HaltChoices() + ", not \"" + halt + "\"");
}

bool TCaseReader::ReadHalt(const std::string& key, const toml::node& node, TGradeCase& c)
{
    // Starts from nothing and not from c.expectHalt, so a case's list replaces the default one and
    // does not widen it.
    THaltKinds kinds = 0;
    const toml::array* array = node.as_array();
    if (!array && !HaltKind(key, node, kinds))
        return false;
    // With no element the loop below would not run, and the case would be stored with no bit set,
    // an expectation that no ending meets.
    if (array && array->empty())
        return Fail(LineOf(node), key, "an empty list accepts no way of ending; give at least one");
    // For a single string array is null, so the loop ends at once; that string was already read
    // above.
    for (size_t i = 0; array && i < array->size(); ++i)
        if (!HaltKind(key, *array->get(i), kinds))
            return false;
    c.expectHalt = kinds;
    return true;
}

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
    // "5" and "05" both give 5, while "", "100", "-1" and "1a" give -1.
    if (text.empty() || text.size() > 2 || !IsWordDigit(text[0]) || (text.size() == 2 && !IsWordDigit(text[1])))
        return -1;
    return text.size() == 1 ? text[0] - '0' : TwoDigits(text.c_str());
}

bool TCaseReader::ReadMemory(const std::string& key, const toml::node& node, TGradeCase& c)
{
    const toml::table* table = node.as_table();
    if (!table)
        return Fail(LineOf(node), key, "must be a table of location = word, e.g. { \"12\" = \"0006\" }");
    // Keyed by number, so that a location written in two ways is found and the result comes out in
    // rising order, whatever the order in the file.
    std::map<int, std::string> words;
    for (auto&& [location, value] : *table) {
        // Names the entry itself in messages, as in "expect_memory.12", and not just the whole
        // table.
        const std::string where = key + "." + std::string(location.str());
        const int at = ParseLocation(std::string(location.str()));
        if (at < 0)
            return Fail(LineOf(value), where, "a location is 00 to 99");
        std::string word;
        if (!Word(where, value, word))
            return false;
        // TOML sees "5" and "05" as two different keys and lets both through; here they are the
        // same location, and the second emplace fails.
        if (!words.emplace(at, word).second)
            return Fail(LineOf(value), where, "the location is given twice");
    }
    // Replaces the whole list. A case that gives only "12" loses a default for "13"; the two
    // tables are not merged.
    c.expectMemory.assign(words.begin(), words.end());
    return true;
}

bool TCaseReader::ReadPoints(const std::string& key, const toml::node& node, TGradeCase& c)
{
    // Whole numbers and decimals are both taken, so points = 2 and points = 2.5 work, but a string
    // does not.
    const std::optional<double> points = node.is_number() ? node.value<double>() : std::nullopt;
    // TOML allows nan, which is neither below 0 nor above the limit, so it needs a test of its
    // own; inf is stopped by the limit below.
    if (!points || std::isnan(*points) || *points < 0)
        return Fail(LineOf(node), key, "must be a number of 0 or more");
    // The figure in the message is written out by hand and must change together with kMostPoints.
    if (*points > kMostPoints)
        return Fail(LineOf(node), key, "too large (1000000000 at most)");
    // Points count in hundredths, so that totals add up exactly; more
    // decimals would be rounded away.
    const double hundredths = RoundToWhole(*points * 100);
    // The tolerance is what a decimal written in binary may be off by.
    if (std::fabs(*points * 100 - hundredths) > 1e-6 + hundredths * 1e-12)
        return Fail(LineOf(node), key, "at most two decimals (hundredths of a point)");
    // Stores the rounded value, not the product's tiny error. 0.29 * 100 comes out just under 29,
    // passes the tolerance and is kept as 29 / 100; 1.005 * 100 is about half away from a whole
    // number and was refused above.
    c.points = hundredths / 100;
    return true;
}

// Overwrites in c just the fields whose keys stand in the table; the others keep what c came with,
// which is how a case inherits the defaults.
bool TCaseReader::ReadTable(const toml::table& table, TGradeCase& c, bool isCase)
{
    inCase_ = isCase;
    // Looks at one table at a time, so data among the defaults and data_file in a case do not
    // clash. Without the check the key read last would win unnoticed.
    if (table.contains("data") && table.contains("data_file"))
        return Fail(LineOf(*table.get("data_file")), "data_file", "give either data or data_file, not both");
    // toml++ keeps a table sorted by key, so with several mistakes the one reported is the first
    // by key name, not the first in the file.
    for (auto&& [name, value] : table) {
        const std::string key(name.str());
        // At the top level the cases are left for ReadFile to fetch. Inside a case the key falls
        // through to ReaderFor and is refused as unknown.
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
    // Also false for an empty array, so case = [] ends here and a file that passes has at least
    // one case.
    if (!array || !array->is_array_of_tables())
        return Fail(LineOf(node), "case", "cases are [[case]] tables");
    for (const toml::node& element : *array) {
        const toml::table& table = *element.as_table();
        TGradeCase c = defaults;
        c.name.clear();
        // Set before the table is read, because the missing-name message below and CheckUnique
        // both point to this line.
        c.line = LineOf(table);
        if (!ReadTable(table, c, true))
            return false;
        // Reached when the key is missing altogether; name = "" was already refused by ReadName.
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
        const auto [first, added] = seen.emplace(c.name, c.line);
        if (!added)
            return Fail(c.line, "name", "\"" + c.name + "\" also names the case on line "
                                            + std::to_string(first->second));
    }
    return true;
}

// The defaults must be complete before the first case copies them. In TOML a plain key below a
// [[case]] header belongs to that case, so defaults have to stand above the first one.
bool TCaseReader::ReadFile(const toml::table& root, std::vector<TGradeCase>& cases)
{
    TGradeCase defaults;
    if (!ReadTable(root, defaults, false))
        return false;
    const toml::node* list = root.get("case");
    if (!list)
        return Fail(1, "case", "the file has no [[case]] tables");
    // Names are compared only once each case has been read without a mistake.
    return ReadCases(*list, defaults, cases) && CheckUnique(cases);
}

} // namespace

// Returns false with the message in error. After a mistake in a later case, file.cases may already
// hold the earlier ones, so the caller should use file only on true.
bool ReadCaseText(const std::string& text, const std::string& path, const TDataFileReader& readData,
                  TCaseFile& file, std::string& error)
{
    // Checked before parsing, so that an oversized text costs no parse; a text of exactly the
    // limit is refused as well.
    if (text.size() >= kCasesFileLimit) {
        error = CasesTooLargeText(path);
        return false;
    }
    // With TOML_EXCEPTIONS set to 0, parse returns a result to be tested and does not throw;
    // table() may be used only once that test has passed.
    toml::parse_result parsed = toml::parse(text, path);
    if (!parsed) {
        const toml::parse_error& e = parsed.error();
        error = path + ":" + std::to_string(e.source().begin.line) + ":" + std::to_string(e.source().begin.column)
                + ": not valid TOML: " + std::string(e.description());
        return false;
    }
    file.path = path;
    // Taken over the text byte for byte, so a changed comment or space changes it too. The
    // contents of a data_file are not part of it.
    file.sha256 = Sha256Hex(text);
    file.cases.clear();
    // The reader appends to this list and looks for duplicates in it, so leftovers of an earlier
    // file would both show up and suppress new warnings.
    file.warnings.clear();
    TCaseReader reader(path, readData, error, file.warnings);
    return reader.ReadFile(parsed.table(), file.cases);
}

// The size is spelled out in the text and does not follow kCasesFileLimit; change both together.
std::string CasesTooLargeText(const std::string& name) { return name + ": too large (1 MiB at most)"; }
