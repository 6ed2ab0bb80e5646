#ifndef TELK_CLI_CASES_H
#define TELK_CLI_CASES_H

#include <functional>
#include <string>
#include <vector>

#include "core/grading/gradecase.h"

// Reads the data set file a case names (the name as the case gives it,
// relative to the cases file's folder); false with the reason when it
// cannot be read.
using TDataFileReader = std::function<bool(const std::string& name, std::string& bytes, std::string& reason)>;

// Reads and checks the text of a cases file named path: top-level keys are
// defaults, each [[case]] table one case. On bad input the result is false
// and error holds one line naming the file, the line and the key
// ("cases.toml:7: expect_A: ...").
bool ReadCaseText(const std::string& text, const std::string& path, const TDataFileReader& readData,
                  TCaseFile& file, std::string& error);

#endif
