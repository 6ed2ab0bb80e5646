// The error letters and object word of one row, for each field check.
#include <gtest/gtest.h>

#include <vector>

#include "asmtest.h"

namespace {

// Assembles small programs and compares the error letters and object word of one row with a table.
// RowCases lists the programs, most of them built by Alone or WithX07 around a single statement;
// the parameterized test joins the lines, runs them through a TAssembly and looks at the row named
// in the case. Rows count from 0, and a BSS takes one row for each word it reserves, so a row is
// not simply a line of the program. A separate test asks the operation table directly.
struct TRowCase {
    // Also becomes the test's name in gtest, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    std::vector<std::string> program;
    int row;              // the row looked at
    const char* letters;  // its error letters, in order
    const char* object;   // its object word
};

// Lets gtest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const TRowCase& c) { return out << c.name; }

const std::string kEnd = Stmt("", "END");

// X stands for address 07 (a BSS of seven words before it); the
// instruction is row 8.
std::vector<std::string> WithX07(const std::string& instruction)
{
    return {Stmt("", "BSS", "0007"), Stmt("X", "DEC", "0042"), instruction, kEnd};
}

// The statement is row 0. A symbol it refers to is undefined unless the statement's own label
// defines it, which is how BlankOperationField gets its U.
std::vector<std::string> Alone(const std::string& statement) { return {statement, kEnd}; }

// Every letter at once, each in its place: L, B (5-6), O, B (10), A, S, N, B (17-19).
const std::string kEveryLetter =
    WithColumn(WithColumn(WithColumn(Stmt("1AB", "lda", "12AB", '*', 'x'), 5, "x"), 10, "y"), 17, "zzz");

// An instruction's object word is two digits of operation code and two of address. With X at 07,
// LDA X+1 gives 12 and 08, so 1208, and STA X-7 gives 2000. X-9 would be -2 and 97+5 would be 102;
// both get the letter X and address 00. An unknown mnemonic gives code 00 but keeps a good
// address, hence 0007.
std::vector<TRowCase> RowCases()
{
    return {
        {"LdaWithBlankAddress", Alone(Stmt("", "LDA")), 0, "", "1200"},
        {"HltAlone", Alone(Stmt("", "HLT")), 0, "", "0000"},
        {"EndAlone", {kEnd}, 0, "", "9900"},
        {"EndNamesItsStart", {Stmt("", "HLT"), Stmt("GO", "HLT"), Stmt("", "END", "GO")}, 2, "", "9901"},
        {"EveryMnemonicCode", Alone(Stmt("", "PRI")), 0, "", "6600"},
        {"LowerCaseMnemonic", Alone(Stmt("", "lda")), 0, "O", "0000"},
        {"LowerCaseMnemonicKeepsAddress", WithX07(Stmt("", "lda", "X")), 8, "O", "0007"},
        {"BlankOperationField", Alone(Stmt("", "", "X")), 0, "OU", "0000"},
        {"SymbolPlusDigit", WithX07(Stmt("", "LDA", "X", '+', '1')), 8, "", "1208"},
        {"SymbolMinusDigit", WithX07(Stmt("", "STA", "X", '-', '7')), 8, "", "2000"},
        {"SymbolMinusDigitBelowZero", WithX07(Stmt("", "LDA", "X", '-', '9')), 8, "X", "1200"},
        {"SymbolPlusDigitAbove99",
         {Stmt("", "BSS", "0097"), Stmt("X", "DEC", "0000"), Stmt("", "LDA", "X", '+', '5'), kEnd}, 98, "X",
         "1200"},
        {"NumberAsAddress", Alone(Stmt("", "LDA", "0025")), 0, "A", "1200"},
        {"BlankInsideAddress", Alone(Stmt("", "LDA", "X 5")), 0, "A", "1200"},
        {"UndefinedSymbol", Alone(Stmt("", "LDA", "Y")), 0, "U", "1200"},
        {"ForwardReference", {Stmt("", "LDA", "Y"), Stmt("Y", "DEC", "0005"), kEnd}, 0, "", "1201"},
        {"SecondDefinitionFlagged", {Stmt("X", "HLT"), Stmt("X", "HLT"), kEnd}, 1, "M", "0000"},
        {"ReferenceUsesFirstDefinition",
         {Stmt("", "HLT"), Stmt("X", "HLT"), Stmt("X", "HLT"), Stmt("", "LDA", "X"), kEnd}, 3, "", "1201"},
        {"LabelFillsFourColumns", {Stmt("AB12", "HLT"), Stmt("", "LDA", "AB12"), kEnd}, 1, "", "1200"},
        {"LabelLeadingBlank", Alone(Stmt(" AB", "HLT")), 0, "L", "0000"},
        {"LabelInnerBlank", Alone(Stmt("A B", "HLT")), 0, "L", "0000"},
        {"LabelLeadingDigit", Alone(Stmt("1AB", "HLT")), 0, "L", "0000"},
        {"LabelUnderscore", Alone(Stmt("A_B", "HLT")), 0, "L", "0000"},
        {"LabelLowerCase", Alone(Stmt("ab", "HLT")), 0, "L", "0000"},
        {"LabelOutsideAscii", Alone(Stmt("\xC3\x89T", "HLT")), 0, "L", "0000"},
        {"BssCount100Accepted", {Stmt("", "BSS", "0100")}, 0, "", "????"},
        {"BssCount101", Alone(Stmt("", "BSS", "0101")), 0, "A", "0000"},
        {"BssCount100WithoutLeadingZero", Alone(Stmt("", "BSS", "100")), 0, "A", "0000"},
        {"BssCountZero", Alone(Stmt("", "BSS", "0000")), 0, "", "&&&&"},
        {"BssWithSign", Alone(Stmt("", "BSS", "0001", '+')), 0, "S", "????"},
        {"BssWithNumber", Alone(Stmt("", "BSS", "0001", ' ', '3')), 0, "N", "????"},
        {"DecLowest", Alone(Stmt("", "DEC", "-999")), 0, "", "-999"},
        {"DecHighest", Alone(Stmt("", "DEC", "9999")), 0, "", "9999"},
        {"DecPlusSign", Alone(Stmt("", "DEC", "+123")), 0, "A", "0000"},
        {"DecShort", Alone(Stmt("", "DEC", "12")), 0, "A", "0000"},
        {"PlusWithoutDigit", WithX07(Stmt("", "LDA", "X", '+')), 8, "N", "1207"},
        {"DigitWithoutSign", WithX07(Stmt("", "LDA", "X", ' ', '1')), 8, "N", "1207"},
        {"AsteriskSign", WithX07(Stmt("", "LDA", "X", '*')), 8, "SN", "1207"},
        {"AsteriskSignWithDigit", WithX07(Stmt("", "LDA", "X", '*', '3')), 8, "S", "1207"},
        {"BlankAddressIgnoresSignAndNumber", Alone(Stmt("", "LDA", "", '+', '5')), 0, "", "1200"},
        {"BlankColumns5And6", Alone(WithColumn(Stmt("", "HLT"), 6, "x")), 0, "B", "0000"},
        {"BlankColumn10", Alone(WithColumn(Stmt("", "HLT"), 10, "x")), 0, "B", "0000"},
        {"BlankColumns17To19", Alone(WithColumn(Stmt("", "HLT"), 19, "x")), 0, "B", "0000"},
        {"RemarksNeedNoBlank", Alone(WithColumn(Stmt("", "HLT"), 20, "anything")), 0, "", "0000"},
        {"EveryInstructionLetterInOrder", Alone(kEveryLetter), 0, "LBOBASNB", "0000"},
        {"EveryBssLetterInOrder",
         Alone(WithColumn(WithColumn(WithColumn(Stmt("1AB", "BSS", "12AB", '*', 'x'), 5, "x"), 10, "y"), 17, "z")),
         0, "LBBASNB", "0000"},
        {"EveryDecLetterInOrder",
         Alone(WithColumn(WithColumn(WithColumn(Stmt("1AB", "DEC", "+123", '-', '1'), 5, "x"), 10, "y"), 17, "z")),
         0, "LBBASNB", "0000"},
        // A tab is one column, so LDA lands in columns 6-8.
        {"TabsMisalignFields", Alone("LOOP\tLDA\tX"), 0, "BOB", "0000"},
        {"TabAsBlank", Alone("\t     HLT"), 0, "", "0000"},
    };
}

class RowChecks : public testing::TestWithParam<TRowCase> {};

TEST_P(RowChecks, GivesLettersAndObjectWord)
{
    const TRowCase& c = GetParam();
    TAssembly assembly;
    std::string text;
    for (const std::string& line : c.program)
        text += line + "\n";
    // The error count is not checked, since many cases have errors on purpose; the row's letters
    // say which ones.
    assembly.Run(text);
    // On failure the whole listing is printed, which shows where the row and its letters really
    // ended up.
    EXPECT_EQ(assembly.Letters(c.row), c.letters) << assembly.listing;
    EXPECT_EQ(assembly.Object(c.row), c.object) << assembly.listing;
}

INSTANTIATE_TEST_SUITE_P(Assembler, RowChecks, testing::ValuesIn(RowCases()),
                         [](const testing::TestParamInfo<TRowCase>& info) { return info.param.name; });

TEST(Check, ReadsTheOperationTable)
{
    // A newly made assembler is enough: check needs no program to have been run.
    const TAsmStruct assembler;
    EXPECT_EQ(assembler.check("LDA"), 12);
    EXPECT_EQ(assembler.check("HLT"), 0);
    // Codes up to 99 fit the first two digits of an object word, as in 9900 for END. BSS and DEC
    // lie above that range, and 103 is the answer for a name not in the table, wrong case and
    // blanks included.
    EXPECT_EQ(assembler.check("END"), 99);
    EXPECT_EQ(assembler.check("BSS"), 101);
    EXPECT_EQ(assembler.check("DEC"), 102);
    EXPECT_EQ(assembler.check("Lda"), 103);
    EXPECT_EQ(assembler.check("   "), 103);
}

} // namespace
