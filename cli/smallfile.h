#ifndef TELK_CLI_SMALLFILE_H
#define TELK_CLI_SMALLFILE_H

#include <cstddef>
#include <string>

// Reads a whole regular file of fewer than limit bytes. A FIFO, a device or
// a folder is refused without blocking on it. False, with a short reason
// ("No such file or directory", "not a regular file", "too large (1 MiB at
// most)"), when the file cannot be read.
bool ReadSmallFile(const std::string& path, size_t limit, std::string& text, std::string& reason);

// True for the reason ReadSmallFile gives a file of limit bytes or more.
bool IsTooLarge(const std::string& reason);

#endif
