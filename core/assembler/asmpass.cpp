// The two passes of an assembly. The first reads the document line by line,
// gives each statement its row and address, defines the labels and checks
// the directives; the second, once every symbol is known, turns each
// instruction into its object word.
#include <cstring>

#include "core/assembler/asmtext.h"
#include "core/assembler/diagnostics.h"
#include "core/assembler/fieldchecks.h"
#include "core/assembler/listing.h"
#include "core/assembler/sourceline.h"
#include "core/machine/opcodes.h"

namespace {

enum { kMaxRows = 100, kMaxLines = 100, kMemoryWords = 100 };

void SetObjectCode(TAsmStruct& a, int row, const char* word)
{
    CopyField(a.objcode[row], sizeof a.objcode[row], word);
}

// Where the first pass goes after a statement, and what it found.
struct TStep {
    int nextAddress;
    int nextRow;
    int errors;
};

// The words after the first that a BSS reserves: rows marked kReservedRowMark that
// hold no source, only their address.
void MarkReservedRows(TAsmStruct& a, int row, const TStep& step)
{
    int r = row + 1;
    for (int address = a.ca + 1; address < step.nextAddress && address < kMemoryWords && r < kMaxRows;
         ++address, ++r) {
        CopyField(a.line[r], sizeof a.line[r], kReservedRowMark);
        SetObjectCode(a, r, kReservedWordMark);
        WriteTwoDigits(a.addr[r], address);
        a.diagnostics.rowLine[r] = 0;
        ClearSourceFields(a, r);
    }
}

// BSS: the count reserves that many words (none for 0000); a count whose
// rows would run past the last row is one error without a letter.
void ReserveWords(TAsmStruct& a, int row, TStep& step)
{
    step.errors += CheckBlankField(a, row, a.separat2[row]);
    if (a.VerifyBSS(row)) {
        ++step.errors;
        SetObjectCode(a, row, "0000");
    } else if (const int count = BSSCount(a, row); count == 0) {
        SetObjectCode(a, row, kNoWordMark);
        step.nextAddress = a.ca;
    } else {
        SetObjectCode(a, row, kReservedWordMark);
        step.nextAddress = a.ca + count;
        step.nextRow = row + count;
        if (row + count > kMaxRows - 1) {
            ++step.errors;
            RecordClosing(a, row, a.diagnostics.rowLine[row], TAsmClosing::ReservedPastRow);
            step.nextRow = kMaxRows;
        }
        MarkReservedRows(a, row, step);
    }
    step.errors += CheckDirectiveSignAndNumber(a, row);
    step.errors += CheckBlankField(a, row, a.separat3[row]);
}

// DEC: the constant as written is the object word.
void DefineConstant(TAsmStruct& a, int row, TStep& step)
{
    step.errors += CheckBlankField(a, row, a.separat2[row]);
    if (a.VerifyDEC(row)) {
        ++step.errors;
        SetObjectCode(a, row, "0000");
        AppendError(a, row, 'A');
    } else {
        SetObjectCode(a, row, a.operand[row]);
    }
    step.errors += CheckDirectiveSignAndNumber(a, row);
    step.errors += CheckBlankField(a, row, a.separat3[row]);
}

// One statement of the first pass, in row at the address ca.
TStep FirstPassStatement(TAsmStruct& a, int row, const TSourceLine& source, int& code)
{
    TStep step{a.ca + 1, row + 1, 0};
    WriteTwoDigits(a.addr[row], a.ca);
    SplitSourceLine(a, row, source);
    step.errors += a.SymbolTableSearch(a.locn[row], row);
    step.errors += CheckBlankField(a, row, a.separat1[row]);
    code = a.check(a.opcode[row]);
    if (code == kCodeBSS)
        ReserveWords(a, row, step);
    else if (code == kCodeDEC)
        DefineConstant(a, row, step);
    return step;
}

struct TFirstPass {
    int errors = 0;
    int linesRead = 0;
    bool endMet = false;
};

// Reads lines 0..lineCount-1 until END, the 100th row or address 100.
TFirstPass FirstPass(TAsmStruct& a, const TDocumentLines& doc, int lineCount)
{
    TFirstPass pass;
    TSourceLine source;
    int row = 0;
    int i = 0;
    for (; i < lineCount && a.ca < kMemoryWords && row < kMaxRows; ++i) {
        WriteThreeRight(a.line[row], i + 1);
        a.diagnostics.rowLine[row] = static_cast<int16_t>(i + 1);
        SetObjectCode(a, row, kUnsetWordMark);
        // A final empty line is what a line break at the end leaves: no statement.
        if (i == lineCount - 1 && doc.GetLineLength(i) == 0)
            continue;
        ReadSourceLine(doc, i, source);
        int code = kCodeUnknown;
        const TStep step = FirstPassStatement(a, row, source, code);
        pass.errors += step.errors;
        if (code == kCodeEND) {
            ++row;
            pass.endMet = true;
            break;
        }
        a.ca = static_cast<int16_t>(step.nextAddress);
        row = step.nextRow;
    }
    a.programlines = static_cast<int16_t>(row);
    pass.linesRead = i;
    return pass;
}

// The object word of one instruction or END; returns its errors.
int SecondPassStatement(TAsmStruct& a, int row, int code)
{
    int errors = 0;
    if (code == kCodeUnknown) {
        SetObjectCode(a, row, "00");
        AppendError(a, row, 'O');
        ++errors;
    } else {
        WriteTwoDigits(a.objcode[row], code);
    }
    errors += CheckBlankField(a, row, a.separat2[row]);
    if (a.VerifyAddress(row)) {
        ++errors;
        AppendField(a.objcode[row], sizeof a.objcode[row], "00");
    }
    errors += CheckSignAndNumber(a, row);
    errors += CheckBlankField(a, row, a.separat3[row]);
    return errors;
}

int SecondPass(TAsmStruct& a)
{
    int errors = 0;
    for (int row = 0; row < a.programlines; ++row) {
        if (IsReservedRow(a, row))
            continue;
        const int code = a.check(a.opcode[row]);
        if (code != kCodeBSS && code != kCodeDEC)
            errors += SecondPassStatement(a, row, code);
    }
    return errors;
}

// How the program ended, when not with its END: an overflow replaces a
// missing end.
TAsmClosing ProgramEnd(const TAsmStruct& a)
{
    if (a.ca > kMemoryWords)
        return TAsmClosing::MemoryOverflow;
    const int last = a.programlines - 1;
    if (last < 0 || IsReservedRow(a, last) || a.check(a.opcode[last]) != kCodeEND)
        return TAsmClosing::MissingEnd;
    return TAsmClosing::None;
}

// The last line the pass reads that is a statement (from 1): the errors of
// the whole program are recorded there.
int LastStatementLine(const TDocumentLines& doc)
{
    int count = doc.GetNumLines();
    if (count > 1 && doc.GetLineLength(count - 1) == 0)
        --count;
    if (count > kMaxLines)
        count = kMaxLines;
    return count > 0 ? count : 1;
}

// Lines of the document that are statements: all but a final empty one.
int StatementLines(const TDocumentLines& doc)
{
    const int count = doc.GetNumLines();
    return count > 0 && doc.GetLineLength(count - 1) == 0 ? count - 1 : count;
}

// Stands in for the document when there is none: no lines at all.
class TNoLines : public TDocumentLines {
public:
    int GetNumLines() const override { return 0; }
    int GetLineLength(int) const override { return 0; }
    bool GetLine(char* text, int size, int) const override
    {
        if (size > 0)
            text[0] = '\0';
        return false;
    }
};

} // namespace

