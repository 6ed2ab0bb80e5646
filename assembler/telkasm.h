#ifndef TELK_ASSEMBLER_TELKASM_H
#define TELK_ASSEMBLER_TELKASM_H

#include <cstdint>
#include <cstring>

class TTelkStruct;
class TDocumentLines;
template <class T>
class TList;

// The assembler: up to 100 rows of fixed-width text fields, one per listed
// source line or word reserved by BSS, and the symbol table. Each field is a
// NUL-terminated text whose width is given without the terminator.
class TAsmStruct {
public:
    int16_t current_asm_instruct;
    int16_t nosymbols;
    int16_t programlines;
    int16_t ca;
    int16_t la;
    int16_t asmcount;
    char symboltable[100][5];
    char symboltableaddr[100][3];
    char error[100][15];
    char addr[100][3];
    char objcode[100][5];
    char line[100][4];
    char locn[100][5];
    char separat1[100][3];
    char opcode[100][4];
    char separat2[100][2];
    char operand[100][5];
    char separat3[100][4];
    char sign[100][2];
    char number[100][2];
    char remarks[100][46];

    // All counts 0 and all texts empty.
    TAsmStruct() { std::memset(this, 0, sizeof *this); }
};

extern TAsmStruct TheAssembler;

#endif
