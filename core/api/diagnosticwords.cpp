// The assembler's records as the API's diagnostics, each with the words
// that tell the student what is wrong.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/api/apistate.h"
#include "core/assembler/asmtext.h"
#include "core/assembler/sourceline.h"
#include "core/assembler/telkasm.h"
#include "core/machine/opcodes.h"
#include "core/machine/texts.h"

namespace telk::detail {

namespace {

std::string Trim(const char* text)
{
    std::string s = text;
    while (!s.empty() && IsWordBlank(s.back()))
        s.pop_back();
    size_t start = 0;
    while (start < s.size() && IsWordBlank(s[start]))
        ++start;
    return s.substr(start);
}

std::string Format(const char* format, const std::string& field)
{
    char text[160];
    std::snprintf(text, sizeof text, format, field.c_str());
    return text;
}

bool AllDigits(const char* text, int count)
{
    for (int i = 0; i < count; ++i)
        if (!IsWordDigit(text[i]))
            return false;
    return true;
}

std::string LabelWords(const TAsmStruct& a, int row)
{
    const char* f = a.locn[row];
    const std::string label = Trim(f);
    if (IsWordBlank(f[0]) || label.find(' ') != std::string::npos)
        return kWhyLabelBlankText;
    if (!IsAsmUpper(f[0]))
        return Format(kWhyLabelStartText, label);
    return Format(kWhyLabelCharText, label);
}

std::string OperationWords(const TAsmStruct& a, int row)
{
    const std::string op = Trim(a.opcode[row]);
    if (op.empty())
        return kWhyNoOperationText;
    std::string upper = op;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (upper != op && upper.size() == 3 && a.check(upper.c_str()) != kCodeUnknown)
        return Format(kWhyLowerCaseText, op);
    return Format(kWhyUnknownOperationText, op);
}

std::string AddressWords(const TAsmStruct& a, int row, char letter)
{
    const std::string operand = Trim(a.operand[row]);
    const int code = a.check(a.opcode[row]);
    if (letter == 'U')
        return Format(kWhyUndefinedText, operand);
    if (letter == 'X') {
        std::string target = operand + a.sign[row] + a.number[row];
        return Format(kWhyOutOfRangeText, Trim(target.c_str()));
    }
    if (code == kCodeBSS)
        return Format(kWhyBSSCountText, operand);
    if (code == kCodeDEC)
        return Format(kWhyDECConstantText, operand);
    if (!operand.empty() && (IsWordDigit(operand[0]) || operand[0] == '-'))
        return Format(kWhyNumberAddressText, operand);
    return Format(kWhyBadAddressText, operand);
}

bool IsDirective(const TAsmStruct& a, int row)
{
    const int code = a.check(a.opcode[row]);
    return code == kCodeBSS || code == kCodeDEC;
}

// The address field's text as typed on past column 14 into the sign and
// number columns, up to its first blank; empty when column 15 holds a blank
// or a sign, or column 14 a blank, so the text did not run on.
std::string RunOnText(const TAsmStruct& a, int row)
{
    const char next = a.sign[row][0];
    if (IsWordBlank(a.operand[row][3]) || IsWordBlank(next) || next == '+' || next == '-')
        return "";
    std::string text = Trim(a.operand[row]) + next;
    if (!IsWordBlank(a.number[row][0]))
        text += a.number[row][0];
    return text;
}

// A symbol or a number too long for the address field, which the sign and
// number columns then refuse: said as what it is, not as a bad sign.
std::string RunOnWords(const TAsmStruct& a, int row)
{
    const std::string text = RunOnText(a, row);
    if (text.empty())
        return "";
    if (IsAsmUpper(text[0]))
        return Format(kWhyLongLabelText, text);
    if (text[0] == '-' && IsDirective(a, row))
        return Format(kWhyDECConstantText, text);
    if (IsWordDigit(text[0]) || text[0] == '-')
        return Format(kWhyLongNumberText, text);
    return "";
}

std::string SignWords(const TAsmStruct& a, int row)
{
    // Exactly five digits: the plainest case, said in the fewest words.
    if (AllDigits(a.operand[row], 4) && IsWordDigit(a.sign[row][0]) && IsWordBlank(a.number[row][0]))
        return kWhyFiveDigitsText;
    if (const std::string runOn = RunOnWords(a, row); !runOn.empty())
        return runOn;
    if (IsDirective(a, row))
        return Format(kWhyDirectiveSignText, a.opcode[row]);
    return kWhySignText;
}

std::string NumberWords(const TAsmStruct& a, int row)
{
    if (const std::string runOn = RunOnWords(a, row); !runOn.empty())
        return runOn;
    if (IsDirective(a, row))
        return Format(kWhyDirectiveNumberText, a.opcode[row]);
    if (IsWordBlank(a.sign[row][0]))
        return kWhyNumberWithoutSignText;
    return kWhyNumberAfterSignText;
}

std::string LetterWords(const TAsmStruct& a, const TAsmDiagnostic& d)
{
    const int row = d.row;
    switch (d.letter) {
    case 'L': return LabelWords(a, row);
    case 'M': return Format(kWhyMultiplyText, Trim(a.locn[row]));
    case 'T': return kWhyTooManyText;
    case 'B':
        return d.field == TAsmErrorField::Blank1 ? kWhyBlank1Text : d.field == TAsmErrorField::Blank2 ? kWhyBlank2Text
                                                                                             : kWhyBlank3Text;
    case 'O': return OperationWords(a, row);
    case 'A':
    case 'U':
    case 'X': return AddressWords(a, row, d.letter);
    case 'S': return SignWords(a, row);
    case 'N': return NumberWords(a, row);
    default: return LegendEntry(d.letter);
    }
}

std::string ClosingWords(TAsmClosing closing)
{
    switch (closing) {
    case TAsmClosing::None: return "";
    case TAsmClosing::ReservedPastRow: return kReservedPastLastRowText;
    case TAsmClosing::TooManyLines: return kWhyTooManyLinesText;
    case TAsmClosing::MemoryOverflow: return kWhyMemoryOverflowText;
    case TAsmClosing::MissingEnd: return kWhyMissingEndText;
    }
    return "";
}

// True when the line holds a tab in or before the field's columns: the
// tab stands for one column, so the field is read from the wrong place.
bool TabBefore(const TDocumentLines& doc, int line, int lastColumn)
{
    char text[kSourceColumns + 1];
    doc.GetLine(text, sizeof text, line - 1);
    const char* tab = std::strchr(text, '\t');
    return tab && (lastColumn == 0 || tab - text < lastColumn);
}

Field FieldOf(TAsmErrorField field) { return static_cast<Field>(static_cast<int>(field)); }

} // namespace

std::vector<Diagnostic> DiagnosticsOf(const TAsmStruct& a, const TDocumentLines& doc)
{
    std::vector<Diagnostic> out;
    const TAsmDiagnostics& records = a.diagnostics;
    for (int k = 0; k < records.count; ++k) {
        const TAsmDiagnostic& e = records.entries[k];
        const TFieldSpan span = FieldColumns(e.field);
        Diagnostic d;
        d.line = e.line;
        d.field = FieldOf(e.field);
        d.firstColumn = span.first;
        d.lastColumn = span.last;
        if (e.letter != '\0') {
            d.letter = std::string(1, e.letter);
            d.legend = LegendEntry(e.letter);
            d.message = TabBefore(doc, e.line, span.last) ? kWhyTabText : LetterWords(a, e);
        } else {
            d.legend = Trim(ClosingText(e.closing));
            d.message = ClosingWords(e.closing);
        }
        out.push_back(std::move(d));
    }
    // In line order; on one line the letters in the order found (column
    // order), then the errors without a letter.
    std::stable_sort(out.begin(), out.end(), [](const Diagnostic& x, const Diagnostic& y) {
        return x.line != y.line ? x.line < y.line : !x.letter.empty() && y.letter.empty();
    });
    return out;
}

} // namespace telk::detail
