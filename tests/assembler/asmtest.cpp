/*
 * Builds assembler source in fixed columns and runs it through an assembler with its own machine
 * and line queue. Stmt lays out one line by way of WithColumn, Document joins such lines, and
 * TAssembly::Run assembles the text and keeps the error count and listing for the tests to read.
 */
#include "asmtest.h"

#include <fstream>
#include <sstream>

#include "testsupport.h"
#include "core/util/textlines.h"
#include "core/machine/editbinding.h"

std::string WithColumn(std::string line, int column, const std::string& text)
{
    const size_t start = static_cast<size_t>(column - 1);
    // Grows the line only when it is too short: END at column 7 of an empty line gives six blanks
    // and END.
    if (line.size() < start + text.size())
        line.resize(start + text.size(), ' ');
    line.replace(start, text.size(), text);
    return line;
}

std::string Stmt(const std::string& label, const std::string& operation, const std::string& address,
                 char sign, char number, const std::string& remarks)
{
    std::string line = WithColumn("", 1, label);
    line = WithColumn(line, 7, operation);
    line = WithColumn(line, 11, address);
    // Written after the address, so sign and number overwrite whatever an address of more than
    // four characters left in columns 15 and 16.
    line = WithColumn(line, 15, std::string(1, sign) + number);
    line = WithColumn(line, 20, remarks);
    const size_t end = line.find_last_not_of(' ');
    return end == std::string::npos ? "" : line.substr(0, end + 1);
}

std::string Document(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TAssembly::TAssembly() : machine(ZeroMachine()) {}

int TAssembly::Run(const std::string& text)
{
    TTextLines document(text);
    {
        const TEditBinding bound(machine, document);
        errors = Assemble(*assembler, machine, lines);
    }
    // Draining empties the queue, so a second Run lists only its own program.
    listing = Drain(lines);
    return errors;
}

std::string TAssembly::Letters(int row) const
{
    std::string letters = assembler->error[row];
    const size_t end = letters.find_last_not_of(' ');
    return end == std::string::npos ? "" : letters.substr(0, end + 1);
}

std::string ReadFileText(const std::string& path, bool& ok)
{
    // Binary mode keeps \r\n as it stands in the file.
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
