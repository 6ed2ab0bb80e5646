#ifndef TELK_MACHINE_OPERATIONS_H
#define TELK_MACHINE_OPERATIONS_H

#include <string>

#include "core/machine/numbersource.h"
#include "core/machine/opcodes.h"

class TTelkStruct;

// The instruction set as one table: a row per operation with its code, its
// mnemonic, the function the instruction cycle carries it out with, what the
// step debugger refreshes after it and the words that say what it does. The
// cycle (machine/cycle.cpp), the debugger's step (execution/debugstep.cpp),
// the assembler's mnemonic check and the decoded instruction all read it; an
// operation is added by adding its code to TOpCode, its function and its row.

// What one instruction cycle leaves for its caller to show.
enum class TCycleOutcome {
    Nothing,    // nothing to report
    Warning,    // an overflow or underflow warning in mesg
    OutputLine, // a printed line in the caller's line buffer
    Halt        // haltprogram is 1 and mesg holds the full report
};

// The boxes of the step debugger an operation refreshes after its step.
enum TDebugRefresh : unsigned {
    kShowA = 1u << 0,        // the A register box gets AReg
    kShowQ = 1u << 1,        // the Q register box gets QReg
    kShowNext = 1u << 2,     // the next-instruction box (SetNext)
    kShowAll = 1u << 3,      // memory, registers, next instruction and highlight (WriteMem3)
    kClearNext = 1u << 4,    // the next-instruction box is emptied
    kAppendOutput = 1u << 5, // line goes to the end of the output list
};

enum { kOutputLineSize = 16 };

// What an operation needs beside the machine: the line buffer of a print
// instruction (kOutputLineSize characters) and the source of a read
// instruction's number when there is no data set.
struct TCycleIo {
    char* line;
    TNumberSource& input;
};

// Carries out one operation on the machine whose memaddr holds the decoded
// address, and tells what it leaves to show.
using TOperationFunction = TCycleOutcome (*)(TTelkStruct& machine, TCycleIo& io);

// The operation functions, each over its do.. member (machine/cycle.cpp).
TCycleOutcome RunHLT(TTelkStruct&, TCycleIo&);
TCycleOutcome RunLDA(TTelkStruct&, TCycleIo&);
TCycleOutcome RunLDQ(TTelkStruct&, TCycleIo&);
TCycleOutcome RunSTA(TTelkStruct&, TCycleIo&);
TCycleOutcome RunSTQ(TTelkStruct&, TCycleIo&);
TCycleOutcome RunIAD(TTelkStruct&, TCycleIo&);
TCycleOutcome RunISB(TTelkStruct&, TCycleIo&);
TCycleOutcome RunIMU(TTelkStruct&, TCycleIo&);
TCycleOutcome RunIDV(TTelkStruct&, TCycleIo&);
TCycleOutcome RunAZJ(TTelkStruct&, TCycleIo&);
TCycleOutcome RunAMJ(TTelkStruct&, TCycleIo&);
TCycleOutcome RunUNJ(TTelkStruct&, TCycleIo&);
TCycleOutcome RunNOP(TTelkStruct&, TCycleIo&);
TCycleOutcome RunRDI(TTelkStruct&, TCycleIo&);
TCycleOutcome RunPRI(TTelkStruct&, TCycleIo&);

struct TOperationRow {
    TOpCode code;
    const char* mnemonic;
    TOperationFunction function;
    // The debugger's refreshes after a step that did not halt; after a halt
    // only kClearNext of them is kept (the halt box is shown first).
    unsigned refresh;
    // What the instruction does, "%02d" standing for its address field.
    const char* decoded;
};

// In the order the assembler compares mnemonics.
inline constexpr TOperationRow kOperationTable[] = {
    {TOpCode::LDA, "LDA", RunLDA, kShowA | kShowNext, "A := word %02d"},
    {TOpCode::LDQ, "LDQ", RunLDQ, kShowQ | kShowNext, "Q := word %02d"},
    {TOpCode::STA, "STA", RunSTA, kShowAll, "word %02d := A"},
    {TOpCode::STQ, "STQ", RunSTQ, kShowAll, "word %02d := Q"},
    {TOpCode::IAD, "IAD", RunIAD, kShowA | kShowNext, "A := A + word %02d"},
    {TOpCode::ISB, "ISB", RunISB, kShowA | kShowNext, "A := A - word %02d"},
    {TOpCode::IMU, "IMU", RunIMU, kShowA | kShowQ | kShowNext, "Q,A := A * word %02d"},
    {TOpCode::IDV, "IDV", RunIDV, kShowA | kShowQ | kShowNext,
     "A := A / word %02d, Q := the remainder"},
    {TOpCode::AZJ, "AZJ", RunAZJ, kShowNext, "jump to %02d if A = 0"},
    {TOpCode::AMJ, "AMJ", RunAMJ, kShowNext, "jump to %02d if A < 0"},
    {TOpCode::UNJ, "UNJ", RunUNJ, kShowNext, "jump to %02d"},
    {TOpCode::NOP, "NOP", RunNOP, kShowNext, "nothing, go on"},
    {TOpCode::RDI, "RDI", RunRDI, kShowAll, "word %02d := the next number read"},
    {TOpCode::PRI, "PRI", RunPRI, kAppendOutput | kShowNext, "print word %02d"},
    {TOpCode::HLT, "HLT", RunHLT, kClearNext, "halt"},
};

inline constexpr int kOperationCount = sizeof kOperationTable / sizeof kOperationTable[0];

// The row of code; a compile-time error when code has none.
constexpr const TOperationRow& OperationRow(TOpCode code)
{
    for (const TOperationRow& row : kOperationTable)
        if (row.code == code)
            return row;
    throw "an operation code without a row in kOperationTable";
}

// The row of a decoded operation code (any int); nullptr when the code is
// no operation (the machine halts on it with "Illegal Operation Code").
const TOperationRow* FindOperation(int code);

// What the instruction in word does: "LDA 22  (A := word 22)", or
// kNoOperationText when its code is no operation.
std::string DescribeInstruction(const char* word);

extern const char kNoOperationText[];

#endif
