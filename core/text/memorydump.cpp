/*
 * Writes the 100 memory words as a table of fixed length that reads down its columns.
 */
#include "core/text/memorydump.h"

#include <cstring>

#include "core/machine/telkstrc.h"

void BuildMemoryDump(const TTelkStruct& m, char* text, size_t size)
{
    // Each row takes 5 * 9 + 4 + 2 = 51 characters, so 20 rows make 1020, plus the terminator.
    if (size < kMemoryDumpLength + 1) {
        if (size > 0)
            text[0] = '\0';
        return;
    }
    char* out = text;
    for (int r = 0; r < 20; ++r) {
        for (int k = 0; k < 5; ++k) {
            const int location = r + 20 * k;
            std::memcpy(out, m.loc[location], 4);
            std::memcpy(out + 4, m.memory[location], 5);
            out += 9;
            if (k < 4) {
                *out++ = ' ';
            } else {
                *out++ = '\r';
                *out++ = '\n';
            }
        }
    }
    *out = '\0';
}
