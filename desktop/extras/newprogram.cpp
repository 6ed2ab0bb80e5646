#include "desktop/extras/newprogram.h"

namespace {

// Each word in columns 1-4 (a minus sign and three digits for a negative
// one); everything after column 5 is a remark. The 99 word ends the program
// and names the start location.
const char kMachineCodeSkeleton[] =
    "1204 LDA the word at 04 into A\n"
    "1405 IAD add the word at 05\n"
    "2006 STA store A at 06\n"
    "6606 PRI print the word at 06\n"
    "0000 HLT stop\n"
    "0012 a number\n"
    "0030 another number\n"
    "0000 the sum goes here\n"
    "9900 end: start at 00\n";

// Label in columns 1-4, operation in 7-9, address in 11-14, a sign and a
// digit in 15-16, remarks from column 20.
const char kAssemblySkeleton[] =
    "      LDA X                 A := X\n"
    "      IAD Y                 A := A + Y\n"
    "      STA SUM               store the sum\n"
    "      PRI SUM               print it\n"
    "      HLT                   stop\n"
    "X     DEC 0012              a number\n"
    "Y     DEC 0030              another number\n"
    "SUM   DEC 0000              the sum goes here\n"
    "      END\n";

// One number a line, read in order by the program's RDI instructions.
const char kDataSetSkeleton[] =
    "0012 one number on each line: four digits\n"
    "-030 or a minus sign and three digits\n";

const TProgramKindInfo kKinds[] = {
    {telk::DocumentKind::MachineCode, 0, kMachineCodeSkeleton},
    {telk::DocumentKind::Assembly, 1, kAssemblySkeleton},
    {telk::DocumentKind::DataSet, 2, kDataSetSkeleton},
};

} // namespace

const TProgramKindInfo& ProgramKindInfo(telk::DocumentKind kind)
{
    switch (kind) {
    case telk::DocumentKind::MachineCode: return kKinds[0];
    case telk::DocumentKind::Assembly: return kKinds[1];
    case telk::DocumentKind::DataSet:
    case telk::DocumentKind::Other: break;
    }
    return kKinds[2];
}
