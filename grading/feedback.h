#ifndef TELK_GRADING_FEEDBACK_H
#define TELK_GRADING_FEEDBACK_H

#include <string>

#include "core/grading/grader.h"
#include "grading/roster.h"

// The feedback a student gets of one program: the program and the
// student, each case passed or failed (a visible case with its reason,
// what explains it and its hint; a hidden one with nothing but that it
// passed or failed and its points), then the total.
std::string FeedbackText(const TProgramResult& result, const TStudent* student);

// The feedback file's name: the student's roster id where there is one,
// else the program's name with each '/' written as '_'; ".txt" after it.
std::string FeedbackFileName(const std::string& program, const TStudent* student);

#endif
