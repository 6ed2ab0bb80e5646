#ifndef TELK_MACHINE_MEMORYWORD_H
#define TELK_MACHINE_MEMORYWORD_H

// The text form of a machine word: a sign character (blank or '-'), four
// digits and a terminator. Every memory word and register is held this way
// and converted to a number only for arithmetic.

enum { kWordSize = 6, kWordChars = 5, kLabelSize = 6 };

// The signed value of a word, read as atol reads it: leading blanks skipped,
// an optional sign, digits up to the first non-digit. -0000 reads as 0.
long WordValue(const char* word);

// Writes v (within -9999..9999) as a word: "%05ld" with the leading zero of a
// non-negative value replaced by a blank, so 123 gives " 0123", -5 "-0005".
void WriteWord(char* word, long v);

// Copies one five-character word and its terminator.
void CopyWord(char* dst, const char* src);

// Instruction view of a word: characters 0-2 read as a signed number give the
// operation code (-1245 gives -12, -0045 gives 0); characters 3-4 the address.
int WordOpCode(const char* word);
int WordAddress(const char* word);

// The label of location i: "(%02d)".
void WriteLabel(char* label, int location);

#endif
