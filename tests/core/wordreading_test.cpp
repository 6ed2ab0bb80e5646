// The direct decoding of words must read every word exactly as atol reads
// its text, for the words the machine writes and for stray texts alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/machine/memoryword.h"

namespace {

long AtolOf(const char* text, size_t count)
{
    const std::string part(text, strnlen(text, count));
    return std::atol(part.c_str());
}

} // namespace

TEST(WordReading, EveryWordReadsAsAtolReadsIt)
{
    for (long v = -9999; v <= 9999; ++v) {
        char word[kWordSize];
        WriteWord(word, v);
        ASSERT_EQ(WordValue(word), std::atol(word)) << word;
        ASSERT_EQ(WordOpCode(word), AtolOf(word, 3)) << word;
        ASSERT_EQ(WordAddress(word), AtolOf(word + 3, 2)) << word;
    }
    char negativeZero[kWordSize] = "-0000";
    EXPECT_EQ(WordValue(negativeZero), 0);
}

TEST(WordReading, TextsOutsideTheWordFormReadAsAtolReadsThem)
{
    const char* texts[] = {"12345", "  123", "-12x4", "+0012", "1 2 3", "-  12", " 12a4",
                           "\t0042", "x1234", " 1234", "-----", "00099"};
    for (const char* text : texts) {
        char word[8] = {};
        std::strncpy(word, text, 5);
        EXPECT_EQ(WordValue(word), std::atol(word)) << '"' << text << '"';
        EXPECT_EQ(WordOpCode(word), AtolOf(word, 3)) << '"' << text << '"';
        EXPECT_EQ(WordAddress(word), AtolOf(word + 3, 2)) << '"' << text << '"';
    }
    char digitAfter[8] = " 12345";  // a sixth digit still belongs to the number
    EXPECT_EQ(WordValue(digitAfter), 12345);
}
