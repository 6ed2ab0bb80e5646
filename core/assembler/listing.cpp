// The listing: header, one 87-column line per listed row, the closing lines,
// the error summary, the legend and the verdict.
#include "core/assembler/listing.h"

#include <cstdio>
#include <cstring>

#include "core/assembler/asmtext.h"
#include "core/machine/texts.h"

namespace {

enum { kErrorColumns = 8, kRowColumns = 87 };

// Writes text into exactly width columns: cut, or filled with blanks after
// its end. The text is read no further than width characters.
char* PutColumns(char* out, const char* text, size_t width)
{
    size_t length = 0;
    while (length < width && text[length] != '\0')
        ++length;
    std::memcpy(out, text, length);
    std::memset(out + length, ' ', width - length);
    return out + width;
}

// A text of the listing's own, such as the blanks between columns.
template <size_t Size>
char* PutText(char* out, const char (&text)[Size])
{
    std::memcpy(out, text, Size - 1);
    return out + Size - 1;
}

// A row field in exactly its width (its size without the terminator). A
// field split from a source line is full, so after a quick look for an early
// terminator it is one copy of a known size.
template <size_t Size>
char* PutField(char* out, const char (&field)[Size])
{
    constexpr size_t width = Size - 1;
    bool full = true;
    if constexpr (width > 8) {
        full = std::memchr(field, '\0', width) == nullptr;
    } else {
        for (size_t i = 0; i < width; ++i)
            full &= field[i] != '\0';
    }
    if (!full)
        return PutColumns(out, field, width);
    std::memcpy(out, field, width);
    return out + width;
}

void Append(TTelkStruct& m, TList<char*>& lines, const char* text)
{
    SetMesg(m, text);
    lines.InsertAfter(m.mesg);
}

// The stored error text of a listed row is its letters filled with blanks
// to eight columns.
void PadErrorText(char* error)
{
    bool ended = false;
    for (int i = 0; i < kErrorColumns; ++i) {
        ended = ended || error[i] == '\0';
        error[i] = ended ? ' ' : error[i];
    }
    error[kErrorColumns] = '\0';
}

// The 87 columns of a listed row and its line end.
void BuildRowLine(const TAsmStruct& a, int row, char (&out)[sizeof TTelkStruct::mesg])
{
    static_assert(sizeof out > kRowColumns + 2, "a listing row fits the message buffer");
    const bool noWord = std::memcmp(a.objcode[row], kNoWordMark, sizeof kNoWordMark) == 0;
    // The error text has been filled to its eight columns.
    std::memcpy(out, a.error[row], kErrorColumns);
    char* p = out + kErrorColumns;
    p = PutText(p, " ");
    p = PutField(p, a.addr[row]);
    p = PutText(p, "  ");
    p = noWord ? PutText(p, kReservedWordMark) : PutField(p, a.objcode[row]);
    p = PutText(p, " ");
    p = PutField(p, a.line[row]);
    p = PutText(p, "  ");
    p = PutField(p, a.locn[row]);
    p = PutField(p, a.separat1[row]);
    p = PutField(p, a.opcode[row]);
    p = PutField(p, a.separat2[row]);
    p = PutField(p, a.operand[row]);
    p = PutField(p, a.sign[row]);
    p = PutField(p, a.number[row]);
    p = PutField(p, a.separat3[row]);
    p = PutField(p, a.remarks[row]);
    std::memcpy(p, "\r\n", 3);
}

} // namespace

void WriteListingHeader(TTelkStruct& m, TList<char*>& lines)
{
    Append(m, lines, kListingTitlesText);
    Append(m, lines, kListingFieldsText);
    Append(m, lines, kListingRuleText);
}

namespace {

// The error column of every row, written from the records: each row's
// letters in the order the checks found them.
void LettersFromRecords(TAsmStruct& a)
{
    for (int row = 0; row < a.programlines; ++row)
        a.error[row][0] = '\0';
    const TAsmDiagnostics& d = a.diagnostics;
    for (int k = 0; k < d.count; ++k) {
        const TAsmDiagnostic& e = d.entries[k];
        if (e.letter == '\0' || e.row < 0 || e.row >= a.programlines)
            continue;
        const char text[2] = {e.letter, '\0'};
        AppendField(a.error[e.row], sizeof a.error[e.row], text);
    }
}

} // namespace

void WriteListingRows(TAsmStruct& a, TTelkStruct& m, TList<char*>& lines)
{
    LettersFromRecords(a);
    for (int row = 0; row < a.programlines; ++row) {
        if (IsReservedRow(a, row))
            continue;
        PadErrorText(a.error[row]);
        BuildRowLine(a, row, m.mesg);
        lines.InsertAfter(m.mesg);
    }
    a.asmcount = a.programlines;
}

int WriteClosingLines(const TAsmStruct& a, TTelkStruct& m, TList<char*>& lines)
{
    int errors = 0;
    const TAsmDiagnostics& d = a.diagnostics;
    for (int k = 0; k < d.count; ++k) {
        const TAsmClosing closing = d.entries[k].closing;
        if (closing == TAsmClosing::None || closing == TAsmClosing::ReservedPastRow)
            continue;
        Append(m, lines, ClosingText(closing));
        ++errors;
    }
    return errors;
}

void WriteVerdict(TTelkStruct& m, TList<char*>& lines, int errors)
{
    if (errors == 0) {
        Append(m, lines, kAssemblySuccessfulText);
        return;
    }
    std::snprintf(m.mesg, sizeof m.mesg, kErrorCountText, errors,
                  errors == 1 ? kErrorWord : kErrorsWord);
    lines.InsertAfter(m.mesg);
    Append(m, lines, kErrorLegendText1);
    Append(m, lines, kErrorLegendText2);
    Append(m, lines, kErrorLegendText3);
    Append(m, lines, kAssemblyNotSuccessfulText);
}
