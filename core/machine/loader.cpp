// The machine-code loader: one word per line of the document, ended by the
// first word that begins with 99.
#include <cstdio>

#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/util/textformat.h"

namespace {

struct TLoadScan {
    int taken = 0;   // lines taken, which is also the next location
    int bad = -1;    // location of the first bad line, or -1
};

// Reads the lines into memory until the end word, a bad line or line 100.
TLoadScan ScanLines(TTelkStruct& m, const TDocumentLines& doc)
{
    TLoadScan scan;
    const int lines = doc.GetNumLines();
    for (int k = 0; k < lines && k < 100; ++k) {
        if (k == lines - 1 && doc.GetLineLength(k) == 0)
            break;
        char field[6];
        doc.GetLine(field, sizeof field, k);
        if (!VerifyLine(field)) {
            scan.bad = k;
            break;
        }
        FieldToWord(m.memory[k], field);
        scan.taken = k + 1;
        if (IsEndWord(m.memory[k]))
            break;
    }
    return scan;
}

void Report(TTelkStruct& m, const char* format, const char* label, const char* tail)
{
    FormatText(m.mesg, sizeof m.mesg, format, {label, tail});
}

} // namespace

int LoadedLineCount(const TDocumentLines& doc)
{
    // The scan of a load, into memory of its own.
    TTelkStruct scratch(0u);
    const TLoadScan scan = ScanLines(scratch, doc);
    return scan.bad >= 0 ? scan.bad + 1 : scan.taken;
}

void TTelkStruct::LoadMem()
{
    TLoadScan scan;
    if (editfileptr)
        scan = ScanLines(*this, *editfileptr);
    const int n = scan.taken;
    if (scan.bad >= 0) {
        Report(*this, kLoadErrorText,
               loc[scan.bad], "");
        WriteWord(memory[scan.bad], 9900);
        current_instruct = 0;
    } else if (n >= 1 && n <= 100 && IsEndWord(memory[n - 1])) {
        Report(*this, kLoadSuccessfulText, loc[n - 1],
               memory[n - 1] + 3);
        current_instruct = static_cast<int16_t>(WordAddress(memory[n - 1]));
    } else if (n < 100) {
        Report(*this, kLoadMissingEndText,
               loc[n], "");
        WriteWord(memory[n], 9900);
        current_instruct = 0;
    } else {
        SetMesg(*this, kLoadTooManyLinesText);
        WriteWord(memory[99], 9900);
        current_instruct = 0;
    }
    ResetRunCounters(*this);
}
