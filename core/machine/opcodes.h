#ifndef TELK_MACHINE_OPCODES_H
#define TELK_MACHINE_OPCODES_H

// The operation codes of the TELK computer and the codes the assembler gives
// its directives. Codes below 100 are machine operations (END's 99 is the end
// mark, not an operation the machine carries out); 101 and 102 are the
// directives BSS and DEC; 103 means "not a mnemonic". The operations
// themselves, one row each, are in machine/operations.h.
enum class TOpCode : int {
    HLT = 0,
    LDA = 12,
    IAD = 14,
    ISB = 15,
    LDQ = 16,
    STA = 20,
    STQ = 21,
    IMU = 24,
    IDV = 25,
    AZJ = 36,
    AMJ = 37,
    NOP = 50,
    RDI = 65,
    PRI = 66,
    UNJ = 75,
};

enum { kCodeBSS = 101, kCodeDEC = 102, kCodeUnknown = 103, kCodeEND = 99 };

// A mnemonic of the assembly language that is not a machine operation.
struct TDirective {
    const char* mnemonic;
    int code;
};

inline constexpr TDirective kDirectives[] = {{"END", kCodeEND}, {"BSS", kCodeBSS}, {"DEC", kCodeDEC}};

#endif
