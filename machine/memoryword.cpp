/*
 * Turns number fields of bounded length into values, and values into fixed-width words and labels
 * whose digits are set by position.
 */
#include "machine/memoryword.h"

namespace {

bool IsAtolBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

long ReadAtolField(const char* text, int limit)
{
    int i = 0;
    // limit is tested before each read, so a field inside a longer word needs no terminator of its
    // own.
    while (i < limit && IsAtolBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < limit && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < limit && IsWordDigit(text[i]); ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

namespace {

// The two digit characters of 0..99, "00" to "99", so a word is written with
// two look-ups instead of four divisions.
struct TDigitPairs {
    char pairs[100][2];
    constexpr TDigitPairs() : pairs()
    {
        for (int i = 0; i < 100; ++i) {
            pairs[i][0] = static_cast<char>('0' + i / 10);
            pairs[i][1] = static_cast<char>('0' + i % 10);
        }
    }
};

// Being constexpr, the table is ready before any global object's constructor can call WriteWord.
constexpr TDigitPairs kDigitPairs;

} // namespace

void WriteWord(char* word, long v)
{
    // Keeps the low four digits and splits them into pairs: -1205 gives 1205, then 12 and 05,
    // stored as "-1205".
    int magnitude = static_cast<int>((v < 0 ? -v : v) % 10000);
    word[0] = v < 0 ? '-' : ' ';
    std::memcpy(word + 1, kDigitPairs.pairs[magnitude / 100], 2);
    std::memcpy(word + 3, kDigitPairs.pairs[magnitude % 100], 2);
    word[5] = '\0';
}

void WriteLabel(char* label, int location)
{
    label[0] = '(';
    label[1] = static_cast<char>('0' + location / 10 % 10);
    label[2] = static_cast<char>('0' + location % 10);
    label[3] = ')';
    label[4] = '\0';
}
