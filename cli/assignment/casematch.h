#ifndef TELK_CLI_ASSIGNMENT_CASEMATCH_H
#define TELK_CLI_ASSIGNMENT_CASEMATCH_H

#include <string>
#include <vector>

#include "core/grading/gradecase.h"

// The lines of a data set as a run's read instructions take them: split at
// each line feed, a carriage return right before it dropped; the text
// after the last line feed is a line when it is not empty.
std::vector<std::string> DataLines(const std::string& bytes);

// True when two cases give any program the same run and the same verdict:
// every value the grader uses is the same (where in a file they stand is
// not), the data compared line by line as a run reads it.
bool SameCase(const TGradeCase& a, const TGradeCase& b);

#endif
