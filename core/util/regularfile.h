#ifndef TELK_UTIL_REGULARFILE_H
#define TELK_UTIL_REGULARFILE_H

#include <cstddef>
#include <cstdio>
#include <string>

// Opens path for reading in binary mode only if it is a regular file. The
// file is opened without blocking (a FIFO or a device never holds the caller
// up) and its type is checked on the open descriptor, so a name swapped for
// something else between a check and the open cannot slip through. Null for
// anything that is not a regular file or cannot be opened.
FILE* OpenRegularFile(const std::string& path);

// Reads a whole regular file of fewer than limit bytes, opened as
// OpenRegularFile opens it, straight into text. False, with a short reason
// ("No such file or directory", "not a regular file", "too large (1 MiB at
// most)"), when the file cannot be read; text is then left as it was.
bool ReadSmallFile(const std::string& path, size_t limit, std::string& text, std::string& reason);

// True for the reason ReadSmallFile gives a file of limit bytes or more.
bool IsTooLarge(const std::string& reason);

#endif
