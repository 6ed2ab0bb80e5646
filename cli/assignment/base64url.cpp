// base64url without padding: three bytes become four characters, and a
// last one or two bytes two or three characters.
#include "cli/assignment/base64url.h"

std::string Base64Url(const std::string& bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t left = bytes.size() - at;
        unsigned group = static_cast<unsigned char>(bytes[at]) << 16;
        if (left > 1)
            group |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (left > 2)
            group |= static_cast<unsigned char>(bytes[at + 2]);
        const size_t characters = left > 2 ? 4 : left + 1;
        for (size_t i = 0; i < characters; ++i)
            text += kAlphabet[(group >> (18 - 6 * i)) & 0x3f];
    }
    return text;
}
