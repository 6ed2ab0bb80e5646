#ifndef TELK_SHELL_NEWPROGRAM_H
#define TELK_SHELL_NEWPROGRAM_H

#include <QString>

#include "desktop/app/documentkind.h"

// The three kinds of document File > New Program makes.
enum class TProgramKind { MachineCode, Assembly, DataSet };

struct TProgramKindInfo {
    // The kind the document window takes (a data set is of kind other).
    TDocumentKind documentKind;
    // The filter of the open dialog's list that Save As offers first.
    int saveFilter;
    // A short commented program (or data set) to start from.
    const char* skeleton;
};

const TProgramKindInfo& ProgramKindInfo(TProgramKind kind);

// The program kind of a file name's extension (any case): .tlk, .asm,
// anything else a data set.
TProgramKind ProgramKindOfName(const QString& fileName);

#endif
