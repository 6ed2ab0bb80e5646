#include "execution/runoptions.h"

#include <cstdio>

#include "machine/telkstrc.h"

const char kNameDataSetText[] = " You Must Name a Data Set\n            OR\nYou Must Uncheck DATA SET";

const char kDataSetNameTooLongText[] = "The Name of This Data Set is Longer\n"
                                       "than 49 Characters.\n"
                                       "Move it into the Program's Folder,\n"
                                       "or Give it a Shorter Name";

void PublishRunOptions(const TRunOptions& options, TTelkStruct& machine)
{
    std::snprintf(machine.UseDataName, sizeof machine.UseDataName, "%.*s",
                  int(sizeof machine.UseDataName - 1), options.DataName.c_str());
    machine.UseDebugger = options.DebugIt;
    machine.UseDataSet = options.DataSet;
}

void OptionsConfirmation(const TTelkStruct& m, char* text, size_t size)
{
    const char* trace = m.UseDebugger ? "Trace" : "No Trace";
    if (m.UseDataSet)
        std::snprintf(text, size, "Input from Data Set \n%s\n%s", m.UseDataName, trace);
    else
        std::snprintf(text, size, "Input is Interactive\n%s", trace);
}

const char* DataSetErrorCaption(int useDebugger)
{
    return useDebugger ? "HALT DEBUG" : "HALT RUN";
}
