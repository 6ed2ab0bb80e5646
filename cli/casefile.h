#ifndef TELK_CLI_CASEFILE_H
#define TELK_CLI_CASEFILE_H

#include <string>

#include "grading/cases.h"

// Reads the cases file at path, and the data files it names (1 MiB at most
// each), from disk; on bad input false with the message, as ReadCaseText.
bool LoadCaseFile(const std::string& path, TCaseFile& file, std::string& error);

#endif
