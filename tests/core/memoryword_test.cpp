/*
 * Checks the text form of a machine word, a sign column and four digits, in both directions:
 * numbers written as words, and words read back whole or split into operation code and address.
 * The last test builds machines from many seeds and checks that their start state keeps to this
 * form.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/machine/memoryword.h"
#include "core/machine/telkstrc.h"

TEST(MemoryWord, WritesValuesAsSignAndFourDigits)
{
    struct Case { long value; const char* word; };
    const Case cases[] = {{0, " 0000"}, {-7, "-0007"}, {9999, " 9999"}, {-9999, "-9999"},
                          {123, " 0123"}, {-123, "-0123"}};
    for (const Case& c : cases) {
        char word[kWordSize];
        WriteWord(word, c.value);
        EXPECT_STREQ(word, c.word) << c.value;
    }
}

TEST(MemoryWord, ReadsValuesLikeAtol)
{
    EXPECT_EQ(WordValue(" 0123"), 123);
    EXPECT_EQ(WordValue("-0123"), -123);
    EXPECT_EQ(WordValue("-0000"), 0);
    EXPECT_EQ(WordValue(""), 0);
    // Leading blanks are skipped and reading stops at the first character that is not a digit.
    EXPECT_EQ(WordValue("  12x"), 12);
}

TEST(MemoryWord, DecodesInstructions)
{
    EXPECT_EQ(WordOpCode("-0045"), 0);
    EXPECT_EQ(WordAddress("-0045"), 45);
    EXPECT_EQ(WordOpCode(" 9912"), 99);
    EXPECT_EQ(WordAddress(" 9912"), 12);
    // The sign goes with the operation code, so a negative word gives -12, not 12.
    EXPECT_EQ(WordOpCode("-1245"), -12);
}

TEST(MemoryWord, StartStateIsRandomWithinLimits)
{
    for (unsigned seed = 1; seed < 40; ++seed) {
        TTelkStruct m(seed);
        EXPECT_LE(m.current_instruct, 98);
        EXPECT_GE(m.current_instruct, 0);
        for (const auto& w : m.memory) {
            EXPECT_TRUE(w[0] == ' ' || w[0] == '-');
            // Skipping the sign column checks the size of the number alone.
            EXPECT_LE(WordValue(w + 1), 9998);
            EXPECT_EQ(std::strlen(w), 5u);
        }
        EXPECT_STREQ(m.loc[7], "(07)");
        EXPECT_EQ(m.haltprogram, 0);
        EXPECT_EQ(m.datasetfileptr, nullptr);
        EXPECT_STREQ(m.UseDataName, "");
    }
    EXPECT_NE(std::memcmp(TTelkStruct(1u).memory, TTelkStruct(2u).memory, sizeof(TTelkStruct::memory)), 0);
}
