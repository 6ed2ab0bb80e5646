#include "benchprograms.h"

#include <cstdio>

#include "util/textlines.h"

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
    text.resize(text.size() - 5);  // drop the end word, which goes on line 99
    for (int k = 12; k < 99; ++k) {
        char line[32];
        std::snprintf(line, sizeof line, "%04d data word %d\n", k * 37 % 9000, k);
        text += line;
    }
    return text + "9900\n";
}

TTelkStruct LoadedMachine(const std::string& program)
{
    TTelkStruct machine(1u);
    FillMachine(machine, " 0000");
    TTextLines lines(program);
    machine.editfileptr = &lines;
    machine.LoadMem();
    machine.editfileptr = nullptr;
    return machine;
}
