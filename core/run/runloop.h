#ifndef TELK_EXECUTION_RUNLOOP_H
#define TELK_EXECUTION_RUNLOOP_H

#include "core/machine/cycle.h"
#include "core/util/mylistln.h"

// Told after every instruction the continuous run carries out.
class TRunObserver {
public:
    virtual ~TRunObserver() = default;
    // location and word name the instruction just carried out.
    virtual void AfterInstruction(const TTelkStruct& machine, int location, const char* word) = 0;
};

// Copies into word the instruction at location that an observer is told
// of afterwards; an empty word for a location outside memory.
void CopyObservedWord(const TTelkStruct& machine, int location, char (&word)[kWordSize]);

// The continuous run: repeats the instruction cycle until the machine halts,
// appending every warning, printed line (with "\r\n") and the halt report to
// lines in the order in which they arose.
void RunToHalt(TTelkStruct& machine, TList<char*>& lines, TNumberSource& input,
               TRunObserver* observer = nullptr);

#endif
