#ifndef TELK_EXECUTION_RUNOPTIONS_H
#define TELK_EXECUTION_RUNOPTIONS_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/machine/texts.h"

class TTelkStruct;

// The run options of one document: whether Run traces the program in the
// step debugger, whether read instructions take their numbers from a data
// set file, the name of that file as the student typed it, and the folder a
// relative name is looked up in (the document's own folder; empty, the
// current folder, for a document never saved).
struct TRunOptions {
    int16_t DebugIt = 0;
    int16_t DataSet = 0;
    std::string DataName;
    std::string Folder;
};

// Makes options the machine's run options (UseDebugger, UseDataSet,
// UseDataName), as the active document's are whenever it becomes active. A
// name longer than the machine holds is cut to the whole characters that fit
// its 49 bytes; the data set itself is opened by the document's whole name.
void PublishRunOptions(const TRunOptions& options, TTelkStruct& machine);

// The confirmation the Options command shows once the options are stored:
// "Input is Interactive" or "Input from Data Set \n" and the name as typed,
// then "\n" and "Trace" or "No Trace".
void OptionsConfirmation(const TTelkStruct& machine, char* text, size_t size);
// The same with dataName, of any length, as the data set's name.
void OptionsConfirmation(const TTelkStruct& machine, const char* dataName, char* text, size_t size);

// The box text for a data set option without a name: kNameDataSetText
// (machine/texts.h).

// The caption of the box that reports a data set file that cannot be
// opened, for a continuous run or a debugger run.
const char* DataSetErrorCaption(int useDebugger);

#endif
