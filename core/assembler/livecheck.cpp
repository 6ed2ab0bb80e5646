// The live check of an assembly document: one assembly on a private
// assembler, and the errors it recorded turned into marks on the fields
// they belong to.
#include "core/assembler/livecheck.h"

#include <algorithm>

#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/machine/editbinding.h"
#include "core/util/mylistln.h"

namespace {

void AddMark(TLiveReport& report, const TAsmDiagnostic& d)
{
    const TFieldSpan span = FieldColumns(d.field);
    TLiveMark mark;
    mark.line = d.line - 1;
    mark.firstColumn = span.first;
    mark.lastColumn = span.last;
    if (d.letter != '\0') {
        mark.letters = std::string(1, d.letter);
        mark.text = LegendEntry(d.letter);
    } else {
        mark.text = ClosingText(d.closing);
    }
    report.marks.push_back(std::move(mark));
}

} // namespace

void MarksFromDiagnostics(const TAsmStruct& a, TLiveReport& report)
{
    report.Clear();
    const TAsmDiagnostics& d = a.diagnostics;
    for (int k = 0; k < d.count; ++k) {
        const TAsmDiagnostic& e = d.entries[k];
        AddMark(report, e);
        if (e.field == TAsmErrorField::Line)
            report.documentTexts.emplace_back(ClosingText(e.closing));
    }
    // On one line the letters first, in the order found (which is column
    // order), then the errors without a letter.
    std::stable_sort(report.marks.begin(), report.marks.end(), [](const TLiveMark& x, const TLiveMark& y) {
        const bool xLetter = !x.letters.empty();
        const bool yLetter = !y.letters.empty();
        return x.line != y.line ? x.line < y.line : xLetter && !yLetter;
    });
}

TAsmLiveChecker::TAsmLiveChecker()
    : assembler_(std::make_unique<TAsmStruct>()), machine_(std::make_unique<TTelkStruct>(1u)),
      lines_(std::make_unique<TList<char*>>())
{
}

TAsmLiveChecker::~TAsmLiveChecker() = default;

int TAsmLiveChecker::Check(const TDocumentLines& doc, TLiveReport& report)
{
    int errors = 0;
    {
        const TEditBinding bound(*machine_, doc);
        errors = Assemble(*assembler_, *machine_, *lines_);
    }
    lines_->Clear();
    MarksFromDiagnostics(*assembler_, report);
    return errors;
}
