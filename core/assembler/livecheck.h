#ifndef TELK_ASSEMBLER_LIVECHECK_H
#define TELK_ASSEMBLER_LIVECHECK_H

#include <memory>
#include <string>

#include "core/machine/documentlines.h"
#include "core/machine/livemarks.h"

class TAsmStruct;
class TTelkStruct;
template <class T>
class TList;

// The columns (from 1) of the field an error letter belongs to. For "B" the
// blank field is one of three; which one, blankField (0, 1 or 2: columns
// 5-6, 10 or 17-19) says.
struct TFieldSpan {
    int first;
    int last;
};
TFieldSpan LetterField(char letter, int blankField = 0);

// The legend's text for a letter, such as "O=OpCode"; empty for a letter the
// legend does not name.
std::string LetterMeaning(char letter);

// The live check of an assembly document: the document assembled on an
// assembler, machine and queue of the checker's own (never TheAssembler,
// TheMachine or OutputLines), and every error turned into a mark. The
// checker keeps them between checks, so a check allocates little.
class TAsmLiveChecker {
public:
    TAsmLiveChecker();
    ~TAsmLiveChecker();
    TAsmLiveChecker(const TAsmLiveChecker&) = delete;
    TAsmLiveChecker& operator=(const TAsmLiveChecker&) = delete;

    // Assembles doc and fills report; returns the assembly's error count.
    int Check(const TDocumentLines& doc, TLiveReport& report);

private:
    void MarkRows(TLiveReport& report) const;
    void MarkClosingLines(const TDocumentLines& doc, TLiveReport& report);

    std::unique_ptr<TAsmStruct> assembler_;
    std::unique_ptr<TTelkStruct> machine_;
    std::unique_ptr<TList<char*>> lines_;
};

#endif
