#ifndef TELK_RESOURCES_STUDENTDIALOGS_H
#define TELK_RESOURCES_STUDENTDIALOGS_H

#include "desktop/platform/dialogtemplate.h"

// Dialog templates beside the specified ones: the debugger's Set Word and
// the assembly document's Symbols window.

enum TStudentDialogId {
    IDD_SETWORD = 190,
    IDD_SYMBOLS = 191,
};

enum TStudentControlId {
    // Set Word: what to set, and the word.
    IDC_SETWORDMEMORY = 1901,
    IDC_SETWORDA = 1902,
    IDC_SETWORDQ = 1903,
    IDC_SETWORDVALUE = 1904,
    // Symbols: the table, and how it is sorted.
    IDC_SYMBOLLIST = 1911,
    IDC_SYMBOLBYNAME = 1912,
    IDC_SYMBOLBYLOCATION = 1913,
};

extern const TDialogTemplate kSetWordDialog;
extern const TDialogTemplate kSymbolsDialog;

#endif
