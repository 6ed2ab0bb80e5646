#ifndef TELK_EXECUTION_DEBUGHISTORY_H
#define TELK_EXECUTION_DEBUGHISTORY_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/machine/stepsentences.h"
#include "core/machine/telkstrc.h"

// The steps of a debugger run, kept so that Back can undo them one by one.
// Each step's undo record holds only what that step changed: the program
// counter and the instruction count nearly always, one register or one
// memory word most of the time, the data set's read position after a read.
// The records sit end to end in one byte buffer, so ten thousand steps take
// a few hundred kilobytes at most.
//
// Use: BeginStep before the step, EndStep after it; Back undoes the newest
// record. The scratch texts mesg and tempordata are not kept: nobody reads
// them after the step that wrote them.
// What an undone record was.
struct TUndone {
    bool printed = false;         // the step added a line to the output list
    int edited = kEditedNothing;  // a hand edit: what it set (machine/stepsentences.h); else a step
};

class TDebugHistory {
public:
    TDebugHistory();

    // Forgets every record (after a load or Restart).
    void Clear();

    // Remembers the machine as it is before a step.
    void BeginStep(const TTelkStruct& machine);
    // Keeps what changed since BeginStep as the newest record; printed says
    // the step added a line to the output list, edited what a hand edit set
    // (kEditedNothing for a step; a location, kEditedA or kEditedQ).
    void EndStep(const TTelkStruct& machine, bool printed, int edited = kEditedNothing);

    // Undoes the newest record: memory, registers, program counter,
    // counters, halt state, input word and data set position return to what
    // they were before that step. False when there is none. undone tells
    // what the record was.
    bool Back(TTelkStruct& machine, TUndone& undone);

    // The number of records kept.
    size_t Steps() const { return starts_.size(); }
    // The bytes the records take, buffer capacity included.
    size_t BytesHeld() const;

private:
    // The part of the machine a step can change, as it was before the step.
    struct TBefore {
        char memory[100][kWordSize];
        char AReg[kWordSize];
        char QReg[kWordSize];
        char inputdata[kWordSize];
        int16_t current_instruct;
        int16_t memaddr;
        int16_t countexec;
        int16_t count66;
        int16_t haltprogram;
        long dataPosition; // -1: no data set, or its position is unknown
    };

    void Put(const void* bytes, size_t size);
    void PutWord(const char* word) { Put(word, kWordChars); }

    TBefore before_;
    std::vector<uint8_t> bytes_;
    std::vector<uint32_t> starts_;
};

// The read position of the machine's data set; -1 when it has none or the
// position cannot be told.
long DataSetPosition(const TTelkStruct& machine);

#endif
