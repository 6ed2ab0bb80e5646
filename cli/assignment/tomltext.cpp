// TOML's basic strings, keys and floats, written so that toml++ reads
// back exactly the value that was written.
#include "cli/assignment/tomltext.h"

#include <charconv>
#include <cstdio>

namespace {

// Writes strings, keys and floats as TOML. TomlKey leaves a key bare where it can and otherwise
// hands it to TomlString, which escapes quotes, backslashes, control characters and the byte order
// mark. Other bytes from 0x80 up pass through unchanged, so the text must already be UTF-8.
const char kByteOrderMark[] = "\xef\xbb\xbf";

// The escape of a control character: the short ones TOML has, else \uXXXX.
std::string ControlEscape(unsigned char c)
{
    switch (c) {
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: break;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", c);
    return escape;
}

bool IsBareKeyCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

std::string TomlString(const std::string& text)
{
    std::string written = "\"";
    for (size_t at = 0; at < text.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == '"' || c == '\\') {
            written += '\\';
            written += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            written += ControlEscape(c);
        } else if (text.compare(at, 3, kByteOrderMark) == 0) {
            written += "\\uFEFF";
            // The mark is three bytes written as one escape; the loop's own step takes the third.
            at += 2;
        } else {
            written += static_cast<char>(c);
        }
    }
    return written + "\"";
}

std::string TomlKey(const std::string& key)
{
    // An empty key has to be quoted in TOML.
    bool bare = !key.empty();
    for (const char c : key)
        bare = bare && IsBareKeyCharacter(c);
    return bare ? key : TomlString(key);
}

std::string TomlFloat(double value)
{
    char digits[400];
    // With no precision given, to_chars writes the fewest digits that read back as the same
    // double.
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    std::string text(digits, result.ptr);
    // TOML reads 2 as an integer, so it is written 2.0.
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}
