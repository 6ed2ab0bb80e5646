#ifndef TELK_RESOURCES_COMMANDIDS_H
#define TELK_RESOURCES_COMMANDIDS_H

#include "desktop/platform/standardids.h"

// The program's own commands. A command id is also the id of its tool bar
// picture and of its hint.
enum TTelkCommand {
    CM_TOGGLEHINT = 103,
    CM_TOGGLEBAR = 104,
    CM_MEMDISPLAY = 110,
    CM_RUNA = 111,
    CM_LOADA = 114,
    CM_ASSEMBLE = 115,
    CM_FILESAVEAS = 116,
    CM_RUNR = 117,
    CM_OPTIONS = 118,
    CM_LOADR = 119,
    CM_FILESAVE = 120,
    CM_ABOUT = 158,
    // The debugger's breakpoint at the word of the caret's source line.
    CM_TOGGLEBREAKPOINT = 1460,
    // File > Print Preview: the pages Print would print.
    CM_FILEPRINTPREVIEW = 24339,
    // File > Page Setup: how lines wider than the page are printed.
    CM_FILEPAGESETUP = 24340,
};

// Commands beside the specified menus: new documents of a kind, help.
enum TTelkExtraCommand {
    CM_NEWMACHINECODE = 201,
    CM_NEWASSEMBLY = 202,
    CM_NEWDATASET = 203,
    CM_HELPCONTENTS = 211,
    CM_HELPEXAMPLES = 212,
    // Edit > Redo: the edit Undo took back, done again.
    CM_EDITREDO = 213,
    // Symbols, after the assembly menu's specified items: the symbol table.
    CM_SYMBOLS = 214,
};

// Resource ids of the frame and its documents.
enum TTelkResource {
    IDI_FRAME = 101,
    IDI_DOCUMENT = 102,
    IDA_FRAME = 105,
    IDM_FRAME = 106,
    IDM_MACHINECODE = 107,
    IDM_ASSEMBLY = 108,
    IDM_OTHER = 109,
    IDD_ABOUT = 157,
};

#endif
