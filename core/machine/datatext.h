#ifndef TELK_MACHINE_DATATEXT_H
#define TELK_MACHINE_DATATEXT_H

#include <cstddef>

// A data set held in memory (a grading case's lines, the page's document):
// its bytes, which the holder keeps alive while the machine reads them, and
// the read position. Read line by line as a data set file is, without the
// C library's streams and their locks.
// A plain struct, cleared with the machine byte by byte.
struct TDataText {
    const char* bytes; // null: the data set, if any, is a file
    size_t size;
    size_t at;
};

// Reads one line as getliner reads one of a file: at most max bytes kept
// and terminated, the rest of the line consumed, a carriage return right
// before the line feed dropped. Returns the bytes kept, or -1 at the end.
int getliner(TDataText& text, char* buffer, int max);

#endif
