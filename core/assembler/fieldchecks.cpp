// The checks of one statement's fields: the operation, the label and the
// symbol table, the address of an instruction, the BSS count, the DEC
// constant, the blank fields and the sign and number columns.
#include "core/assembler/fieldchecks.h"

#include <cstdint>

#include "core/assembler/asmtext.h"
#include "core/machine/operations.h"

namespace {

enum { kMaxSymbols = 99, kSymbolWidth = 4 };

bool IsBlankText(const char* text)
{
    for (; *text; ++text)
        if (!IsWordBlank(*text))
            return false;
    return true;
}

// The four columns of a symbol field; a shorter text is read as if blanks
// filled it.
struct TSymbolField {
    char text[5];

    explicit TSymbolField(const char* field)
    {
        bool ended = false;
        for (int i = 0; i < kSymbolWidth; ++i) {
            ended = ended || field[i] == '\0';
            text[i] = ended ? ' ' : field[i];
        }
        text[kSymbolWidth] = '\0';
    }
};

// A symbol fills its four columns left-justified: an upper-case letter, then
// letters or digits, then blanks only. The field is read as if one blank
// followed it, so a symbol may use all four columns.
bool IsWellFormedSymbol(const TSymbolField& symbol)
{
    const char* f = symbol.text;
    for (int i = 0; i < kSymbolWidth; ++i) {
        if (IsWordBlank(f[i])) {
            if (!IsWordBlank(f[i + 1]) && f[i + 1] != '\0')
                return false;
        } else if (!IsAsmUpper(f[0]) || !(IsAsmUpper(f[i]) || IsWordDigit(f[i]))) {
            return false;
        }
    }
    return true;
}

// The four columns of a symbol as one number, so that the table search
// compares a symbol in one step.
uint32_t SymbolKey(const char* text)
{
    uint32_t key;
    std::memcpy(&key, text, sizeof key);
    return key;
}

// The table entry of a symbol, compared over all four columns, first entry
// first; -1 if none. Four entries are compared per step: every line of a
// program may look up or define a symbol, and the table can hold 99.
int FindSymbol(const TAsmStruct& a, const TSymbolField& symbol)
{
    const uint32_t key = SymbolKey(symbol.text);
    const int count = a.nosymbols;
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        // Four compares without a branch between them.
        const int any = int(SymbolKey(a.symboltable[k]) == key) | int(SymbolKey(a.symboltable[k + 1]) == key)
                        | int(SymbolKey(a.symboltable[k + 2]) == key)
                        | int(SymbolKey(a.symboltable[k + 3]) == key);
        if (any)
            break;
    }
    for (; k < count; ++k)
        if (SymbolKey(a.symboltable[k]) == key)
            return k;
    return -1;
}

// The address of symbol field adjusted by the sign and number columns, or
// -1 when the adjustment leaves 00..99.
int AdjustedAddress(const TAsmStruct& a, int row, int symbolAddress)
{
    const char sign = a.sign[row][0];
    const char number = a.number[row][0];
    if (!IsWordDigit(number) || (sign != '+' && sign != '-'))
        return symbolAddress;
    const int adjusted = symbolAddress + (sign == '+' ? 1 : -1) * (number - '0');
    return adjusted >= 0 && adjusted <= 99 ? adjusted : -1;
}

// The mnemonics the assembler knows: the operation table's, then the
// directives'.
enum { kDirectiveCount = sizeof kDirectives / sizeof kDirectives[0],
       kMnemonicCount = kOperationCount + kDirectiveCount };

// Three characters as one number, so that a mnemonic compares in one step.
constexpr uint32_t MnemonicKey(const char* text)
{
    return static_cast<uint32_t>(static_cast<unsigned char>(text[0]))
           | static_cast<uint32_t>(static_cast<unsigned char>(text[1])) << 8
           | static_cast<uint32_t>(static_cast<unsigned char>(text[2])) << 16;
}

// The keys of the mnemonics and their codes, in the order compared.
struct TMnemonicKeys {
    uint32_t key[kMnemonicCount];
    int code[kMnemonicCount];

    constexpr TMnemonicKeys() : key(), code()
    {
        for (int k = 0; k < kOperationCount; ++k) {
            key[k] = MnemonicKey(kOperationTable[k].mnemonic);
            code[k] = static_cast<int>(kOperationTable[k].code);
        }
        for (int k = 0; k < kDirectiveCount; ++k) {
            key[kOperationCount + k] = MnemonicKey(kDirectives[k].mnemonic);
            code[kOperationCount + k] = kDirectives[k].code;
        }
    }
};

constexpr TMnemonicKeys kMnemonicKeys;

} // namespace

void AppendError(TAsmStruct& a, int row, char letter) { AppendError(a, row, letter, LetterFieldOf(letter)); }

void AppendError(TAsmStruct& a, int row, char letter, TAsmErrorField field)
{
    const char text[2] = {letter, '\0'};
    AppendField(a.error[row], sizeof a.error[row], text);
    const int16_t line = row >= 0 && row < 100 ? a.diagnostics.rowLine[row] : 0;
    a.diagnostics.Add({static_cast<int16_t>(row), line, field, TAsmClosing::None, letter});
}

