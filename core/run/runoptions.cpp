#include "core/run/runoptions.h"

#include <cstdio>

#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"

namespace {

// The bytes of the start of name that fit into room bytes without cutting a
// UTF-8 sequence.
int FittingBytes(const std::string& name, size_t room)
{
    if (name.size() <= room)
        return static_cast<int>(name.size());
    size_t length = room;
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        --length;
    return static_cast<int>(length);
}

} // namespace

void PublishRunOptions(const TRunOptions& options, TTelkStruct& machine)
{
    // The machine's field holds the name as far as it fits; the run opens
    // the data set by the document's whole name.
    std::snprintf(machine.UseDataName, sizeof machine.UseDataName, "%.*s",
                  FittingBytes(options.DataName, sizeof machine.UseDataName - 1),
                  options.DataName.c_str());
    machine.UseDebugger = options.DebugIt;
    machine.UseDataSet = options.DataSet;
}

void OptionsConfirmation(const TTelkStruct& m, char* text, size_t size)
{
    OptionsConfirmation(m, m.UseDataName, text, size);
}

void OptionsConfirmation(const TTelkStruct& m, const char* dataName, char* text, size_t size)
{
    const char* trace = m.UseDebugger ? kTraceWord : kNoTraceWord;
    if (m.UseDataSet)
        std::snprintf(text, size, kDataSetInputText, dataName, trace);
    else
        std::snprintf(text, size, kInteractiveInputText, trace);
}

const char* DataSetErrorCaption(int useDebugger)
{
    return useDebugger ? kHaltDebugCaption : kHaltRunCaption;
}
