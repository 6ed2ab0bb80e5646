/*
 * Cuts texts into lines and prepares them for a terminal, a bounded buffer or a message.
 * TTextLines and SplitTextLines cut alike but differ at the end: "a\n" gives two lines in the
 * first and one in the second. DrainLines empties a line queue into one string.
 */
#include "core/util/textlines.h"

#include <cstdio>
#include <cstring>

#include "core/machine/texts.h"
#include "core/util/regularfile.h"

TTextLines::TTextLines(const std::string& text)
{
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines_.push_back(text.substr(start));
            break;
        }
        size_t cut = end;
        // The test against start keeps an empty line from looking at the character before it.
        if (cut > start && text[cut - 1] == '\r')
            --cut;
        lines_.push_back(text.substr(start, cut - start));
        start = end + 1;
    }
}

int TTextLines::GetNumLines() const { return static_cast<int>(lines_.size()); }

int TTextLines::GetLineLength(int k) const
{
    if (k < 0 || k >= GetNumLines())
        return 0;
    return static_cast<int>(lines_[k].size());
}

bool TTextLines::GetLine(char* text, int size, int k) const
{
    if (size <= 0)
        return false;
    text[0] = '\0';
    if (k < 0 || k >= GetNumLines())
        return false;
    const std::string& line = lines_[k];
    // One byte is kept for the terminator: size 5 takes 4 characters of a 6-character line, and
    // the result is then false, as for a line that does not exist.
    const size_t n = line.size() < static_cast<size_t>(size - 1) ? line.size() : size - 1;
    std::memcpy(text, line.data(), n);
    text[n] = '\0';
    return n == line.size();
}

bool ReadDocumentFile(const std::string& path, std::string& text)
{
    constexpr size_t kReadLimit = 65535;
    std::string reason;
    return ReadSmallFile(path, kReadLimit, text, reason);
}

std::string TerminalText(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 1);
    // Whole stretches up to each "\r\n", its carriage return left out.
    size_t start = 0;
    // The next stretch starts at the line feed itself, so "a\r\nb" is copied as "a" and then
    // "\nb".
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 1)
        out.append(text, start, end - start);
    out.append(text, start, std::string::npos);
    if (out.empty() || out.back() != '\n')
        out += '\n';
    return out;
}

std::string DrainLines(TList<char*>& lines)
{
    std::string text;
    lines.Head();
    while (lines.Length() != 0) {
        // The text belongs to the queue, so it is copied before Remove frees it; Remove then makes
        // the next entry current.
        text += lines.Retrieve();
        lines.Remove();
    }
    return text;
}

std::string UnableToReadText(const std::string& name)
{
    std::string message = kUnableToReadText;
    // Needs a "%s" in the message, as replace throws when find gives npos.
    message.replace(message.find("%s"), 2, name);
    return message;
}

std::vector<std::string> SplitTextLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(text.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}
