// Document kinds, assembly results and loads through the core API.
#include <gtest/gtest.h>

#include "core/api/telk.h"
#include "core/assembler/telkasm.h"
#include "core/machine/editbinding.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"

using namespace telk;

namespace {

// An assembly statement in its columns: label, operation, address, sign
// and number.
std::string Stmt(const std::string& label, const std::string& op, const std::string& address = "",
                 char sign = ' ', char number = ' ')
{
    // Every field is replaced by text of its own length, so the line stays 19 long and the later
    // columns do not shift. Offsets are one less than columns: the operation starts at offset 6,
    // column 7.
    std::string line(19, ' ');
    line.replace(0, label.size(), label);
    line.replace(6, op.size(), op);
    line.replace(10, address.size(), address);
    line[14] = sign;
    line[15] = number;
    // The padding goes again, so a statement ends at its last mark, as typed text would; Stmt("",
    // "HLT") gives six blanks, HLT and a line feed.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line + "\n";
}

} // namespace

// The extension is looked for only behind the last slash, so dir.asm/file is Other. A name that is
// nothing but the extension, .asm, still counts, while asm without its dot does not, and in
// sum.asm.bak only the last extension decides.
TEST(DocumentKindOf, DecidesByTheExtensionOfTheOwnNameInAnyCase)
{
    struct Case {
        const char* name;
        DocumentKind kind;
    } cases[] = {
        {"sum.asm", DocumentKind::Assembly},    {"/a/b/SUM.ASM", DocumentKind::Assembly},
        {"x.tlk", DocumentKind::MachineCode},  {"X.Tlk", DocumentKind::MachineCode},
        {"in.dat", DocumentKind::DataSet},     {"notes.txt", DocumentKind::Other},
        {"asm", DocumentKind::Other},          {"dir.asm/file", DocumentKind::Other},
        {"sum.asm.bak", DocumentKind::Other},  {".asm", DocumentKind::Assembly},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentKindOf(c.name), c.kind) << c.name;
    // The second argument is the kind an empty name gets; left out, it is Other.
    EXPECT_EQ(DocumentKindOf("", DocumentKind::Assembly), DocumentKind::Assembly);
    EXPECT_EQ(DocumentKindOf(""), DocumentKind::Other);
}

// Runs the same text twice, once through the API and once through the assembler itself, and
// expects equal listings and error counts. The text is faulty on purpose (TOTL undefined, a tab,
// no END), so the error lines and closing lines are compared too.
TEST(Assemble, GivesTheListingOfTheAssemblerByteForByte)
{
    const std::string text = Stmt("", "LDA", "X") + Stmt("", "PRI", "TOTL") + Stmt("X", "DEC", "0012") + "\tHLT\n";
    const AssemblyResult r = Assemble(text);

    TAsmStruct assembler;
    TTelkStruct machine(0u);
    TList<char*> lines;
    TTextLines doc(text);
    int errors = 0;
    {
        // The binding is confined to this block, so it has ended before the lines are drained.
        const TEditBinding bound(machine, doc);
        errors = Assemble(assembler, machine, lines);
    }
    EXPECT_EQ(r.listingText, DrainLines(lines));
    EXPECT_EQ(r.errors, errors);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.verdict, "Assembly Not Successful");
    // back() on an empty vector is undefined, so the test stops here if there are no lines.
    ASSERT_FALSE(r.listing.empty());
    EXPECT_EQ(r.listing.back(), "Assembly Not Successful");
}

