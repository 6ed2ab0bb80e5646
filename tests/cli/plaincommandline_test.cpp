// Which command lines are read without the full option parser, and what
// they are read as; every other line is left to that parser.
#include <gtest/gtest.h>

#include <vector>

#include "cli/plaincommandline.h"

namespace {

bool Read(std::vector<const char*> args, TPlainCommand& command)
{
    args.insert(args.begin(), "telk-cli");
    return ReadPlainCommandLine(static_cast<int>(args.size()), args.data(), command);
}

TEST(PlainCommandLine, ReadsProgramOptionsAndFlagsInAnyOrder)
{
    TPlainCommand c;
    ASSERT_TRUE(Read({"run", "--json", "p.tlk", "--fill", "0000", "--data", "d.dat", "--trace", "--memory"}, c));
    EXPECT_EQ(c.name, "run");
    EXPECT_EQ(c.options.program, "p.tlk");
    EXPECT_EQ(c.options.fill, "0000");
    EXPECT_TRUE(c.options.fillGiven);
    EXPECT_EQ(c.options.data, "d.dat");
    EXPECT_TRUE(c.options.dataGiven);
    EXPECT_TRUE(c.options.json && c.options.trace && c.options.memory);

    ASSERT_TRUE(Read({"load", "x.asm"}, c));
    EXPECT_EQ(c.name, "load");
    EXPECT_EQ(c.options.program, "x.asm");
    EXPECT_FALSE(c.options.fillGiven || c.options.dataGiven || c.options.json);
    ASSERT_TRUE(Read({"asm", "x.asm"}, c));
    EXPECT_EQ(c.name, "asm");
}

TEST(PlainCommandLine, LeavesEveryOtherLineToTheFullParser)
{
    const std::vector<std::vector<const char*>> others = {
        {},
        {"run"},
        {"--help"},
        {"--version"},
        {"run", "p.tlk", "--help"},
        {"test", "cases.toml", "p.asm"},
        {"frobnicate", "p.tlk"},
        {"run", "p.tlk", "q.tlk"},                  // two programs
        {"run", "p.tlk", "--fill=0000"},            // another spelling
        {"run", "p.tlk", "--fill", "-012"},         // a value like an option
        {"run", "p.tlk", "--fill"},                 // no value
        {"run", "p.tlk", "--fill", ""},             // an empty value
        {"run", ""},                                // an empty program name
        {"run", "p.tlk", "--fill", "0000", "--fill", "0001"},
        {"run", "p.tlk", "--json", "--json"},
        {"run", "--", "p.tlk"},
        {"run", "-p.tlk"},
        {"run", "p.tlk", "-j"},
        {"run", "p.tlk", "--data", "test"},         // a subcommand's name
        {"run", "load"},
        {"load", "p.tlk", "--data", "d.dat"},       // not an option of load
        {"asm", "p.asm", "--fill", "0000"},
        {"asm", "p.asm", "--json"},
    };
    for (const std::vector<const char*>& line : others) {
        TPlainCommand c;
        std::string shown;
        for (const char* a : line)
            shown += std::string(a) + " ";
        EXPECT_FALSE(Read(line, c)) << shown;
    }
}

} // namespace
