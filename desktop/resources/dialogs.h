#ifndef TELK_RESOURCES_DIALOGS_H
#define TELK_RESOURCES_DIALOGS_H

#include "desktop/platform/dialogtemplate.h"

// Dialog templates of the shell.

// The About box (157).
extern const TDialogTemplate kAboutDialog;

// The editor's find and replace dialogs and their control ids.
enum TSearchControl {
    IDC_FINDWHAT = 1152,
    IDC_REPLACEWITH = 1153,
    IDC_WHOLEWORD = 1040,
    IDC_MATCHCASE = 1041,
    IDC_UP = 1056,
    IDC_DOWN = 1057,
    IDC_REPLACE = 1024,
    IDC_REPLACEALL = 1025,
};
extern const TDialogTemplate kFindDialog;
extern const TDialogTemplate kReplaceDialog;

#endif