int Assemble(TAsmStruct& a, TTelkStruct& m, TList<char*>& lines)
{
    static const TNoLines kNoLines;
    const TDocumentLines& doc = m.editfileptr ? *m.editfileptr : static_cast<const TDocumentLines&>(kNoLines);
    a.nosymbols = 0;
    WriteListingHeader(m, lines);
    int lineCount = doc.GetNumLines();
    if (lineCount > kMaxLines)
        lineCount = kMaxLines;
    for (auto& error : a.error)
        error[0] = '\0';
    a.diagnostics.Clear();
    a.ca = 0;

    const TFirstPass pass = FirstPass(a, doc, lineCount);
    const TAsmClosing end = ProgramEnd(a);
    int errors = pass.errors + SecondPass(a);
    const bool truncated = !pass.endMet && pass.linesRead == kMaxLines && StatementLines(doc) > kMaxLines;
    const int lastLine = LastStatementLine(doc);
    if (truncated)
        RecordClosing(a, -1, lastLine, TAsmClosing::TooManyLines);
    if (end != TAsmClosing::None)
        RecordClosing(a, -1, lastLine, end);
    WriteListingRows(a, m, lines);
    errors += WriteClosingLines(a, m, lines);
    WriteVerdict(m, lines, errors);
    return errors;
}

