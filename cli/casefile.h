#ifndef TELK_CLI_CASEFILE_H
#define TELK_CLI_CASEFILE_H

#include <string>

#include "grading/cases.h"

// Reads the cases file at path, and the data files it names (1 MiB at most
// each), from disk; on bad input false with the message, as ReadCaseText.
bool LoadCaseFile(const std::string& path, TCaseFile& file, std::string& error);

// Checks text, the cases file at path already read, with its data files
// read from disk beside it, as LoadCaseFile does.
bool ReadCaseTextBeside(const std::string& text, const std::string& path, TCaseFile& file, std::string& error);

#endif
