#ifndef TELK_RESOURCES_RUNDIALOGS_H
#define TELK_RESOURCES_RUNDIALOGS_H

#include "desktop/platform/dialogtemplate.h"

// Dialog templates of the windows that run, debug, assemble and show the
// machine, with the ids of their controls.

enum TRunDialogId {
    IDD_DEBUGDATA = 121,
    IDD_INPUT = 125,
    IDD_MEMDISPLAY = 132,
    IDD_OUTPUT = 138,
    IDD_DEBUGGER = 144,
    IDD_ASSEMBLER = 154,
};

enum TRunControlId {
    // Options
    IDC_USEDEBUG = 122,
    IDC_USEDATASET = 123,
    IDC_DATANAME = 124,
    IDC_BROWSEDATA = 126,
    // Input
    IDC_INPUTNUMBER = 137,
    // TELK Computer
    IDC_MEMVIEW = 134,
    IDC_MEMQREG = 135,
    IDC_MEMAREG = 136,
    IDC_PRINTMEM = 133,
    // TELK Output
    IDC_OUTPUTVIEW = 140,
    IDC_OUTPUTMEM = 143,
    IDC_PRINTOUTPUT = 139,
    IDC_PRINTOUTMEM = 141,
    // TELK Debugger
    IDC_DEBUGMEM = 145,
    IDC_DEBUGAREG = 146,
    IDC_DEBUGQREG = 147,
    IDC_DEBUGNEXT = 148,
    IDC_DEBUGSTEP = 149,
    IDC_DEBUGRESTART = 151,
    IDC_DEBUGOUTPUT = 153,
    // Beside the specified debugger: the decoded next instruction,
    // breakpoints, Go, Back and Animate.
    IDC_DEBUGDECODED = 1441,
    IDC_DEBUGBREAKAT = 1442,
    IDC_DEBUGBREAK = 1443,
    IDC_DEBUGGO = 1444,
    IDC_DEBUGBACK = 1445,
    IDC_DEBUGANIMATE = 1446,
    IDC_DEBUGPACE = 1447,
    IDC_DEBUGPACELABEL = 1448,
    IDC_DEBUGSETWORD = 1449,
    // Input, from the debugger: the instruction that reads
    IDC_INPUTREADER = 1251,
    // TELK Assembler
    IDC_LISTING = 155,
    IDC_PRINTLISTING = 156,
    // The Preview buttons beside the print buttons of the result windows.
    IDC_PREVIEWMEM = 180,
    IDC_PREVIEWOUTPUT = 181,
    IDC_PREVIEWOUTMEM = 182,
    IDC_PREVIEWLISTING = 183,
};

extern const TDialogTemplate kDebugDataDialog;
extern const TDialogTemplate kInputDialog;
extern const TDialogTemplate kMemDisplayDialog;
extern const TDialogTemplate kOutputDialog;
extern const TDialogTemplate kDebuggerDialog;
extern const TDialogTemplate kAssemblerDialog;

#endif
