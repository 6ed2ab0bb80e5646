#include "machine/memoryword.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAtolBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a signed decimal number from at most `limit` characters of text.
long ReadSigned(const char* text, int limit)
{
    int i = 0;
    while (i < limit && IsAtolBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < limit && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < limit && IsDigit(text[i]); ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

} // namespace

long WordValue(const char* word)
{
    // A well-formed word is decoded directly; anything else as atol would.
    const char s = word[0];
    if ((s == ' ' || s == '-') && IsDigit(word[1]) && IsDigit(word[2]) && IsDigit(word[3])
        && IsDigit(word[4]) && !IsDigit(word[5])) {
        const long v = (word[1] - '0') * 1000L + (word[2] - '0') * 100L + (word[3] - '0') * 10L
                       + (word[4] - '0');
        return s == '-' ? -v : v;
    }
    return ReadSigned(word, 1 << 30);
}

void WriteWord(char* word, long v)
{
    long magnitude = v < 0 ? -v : v;
    if (magnitude > 9999)
        magnitude %= 10000;
    word[0] = v < 0 ? '-' : ' ';
    word[4] = static_cast<char>('0' + magnitude % 10);
    word[3] = static_cast<char>('0' + magnitude / 10 % 10);
    word[2] = static_cast<char>('0' + magnitude / 100 % 10);
    word[1] = static_cast<char>('0' + magnitude / 1000);
    word[5] = '\0';
}

void CopyWord(char* dst, const char* src)
{
    for (int i = 0; i < kWordChars; ++i)
        dst[i] = src[i];
    dst[kWordChars] = '\0';
}

int WordOpCode(const char* word)
{
    return static_cast<int>(ReadSigned(word, 3));
}

int WordAddress(const char* word)
{
    return static_cast<int>(ReadSigned(word + 3, 2));
}

void WriteLabel(char* label, int location)
{
    label[0] = '(';
    label[1] = static_cast<char>('0' + location / 10 % 10);
    label[2] = static_cast<char>('0' + location % 10);
    label[3] = ')';
    label[4] = '\0';
}
