// Look-ups in the operation table: by decoded code, and the decoded text of
// an instruction word.
#include "core/machine/operations.h"

#include <cstdio>

#include "core/machine/memoryword.h"

const char kNoOperationText[] = "no operation code";

namespace {

enum { kCodes = 100 };

// For each code 0..99 the index of its row in kOperationTable, or -1.
struct TOperationIndex {
    signed char row[kCodes];

    constexpr TOperationIndex() : row()
    {
        for (int code = 0; code < kCodes; ++code)
            row[code] = -1;
        for (int k = 0; k < kOperationCount; ++k)
            row[static_cast<int>(kOperationTable[k].code)] = static_cast<signed char>(k);
    }
};

constexpr TOperationIndex kOperationIndex;

} // namespace

const TOperationRow* FindOperation(int code)
{
    if (code < 0 || code >= kCodes || kOperationIndex.row[code] < 0)
        return nullptr;
    return &kOperationTable[kOperationIndex.row[code]];
}

std::string DescribeInstruction(const char* word)
{
    const TOperationRow* row = FindOperation(WordOpCode(word));
    if (!row)
        return kNoOperationText;
    const int address = WordAddress(word);
    char decoded[64];
    std::snprintf(decoded, sizeof decoded, row->decoded, address);
    char text[80];
    std::snprintf(text, sizeof text, "%s %02d  (%s)", row->mnemonic, address, decoded);
    return text;
}
