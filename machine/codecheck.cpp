// The live check of machine-code text, done by the loader itself on a
// scratch machine, so that every mark carries the loader's own report.
#include "machine/codecheck.h"

#include <cstdio>
#include <vector>

#include "machine/opcodes.h"
#include "machine/telkstrc.h"

namespace {

enum { kMemoryWords = 100, kFieldSize = 6, kWordField = 5 };

// The document with chosen lines read as the word 0000: a load of it goes
// past those lines as if they were right.
class TMaskedLines : public TDocumentLines {
public:
    TMaskedLines(const TDocumentLines& doc, const std::vector<bool>& masked) : doc_(doc), masked_(masked) {}

    int GetNumLines() const override { return doc_.GetNumLines(); }
    int GetLineLength(int k) const override { return IsMasked(k) ? 4 : doc_.GetLineLength(k); }
    bool GetLine(char* text, int size, int k) const override
    {
        if (!IsMasked(k))
            return doc_.GetLine(text, size, k);
        std::snprintf(text, static_cast<size_t>(size), "%s", "0000");
        return size > 4;
    }

private:
    bool IsMasked(int k) const { return k >= 0 && k < static_cast<int>(masked_.size()) && masked_[k]; }

    const TDocumentLines& doc_;
    const std::vector<bool>& masked_;
};

struct TCodeScan {
    std::vector<bool> bad;
    int badCount = 0;
    bool endMet = false;
    int lastLine = 0;
};

// The lines the loader reads: up to the end word, at most 100, a final
// empty line not among them.
TCodeScan ScanCode(const TDocumentLines& doc)
{
    TCodeScan scan;
    const int lines = doc.GetNumLines();
    scan.bad.assign(static_cast<size_t>(lines > 0 ? lines : 0), false);
    for (int k = 0; k < lines && k < kMemoryWords; ++k) {
        if (k == lines - 1 && doc.GetLineLength(k) == 0)
            break;
        scan.lastLine = k;
        char field[kFieldSize];
        doc.GetLine(field, sizeof field, k);
        if (!VerifyLine(field)) {
            scan.bad[static_cast<size_t>(k)] = true;
            ++scan.badCount;
            continue;
        }
        char word[kWordSize];
        FieldToWord(word, field);
        if (word[0] == ' ' && word[1] == '9' && word[2] == '9') {
            scan.endMet = true;
            break;
        }
    }
    return scan;
}

// The loader's report for doc with the masked lines read as right.
std::string LoadReport(const TDocumentLines& doc, const std::vector<bool>& masked, TTelkStruct& scratch)
{
    TMaskedLines view(doc, masked);
    scratch.editfileptr = &view;
    scratch.LoadMem();
    scratch.editfileptr = nullptr;
    return scratch.mesg;
}

void AddMark(TLiveReport& report, int line, int first, int last, const std::string& text)
{
    TLiveMark mark;
    mark.line = line;
    mark.firstColumn = first;
    mark.lastColumn = last;
    mark.text = text;
    report.marks.push_back(std::move(mark));
}

} // namespace

void CheckMachineCode(const TDocumentLines& doc, TTelkStruct& scratch, TLiveReport& report)
{
    report.Clear();
    const TCodeScan scan = ScanCode(doc);
    // Each bad line is reported as the load would report it once the
    // lines before it are right.
    std::vector<bool> masked(scan.bad.size(), false);
    for (size_t k = 0; k < scan.bad.size(); ++k) {
        if (!scan.bad[k])
            continue;
        AddMark(report, static_cast<int>(k), 1, kWordField, LoadReport(doc, masked, scratch));
        masked[k] = true;
    }
    if (!scan.endMet) {
        const std::string text = LoadReport(doc, masked, scratch);
        report.documentTexts.push_back(text);
        AddMark(report, scan.lastLine, 1, 0, text);
    }
}

namespace {

// The words of an operation, with %s where the address goes.
const char* OperationWords(int code)
{
    switch (code) {
    case 0: return "halt";
    case 12: return "load word %s into A";
    case 16: return "load word %s into Q";
    case 20: return "store A in word %s";
    case 21: return "store Q in word %s";
    case 14: return "add word %s to A";
    case 15: return "subtract word %s from A";
    case 24: return "multiply A by word %s into Q and A";
    case 25: return "divide A by word %s, the remainder into Q";
    case 36: return "jump to %s if A is zero";
    case 37: return "jump to %s if A is negative";
    case 75: return "jump to %s";
    case 50: return "no operation";
    case 65: return "read a number into word %s";
    case 66: return "print word %s";
    case kCodeEND: return "end of the program, start at %s";
    default: return nullptr;
    }
}

const char* Mnemonic(int code)
{
    for (const TOperation& operation : kOperations)
        if (operation.code == code)
            return operation.mnemonic;
    return nullptr;
}

} // namespace

std::string DescribeWord(const char* field)
{
    char text[kFieldSize] = {0};
    std::snprintf(text, sizeof text, "%.5s", field);
    if (!VerifyLine(text))
        return std::string();
    if (text[0] == '-')
        return std::string(text, 4) + ": a negative number, not an instruction";
    const int code = (text[0] - '0') * 10 + (text[1] - '0');
    const char address[3] = {text[2], text[3], '\0'};
    const char* words = OperationWords(code);
    const char* mnemonic = Mnemonic(code);
    char out[96];
    if (words == nullptr || mnemonic == nullptr) {
        std::snprintf(out, sizeof out, "%.2s: no operation code (a number, or a halt if run)", text);
    } else {
        char action[64];
        std::snprintf(action, sizeof action, words, address);
        std::snprintf(out, sizeof out, "%.2s %s: %s", text, mnemonic, action);
    }
    return out;
}
