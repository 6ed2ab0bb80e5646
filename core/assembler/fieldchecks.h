#ifndef TELK_ASSEMBLER_FIELDCHECKS_H
#define TELK_ASSEMBLER_FIELDCHECKS_H

#include "core/assembler/telkasm.h"

// The field checks the pass applies beside the member checks of TAsmStruct.
// Each appends its letter to the row's error text and returns the number of
// errors it found (0 or 1, or 0..2 for the sign and number together).

// Appends one error letter to row's error text and records it, with the
// field it belongs to (for "B", the blank field the letter stands for).
void AppendError(TAsmStruct& assembler, int row, char letter);
void AppendError(TAsmStruct& assembler, int row, char letter, TAsmErrorField field);

// Records an error the listing reports without a letter.
void RecordClosing(TAsmStruct& assembler, int row, int line, TAsmClosing closing);

// "B" when a field that must be blank holds anything else.
int CheckBlankField(TAsmStruct& assembler, int row, const char* field);

// The sign and number of an instruction or END: "S" for a sign other than
// "+", "-" or blank; "N" for a number that does not fit the sign.
int CheckSignAndNumber(TAsmStruct& assembler, int row);

// The sign and number of BSS and DEC, which must both be blank ("S", "N").
int CheckDirectiveSignAndNumber(TAsmStruct& assembler, int row);

// The count a BSS accepted by VerifyBSS reserves.
int BSSCount(const TAsmStruct& assembler, int row);

#endif
