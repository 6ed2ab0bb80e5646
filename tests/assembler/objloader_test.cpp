// Loading the object code of an assembly into memory.
#include <gtest/gtest.h>

#include <cstdio>

#include "asmtest.h"

namespace {

// Loads assembled object code into a machine and checks the memory words, the report in mesg and
// the start location. The ObjectLoad fixture assembles a text, requires zero errors and then calls
// LoadObjectCode on its own machine. The last test instead fills the global assembler by hand,
// calls LoadMem and puts the global back.
const std::string kEnd = Stmt("", "END");

class ObjectLoad : public testing::Test {
protected:
    // Assembles text (which must be free of errors) and loads it.
    void Load(const std::string& text)
    {
        // A failure leaves only this helper: nothing is loaded, but the calling test goes on with
        // its checks.
        ASSERT_EQ(assembly.Run(text), 0) << assembly.listing;
        LoadObjectCode(assembly.machine, *assembly.assembler);
    }

    const char* Word(int k) const { return assembly.machine.memory[k]; }

    TAssembly assembly;
};

TEST_F(ObjectLoad, StoresWordsAndReportsTheStart)
{
    // Leftovers of an earlier run, set so that the zeros checked below must come from the load.
    assembly.machine.haltprogram = 1;
    assembly.machine.countexec = 12;
    assembly.machine.count66 = 3;
    Load(Document({Stmt("", "HLT"), Stmt("GO", "LDA", "N"), Stmt("N", "DEC", "-045"), Stmt("", "DEC", "0123"),
                   Stmt("", "END", "GO")}));
    EXPECT_STREQ(Word(0), " 0000");
    EXPECT_STREQ(Word(1), " 1202");
    // The four characters -045 become a sign and four digits in memory.
    EXPECT_STREQ(Word(2), "-0045");
    EXPECT_STREQ(Word(3), " 0123");
    EXPECT_STREQ(Word(4), " 9901");
    EXPECT_STREQ(assembly.machine.mesg, "Assembly & Load Successful\n99 at (04)\nBegin Execution At Loc (01)");
    EXPECT_EQ(assembly.machine.current_instruct, 1);
    EXPECT_EQ(assembly.machine.haltprogram, 0);
    EXPECT_EQ(assembly.machine.countexec, 0);
    EXPECT_EQ(assembly.machine.count66, 0);
}

TEST_F(ObjectLoad, ReservedWordsKeepTheirContents)
{
    // Values put in beforehand show that the load skips reserved words and leaves the register
    // alone.
    CopyWord(assembly.machine.memory[1], "-1234");
    CopyWord(assembly.machine.memory[2], " 4321");
    CopyWord(assembly.machine.AReg, " 0042");
    Load(Document({Stmt("", "HLT"), Stmt("", "BSS", "0002"), Stmt("", "BSS", "0000"), Stmt("", "DEC", "0007"),
                   kEnd}));
    EXPECT_STREQ(Word(1), "-1234");
    EXPECT_STREQ(Word(2), " 4321");
    // The empty BSS took no location, so the constant follows the two reserved words.
    EXPECT_STREQ(Word(3), " 0007");
    EXPECT_STREQ(Word(4), " 9900");
    EXPECT_STREQ(assembly.machine.AReg, " 0042");
    EXPECT_STREQ(assembly.machine.mesg, "Assembly & Load Successful\n99 at (04)\nBegin Execution At Loc (00)");
}

TEST_F(ObjectLoad, EndWordNamesItsOwnLocation)
{
    std::string text;
    // Twelve HLT words fill 00 to 11, so GO is 12, END is 13 and its word is 9912.
    for (int k = 0; k < 12; ++k)
        text += Stmt("", "HLT") + "\n";
    Load(text + Document({Stmt("GO", "HLT"), Stmt("", "END", "GO")}));
    EXPECT_STREQ(Word(13), " 9912");
    EXPECT_STREQ(assembly.machine.mesg, "Assembly & Load Successful\n99 at (13)\nBegin Execution At Loc (12)");
    EXPECT_EQ(assembly.machine.current_instruct, 12);
}

// The loader stops at every word that begins with 99, as the machine-code
// loader does, so a constant 9950 ends the load and names location 50.
TEST_F(ObjectLoad, ConstantBeginningWith99EndsTheLoad)
{
    Load(Document({Stmt("", "DEC", "9950"), Stmt("", "DEC", "0001"), kEnd}));
    EXPECT_STREQ(Word(0), " 9950");
    // The constant 0001 at location 01 was never stored, because the load ended at 9950.
    EXPECT_STREQ(Word(1), " 0000");
    EXPECT_EQ(assembly.machine.current_instruct, 50);
}

TEST_F(ObjectLoad, MemberLoadsTheGlobalAssembler)
{
    const auto saved = std::make_unique<TAsmStruct>(TheAssembler);
    std::snprintf(TheAssembler.objcode[0], sizeof TheAssembler.objcode[0], "9907");
    TheAssembler.asmcount = 1;
    // A copy takes the load, so the fixture's machine stays as it was.
    TTelkStruct machine = assembly.machine;
    machine.LoadMem(1);
    EXPECT_STREQ(machine.memory[0], " 9907");
    EXPECT_EQ(machine.current_instruct, 7);
    // Other tests use the same global, so its former contents must come back.
    TheAssembler = *saved;
}

} // namespace
