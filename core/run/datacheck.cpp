/*
 * Marks the data set lines that VerifyLine rejects, each over columns 1 to 5 wherever the fault
 * lies, after clearing the report of earlier marks.
 */
#include "core/run/datacheck.h"

#include "core/run/datainput.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"

void CheckDataSet(const TDocumentLines& doc, TLiveReport& report)
{
    report.Clear();
    const int lines = doc.GetNumLines();
    for (int k = 0; k < lines; ++k) {
        // Only the last line may be empty; an empty line before it is marked.
        if (k == lines - 1 && doc.GetLineLength(k) == 0)
            break;
        // A read instruction keeps the first five bytes of a line.
        char field[6];
        doc.GetLine(field, sizeof field, k);
        if (VerifyLine(field))
            continue;
        TLiveMark mark;
        mark.line = k;
        mark.firstColumn = 1;
        mark.lastColumn = 5;
        mark.text = kIncorrectDataText;
        report.marks.push_back(std::move(mark));
    }
}
