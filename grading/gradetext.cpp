/*
 * Decides from the program's name whether its text is assembly, then hands everything to the
 * grader.
 */
#include "grading/gradetext.h"

#include "core/api/telk.h"

TProgramResult GradeText(TGrader& grader, const std::string& program, const std::string& text,
                         const TCaseFile& cases)
{
    const bool assembly = telk::DocumentKindOf(program) == telk::DocumentKind::Assembly;
    return grader.GradeText(program, text, assembly, cases);
}
