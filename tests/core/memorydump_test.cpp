// The memory dump text shared by every window that shows memory.
#include <gtest/gtest.h>

#include <string>

#include "testsupport.h"
#include "core/text/memorydump.h"

namespace {

TEST(MemoryDump, TwentyRowsOfFiveColumns)
{
    TTelkStruct m = ZeroMachine();
    WriteWord(m.memory[0], 1205);
    // Locations run down the columns, so 20 heads the second column. Its minus sign stands where a
    // positive word has a blank.
    WriteWord(m.memory[20], -42);
    WriteWord(m.memory[99], 9900);
    char text[kMemoryDumpSize];
    BuildMemoryDump(m, text, sizeof text);
    const std::string dump = text;
    // Twenty rows of 51 characters: five entries of 9, four blanks between them, and the line
    // break.
    ASSERT_EQ(dump.size(), 1020u);
    EXPECT_EQ(dump.substr(0, 51), "(00) 1205 (20)-0042 (40) 0000 (60) 0000 (80) 0000\r\n");
    EXPECT_EQ(dump.substr(1020 - 51), "(19) 0000 (39) 0000 (59) 0000 (79) 0000 (99) 9900\r\n");
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(dump.substr(r * 51 + 49, 2), "\r\n");
}

TEST(MemoryDump, RefusesASmallBuffer)
{
    TTelkStruct m = ZeroMachine();
    // Too small for even two rows. The result must be an empty text, not a cut dump.
    char text[100];
    BuildMemoryDump(m, text, sizeof text);
    EXPECT_STREQ(text, "");
}

} // namespace
