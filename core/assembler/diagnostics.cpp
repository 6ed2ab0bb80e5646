// The fields, columns and legend entries of the assembler's error records.
#include "core/assembler/diagnostics.h"

#include "core/machine/texts.h"

namespace {

struct TLetterRow {
    char letter;
    // For 'B' this holds only the first of the three blank fields; LetterFieldOf picks the right
    // one without reading this row.
    TAsmErrorField field;
    const char* legend;
};

// One row per letter, in the legend's order.
constexpr TLetterRow kLetters[] = {
    {'L', TAsmErrorField::Location, kLegendLocationText}, {'B', TAsmErrorField::Blank1, kLegendBlankText},
    {'M', TAsmErrorField::Location, kLegendMultiplyText}, {'O', TAsmErrorField::Operation, kLegendOpCodeText},
    {'A', TAsmErrorField::Address, kLegendAddressText},   {'X', TAsmErrorField::Address, kLegendRangeText},
    {'U', TAsmErrorField::Address, kLegendUndefinedText}, {'S', TAsmErrorField::Sign, kLegendSignText},
    {'N', TAsmErrorField::Number, kLegendNumberText},     {'T', TAsmErrorField::Location, kLegendTooManyText},
};

// Scans from the top and gives nullptr for a letter without a row, '\0' included; both callers
// turn that into a fallback of their own.
const TLetterRow* FindLetter(char letter)
{
    for (const TLetterRow& row : kLetters)
        if (row.letter == letter)
            return &row;
    return nullptr;
}

} // namespace

// Both ends are inclusive, so {7, 9} is three columns wide, and the spans of the single fields
// cover columns 1 to 19 without gap or overlap.
TFieldSpan FieldColumns(TAsmErrorField field)
{
    switch (field) {
    case TAsmErrorField::Location: return {1, 4};
    case TAsmErrorField::Blank1: return {5, 6};
    case TAsmErrorField::Operation: return {7, 9};
    case TAsmErrorField::Blank2: return {10, 10};
    case TAsmErrorField::Address: return {11, 14};
    case TAsmErrorField::Sign: return {15, 15};
    case TAsmErrorField::Number: return {16, 16};
    case TAsmErrorField::Blank3: return {17, 19};
    case TAsmErrorField::Line: return {1, 0};
    }
    // Reached only by a value outside the enumeration, which is treated like Line.
    return {1, 0};
}

TAsmErrorField LetterFieldOf(char letter, int blankField)
{
    // Must come before the table lookup, whose 'B' row would give Blank1 for all three fields. Any
    // blankField other than 0 or 1 gives Blank3.
    if (letter == 'B')
        return blankField == 0 ? TAsmErrorField::Blank1 : blankField == 1 ? TAsmErrorField::Blank2 : TAsmErrorField::Blank3;
    const TLetterRow* row = FindLetter(letter);
    return row ? row->field : TAsmErrorField::Line;
}

// For example, 'B' with blankField 1 becomes Blank2 and so {10, 10}.
TFieldSpan LetterField(char letter, int blankField) { return FieldColumns(LetterFieldOf(letter, blankField)); }

const char* LegendEntry(char letter)
{
    const TLetterRow* row = FindLetter(letter);
    return row ? row->legend : "";
}

// An error with a letter carries None and gets an empty text here.
const char* ClosingText(TAsmClosing closing)
{
    switch (closing) {
    case TAsmClosing::None: return "";
    case TAsmClosing::ReservedPastRow: return kReservedPastLastRowText;
    case TAsmClosing::TooManyLines: return kAsmTooManyLinesText;
    case TAsmClosing::MemoryOverflow: return kAsmMemoryOverflowText;
    case TAsmClosing::MissingEnd: return kAsmMissingEndText;
    }
    return "";
}
