#ifndef TELK_CLI_OUTPUTFILE_H
#define TELK_CLI_OUTPUTFILE_H

#include <string>

// Writes text as the whole content of the file at path. A regular file (or
// a new one) is written beside it first and then put in its place, so a
// failed write leaves what was there; anything else (a terminal, a pipe,
// /dev/stdout) is written directly, without blocking on a FIFO that has no
// reader. False with the reason when it could not be written.
bool WriteWholeFile(const std::string& path, const std::string& text, std::string& reason);

#endif
