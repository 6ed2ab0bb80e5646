// UTF-8 checked strictly, and Latin-1 turned into UTF-8.
#include "cli/assignment/utf8text.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }

// The length of the well-formed sequence at bytes[at], or 0 when there is
// none. The second byte's range rules out overlong forms, surrogates and
// code points past U+10FFFF (RFC 3629's table).
size_t SequenceAt(const std::string& bytes, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char least = 0x80;
    unsigned char most = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        least = lead == 0xe0 ? 0xa0 : 0x80;
        most = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        least = lead == 0xf0 ? 0x90 : 0x80;
        most = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (bytes.size() - at < length || byte(1) < least || byte(1) > most)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i)))
            return 0;
    return length;
}

} // namespace

bool IsUtf8(const std::string& bytes)
{
    for (size_t at = 0; at < bytes.size();) {
        const size_t length = SequenceAt(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string DocumentText(const std::string& bytes)
{
    if (IsUtf8(bytes))
        return bytes;
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xc0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return text;
}

size_t CharacterCount(const std::string& utf8)
{
    size_t count = 0;
    for (const unsigned char c : utf8)
        count += IsContinuation(c) ? 0 : 1;
    return count;
}

std::string FirstCharacters(const std::string& utf8, size_t count)
{
    size_t at = 0;
    for (size_t seen = 0; at < utf8.size(); ++at) {
        if (!IsContinuation(static_cast<unsigned char>(utf8[at])) && seen++ == count)
            break;
    }
    return utf8.substr(0, at);
}
