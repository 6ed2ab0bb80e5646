#ifndef TELK_ASSEMBLER_ASMTEXT_H
#define TELK_ASSEMBLER_ASMTEXT_H

// Small text helpers of the assembler. The rows hold fixed-width fields;
// these write into them without ever passing the field's size, and format
// the few numbers the rows carry without the cost of a general formatter,
// since a pass formats several hundred of them.

#include <cstddef>
#include <cstring>

#include "core/machine/memoryword.h"

// The characters the field checks know: the core's digits and blanks
// (IsWordDigit, IsWordBlank) and the upper-case letters. Bytes outside 7-bit
// ASCII are none of these, so they fail every check that needs one.
inline bool IsAsmUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Copies text into a field of size bytes (terminator included), cut to fit.
// The fields are a few characters wide, so a plain loop beats a call.
inline void CopyField(char* field, size_t size, const char* text)
{
    size_t n = 0;
    for (; n + 1 < size && text[n] != '\0'; ++n)
        field[n] = text[n];
    field[n] = '\0';
}

// The length of the text in a field of size bytes, never read past it.
inline size_t FieldLength(const char* field, size_t size)
{
    size_t n = 0;
    while (n < size && field[n] != '\0')
        ++n;
    return n;
}

// Appends text to a field of size bytes, cut to fit.
inline void AppendField(char* field, size_t size, const char* text)
{
    const size_t used = FieldLength(field, size);
    if (used < size)
        CopyField(field + used, size - used, text);
}

// "%02d" of a value 0..99 into a field of at least three bytes.
inline void WriteTwoDigits(char* field, int value)
{
    field[0] = static_cast<char>('0' + value / 10 % 10);
    field[1] = static_cast<char>('0' + value % 10);
    field[2] = '\0';
}

// "%3d" of a value 0..999 into a field of at least four bytes.
inline void WriteThreeRight(char* field, int value)
{
    field[0] = value >= 100 ? static_cast<char>('0' + value / 100 % 10) : ' ';
    field[1] = value >= 10 ? static_cast<char>('0' + value / 10 % 10) : ' ';
    field[2] = static_cast<char>('0' + value % 10);
    field[3] = '\0';
}

// The value of count decimal digits (the caller has checked them).
inline int DigitsValue(const char* text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

#endif
