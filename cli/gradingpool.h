#ifndef TELK_CLI_GRADINGPOOL_H
#define TELK_CLI_GRADINGPOOL_H

#include <functional>
#include <string>
#include <vector>

#include "cli/grader.h"

// Told, on the calling thread, how many programs are done so far; called a
// few times a second while the workers run and once at the end.
using TProgressReport = std::function<void(int done)>;

// Grades every program with up to jobs worker threads, each with a grader
// of its own. The results are in the order of programs, whatever order the
// threads finish in.
std::vector<TProgramResult> GradeAll(const std::vector<std::string>& programs, const TCaseFile& cases, int jobs,
                                     const TProgressReport& progress = nullptr);

#endif
