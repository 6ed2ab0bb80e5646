#ifndef TELK_TESTS_ASMTEST_H
#define TELK_TESTS_ASMTEST_H

#include <initializer_list>
#include <memory>
#include <string>

#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"

// A source line laid out in its columns: label 1-4, operation 7-9, address
// 11-14, sign 15, number 16, remarks from 20; trailing blanks dropped.
std::string Stmt(const std::string& label, const std::string& operation,
                 const std::string& address = "", char sign = ' ', char number = ' ',
                 const std::string& remarks = "");

// line with text written from column (1-based) on, filled with blanks first.
std::string WithColumn(std::string line, int column, const std::string& text);

// The lines joined into a document, each ended by a line feed.
std::string Document(std::initializer_list<std::string> lines);

// An assembler, a machine and a queue of their own; the assembler is large,
// so it lives on the heap.
struct TAssembly {
    std::unique_ptr<TAsmStruct> assembler = std::make_unique<TAsmStruct>();
    TTelkStruct machine;
    TList<char*> lines;
    int errors = -1;
    std::string listing;

    TAssembly();

    // Assembles text and drains the listing.
    int Run(const std::string& text);

    // The error letters of row, without the blanks that fill them to eight.
    std::string Letters(int row) const;
    std::string Object(int row) const { return assembler->objcode[row]; }
};

// The text of a file, or "" (with ok false) when it cannot be read.
std::string ReadFileText(const std::string& path, bool& ok);

#endif
