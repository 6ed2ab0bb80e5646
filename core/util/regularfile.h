#ifndef TELK_UTIL_REGULARFILE_H
#define TELK_UTIL_REGULARFILE_H

#include <cstdio>
#include <string>

// Opens path for reading in binary mode only if it is a regular file. The
// file is opened without blocking (a FIFO or a device never holds the caller
// up) and its type is checked on the open descriptor, so a name swapped for
// something else between a check and the open cannot slip through. Null for
// anything that is not a regular file or cannot be opened.
FILE* OpenRegularFile(const std::string& path);

#endif
