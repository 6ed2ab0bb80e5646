#ifndef TELK_EXECUTION_DATACHECK_H
#define TELK_EXECUTION_DATACHECK_H

#include "core/machine/documentlines.h"
#include "core/machine/livemarks.h"

// The live check of a data set document: every line a read instruction
// would refuse (an empty line, a short one, one that starts with a blank or
// holds a non-digit, or whose fifth character is not a space), marked with
// the Input dialog's text that says what a number must look like. A final
// empty line, as a line break at the end leaves, is never read.
void CheckDataSet(const TDocumentLines& doc, TLiveReport& report);

#endif
