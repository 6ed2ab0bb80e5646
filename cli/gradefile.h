#ifndef TELK_CLI_GRADEFILE_H
#define TELK_CLI_GRADEFILE_H

#include <string>

#include "core/grading/grader.h"

// Reads the program file (an .asm name is assembly) and grades it with
// grader. A program that cannot be read fails every case with the reason.
TProgramResult GradeProgramFile(TGrader& grader, const std::string& program, const TCaseFile& cases);

#endif
