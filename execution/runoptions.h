#ifndef TELK_EXECUTION_RUNOPTIONS_H
#define TELK_EXECUTION_RUNOPTIONS_H

#include <cstddef>

#include "machine/texts.h"

class TTelkStruct;

// The confirmation the Options command shows once the options are stored:
// "Input is Interactive" or "Input from Data Set \n" and the name as typed,
// then "\n" and "Trace" or "No Trace".
void OptionsConfirmation(const TTelkStruct& machine, char* text, size_t size);

// The box texts (machine/texts.h): kNameDataSetText for a data set option
// without a name; kDataSetNameTooLongText for a data set file picked with
// Browse whose name, even relative to the program's folder, is longer than a
// data set name may be.

// The longest data set name, in bytes.
enum { kDataSetNameMax = 49 };

// The caption of the box that reports a data set file that cannot be
// opened, for a continuous run or a debugger run.
const char* DataSetErrorCaption(int useDebugger);

#endif
