// The live check of machine-code text, done by the loader itself on a
// scratch machine, so that every mark carries the loader's own report.
#include "core/machine/codecheck.h"

#include <cstdio>
#include <vector>

#include "core/machine/operations.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/machine/editbinding.h"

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
    {
        const TEditBinding bound(scratch, view);
        scratch.LoadMem();
    }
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

static_assert(kDirectives[0].code == kCodeEND, "the end word's mnemonic is the first directive");

std::string DescribeWord(const char* field)
{
    char text[kFieldSize] = {0};
    std::snprintf(text, sizeof text, "%.5s", field);
    if (!VerifyLine(text))
        return std::string();
    char out[96];
    if (text[0] == '-') {
        std::snprintf(out, sizeof out, "%.4s: %s", text, kNegativeWordTipText);
        return out;
    }
    const int code = (text[0] - '0') * 10 + (text[1] - '0');
    const int address = (text[2] - '0') * 10 + (text[3] - '0');
    char words[64];
    if (const TOperationRow* row = FindOperation(code)) {
        std::snprintf(words, sizeof words, row->decoded, address);
        std::snprintf(out, sizeof out, "%.2s %s: %s", text, row->mnemonic, words);
    } else if (code == kDirectives[0].code) {
        std::snprintf(words, sizeof words, kEndWordTipText, address);
        std::snprintf(out, sizeof out, "%.2s %s: %s", text, kDirectives[0].mnemonic, words);
    } else {
        std::snprintf(out, sizeof out, "%.2s: %s", text, kNoOperationText);
    }
    return out;
}
