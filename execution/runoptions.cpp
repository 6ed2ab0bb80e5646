/*
 * Copies the chosen run options into the machine and words the messages that depend on them.
 */
#include "execution/runoptions.h"

#include <cstdio>

#include "machine/telkstrc.h"
#include "machine/texts.h"

void PublishRunOptions(const TRunOptions& options, TTelkStruct& machine)
{
    // A name too long for UseDataName is cut to fit and still terminated.
    std::snprintf(machine.UseDataName, sizeof machine.UseDataName, "%.*s",
                  int(sizeof machine.UseDataName - 1), options.DataName.c_str());
    machine.UseDebugger = options.DebugIt;
    machine.UseDataSet = options.DataSet;
}

void OptionsConfirmation(const TTelkStruct& m, char* text, size_t size)
{
    const char* trace = m.UseDebugger ? kTraceWord : kNoTraceWord;
    // The data set format takes the name before the trace word; the interactive one takes only the
    // trace word.
    if (m.UseDataSet)
        std::snprintf(text, size, kDataSetInputText, m.UseDataName, trace);
    else
        std::snprintf(text, size, kInteractiveInputText, trace);
}

const char* DataSetErrorCaption(int useDebugger)
{
    return useDebugger ? kHaltDebugCaption : kHaltRunCaption;
}
