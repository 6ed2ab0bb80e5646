#ifndef TELK_MACHINE_OPCODES_H
#define TELK_MACHINE_OPCODES_H

// The mnemonics of the TELK assembly language and the operation codes they
// stand for, in the order the assembler compares them. Codes below 100 are
// machine operations (END's 99 is the end mark); 101 and 102 are the
// directives BSS and DEC; 103 means "not a mnemonic".
struct TOperation {
    const char* mnemonic;
    int code;
};

enum { kCodeBSS = 101, kCodeDEC = 102, kCodeUnknown = 103, kCodeEND = 99 };

inline constexpr TOperation kOperations[] = {
    {"LDA", 12}, {"LDQ", 16}, {"STA", 20}, {"STQ", 21}, {"IAD", 14}, {"ISB", 15},
    {"IMU", 24}, {"IDV", 25}, {"AZJ", 36}, {"AMJ", 37}, {"UNJ", 75}, {"NOP", 50},
    {"RDI", 65}, {"PRI", 66}, {"HLT", 0},  {"END", kCodeEND}, {"BSS", kCodeBSS},
    {"DEC", kCodeDEC},
};

#endif
