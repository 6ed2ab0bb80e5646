#ifndef TELK_VIEWS_MEMORYDUMPTEXT_H
#define TELK_VIEWS_MEMORYDUMPTEXT_H

#include <QString>

#include "core/machine/telkstrc.h"
#include "core/text/memorydump.h"

// The memory dump text of machine, for the windows that show memory.
inline QString MemoryDumpText(const TTelkStruct& machine)
{
    char dump[kMemoryDumpSize];
    BuildMemoryDump(machine, dump, sizeof dump);
    return QString::fromLatin1(dump);
}

#endif
