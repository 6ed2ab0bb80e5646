#ifndef TELK_VIEWS_MEMORYDUMP_H
#define TELK_VIEWS_MEMORYDUMP_H

#include <cstddef>

class TTelkStruct;

enum { kMemoryDumpSize = 1500, kMemoryDumpLength = 1020 };

// The memory dump text: 20 rows, row r showing locations r, r+20, r+40, r+60
// and r+80, each as its label and word, entries separated by a blank and
// every row ended by "\r\n". Writes into text (size kMemoryDumpSize or more).
void BuildMemoryDump(const TTelkStruct& machine, char* text, size_t size);

#endif
