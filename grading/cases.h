#ifndef TELK_GRADING_CASES_H
#define TELK_GRADING_CASES_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/grading/gradecase.h"

// Reads the data set file a case names (the name as the case gives it,
// relative to the cases file's folder); false with the reason when it
// cannot be read.
using TDataFileReader = std::function<bool(const std::string& name, std::string& bytes, std::string& reason)>;

// The most a cases file or a data file it names may hold: 1 MiB less a
// byte.
enum : size_t { kCasesFileLimit = size_t{1} << 20 };

// "NAME: too large (1 MiB at most)": a cases file or data file of
// kCasesFileLimit bytes or more.
std::string CasesTooLargeText(const std::string& name);

// Reads and checks the text of a cases file named path: top-level keys are
// defaults, each [[case]] table one case. On bad input the result is false
// and error holds one line naming the file, the line and the key
// ("cases.toml:7: expect_A: ..."). A data set that the machine would read
// as illegal data because of a byte-order mark or a carriage return is
// taken as it is, with a warning in file.warnings.
bool ReadCaseText(const std::string& text, const std::string& path, const TDataFileReader& readData,
                  TCaseFile& file, std::string& error);

#endif
