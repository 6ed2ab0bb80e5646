#ifndef TELK_ASSEMBLER_TELKASM_H
#define TELK_ASSEMBLER_TELKASM_H

#include <cstdint>
#include <cstring>

#include "core/assembler/diagnostics.h"

class TTelkStruct;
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
    // The errors of the last pass, recorded as the checks found them; the
    // listing's error column and closing lines are written from them.
    TAsmDiagnostics diagnostics;

    // All counts 0 and all texts empty.
    TAsmStruct() { std::memset(this, 0, sizeof *this); }

    // The operation code of a three-letter operation field: a machine code
    // (0..99, END's 99 included), kCodeBSS, kCodeDEC or kCodeUnknown.
    int check(const char* operation) const;

    // Checks the label of row and, when it is not blank, defines it with the
    // row's addr. 0 when accepted; 1 with "L", "M" or "T" appended to error.
    int SymbolTableSearch(const char* location, int row);

    // The address of an instruction or END: appends its two digits to
    // objcode (0), or "A", "U" or "X" to error (1).
    int VerifyAddress(int row);

    // The BSS count (0000..0100) in the address field; 1 with "A" on error.
    int VerifyBSS(int row);

    // The DEC constant (-999..9999) in the address field; 1 when it is not
    // one. Appends nothing: the pass gives the letter.
    int VerifyDEC(int row);

    // Assembles the document TheMachine.editfileptr designates, appends the
    // listing to OutputLines and leaves the verdict in TheMachine.mesg.
    // Returns the error count; 0 means the program may be loaded.
    int Assm();

    // Appends one listing line per listed row to OutputLines and hands the
    // rows to the loader (asmcount).
    void WriteToOutputList();
};

// The assembly of the document machine.editfileptr designates (none: an
// empty document) into assembler's rows, with its listing appended to lines
// and its verdict left in machine.mesg. Returns the error count.
int Assemble(TAsmStruct& assembler, TTelkStruct& machine, TList<char*>& lines);

// The listing rows of the last pass, each built in machine.mesg and
// appended to lines; sets asmcount to programlines.
void WriteListingRows(TAsmStruct& assembler, TTelkStruct& machine, TList<char*>& lines);

// The marks the assembler leaves in a row's fields. In the line field,
// kReservedRowMark: a row standing for a word a BSS reserves after its first
// (no source; not listed). In the object code field, kReservedWordMark: a
// reserved word, whose location the loader leaves as it is; kNoWordMark: a
// BSS 0000, which takes no word (listed as kReservedWordMark); kUnsetWordMark:
// a row the passes have not given a word yet.
inline constexpr char kReservedRowMark[] = "***";
inline constexpr char kReservedWordMark[] = "????";
inline constexpr char kNoWordMark[] = "&&&&";
inline constexpr char kUnsetWordMark[] = "^^^^";

// True for a row marked kReservedRowMark.
inline bool IsReservedRow(const TAsmStruct& assembler, int row)
{
    return std::memcmp(assembler.line[row], kReservedRowMark, sizeof kReservedRowMark) == 0;
}

// Copies the object code of an assembly without errors into memory (a BSS
// word keeps what its location held), sets the start location and leaves
// the "Assembly & Load Successful" report in mesg.
void LoadObjectCode(TTelkStruct& machine, const TAsmStruct& assembler);

extern TAsmStruct TheAssembler;

#endif
