#ifndef TELK_MACHINE_MEMORYWORD_H
#define TELK_MACHINE_MEMORYWORD_H

#include <cstring>

// The text form of a machine word: a sign character (blank or '-'), four
// digits and a terminator. Every memory word and register is held this way
// and converted to a number only for arithmetic.

enum { kWordSize = 6, kWordChars = 5, kLabelSize = 6 };

inline bool IsWordDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a signed decimal number as atol does from at most limit characters
// of text: leading blanks skipped, an optional sign, digits up to the first
// non-digit. The functions below use it for texts not in the word form.
long ReadAtolField(const char* text, int limit);

// The value of two digit characters.
inline int TwoDigits(const char* text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

// The signed value of a word, read as atol reads it: leading blanks skipped,
// an optional sign, digits up to the first non-digit. -0000 reads as 0.
// A word in the form the machine writes (sign, four digits, end) is decoded
// directly: the instruction cycle reads two or three words per instruction.
inline long WordValue(const char* word)
{
    const char s = word[0];
    if ((s == ' ' || s == '-') && IsWordDigit(word[1]) && IsWordDigit(word[2])
        && IsWordDigit(word[3]) && IsWordDigit(word[4]) && !IsWordDigit(word[5])) {
        const long v = TwoDigits(word + 1) * 100L + TwoDigits(word + 3);
        return s == '-' ? -v : v;
    }
    return ReadAtolField(word, 1 << 30);
}

// Writes v (within -9999..9999) as a word: "%05ld" with the leading zero of a
// non-negative value replaced by a blank, so 123 gives " 0123", -5 "-0005".
void WriteWord(char* word, long v);

// Copies one five-character word and its terminator.
inline void CopyWord(char* dst, const char* src)
{
    std::memcpy(dst, src, kWordChars);
    dst[kWordChars] = '\0';
}

// Instruction view of a word: characters 0-2 read as a signed number give the
// operation code (-1245 gives -12, -0045 gives 0); characters 3-4 the address.
inline int WordOpCode(const char* word)
{
    const char s = word[0];
    if ((s == ' ' || s == '-') && IsWordDigit(word[1]) && IsWordDigit(word[2]))
        return s == '-' ? -TwoDigits(word + 1) : TwoDigits(word + 1);
    return static_cast<int>(ReadAtolField(word, 3));
}

inline int WordAddress(const char* word)
{
    if (IsWordDigit(word[3]) && IsWordDigit(word[4]))
        return TwoDigits(word + 3);
    return static_cast<int>(ReadAtolField(word + 3, 2));
}

// The label of location i: "(%02d)".
void WriteLabel(char* label, int location);

#endif
