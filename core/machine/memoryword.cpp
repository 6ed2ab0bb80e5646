/*
 * Parses a length-limited signed decimal and builds a location's label, both character by
 * character.
 */
#include "core/machine/memoryword.h"

long ReadAtolField(const char* text, int limit)
{
    int i = 0;
    while (i < limit && IsWordBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < limit && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Stays 0 when no digit follows, even after a sign.
    long value = 0;
    for (; i < limit && IsWordDigit(text[i]); ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

void WriteLabel(char* label, int location)
{
    label[0] = '(';
    // Keeps two digits only: 7 gives (07), 100 gives (00).
    label[1] = static_cast<char>('0' + location / 10 % 10);
    label[2] = static_cast<char>('0' + location % 10);
    label[3] = ')';
    label[4] = '\0';
}
