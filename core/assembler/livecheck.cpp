// The live check of an assembly document: one assembly on a private
// assembler, and the error letters of its rows turned into marks on the
// fields they belong to.
#include "core/assembler/livecheck.h"

#include <algorithm>
#include <cstring>

#include "core/assembler/asmtext.h"
#include "core/assembler/fieldchecks.h"
#include "core/assembler/listing.h"
#include "core/assembler/telkasm.h"
#include "core/machine/opcodes.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/util/mylistln.h"

namespace {

enum { kLastRow = 99, kMaxLines = 100 };

// The legend's entries after its heading, as the listing writes them.
const char* const kLegendEntries[] = {kErrorLegendText1, kErrorLegendText2, kErrorLegendText3};

bool IsBlankField(const char* field)
{
    for (; *field; ++field)
        if (!IsWordBlank(*field))
            return false;
    return true;
}

// The source line number of a row (from 1), as the pass wrote it.
int RowLine(const TAsmStruct& a, int row)
{
    int number = 0;
    for (const char* p = a.line[row]; *p; ++p)
        if (IsWordDigit(*p))
            number = number * 10 + (*p - '0');
    return number;
}

// The blank fields of a row that hold something, in the order the checks
// test them; the row's "B" letters stand for them in the same order.
int NonBlankSeparators(const TAsmStruct& a, int row, int (&which)[3])
{
    const char* fields[3] = {a.separat1[row], a.separat2[row], a.separat3[row]};
    int count = 0;
    for (int k = 0; k < 3; ++k)
        if (!IsBlankField(fields[k]))
            which[count++] = k;
    return count;
}

void AddMark(TLiveReport& report, int line, TFieldSpan span, const std::string& letters,
             const std::string& text)
{
    TLiveMark mark;
    mark.line = line;
    mark.firstColumn = span.first;
    mark.lastColumn = span.last;
    mark.letters = letters;
    mark.text = text;
    report.marks.push_back(std::move(mark));
}

// A BSS accepted by its count whose rows would run past the last row.
bool ReservesPastLastRow(const TAsmStruct& a, int row)
{
    return a.check(a.opcode[row]) == kCodeBSS && std::strcmp(a.objcode[row], kReservedWordMark) == 0
           && row + BSSCount(a, row) > kLastRow;
}

// The last line the pass reads that is a statement: the letterless errors
// of the whole program are shown there.
int LastStatementLine(const TDocumentLines& doc)
{
    int count = doc.GetNumLines();
    if (count > 1 && doc.GetLineLength(count - 1) == 0)
        --count;
    if (count > kMaxLines)
        count = kMaxLines;
    return count > 0 ? count - 1 : 0;
}

bool SameText(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

} // namespace

TFieldSpan LetterField(char letter, int blankField)
{
    switch (letter) {
    case 'L':
    case 'M':
    case 'T':
        return {1, 4};
    case 'O':
        return {7, 9};
    case 'A':
    case 'U':
    case 'X':
        return {11, 14};
    case 'S':
        return {15, 15};
    case 'N':
        return {16, 16};
    case 'B':
        return blankField == 0 ? TFieldSpan{5, 6} : blankField == 1 ? TFieldSpan{10, 10} : TFieldSpan{17, 19};
    default:
        return {1, 0};
    }
}

std::string LetterMeaning(char letter)
{
    // The legend writes each meaning as "X=Words", the entries two or more
    // blanks (or a line end) apart.
    const char key[3] = {letter, '=', '\0'};
    for (const char* entry : kLegendEntries) {
        for (const char* found = std::strstr(entry, key); found; found = std::strstr(found + 1, key)) {
            if (found != entry && found[-1] != ' ')
                continue;
            const char* end = found;
            while (*end && *end != '\r' && !(end[0] == ' ' && end[1] == ' '))
                ++end;
            return std::string(found, end);
        }
    }
    return std::string();
}

TAsmLiveChecker::TAsmLiveChecker()
    : assembler_(std::make_unique<TAsmStruct>()), machine_(std::make_unique<TTelkStruct>(1u)),
      lines_(std::make_unique<TList<char*>>())
{
}

TAsmLiveChecker::~TAsmLiveChecker() { machine_->editfileptr = nullptr; }

int TAsmLiveChecker::Check(const TDocumentLines& doc, TLiveReport& report)
{
    report.Clear();
    machine_->editfileptr = const_cast<TDocumentLines*>(&doc);
    const int errors = Assemble(*assembler_, *machine_, *lines_);
    machine_->editfileptr = nullptr;
    MarkRows(report);
    MarkClosingLines(doc, report);
    lines_->Clear();
    std::stable_sort(report.marks.begin(), report.marks.end(),
                     [](const TLiveMark& x, const TLiveMark& y) { return x.line < y.line; });
    return errors;
}

void TAsmLiveChecker::MarkRows(TLiveReport& report) const
{
    const TAsmStruct& a = *assembler_;
    for (int row = 0; row < a.programlines; ++row) {
        if (IsReservedRow(a, row))
            continue;
        const int line = RowLine(a, row) - 1;
        int separators[3] = {0, 0, 0};
        const int blanks = NonBlankSeparators(a, row, separators);
        int blankSeen = 0;
        for (const char* p = a.error[row]; *p; ++p) {
            if (*p == ' ')
                continue;
            int blankField = 0;
            if (*p == 'B') {
                blankField = blankSeen < blanks ? separators[blankSeen] : 0;
                ++blankSeen;
            }
            AddMark(report, line, LetterField(*p, blankField), std::string(1, *p), LetterMeaning(*p));
        }
        if (ReservesPastLastRow(a, row))
            AddMark(report, line, LetterField('A'), std::string(), kReservedPastLastRowText);
    }
}

void TAsmLiveChecker::MarkClosingLines(const TDocumentLines& doc, TLiveReport& report)
{
    // The closing lines stand after the rows; they are found as the
    // listing wrote them.
    const int last = LastStatementLine(doc);
    for (Node<char*>* node = lines_->first; node; node = node->next) {
        const char* text = node->value;
        if (SameText(text, kAsmTooManyLinesText) || SameText(text, kAsmMemoryOverflowText)
            || SameText(text, kAsmMissingEndText)) {
            report.documentTexts.emplace_back(text);
            AddMark(report, last, {1, 0}, std::string(), text);
        }
    }
}
