// The operation table: its look-ups, the decoded instruction text, and that
// the assembler and the cycle agree with its rows.
#include <gtest/gtest.h>

#include <cstring>

#include "core/assembler/telkasm.h"
#include "core/machine/cycle.h"
#include "core/machine/operations.h"
#include "testsupport.h"

TEST(OperationTable, EveryRowIsFoundByItsCodeAndNothingElseIs)
{
    int found = 0;
    // The range reaches past two-digit codes on both sides, so negative and three-digit codes are
    // shown to find no row.
    for (int code = -100; code < 1000; ++code) {
        const TOperationRow* row = FindOperation(code);
        if (!row)
            continue;
        ++found;
        EXPECT_EQ(static_cast<int>(row->code), code);
        // Compares addresses: both look-ups must lead to the same row of the table, not to an
        // equal copy.
        EXPECT_EQ(&OperationRow(row->code), row);
    }
    // Two rows sharing a code would be found only once and leave this count short.
    EXPECT_EQ(found, kOperationCount);
    EXPECT_EQ(FindOperation(99), nullptr) << "END's 99 is the end mark, not an operation";
}

TEST(OperationTable, TheAssemblerGivesEachMnemonicItsRowsCode)
{
    TAsmStruct assembler;
    for (const TOperationRow& row : kOperationTable)
        EXPECT_EQ(assembler.check(row.mnemonic), static_cast<int>(row.code)) << row.mnemonic;
    EXPECT_EQ(assembler.check("END"), kCodeEND);
    EXPECT_EQ(assembler.check("BSS"), kCodeBSS);
    EXPECT_EQ(assembler.check("DEC"), kCodeDEC);
    // Mnemonics are matched in capitals only.
    EXPECT_EQ(assembler.check("lda"), kCodeUnknown);
}

TEST(OperationTable, DescribesAnInstructionWord)
{
    struct Case { const char* word; const char* text; };
    // The sign matters only when the code is not zero: "-0012" still decodes to 0 and halts, while
    // "-1245" decodes to -12, which has no row.
    const Case cases[] = {
        {" 1222", "LDA 22  (A := word 22)"},
        {" 3705", "AMJ 05  (jump to 05 if A < 0)"},
        {" 2099", "STA 99  (word 99 := A)"},
        {" 0000", "HLT 00  (halt)"},
        {"-0012", "HLT 12  (halt)"},
        {" 5000", "NOP 00  (nothing, go on)"},
        {" 9900", kNoOperationText},
        {"-1245", kNoOperationText},
        {" 1345", kNoOperationText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeInstruction(c.word), c.text) << c.word;
}

// The step debugger's refreshes come from the row of the operation carried out.
TEST(OperationTable, TheCycleReportsTheCodeOfTheRowItCarriedOut)
{
    for (const TOperationRow& row : kOperationTable) {
        TTelkStruct m = ZeroMachine();
        m.current_instruct = 0;
        // Puts the row's code in front of address 10, so code 12 becomes the word 1210. Location
        // 10 holds 7, an operand that is not zero.
        WriteWord(m.memory[0], static_cast<int>(row.code) * 100 + 10);
        WriteWord(m.memory[10], 7);
        // One answer is ready in case the row's operation reads a number.
        TScriptedInput input({"0003"});
        char line[kOutputLineSize];
        EXPECT_EQ(RunCycle(m, line, input).code, static_cast<int>(row.code)) << row.mnemonic;
    }
}
