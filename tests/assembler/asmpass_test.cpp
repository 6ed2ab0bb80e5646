// The pass over a whole document: rows, addresses, BSS rows, the closing
// lines, the error count and the verdict.
#include <gtest/gtest.h>

#include <cstring>

#include "asmtest.h"
#include "testsupport.h"
#include "core/util/textlines.h"
#include "core/machine/editbinding.h"

namespace {

const std::string kEnd = Stmt("", "END");

const char kHeader[] =
    "             OBJ  LINE    SOURCE CODE     REMARKS\r\n"
    "ERROR   ADDR CODE  NO  LLLLBBOOOBAAAASNBBB\r\n"
    "=======================================================================================\r\n";

const char kLegend[] =
    "Error Codes: \r\n"
    "  L=Location Field     B=Blank Field   M=Multiply Defined Symbol\r\n"
    "  O=OpCode             A=Address       X=Address out of Range\r\n"
    "  U=Undefined Symbol   S=Sign Field    N=Number Field\r\n"
    "  T=Too Many Symbols\r\n\r\n";

// Every copy gets its own line feed, so the text ends with one; the empty rest behind it is not a
// further line.
std::string Repeat(const std::string& line, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Without a statement there are no rows, but the missing end still counts as an error, so the
// legend and the failing verdict follow the header.
TEST(AssemblyPass, EmptyDocumentMissesItsEnd)
{
    TAssembly assembly;
    EXPECT_EQ(assembly.Run(""), 1);
    EXPECT_EQ(assembly.assembler->programlines, 0);
    EXPECT_EQ(assembly.listing, std::string(kHeader) + "Program Missing End\r\n"
                                    + "1 error exceeds maximum allowed of 0\r\n\r\n" + kLegend
                                    + "Assembly Not Successful\r\n");
    EXPECT_STREQ(assembly.machine.mesg, "Assembly Not Successful\r\n");
}

TEST(AssemblyPass, EndAloneIsAProgram)
{
    TAssembly assembly;
    EXPECT_EQ(assembly.Run("      END"), 0);
    // END is an instruction word of its own, 9900, at address 00. The row reaches column 32 with
    // END, and 55 blanks fill it to 87.
    const std::string row = "         00  9900   1        END" + std::string(55, ' ') + "\r\n";
    EXPECT_EQ(assembly.listing, std::string(kHeader) + row + "Assembly Successful\r\n");
    EXPECT_STREQ(assembly.machine.mesg, "Assembly Successful\r\n");
    EXPECT_EQ(assembly.assembler->asmcount, 1);
}

TEST(AssemblyPass, OnlyAFinalEmptyLineIsNoStatement)
{
    TAssembly assembly;
    EXPECT_EQ(assembly.Run(Document({Stmt("", "HLT"), "", kEnd})), 1);
    EXPECT_EQ(assembly.assembler->programlines, 3);
    EXPECT_EQ(assembly.Letters(1), "O");
    EXPECT_EQ(assembly.Object(1), "0000");
    EXPECT_STREQ(assembly.assembler->line[2], "  3");
}

// The pass stops at END, so the bad line causes no error and the label X never enters the symbol
// table.
TEST(AssemblyPass, LinesAfterEndAreNeitherTestedNorListed)
{
    TAssembly assembly;
    EXPECT_EQ(assembly.Run(Document({kEnd, "garbage here", Stmt("X", "HLT")})), 0);
    EXPECT_EQ(assembly.assembler->programlines, 1);
    EXPECT_FALSE(Contains(assembly.listing, "garbage"));
    EXPECT_EQ(assembly.assembler->nosymbols, 0);
}

TEST(AssemblyPass, BssListsOneRowAndAdvancesTheAddress)
{
    TAssembly assembly;
    EXPECT_EQ(assembly.Run(Document({Stmt("", "BSS", "0010"), Stmt("BUF", "BSS", "0005"), Stmt("", "LDA", "BUF"),
                                     kEnd})),
              0);
    const TAsmStruct& a = *assembly.assembler;
    // 10 reserved words, 5 more for BUF, then LDA and END: 17 rows from four lines. BUF begins at
    // 10, which makes LDA BUF the word 1210.
    EXPECT_EQ(a.programlines, 17);
    EXPECT_STREQ(a.addr[10], "10");
    EXPECT_STREQ(a.objcode[10], "????");
    // The words of BUF after its first have rows with *** in place of a line number. They keep the
    // row index equal to the address, but the listing leaves them out.
    for (int row = 11; row < 15; ++row) {
        EXPECT_STREQ(a.line[row], "***");
        EXPECT_STREQ(a.objcode[row], "????");
        EXPECT_EQ(std::atoi(a.addr[row]), row);
    }
    EXPECT_STREQ(a.addr[15], "15");
    EXPECT_STREQ(a.line[15], "  3");
    EXPECT_STREQ(a.objcode[15], "1210");
    EXPECT_TRUE(Contains(assembly.listing, "         10  ????   2  BUF   BSS 0005"));
    EXPECT_FALSE(Contains(assembly.listing, "***"));
}

TEST(AssemblyPass, EmptyBssTakesNoWordAndItsLabelNamesTheNext)
{
    TAssembly assembly;
    EXPECT_EQ(assembly.Run(Document({Stmt("HERE", "BSS", "0000"), Stmt("", "LDA", "HERE"), kEnd})), 0);
    EXPECT_STREQ(assembly.assembler->objcode[0], "&&&&");
    EXPECT_STREQ(assembly.assembler->addr[1], "00");
    EXPECT_STREQ(assembly.assembler->objcode[1], "1200");
    EXPECT_TRUE(Contains(assembly.listing, "         00  ????   1  HERE  BSS 0000"));
}

TEST(AssemblyPass, BssPastTheLastWordOverflowsMemory)
{
    TAssembly assembly;
    // The first BSS fills 00 to 97 and leaves two words for the five of the second. Rows stop at
    // 99, and the listing names the overflow but no missing end, although END has no row left.
    EXPECT_EQ(assembly.Run(Document({Stmt("", "BSS", "0098"), Stmt("", "BSS", "0005"), kEnd})), 2);
    EXPECT_EQ(assembly.assembler->programlines, 100);
    EXPECT_STREQ(assembly.assembler->addr[99], "99");
    EXPECT_TRUE(Contains(assembly.listing, "Memory Overflow in Previous Instruction\r\n"
                                           "2 errors exceeds maximum allowed of 0\r\n\r\n"));
    EXPECT_FALSE(Contains(assembly.listing, "Program Missing End"));
}

TEST(AssemblyPass, BssReachingTheLastRowCountsAnError)
{
    TAssembly assembly;
    // Rows 0..99 are all used, so END has no row: one letterless error and the missing end.
    EXPECT_EQ(assembly.Run(Document({Stmt("", "HLT"), Stmt("", "BSS", "0099"), kEnd})), 2);
    EXPECT_EQ(assembly.Letters(1), "");
    EXPECT_TRUE(Contains(assembly.listing, "Program Missing End\r\n"));
}

TEST(AssemblyPass, HundredStatementsLeaveNoRoomForEnd)
{
    TAssembly exactly;
    // A hundred lines just fit, so the only error is the missing end.
    EXPECT_EQ(exactly.Run(Repeat(Stmt("", "HLT"), 100)), 1);
    EXPECT_EQ(exactly.assembler->programlines, 100);
    EXPECT_TRUE(Contains(exactly.listing, "Program Missing End\r\n"));
    EXPECT_FALSE(Contains(exactly.listing, "Too Many Lines"));

    TAssembly longer;
    EXPECT_EQ(longer.Run(Repeat(Stmt("", "HLT"), 100) + kEnd), 2);
    EXPECT_TRUE(Contains(longer.listing, "Too Many Lines in Program\r\nProgram Truncated at Line No 100\r\n"
                                         "Program Missing End\r\n2 errors"));
}

TEST(AssemblyPass, OnlyTheFirstHundredLinesAreRead)
{
    TAssembly assembly;
    const std::string text = Repeat(Stmt("", "BSS", "0000"), 119) + kEnd + "\n" + Repeat(Stmt("", "HLT"), 30);
    EXPECT_EQ(assembly.Run(text), 2);
    EXPECT_EQ(assembly.assembler->programlines, 100);
    EXPECT_TRUE(Contains(assembly.listing, "Program Truncated at Line No 100\r\nProgram Missing End\r\n"));
}

TEST(AssemblyPass, EmptyHundredthLineOfALongerDocumentIsNoRow)
{
    TAssembly assembly;
    assembly.Run(Repeat(Stmt("", "HLT"), 99) + "\n" + kEnd + "\n");
    EXPECT_EQ(assembly.assembler->programlines, 99);
    EXPECT_EQ(assembly.errors, 2);
}

TEST(AssemblyPass, SummaryCountsInSingularAndPlural)
{
    TAssembly one;
    EXPECT_EQ(one.Run(Document({Stmt("", "LDA", "Y"), kEnd})), 1);
    EXPECT_TRUE(Contains(one.listing, "\r\n1 error exceeds maximum allowed of 0\r\n\r\nError Codes: \r\n"));

    TAssembly three;
    // Each of the three statements adds one error: Y is undefined, lda is not in capitals and DEC
    // refuses +001. Only the noun takes the plural; "exceeds" stays as it is.
    EXPECT_EQ(three.Run(Document({Stmt("", "LDA", "Y"), Stmt("", "lda"), Stmt("", "DEC", "+001"), kEnd})), 3);
    EXPECT_TRUE(Contains(three.listing, "\r\n3 errors exceeds maximum allowed of 0\r\n\r\n"));
    EXPECT_TRUE(Contains(three.listing, std::string(kLegend) + "Assembly Not Successful\r\n"));
}

TEST(AssemblyPass, NinetyNineSymbolsFitAndTheHundredthDoesNot)
{
    std::string text;
    for (int k = 0; k < 99; ++k)
        text += Stmt("S" + std::to_string(k), "HLT") + "\n";
    // A hundred labelled rows leave none for END; the refused label stays undefined.
    TAssembly assembly;
    // S0 to S98 fill the 99 places for symbols. NEXT is refused with a T, and because it was not
    // entered, its own address field gets a U; the missing END is the third error.
    EXPECT_EQ(assembly.Run(text + Stmt("NEXT", "LDA", "NEXT")), 3);
    EXPECT_EQ(assembly.Letters(98), "");
    EXPECT_EQ(assembly.Letters(99), "TU");
    EXPECT_EQ(assembly.assembler->nosymbols, 99);
    EXPECT_TRUE(Contains(assembly.listing, "Program Missing End\r\n3 errors"));
}

TEST(AssemblyPass, ReassemblyIgnoresRowsAndSymbolsOfTheLastProgram)
{
    TAssembly assembly;
    EXPECT_EQ(assembly.Run(Document({Stmt("X", "HLT"), Stmt("", "HLT"), Stmt("", "HLT"), kEnd})), 0);
    // Row 3 held END; now it is a reserved word, so the end is missing.
    EXPECT_EQ(assembly.Run(Document({Stmt("", "BSS", "0004")})), 1);
    EXPECT_TRUE(Contains(assembly.listing, "Program Missing End\r\n"));
    // X was defined two runs earlier by this same assembler, so the U shows that its symbols were
    // cleared.
    EXPECT_EQ(assembly.Run(Document({Stmt("", "LDA", "X"), kEnd})), 1);
    EXPECT_EQ(assembly.Letters(0), "U");
}

TEST(AssemblyPass, GlobalOperationsWorkOnTheGlobals)
{
    TTextLines document(Document({Stmt("", "LDA", "N"), Stmt("N", "DEC", "0007"), kEnd}));
    {
        // The document is a local and TheMachine is global, so the binding must end within this
        // test.
        const TEditBinding bound(TheMachine, document);
        EXPECT_EQ(TheAssembler.Assm(), 0);
    }
    EXPECT_STREQ(TheMachine.mesg, "Assembly Successful\r\n");
    // Three header lines, three statement rows and the verdict.
    EXPECT_EQ(OutputLines.Length(), 3 + 3 + 1);
    EXPECT_STREQ(TheAssembler.objcode[0], "1201");
    // Emptied first, so that the next length counts only the rows WriteToOutputList adds: no
    // header and no verdict.
    Drain(OutputLines);
    TheAssembler.WriteToOutputList();
    EXPECT_EQ(OutputLines.Length(), 3);
    EXPECT_EQ(TheAssembler.asmcount, 3);
    // The queue is shared by the whole program, so it is left empty for whatever runs next.
    Drain(OutputLines);
}

TEST(AssemblyPass, NoDocumentIsAnEmptyOne)
{
    TAssembly assembly;
    // Calls Assemble directly, because Run would bind a document to the machine. Without one the
    // result is that of an empty text: one error, the missing end.
    EXPECT_EQ(Assemble(*assembly.assembler, assembly.machine, assembly.lines), 1);
    EXPECT_TRUE(Contains(Drain(assembly.lines), "Program Missing End\r\n"));
}

} // namespace
