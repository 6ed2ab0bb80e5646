#ifndef TELK_ASSEMBLER_LIVECHECK_H
#define TELK_ASSEMBLER_LIVECHECK_H

#include <memory>

#include "core/assembler/diagnostics.h"
#include "core/machine/documentlines.h"
#include "core/machine/livemarks.h"

class TAsmStruct;
class TTelkStruct;
template <class T>
class TList;

// The marks of the errors an assembly recorded (assembler.diagnostics): one
// per letter on its field, with the legend's words, then the errors without
// a letter, whose closing lines are also the document's own texts.
void MarksFromDiagnostics(const TAsmStruct& assembler, TLiveReport& report);

// The live check of an assembly document: the document assembled on an
// assembler, machine and queue of the checker's own (never TheAssembler,
// TheMachine or OutputLines), and every recorded error turned into a mark.
// The checker keeps them between checks, so a check allocates little.
class TAsmLiveChecker {
public:
    TAsmLiveChecker();
    ~TAsmLiveChecker();
    TAsmLiveChecker(const TAsmLiveChecker&) = delete;
    TAsmLiveChecker& operator=(const TAsmLiveChecker&) = delete;

    // Assembles doc and fills report; returns the assembly's error count.
    int Check(const TDocumentLines& doc, TLiveReport& report);

    // The assembler of the last check, its records included.
    const TAsmStruct& Assembler() const { return *assembler_; }

private:
    std::unique_ptr<TAsmStruct> assembler_;
    std::unique_ptr<TTelkStruct> machine_;
    std::unique_ptr<TList<char*>> lines_;
};

#endif
