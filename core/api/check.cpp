// The live check of a document of any kind, as diagnostics.
#include <cstdio>

#include "core/api/apistate.h"
#include "core/machine/codecheck.h"
#include "core/machine/livemarks.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/run/datacheck.h"
#include "core/util/textlines.h"

namespace telk {

namespace {

std::string Trimmed(std::string s)
{
    while (!s.empty() && IsWordBlank(s.back()))
        s.pop_back();
    return s;
}

// What is wrong with a line the word check refuses, in the student's words.
std::string WordWords(const TDocumentLines& doc, int line)
{
    char field[8] = {0};
    doc.GetLine(field, sizeof field, line - 1);
    // Five characters are taken whatever the line's length, so a short line brings null characters
    // along; c_str() cuts the text at the first of them before the blanks are trimmed.
    const std::string shown = Trimmed(std::string(field, 5).c_str());
    // The first test that holds chooses the words, so a leading tab gets its own message even if
    // IsWordBlank would accept it too.
    if (field[0] == '\0')
        return kWhyEmptyLineText;
    if (field[0] == '\t')
        return kWhyTabText;
    if (IsWordBlank(field[0]))
        return kWhyLeadingBlankText;
    char text[120];
    if (IsWordDigit(field[0]) && IsWordDigit(field[1]) && IsWordDigit(field[2]) && IsWordDigit(field[3])
        && IsWordDigit(field[4]))
        return kWhyFiveDigitsText;
    // Fewer than four characters, all digits or minus signs, count as a short word: "12" and "-5"
    // end here, while "12A" is reported as a bad word.
    if (shown.size() < 4 && shown.find_first_not_of("-0123456789") == std::string::npos)
        std::snprintf(text, sizeof text, kWhyShortWordText, shown.c_str());
    else
        std::snprintf(text, sizeof text, kWhyBadWordText, shown.c_str());
    return text;
}

std::vector<Diagnostic> FromMarks(const TLiveReport& report, const TDocumentLines& doc)
{
    std::vector<Diagnostic> out;
    for (const TLiveMark& mark : report.marks) {
        Diagnostic d;
        // Marks count lines from 0 and diagnostics from 1; WordWords is given the second kind and
        // subtracts 1 again for GetLine.
        d.line = mark.line + 1;
        // A last column of 0 stands for a mark on the whole line, which is worded as the missing
        // end word without looking at the line's text.
        d.field = mark.lastColumn == 0 ? Field::Line : Field::Word;
        d.firstColumn = mark.firstColumn;
        d.lastColumn = mark.lastColumn;
        d.legend = mark.text;
        d.message = d.field == Field::Line ? kWhyNoEndWordText : WordWords(doc, d.line);
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace

std::vector<Diagnostic> Check(const std::string& text, DocumentKind kind) { return Check(TTextLines(text), kind); }

std::vector<Diagnostic> Check(const TDocumentLines& doc, DocumentKind kind)
{
    TLiveReport report;
    // Assembly takes its diagnostics from a full assembly; the next two kinds collect marks in
    // report, which FromMarks puts into words. Other yields an empty list.
    switch (kind) {
    case DocumentKind::Assembly: return Assemble(doc).diagnostics;
    case DocumentKind::MachineCode: {
        TTelkStruct scratch(1u);
        CheckMachineCode(doc, scratch, report);
        return FromMarks(report, doc);
    }
    case DocumentKind::DataSet: CheckDataSet(doc, report); return FromMarks(report, doc);
    case DocumentKind::Other: break;
    }
    return {};
}

} // namespace telk
