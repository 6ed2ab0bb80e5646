#ifndef TELK_GRADING_GRADETEXT_H
#define TELK_GRADING_GRADETEXT_H

#include <string>

#include "core/grading/grader.h"

// Grades the text of the program named program (a name that ends in .asm,
// in any case, is assembly; any other is machine code) with grader against
// every case: what telk-cli test does with a program's file, and the page
// with its current document.
TProgramResult GradeText(TGrader& grader, const std::string& program, const std::string& text,
                         const TCaseFile& cases);

#endif
