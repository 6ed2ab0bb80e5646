// Names and titles: the format's rules and the defaults.
#include "cli/assignment/assignmentnames.h"

#include <vector>

#include "cli/assignment/utf8text.h"

namespace {

// Checks file names and titles and works out the default title and hand-in name. FileNameFault
// runs its checks in a fixed order and returns the first fault it meets, the ending last.
// DefaultTitle splits the statement into lines, passes over fenced blocks and takes the first
// heading that still has text once its marks and control characters are gone, or else falls back
// on the hand-in name. Nothing is kept between calls, and lengths are limited in characters, not
// bytes.
bool EndsWithNoCase(const std::string& name, const std::string& ending)
{
    // Equal length fails too, so a bare ".asm" is refused: a character must stand before the dot.
    if (name.size() <= ending.size())
        return false;
    for (size_t i = 0; i < ending.size(); ++i) {
        char c = name[name.size() - ending.size() + i];
        // Only name is folded, so ending must be given in lower case.
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (c != ending[i])
            return false;
    }
    return true;
}

// C0, DEL, and the C1 controls, which UTF-8 writes as 0xC2 0x80 to 0xC2 0x9F.
bool IsControlAt(const std::string& text, size_t at)
{
    // Unsigned, because where char is signed a byte from 0x80 up would be negative and pass for a
    // control below 0x20.
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const unsigned char next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    return c < 0x20 || c == 0x7f || (c == 0xc2 && next >= 0x80 && next <= 0x9f);
}

bool HasControlCharacter(const std::string& text)
{
    for (size_t at = 0; at < text.size(); ++at)
        if (IsControlAt(text, at))
            return true;
    return false;
}

bool EndsInKind(const std::string& name, const char* kinds)
{
    // kinds is the phrase shown in messages, such as "in .asm or .tlk", searched here for each
    // ending; rewording it changes which names are accepted.
    const std::string allowed(kinds);
    for (const char* ending : {".asm", ".tlk", ".dat"})
        if (allowed.find(ending) != std::string::npos && EndsWithNoCase(name, ending))
            return true;
    return false;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    // end > at keeps an empty line from looking at the byte before its own start.
    for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end > at && text[end - 1] == '\r' ? end - at - 1 : end - at));
    // What follows the last line feed counts as a line even when empty, so there is at least one
    // line.
    lines.push_back(text.substr(at));
    return lines;
}

bool IsFence(const std::string& line)
{
    const std::string text = Trimmed(line);
    return text.compare(0, 3, "```") == 0 || text.compare(0, 3, "~~~") == 0;
}

// The text of an ATX heading ("## Running sum ##"), or "" for a line that
// is none: at most three blanks, one to six '#', then a blank or the end.
std::string HeadingText(const std::string& line)
{
    const size_t marks = line.find_first_not_of(' ');
    if (marks == std::string::npos || marks > 3 || line[marks] != '#')
        return "";
    const size_t after = line.find_first_not_of('#', marks);
    // For "## Sum" marks is 0 and after is 2, so level is 2; a line of marks alone is counted to
    // its end.
    const size_t level = (after == std::string::npos ? line.size() : after) - marks;
    if (level > 6 || (after != std::string::npos && line[after] != ' ' && line[after] != '\t'))
        return "";
    std::string text = after == std::string::npos ? "" : Trimmed(line.substr(after));
    const size_t closing = text.find_last_not_of('#');
    if (closing == std::string::npos)
        return "";
    // In "Sum ##" closing is 3, the blank before the marks, and the text becomes "Sum"; in "C#" no
    // blank precedes the mark, so it stays.
    if (closing + 1 < text.size() && (text[closing] == ' ' || text[closing] == '\t'))
        text = Trimmed(text.substr(0, closing));
    return text;
}

std::string WithoutControls(const std::string& text)
{
    std::string shown;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool c1 = static_cast<unsigned char>(text[at]) == 0xc2 && IsControlAt(text, at);
        shown += IsControlAt(text, at) ? ' ' : text[at];
        // A C1 control is two bytes that become one blank; its second byte must be skipped or it
        // would be left as a stray continuation byte.
        at += c1 ? 1 : 0;
    }
    return Trimmed(shown);
}

std::string FirstHeading(const std::string& statement)
{
    bool inFence = false;
    for (const std::string& line : LinesOf(statement)) {
        // The closing fence line is itself looked at as outside the block, which is harmless since
        // it cannot begin with '#'.
        if (IsFence(line))
            inFence = !inFence;
        const std::string heading = inFence ? "" : WithoutControls(HeadingText(line));
        if (!heading.empty())
            return heading;
    }
    return "";
}

} // namespace

std::string OwnName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // Only '/' splits; a backslash stays in the name, where FileNameFault reports it. A path
    // ending in '/' gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TNameFault FileNameFault(const std::string& name, const char* kinds)
{
    if (name.empty())
        return TNameFault::Empty;
    // Comes before the character count, which is meant for valid UTF-8; the Empty check above is
    // what lets front() and back() be called below.
    if (!IsUtf8(name))
        return TNameFault::NotUtf8;
    if (CharacterCount(name) > kMostNameCharacters)
        return TNameFault::TooLong;
    if (name.find_first_of("/\\") != std::string::npos)
        return TNameFault::PathSeparator;
    if (HasControlCharacter(name))
        return TNameFault::ControlCharacter;
    if (name.front() == ' ' || name.back() == ' ')
        return TNameFault::BlankAtEnd;
    return EndsInKind(name, kinds) ? TNameFault::None : TNameFault::WrongKind;
}

bool IsGoodTitle(const std::string& title)
{
    const size_t characters = CharacterCount(title);
    return characters >= 1 && characters <= kMostTitleCharacters && !HasControlCharacter(title);
}

std::string DefaultTitle(const std::string& statement, const std::string& handIn)
{
    std::string title = FirstHeading(statement);
    // Without a dot rfind gives npos, and substr then keeps the whole name.
    if (title.empty())
        title = handIn.substr(0, handIn.rfind('.'));
    // 199 characters and the ellipsis, three bytes but one character, make exactly 200.
    if (CharacterCount(title) > kMostTitleCharacters)
        title = FirstCharacters(title, kMostTitleCharacters - 1) + "\xe2\x80\xa6";
    return title;
}

std::string HandInFromCases(const std::string& casesPath)
{
    const std::string name = OwnName(casesPath);
    const size_t dot = name.rfind('.');
    // "sums.toml" gives "sums.asm"; a name whose only dot comes first, as ".toml", is kept whole
    // and gives ".toml.asm".
    return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + ".asm";
}
