#ifndef TELK_MACHINE_MEMORYWORD_H
#define TELK_MACHINE_MEMORYWORD_H

#include <cstdint>
#include <cstring>

// The text form of a machine word: a sign character (blank or '-'), four
// digits and a terminator. Every memory word and register is held this way
// and converted to a number only for arithmetic.

enum { kWordSize = 6, kWordChars = 5, kLabelSize = 6 };

// The character tests of the core: a decimal digit, and a blank as the C
// library's isspace and atol take it (blank, tab, line feed, vertical tab,
// form feed, carriage return). Bytes outside 7-bit ASCII are neither.
inline bool IsWordDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsWordBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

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

inline constexpr TDigitPairs kDigitPairs;

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define TELK_WORD_TEXT_IN_REGISTER 1

// The six characters of the word of v (within -9999..9999), the sign in the
// lowest byte and the terminator in the sixth: what WriteWord stores.
inline uint64_t WordText(long v)
{
    const long absolute = v < 0 ? -v : v;
    // Values stay in range; a larger one would be cut to its last four digits.
    const int magnitude = static_cast<int>(absolute < 10000 ? absolute : absolute % 10000);
    const char sign = v < 0 ? '-' : ' ';
    uint16_t high;
    uint16_t low;
    std::memcpy(&high, kDigitPairs.pairs[magnitude / 100], 2);
    std::memcpy(&low, kDigitPairs.pairs[magnitude % 100], 2);
    return uint64_t{static_cast<unsigned char>(sign)} | uint64_t{high} << 8 | uint64_t{low} << 24;
}
#endif

// Writes v (within -9999..9999) as a word: "%05ld" with the leading zero of a
// non-negative value replaced by a blank, so 123 gives " 0123", -5 "-0005".
inline void WriteWord(char* word, long v)
{
#ifdef TELK_WORD_TEXT_IN_REGISTER
    // Built in a register and stored in one copy: the next instruction reads
    // the word back at once, and a read that spans several smaller stores
    // has to wait for them.
    const uint64_t text = WordText(v);
    std::memcpy(word, &text, kWordSize);
#else
    const long absolute = v < 0 ? -v : v;
    const int magnitude = static_cast<int>(absolute < 10000 ? absolute : absolute % 10000);
    word[0] = v < 0 ? '-' : ' ';
    std::memcpy(word + 1, kDigitPairs.pairs[magnitude / 100], 2);
    std::memcpy(word + 3, kDigitPairs.pairs[magnitude % 100], 2);
    word[5] = '\0';
#endif
}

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

// Words as the machine stores them. Every memory word, register and input
// word is written in the word form (a sign, blank or '-', and four digits):
// the loaders and the Input dialog check each line before it is turned into
// a word (VerifyLine, FieldToWord), and the operations write only WriteWord's
// or CopyWord's results. So the instruction cycle reads them without looking
// at their form again; the readers above are for texts of any form.

// The signed value of a stored word; "-0000" gives 0.
inline long StoredValue(const char* word)
{
    const long v = TwoDigits(word + 1) * 100L + TwoDigits(word + 3);
    return word[0] == '-' ? -v : v;
}

// The operation code of a stored word: its sign and first two digits.
inline int StoredOpCode(const char* word)
{
    const int code = TwoDigits(word + 1);
    return word[0] == '-' ? -code : code;
}

// The address field of a stored word: its last two digits.
inline int StoredAddress(const char* word) { return TwoDigits(word + 3); }

// The end word of a program: a positive word whose operation code is 99.
inline bool IsEndWord(const char* word) { return word[0] == ' ' && word[1] == '9' && word[2] == '9'; }

// The label of location i: "(%02d)".
void WriteLabel(char* label, int location);

#endif
