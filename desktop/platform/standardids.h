#ifndef TELK_PLATFORM_STANDARDIDS_H
#define TELK_PLATFORM_STANDARDIDS_H

// The ids of the standard commands the window layer knows: file, edit,
// search, window arrangement and the two bar toggles of the View menu.
enum TStandardCommand {
    CM_EXIT = 24310,
    CM_EDITUNDO = 24321,
    CM_EDITCUT = 24322,
    CM_EDITCOPY = 24323,
    CM_EDITPASTE = 24324,
    CM_EDITDELETE = 24325,
    CM_EDITCLEAR = 24326,
    CM_FILENEW = 24331,
    CM_FILEOPEN = 24332,
    CM_FILEPRINT = 24337,
    CM_FILEPRINTERSETUP = 24338,
    CM_EDITFIND = 24351,
    CM_EDITREPLACE = 24352,
    CM_EDITFINDNEXT = 24353,
    CM_CASCADECHILDREN = 24361,
    CM_TILECHILDREN = 24362,
    CM_ARRANGEICONS = 24364,
    CM_CLOSECHILDREN = 24365,
    IDW_STATUSBAR = 32040,
    IDW_TOOLBAR = 32041,
};

#endif
