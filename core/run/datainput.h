#ifndef TELK_EXECUTION_DATAINPUT_H
#define TELK_EXECUTION_DATAINPUT_H

// The data set reader lives in the machine; its users here came for it.
#include "core/machine/dataset.h"
#include "core/machine/texts.h"

class TTelkStruct;

// The check of the Input dialog's OK: at most the first four characters of
// text, accepted by VerifyLine, become inputdata. Returns false, leaving
// inputdata alone, for anything else.
bool AcceptInputNumber(TTelkStruct& machine, const char* text);

// The text of the box that refuses an incomplete number: kIncorrectDataText
// and kIncorrectDataCaption (machine/texts.h).

#endif
