#ifndef TELK_SHELL_NEWPROGRAM_H
#define TELK_SHELL_NEWPROGRAM_H

#include <QString>

#include "desktop/app/documentkind.h"

struct TProgramKindInfo {
    // The kind the document window takes.
    telk::DocumentKind documentKind;
    // The filter of the open dialog's list that Save As offers first.
    int saveFilter;
    // A short commented program (or data set) to start from.
    const char* skeleton;
};

// What File > New Program makes of a kind: machine code, assembly, or a data
// set (for a data set and any other kind).
const TProgramKindInfo& ProgramKindInfo(telk::DocumentKind kind);

#endif
