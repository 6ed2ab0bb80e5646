// The object code loader: copies the rows of the last assembly into memory.
#include <cstring>

#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/util/textformat.h"

namespace {

// An object word as a memory word: "0123" gives " 0123", "-045" gives
// "-0045". Copied, not formatted: a grader loads the same object code once
// for every case.
void StoreObjectWord(char* word, const char* code)
{
    if (code[0] == '-') {
        word[0] = '-';
        word[1] = '0';
        std::memcpy(word + 2, code + 1, 3);
    } else {
        word[0] = ' ';
        std::memcpy(word + 1, code, 4);
    }
    word[5] = '\0';
}

} // namespace

void LoadObjectCode(TTelkStruct& m, const TAsmStruct& a)
{
    int next = 0;
    const int rows = a.asmcount < 100 ? a.asmcount : 100;
    for (int j = 0; j < rows && next < 100; ++j) {
        const char* code = a.objcode[j];
        if (std::strcmp(code, kNoWordMark) == 0)
            continue;
        // A reserved word keeps whatever the location held.
        if (std::strcmp(code, kReservedWordMark) == 0) {
            ++next;
            continue;
        }
        StoreObjectWord(m.memory[next], code);
        if (IsEndWord(m.memory[next++]))
            break;
    }
    // A successful assembly always ends with its END word; the location is
    // kept in range for any other call.
    const int last = next > 0 ? next - 1 : 0;
    FormatText(m.mesg, sizeof m.mesg, kAssemblyLoadedText, {m.loc[last], m.memory[last] + 3});
    m.current_instruct = static_cast<int16_t>(WordAddress(m.memory[last]));
    ResetRunCounters(m);
}