void RecordClosing(TAsmStruct& a, int row, int line, TAsmClosing closing)
{
    // A BSS that runs past the last row is shown on its count.
    const TAsmErrorField field = closing == TAsmClosing::ReservedPastRow ? TAsmErrorField::Address : TAsmErrorField::Line;
    a.diagnostics.Add({static_cast<int16_t>(row), static_cast<int16_t>(line), field, closing, '\0'});
}

namespace {

// Which of a row's three blank fields field is.
TAsmErrorField BlankFieldOf(const TAsmStruct& a, int row, const char* field)
{
    if (field == a.separat2[row])
        return TAsmErrorField::Blank2;
    if (field == a.separat3[row])
        return TAsmErrorField::Blank3;
    return TAsmErrorField::Blank1;
}

} // namespace

int TAsmStruct::check(const char* operation) const
{
    // Compared in full, case and all; a text shorter than three characters
    // is no mnemonic (and is not read past its end).
    if (operation[0] == '\0' || operation[1] == '\0' || operation[2] == '\0')
        return kCodeUnknown;
    const uint32_t key = MnemonicKey(operation);
    for (int k = 0; k < kMnemonicCount; ++k)
        if (kMnemonicKeys.key[k] == key)
            return kMnemonicKeys.code[k];
    return kCodeUnknown;
}

int TAsmStruct::SymbolTableSearch(const char* location, int row)
{
    const TSymbolField symbol(location);
    char letter = '\0';
    if (IsBlankText(symbol.text))
        return 0;
    if (!IsWellFormedSymbol(symbol))
        letter = 'L';
    else if (FindSymbol(*this, symbol) >= 0)
        letter = 'M';
    else if (nosymbols >= kMaxSymbols)
        letter = 'T';
    if (letter) {
        AppendError(*this, row, letter);
        return 1;
    }
    CopyField(symboltable[nosymbols], sizeof symboltable[nosymbols], symbol.text);
    CopyField(symboltableaddr[nosymbols], sizeof symboltableaddr[nosymbols], addr[row]);
    ++nosymbols;
    return 0;
}

int TAsmStruct::VerifyAddress(int row)
{
    const TSymbolField symbol(operand[row]);
    if (IsBlankText(symbol.text)) {
        AppendField(objcode[row], sizeof objcode[row], "00");
        return 0;
    }
    const bool wellFormed = IsWellFormedSymbol(symbol);
    const int entry = wellFormed ? FindSymbol(*this, symbol) : -1;
    char letter = '\0';
    int address = -1;
    if (!wellFormed)
        letter = 'A';
    else if (entry < 0)
        letter = 'U';
    else if ((address = AdjustedAddress(*this, row, DigitsValue(symboltableaddr[entry], 2))) < 0)
        letter = 'X';
    if (letter) {
        AppendError(*this, row, letter);
        return 1;
    }
    char digits[3];
    WriteTwoDigits(digits, address);
    AppendField(objcode[row], sizeof objcode[row], digits);
    return 0;
}

int TAsmStruct::VerifyBSS(int row)
{
    const char* f = operand[row];
    const bool ok = f[0] == '0' && IsWordDigit(f[1]) && IsWordDigit(f[2]) && IsWordDigit(f[3])
                    && DigitsValue(f, 4) <= 100;
    if (ok)
        return 0;
    AppendError(*this, row, 'A');
    return 1;
}

int TAsmStruct::VerifyDEC(int row)
{
    const char* f = operand[row];
    const bool ok = (f[0] == '-' || IsWordDigit(f[0])) && IsWordDigit(f[1]) && IsWordDigit(f[2])
                    && IsWordDigit(f[3]);
    return ok ? 0 : 1;
}

int BSSCount(const TAsmStruct& a, int row) { return DigitsValue(a.operand[row], 4); }

int CheckBlankField(TAsmStruct& a, int row, const char* field)
{
    if (IsBlankText(field))
        return 0;
    AppendError(a, row, 'B', BlankFieldOf(a, row, field));
    return 1;
}

int CheckSignAndNumber(TAsmStruct& a, int row)
{
    const char sign = a.sign[row][0];
    const char number = a.number[row][0];
    const bool plusMinus = sign == '+' || sign == '-';
    const bool blankSign = IsWordBlank(sign);
    int errors = 0;
    if (!plusMinus && !blankSign) {
        AppendError(a, row, 'S');
        ++errors;
    }
    // The three cases exclude each other, so at most one "N" results.
    const bool badNumber = (!plusMinus && !blankSign && !IsWordDigit(number))
                           || (blankSign && !IsWordBlank(number))
                           || (plusMinus && !IsWordDigit(number));
    if (badNumber) {
        AppendError(a, row, 'N');
        ++errors;
    }
    return errors;
}

int CheckDirectiveSignAndNumber(TAsmStruct& a, int row)
{
    int errors = 0;
    if (!IsWordBlank(a.sign[row][0])) {
        AppendError(a, row, 'S');
        ++errors;
    }
    if (!IsWordBlank(a.number[row][0])) {
        AppendError(a, row, 'N');
        ++errors;
    }
    return errors;
}
