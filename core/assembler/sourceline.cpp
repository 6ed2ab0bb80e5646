// The fixed-column layout of a source line and its split into fields.
#include "core/assembler/sourceline.h"

#include <cstring>

#include "core/assembler/asmtext.h"

namespace {

enum { kShownColumns = 64 };

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of a UTF-8 sequence that starts with c; 0 for no lead byte.
int SequenceLength(unsigned char c)
{
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    return 0;
}

// The first of the columns before the cut that belong to a UTF-8 character
// the cut would split, or the cut itself when there is none. Bytes that are
// not such a character (a Latin-1 document) are left as they are.
int SplitCharacterStart(const char* text, int cut)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (!IsContinuationByte(bytes[cut]))
        return cut;
    for (int lead = cut - 1; lead >= 0 && lead >= cut - 3; --lead) {
        if (IsContinuationByte(bytes[lead]))
            continue;
        const int length = SequenceLength(bytes[lead]);
        if (length == 0 || lead + length <= cut)
            return cut;
        for (int k = lead + 1; k < lead + length; ++k)
            if (!IsContinuationByte(bytes[k]))
                return cut;
        return lead;
    }
    return cut;
}

// Copies as many columns from text as field holds (its size less the
// terminator) and terminates it.
template <size_t Size>
const char* TakeField(char (&field)[Size], const char* text)
{
    std::memcpy(field, text, Size - 1);
    field[Size - 1] = '\0';
    return text + Size - 1;
}

} // namespace

void ReadSourceLine(const TDocumentLines& doc, int k, TSourceLine& line)
{
    // Blanks first, so that the columns after a short line are filled.
    std::memset(line.text, ' ', kSourceColumns);
    doc.GetLine(line.text, sizeof line.text, k);
    const size_t length = std::strlen(line.text);
    if (length < kSourceColumns) {
        line.text[length] = ' ';
        // A NUL ends the line: what was copied after it is no part of it.
        const size_t copied = static_cast<size_t>(doc.GetLineLength(k));
        for (size_t c = length + 1; c < copied && c < kSourceColumns; ++c)
            line.text[c] = ' ';
    }
    line.text[kSourceColumns] = '\0';
    for (size_t c = 0; c < length; ++c) {
        // Tab, line feed, vertical tab, form feed and carriage return are blanks.
        const char b = line.text[c];
        line.text[c] = b >= '\t' && b <= '\r' ? ' ' : b;
    }
}

void SplitSourceLine(TAsmStruct& a, int row, const TSourceLine& line)
{
    const char* p = line.text;
    p = TakeField(a.locn[row], p);
    p = TakeField(a.separat1[row], p);
    p = TakeField(a.opcode[row], p);
    p = TakeField(a.separat2[row], p);
    p = TakeField(a.operand[row], p);
    p = TakeField(a.sign[row], p);
    p = TakeField(a.number[row], p);
    p = TakeField(a.separat3[row], p);
    const int remarksStart = static_cast<int>(p - line.text);
    static_assert(sizeof a.remarks[row] - 1 == kShownColumns - 19, "remarks end at column 64");
    TakeField(a.remarks[row], p);
    // The remarks keep whole characters only (a split one starts at 61 or later).
    for (int c = SplitCharacterStart(line.text, kShownColumns); c < kShownColumns; ++c)
        a.remarks[row][c - remarksStart] = ' ';
}

void ClearSourceFields(TAsmStruct& a, int row)
{
    a.locn[row][0] = '\0';
    a.separat1[row][0] = '\0';
    a.opcode[row][0] = '\0';
    a.separat2[row][0] = '\0';
    a.operand[row][0] = '\0';
    a.sign[row][0] = '\0';
    a.number[row][0] = '\0';
    a.separat3[row][0] = '\0';
    a.remarks[row][0] = '\0';
}
