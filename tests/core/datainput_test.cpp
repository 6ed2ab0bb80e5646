// The data set line reader and the Input dialog's check.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/run/datainput.h"
#include "testsupport.h"

namespace {

// Every getliner result for a file, until it reports the end; each line
// as a C text, or with every byte kept (whole).
std::vector<std::string> ReadAll(const std::string& bytes, int max = 5, bool whole = false)
{
    const std::string path = TempFile(bytes);
    FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<std::string> got;
    char buffer[16];
    int n = 0;
    while ((n = getliner(f, buffer, max)) != -1)
        got.push_back(std::to_string(n) + ":" + (whole ? std::string(buffer, static_cast<size_t>(n)) : buffer));
    std::fclose(f);
    return got;
}

TEST(Getliner, SplitsLinesCutsLongOnesAndDropsCarriageReturns)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(ReadAll(""), V{});
    EXPECT_EQ(ReadAll("0012"), V{"4:0012"});
    EXPECT_EQ(ReadAll("0012\n"), V{"4:0012"});
    EXPECT_EQ(ReadAll("0012\n\n-003"), (V{"4:0012", "0:", "4:-003"}));
    EXPECT_EQ(ReadAll("123456789\n42\n"), (V{"5:12345", "2:42"}));
    EXPECT_EQ(ReadAll("0012\r\n-003\r\n"), (V{"4:0012", "4:-003"}));
    EXPECT_EQ(ReadAll("12\r4\n"), V{"4:12\r4"});
    EXPECT_EQ(ReadAll(std::string("1\0003\n", 4)), V{"3:1"});
}

TEST(Getliner, NoFileIsTheEnd)
{
    char buffer[8];
    EXPECT_EQ(getliner(nullptr, buffer, 5), -1);
}

TEST(InputNumber, AcceptsWordFieldsOnly)
{
    struct Case { const char* text; const char* word; };
    const Case accepted[] = {{"-999", "-0999"}, {"0000", " 0000"}, {"9999", " 9999"}, {"-000", " 0000"}};
    for (const Case& c : accepted) {
        TTelkStruct m = ZeroMachine();
        EXPECT_TRUE(AcceptInputNumber(m, c.text)) << c.text;
        EXPECT_STREQ(m.inputdata, c.word);
    }
    for (const char* text : {"12", "-12", "", "abcd", " 123"}) {
        TTelkStruct m = ZeroMachine();
        EXPECT_FALSE(AcceptInputNumber(m, text)) << text;
        EXPECT_STREQ(m.inputdata, " 0000");
    }
}

} // namespace

namespace {

// Every getliner result for the same bytes held in memory.
std::vector<std::string> ReadAllInMemory(const std::string& bytes, int max = 5)
{
    TDataText text{bytes.data(), bytes.size(), 0};
    std::vector<std::string> got;
    char buffer[16];
    int n = 0;
    while ((n = getliner(text, buffer, max)) != -1)
        got.push_back(std::to_string(n) + ":" + std::string(buffer, static_cast<size_t>(n)));
    return got;
}

} // namespace

// A data set in memory (a grading case's, the page's) gives every line a
// data set file of the same bytes gives, line ends and cut lines included.
TEST(Getliner, ADataSetInMemoryReadsAsTheSameFile)
{
    const std::string cases[] = {
        "", "0012", "0012\n", "0012\n\n-003", "123456789\n42\n", "0012\r\n-003\r\n", "12\r4\n",
        "\r\n\r\n", "12\r\r\n", "0012\r", "1234\r5\n", std::string("12\0004\n9", 7), "\n", "12345\n123456\n1",
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(ReadAllInMemory(bytes), ReadAll(bytes, 5, true)) << testing::PrintToString(bytes);
}
