#ifndef TELK_EXTRAS_KEPTRUNOPTIONS_H
#define TELK_EXTRAS_KEPTRUNOPTIONS_H

#include <QString>

#include "core/run/runoptions.h"

// A document's run options kept for its file between starts: the Debug
// switch, the DataSet switch and the data set's name, in the program's
// settings under the file's canonical path. Nothing is written beside the
// student's file. Only while the run keeps its settings (KeepBetweenRuns).

// Keeps options for the file at path (an existing file).
void KeepRunOptions(const QString& path, const TRunOptions& options);

// The options kept for the file at path, if any: Debug, DataSet and the
// name are set in options (its folder stays); false when none are kept.
bool KeptRunOptions(const QString& path, TRunOptions& options);

#endif
