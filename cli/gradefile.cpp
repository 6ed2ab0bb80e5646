// A program graded from its file.
#include "cli/gradefile.h"

#include "grading/gradetext.h"
#include "core/util/textlines.h"

TProgramResult GradeProgramFile(TGrader& grader, const std::string& program, const TCaseFile& cases)
{
    std::string text;
    if (!ReadDocumentFile(program, text))
        return FailEveryCase(program, cases, UnableToReadText(program), {}, true);
    // The name goes along with the text because its ending decides the reading: an .asm name means
    // assembly.
    return GradeText(grader, program, text, cases);
}
