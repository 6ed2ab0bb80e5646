#ifndef TELK_MACHINE_LIVEMARKS_H
#define TELK_MACHINE_LIVEMARKS_H

#include <string>
#include <vector>

// What a live check of a document found: marks on its lines and the errors
// that belong to the whole document. The editor shows them while the student
// types; nothing here changes what the commands report.

// One marked field of one line.
struct TLiveMark {
    int line = 0;        // zero-based document line
    int firstColumn = 1; // first marked byte column, counted from 1
    int lastColumn = 0;  // last marked column; 0 marks the whole line
    std::string letters; // the assembler's error letters of the field ("" for none)
    std::string text;    // the system's own words for the error
};

struct TLiveReport {
    // In line order; on one line in column order, the whole-line marks last.
    std::vector<TLiveMark> marks;
    // The errors of the whole document (missing end and the like), each
    // text as the system writes it; they are also marked on a line.
    std::vector<std::string> documentTexts;

    void Clear()
    {
        marks.clear();
        documentTexts.clear();
    }
};

#endif
