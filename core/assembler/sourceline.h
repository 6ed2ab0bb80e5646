#ifndef TELK_ASSEMBLER_SOURCELINE_H
#define TELK_ASSEMBLER_SOURCELINE_H

#include "core/assembler/telkasm.h"
#include "core/machine/documentlines.h"

// Of every source line only the first 80 columns count.
enum { kSourceColumns = 80 };

// One source line as the checks see it: its first 80 bytes, every white-space
// character a blank, filled with blanks to 80 columns.
struct TSourceLine {
    char text[kSourceColumns + 1];
};

// Reads line k of doc (a NUL ends the line, as in an edit control).
void ReadSourceLine(const TDocumentLines& doc, int k, TSourceLine& line);

// Splits line into row's fields: location, blank, operation, blank, address,
// sign, number, blank, remarks (columns 1-64). A character that the cut
// after column 64 would split is left out of the remarks.
void SplitSourceLine(TAsmStruct& assembler, int row, const TSourceLine& line);

// Empties the source fields of a row that stands for a reserved word.
void ClearSourceFields(TAsmStruct& assembler, int row);

#endif
