#ifndef TELK_ASSEMBLER_DIAGNOSTICS_H
#define TELK_ASSEMBLER_DIAGNOSTICS_H

#include <cstdint>

// The errors of one assembly, recorded by the checks as they find them: the
// row and source line, the field and the letter, or, for an error the
// listing reports without a letter, which closing line stands for it. The
// listing's error column and closing lines are written from these records,
// and so is every front end's mark.

// The fields of a source line; Line for an error of the whole program.
enum class TAsmErrorField : int8_t { Location, Blank1, Operation, Blank2, Address, Sign, Number, Blank3, Line };

// An error without a letter: what it stands for.
enum class TAsmClosing : int8_t {
    None,            // an error with a letter
    ReservedPastRow, // a BSS whose reserved words run past the 100th row (counted, not listed)
    TooManyLines,    // "Too Many Lines in Program"
    MemoryOverflow,  // "Memory Overflow in Previous Instruction"
    MissingEnd       // "Program Missing End"
};

struct TAsmDiagnostic {
    int16_t row;          // the row (-1 for a closing line)
    int16_t line;         // the source line, from 1
    TAsmErrorField field;
    TAsmClosing closing;
    char letter;          // '\0' for a closing error
};

// Every row carries at most eight letters, and a pass adds at most four
// errors without one.
enum { kMaxAsmDiagnostics = 100 * 8 + 4 };

struct TAsmDiagnostics {
    TAsmDiagnostic entries[kMaxAsmDiagnostics];
    int16_t count;
    int16_t rowLine[100]; // the source line of each row, from 1 (0: a reserved word's row)

    void Clear() { count = 0; }
    void Add(const TAsmDiagnostic& d)
    {
        if (count < kMaxAsmDiagnostics)
            entries[count++] = d;
    }
};

// The columns (from 1) of a field; last 0 for the whole line.
struct TFieldSpan {
    int first;
    int last;
};
TFieldSpan FieldColumns(TAsmErrorField field);

// The field a letter belongs to. "B" names one of three blank fields;
// which one, blankField (0, 1 or 2: columns 5-6, 10 or 17-19) says.
TAsmErrorField LetterFieldOf(char letter, int blankField = 0);
// The columns of that field; {1, 0} for a letter the legend does not name.
TFieldSpan LetterField(char letter, int blankField = 0);

// The legend's text for a letter ("O=OpCode"); "" for a letter the legend
// does not name.
const char* LegendEntry(char letter);

// The text of a closing error: the listing's closing line, or the mark's
// words for a BSS that runs past the last row.
const char* ClosingText(TAsmClosing closing);

#endif
