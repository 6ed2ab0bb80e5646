/*
 * Turns the text rows of an assembly into a table from source line to memory location, which
 * AssembledLines fills and LineOf searches in reverse, by location.
 */
#include "core/assembler/linemap.h"

#include <cstdlib>
#include <cstring>

#include "core/assembler/telkasm.h"

namespace {

bool IsDigitPair(const char* text)
{
    return text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

} // namespace

// The location must not be negative, since -1 marks a line without a word and would match it.
int TAssembledLines::LineOf(int location) const
{
    for (size_t i = 0; i < address_.size(); ++i)
        if (address_[i] == location)
            return static_cast<int>(i) + 1;
    return 0;
}

TAssembledLines AssembledLines(const TAsmStruct& a)
{
    TAssembledLines lines;
    const int rows = a.programlines < 100 ? a.programlines : 100;
    for (int r = 0; r < rows; ++r) {
        // Words reserved beyond a BSS's first ("***") have no line of their
        // own; a BSS of 0 fills no word.
        if (std::strcmp(a.line[r], "***") == 0 || std::strcmp(a.objcode[r], "&&&&") == 0)
            continue;
        if (!IsDigitPair(a.addr[r]))
            continue;
        // Text without a leading number gives 0, which the range check below drops before it can
        // become index -1.
        const int line = std::atoi(a.line[r]);
        if (line < 1 || line > 100)
            continue;
        lines.address_[static_cast<size_t>(line - 1)] = static_cast<int8_t>(std::atoi(a.addr[r]));
        ++lines.lines_;
    }
    return lines;
}
