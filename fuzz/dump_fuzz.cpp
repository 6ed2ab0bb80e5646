// The memory dump text built from any memory contents into a buffer of any
// size: it never writes outside the buffer and, when the buffer is large
// enough, lays out exactly 20 rows of five entries.
#include <cstring>
#include <vector>

#include "fuzzsupport.h"
#include "core/text/memorydump.h"

namespace {

void RequireLayout(const TTelkStruct& m, const char* text)
{
    const char* row = text;
    for (int r = 0; r < 20; ++r, row += 51) {
        for (int k = 0; k < 5; ++k) {
            const char* entry = row + 10 * k;
            const int location = r + 20 * k;
            Require(std::memcmp(entry, m.loc[location], 4) == 0, "entry starts with its label");
            Require(std::memcmp(entry + 4, m.memory[location], 5) == 0, "entry shows its word");
            Require(entry[9] == (k < 4 ? ' ' : '\r'), "entries separated by a blank");
        }
        Require(row[50] == '\n', "rows ended by CRLF");
    }
    Require(text[kMemoryDumpLength] == '\0', "the dump is terminated after 20 rows");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t bufferSize = (data[0] | data[1] << 8) % (kMemoryDumpSize + 1);
    TTelkStruct machine(1u);
    const size_t memoryBytes = sizeof machine.memory;
    std::memcpy(machine.memory, data + 2, size - 2 < memoryBytes ? size - 2 : memoryBytes);

    std::vector<char> text(bufferSize);
    BuildMemoryDump(machine, text.data(), bufferSize);
    if (bufferSize > kMemoryDumpLength)
        RequireLayout(machine, text.data());
    else if (bufferSize > 0)
        Require(text[0] == '\0', "a buffer too small gets an empty text");
    return 0;
}
