// The listing: header, one 87-column line per listed row, the closing lines,
// the error summary, the legend and the verdict.
#include "assembler/listing.h"

#include <cstdio>
#include <cstring>

namespace {

// The stored error field holds 15 bytes, so the eight padded columns and the terminator fit. The
// 64 source columns are 19 for the fields from locn to separat3 (4+2+3+1+4+1+1+3) and 45 for the
// remarks.
enum { kErrorColumns = 8, kShownSource = 64 };

const char kReservedMark[] = "***";

// Writes a listing line into a fixed buffer, never past its end.
class TLineWriter {
public:
    // Writes the terminator at once, so size must be at least 1.
    TLineWriter(char* out, size_t size) : out_(out), size_(size) { out_[0] = '\0'; }

    // Appends text cut or filled with blanks to exactly width columns.
    void Put(const char* text, size_t width)
    {
        const size_t length = std::strlen(text);
        // Testing used_ + 1 keeps the last byte for the terminator; text that no longer fits is
        // dropped silently.
        for (size_t i = 0; i < width && used_ + 1 < size_; ++i)
            out_[used_++] = i < length ? text[i] : ' ';
        out_[used_] = '\0';
    }

    void Put(const char* text) { Put(text, std::strlen(text)); }

private:
    char* out_;
    size_t size_;
    size_t used_ = 0;
};

// Sends a fixed text to the list by way of m.mesg, so each call overwrites the message that stood
// there.
void Append(TTelkStruct& m, TList<char*>& lines, const char* text)
{
    SetMesg(m, text);
    lines.InsertAfter(m.mesg);
}

// The stored error text of a listed row is its letters filled with blanks
// to eight columns.
void PadErrorText(char* error)
{
    // "LO" gets six blanks. A text of eight letters or more gets none, and the terminator below
    // cuts it to eight.
    const size_t used = std::strlen(error);
    for (size_t i = used; i < kErrorColumns; ++i)
        error[i] = ' ';
    error[kErrorColumns] = '\0';
}

// Lays out 23 columns before the source (8+1+2+2+4+1+3+2) and 64 of source, which makes 87; the
// line break adds two characters. Fields shorter than their width are filled with blanks, so the
// columns stay aligned on rows with missing fields.
void BuildRowLine(const TAsmStruct& a, int row, char* out, size_t size)
{
    TLineWriter line(out, size);
    line.Put(a.error[row], kErrorColumns);
    line.Put(" ");
    line.Put(a.addr[row], 2);
    line.Put("  ");
    // Only the listed text changes: the row itself keeps its "&&&&".
    line.Put(std::strcmp(a.objcode[row], "&&&&") == 0 ? "????" : a.objcode[row], 4);
    line.Put(" ");
    line.Put(a.line[row], 3);
    line.Put("  ");
    line.Put(a.locn[row], 4);
    line.Put(a.separat1[row], 2);
    line.Put(a.opcode[row], 3);
    line.Put(a.separat2[row], 1);
    line.Put(a.operand[row], 4);
    line.Put(a.sign[row], 1);
    line.Put(a.number[row], 1);
    line.Put(a.separat3[row], 3);
    line.Put(a.remarks[row], kShownSource - 19);
    line.Put("\r\n");
}

} // namespace

void WriteListingHeader(TTelkStruct& m, TList<char*>& lines)
{
    Append(m, lines, "             OBJ  LINE    SOURCE CODE     REMARKS\r\n");
    Append(m, lines, "ERROR   ADDR CODE  NO  LLLLBBOOOBAAAASNBBB\r\n");
    Append(m, lines, "==========================================="
                     "============================================\r\n");
}

void WriteListingRows(TAsmStruct& a, TTelkStruct& m, TList<char*>& lines)
{
    for (int row = 0; row < a.programlines; ++row) {
        // Such a row gets no listing line, and its error text stays unpadded.
        if (std::strcmp(a.line[row], kReservedMark) == 0)
            continue;
        // This changes the stored row, not just the listed line, so later readers of a.error find
        // eight columns.
        PadErrorText(a.error[row]);
        BuildRowLine(a, row, m.mesg, sizeof m.mesg);
        lines.InsertAfter(m.mesg);
    }
    // Counts the rows passed over above as well.
    a.asmcount = a.programlines;
}

void TAsmStruct::WriteToOutputList() { WriteListingRows(*this, TheMachine, OutputLines); }

// Returns the number of errors reported here, 0 to 2. Truncation is counted apart from the way the
// program ended, so a truncated program without an END gives 2, while overflow and a missing END
// exclude each other.
int WriteClosingLines(TTelkStruct& m, TList<char*>& lines, bool truncated, TProgramEnd end)
{
    int errors = 0;
    if (truncated) {
        Append(m, lines, "Too Many Lines in Program\r\nProgram Truncated at Line No 100\r\n");
        ++errors;
    }
    if (end == TProgramEnd::MemoryOverflow) {
        Append(m, lines, "Memory Overflow in Previous Instruction\r\n");
        ++errors;
    } else if (end == TProgramEnd::MissingEnd) {
        Append(m, lines, "Program Missing End\r\n");
        ++errors;
    }
    return errors;
}

// The legend is listed only when there are errors. One error reads "1 error exceeds maximum
// allowed of 0", two read "2 errors exceeds ...".
void WriteVerdict(TTelkStruct& m, TList<char*>& lines, int errors)
{
    if (errors == 0) {
        Append(m, lines, "Assembly Successful\r\n");
        return;
    }
    std::snprintf(m.mesg, sizeof m.mesg, "%d %s exceeds maximum allowed of 0\r\n\r\n", errors,
                  errors == 1 ? "error" : "errors");
    // The formatted count must be inserted before the next Append, which reuses m.mesg.
    lines.InsertAfter(m.mesg);
    Append(m, lines, "Error Codes: \r\n"
                     "  L=Location Field     B=Blank Field   M=Multiply Defined Symbol\r\n");
    Append(m, lines, "  O=OpCode             A=Address       X=Address out of Range\r\n"
                     "  U=Undefined Symbol   S=Sign Field    N=Number Field\r\n");
    Append(m, lines, "  T=Too Many Symbols\r\n\r\n");
    Append(m, lines, "Assembly Not Successful\r\n");
}