TEST(Assemble, DiagnosticsSayWhatIsWrongInTheStudentsTerms)
{
    const std::string text = Stmt("", "LDA", "TOTL") + Stmt("N", "DEC", "1234", '5') + "\tHLT\n"
                             + Stmt("", "lda", "N") + Stmt("", "LDA", "0025") + Stmt("", "END");
    const AssemblyResult r = Assemble(text);
    struct Want {
        int line;
        const char* letter;
        Field field;
        int first, last;
        const char* message;
    } wants[] = {
        {1, "U", Field::Address, 11, 14, "TOTL is not defined"},
        {2, "S", Field::Sign, 15, 15, "five digits: a number has at most four"},
        {3, "L", Field::Location, 1, 4, "a tab: fields are placed by blanks"},
        {3, "O", Field::Operation, 7, 9, "a tab: fields are placed by blanks"},
        {4, "O", Field::Operation, 7, 9, "lda: an operation is written in capitals"},
        {5, "A", Field::Address, 11, 14, "0025: an instruction names its address by a label"},
    };
    ASSERT_EQ(r.diagnostics.size(), std::size(wants));
    for (size_t k = 0; k < std::size(wants); ++k) {
        const Diagnostic& d = r.diagnostics[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(d.line, wants[k].line);
        EXPECT_EQ(d.letter, wants[k].letter);
        EXPECT_EQ(d.field, wants[k].field);
        EXPECT_EQ(d.firstColumn, wants[k].first);
        EXPECT_EQ(d.lastColumn, wants[k].last);
        EXPECT_EQ(d.message, wants[k].message);
    }
    EXPECT_EQ(r.diagnostics[0].legend, "U=Undefined Symbol");
}

// A symbol or number typed past column 14 is refused by the sign and number
// columns; the words name what was typed, not a bad sign.
TEST(Assemble, TextRunningPastTheAddressFieldIsNamedAsTyped)
{
    // Columns 11 to 14 hold the address. TOTAL leaves its L in column 15, 123456 puts 5 and 6 in
    // columns 15 and 16, and -12345 puts 4 and 5 there. In the last row X is short enough, so the
    // * in column 15 is reported as a bad sign and not as overrunning text.
    struct Row {
        const char* line;
        const char* sign;
        const char* number;  // "" where column 16 has no mark
    } rows[] = {
        {"      PRI TOTAL", "TOTAL: a label has at most four letters", "TOTAL: a label has at most four letters"},
        {"X     DEC 123456", "123456: a number has at most four digits", "123456: a number has at most four digits"},
        {"X     DEC -12345", "-12345: a constant is four digits, or a minus sign and three",
         "-12345: a constant is four digits, or a minus sign and three"},
        {"X     DEC 12345", "five digits: a number has at most four", ""},
        {"      LDA X   *1", "the sign is +, - or blank", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const AssemblyResult r = Assemble(std::string(row.line) + "\n      END\n");
        std::string sign, number;
        // A field without a diagnostic leaves its string empty, which is what the "" entries of
        // the table compare with.
        for (const Diagnostic& d : r.diagnostics) {
            if (d.field == Field::Sign)
                sign = d.message;
            if (d.field == Field::Number)
                number = d.message;
        }
        EXPECT_EQ(sign, row.sign);
        EXPECT_EQ(number, row.number);
    }
}

TEST(Assemble, AProgramWithoutEndIsMarkedOnItsLastStatement)
{
    const AssemblyResult r = Assemble(Stmt("", "HLT") + Stmt("", "HLT"));
    ASSERT_EQ(r.diagnostics.size(), 1u);
    EXPECT_EQ(r.diagnostics[0].line, 2);
    EXPECT_EQ(r.diagnostics[0].field, Field::Line);
    EXPECT_EQ(r.diagnostics[0].letter, "");
    EXPECT_EQ(r.diagnostics[0].legend, "Program Missing End");
    EXPECT_EQ(r.errors, 1);
}

TEST(Assemble, GivesObjectCodeLineMapAndSymbols)
{
    // Locations: LDA at 0, HLT at 1, R reserves 2 and 3, X at 4 and END at 5, so five lines give
    // six words. LDA X becomes 1204, the operation 12 followed by the address 04.
    const std::string text = Stmt("", "LDA", "X") + Stmt("", "HLT") + Stmt("R", "BSS", "0002")
                             + Stmt("X", "DEC", "-012") + Stmt("", "END");
    const AssemblyResult r = Assemble(text);
    ASSERT_TRUE(r.success);
    ASSERT_EQ(r.objectCode.size(), 6u);
    EXPECT_EQ(r.objectCode[0].word, "1204");
    // Word 3 is the second one reserved by R. No source line stands for it, so its line is 0, and
    // its content is unknown until the load fills it.
    EXPECT_EQ(r.objectCode[3].line, 0);
    EXPECT_EQ(r.objectCode[3].word, "????");
    EXPECT_EQ(r.objectCode[4].location, 4);
    EXPECT_EQ(r.objectCode[5].word, "9900");
    ASSERT_EQ(r.symbols.size(), 2u);
    EXPECT_EQ(r.symbols[0].label, "R");
    EXPECT_EQ(r.symbols[0].location, 2);
    // BSS reserves words without giving them a value, unlike the DEC that defines X.
    EXPECT_EQ(r.symbols[0].value, "");
    EXPECT_EQ(r.symbols[1].label, "X");
    EXPECT_EQ(r.symbols[1].value, "-012");
    ASSERT_EQ(r.lineMap.size(), 5u);
    EXPECT_EQ(r.lineMap[3].line, 4);
    EXPECT_EQ(r.lineMap[3].location, 4);
}

TEST(Load, LoadsMachineCodeOrTheAssemblyAndRefusesABadFill)
{
    LoadOptions fill;
    fill.fill = "0000";
    const LoadResult code = Load("1205\n9900\n", DocumentKind::MachineCode, fill);
    EXPECT_TRUE(code.loaded);
    EXPECT_EQ(code.report, "Load Successful\n99 at (01)\nBegin Execution At Loc (00)");
    // Words in memory carry a sign place in front, blank for plus. Word 2 lies behind the program
    // and so shows the fill.
    EXPECT_EQ(code.machine.memory[0], " 1205");
    EXPECT_EQ(code.machine.memory[2], " 0000");

    // Two errors: the unknown operation XYZ and the missing END. The assembly took place, so its
    // result is there to be read although nothing was loaded.
    const LoadResult bad = Load(Stmt("", "XYZ"), DocumentKind::Assembly, fill);
    EXPECT_FALSE(bad.loaded);
    EXPECT_TRUE(bad.assembled);
    EXPECT_EQ(bad.assembly.errors, 2);

    // The program itself is sound; the fill of two digits is what refuses the load.
    fill.fill = "12";
    EXPECT_FALSE(Load("9900\n", DocumentKind::MachineCode, fill).loaded);
}
