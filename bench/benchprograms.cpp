/*
 * Builds the program texts the benchmarks run and a machine loaded with one of them. The 100-line
 * machine program extends the endless loop, so both count in the same way, and LoadedMachine takes
 * either as text.
 */
#include "benchprograms.h"

#include <cstdio>

#include "core/util/textlines.h"
#include "core/machine/editbinding.h"

std::string EndlessLoopProgram()
{
    return "1210 LDA counter\n"
           "1411 IAD one\n"
           "2010 STA counter\n"
           "3600 AZJ 00 taken only when the counter wraps\n"
           "7500 UNJ 00\n"
           "0000\n0000\n0000\n0000\n0000\n"
           "0000 counter\n"
           "0001 one\n"
           "9900\n";
}

std::string HundredLineProgram()
{
    std::string text = EndlessLoopProgram();
    // The end word and its line break are five characters. Twelve lines remain, so the data starts
    // at location 12.
    text.resize(text.size() - 5);  // drop the end word, which goes on line 99
    for (int k = 12; k < 99; ++k) {
        char line[32];
        // The remainder keeps each value within four digits: k = 12 gives 0444.
        std::snprintf(line, sizeof line, "%04d data word %d\n", k * 37 % 9000, k);
        text += line;
    }
    return text + "9900\n";
}

std::string HundredLineAssembly()
{
    std::string text = "STRT  LDA K                 counts up to LIM\n"
                       "      IAD ONE\n"
                       "      STA K\n"
                       "      PRI K\n"
                       "      ISB LIM\n"
                       "      AMJ STRT\n"
                       "      HLT\n"
                       "K     DEC 0000\n"
                       "ONE   DEC 0001\n"
                       "LIM   DEC 0010\n";
    // Ten lines above, 89 here and the END line make 100.
    for (int k = 0; k < 89; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, "D%03d  DEC %04d              table entry %d\n", k,
                      k * 37 % 9000, k);
        text += line;
    }
    return text + "      END STRT\n";
}

TTelkStruct LoadedMachine(const std::string& program)
{
    TTelkStruct machine(1u);
    FillMachine(machine, " 0000");
    TTextLines lines(program);
    {
        const TEditBinding bound(machine, lines);
        machine.LoadMem();
    }
    return machine;
}
