#ifndef TELK_MACHINE_DATASET_H
#define TELK_MACHINE_DATASET_H

#include <cstdio>
#include <string>

class TTelkStruct;

// The data set a run's read instructions take their numbers from: opening
// it, reading it line by line, starting it over and closing it.

// Reads one line of file into buffer, keeping at most max bytes and a
// terminator; the rest of a longer line is consumed. A carriage return right
// before the line feed is not part of the line. Returns the bytes kept, or -1
// when the file ended before any byte of a line (or there is no file).
int getliner(FILE* file, char* buffer, int max);

// Opens the data set called name (of any length) for a run, closing one
// left open. A relative name is taken from folder when folder is not empty.
// Only a regular file is opened, without ever waiting on a FIFO or a
// device. On failure mesg holds the "Can't Open Data File for Reading" text
// and the result is false.
bool OpenNamedDataSet(TTelkStruct& machine, const std::string& name, const char* folder);

// Opens the data set file at path for a run, closing one left open; on
// failure as OpenNamedDataSet.
bool OpenDataSetFile(TTelkStruct& machine, const std::string& path);

// Makes bytes the data set of a run, read from its first line; the caller
// keeps bytes alive and unchanged until the data set is closed.
void OpenDataText(TTelkStruct& machine, const std::string& bytes);

// Closes the data set file if one is open.
void CloseDataSet(TTelkStruct& machine);

// Starts the open data set over from its first line (a restarted run reads
// the same numbers again); nothing happens when none is open.
void RewindDataSet(TTelkStruct& machine);

#endif
