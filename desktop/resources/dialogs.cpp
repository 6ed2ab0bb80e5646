/*
 * Constant layouts of the shell's dialogs: each gives a caption, font, position and size, then one
 * row per control with its kind, id, text, rectangle and style. Rows with -1 have no id of their
 * own; 1 is the default button and 2 is Cancel. Find and Replace share the ids of the search text
 * and its two check boxes, so the same code can read either.
 */
#include "desktop/resources/dialogs.h"

#include "desktop/resources/commandids.h"
#include "desktop/resources/icons.h"
#include "desktop/resources/strings.h"

// OK is centred across the box: (180 - 50) / 2 gives its x of 65.
const TDialogTemplate kAboutDialog = {
    IDD_ABOUT, "About TELK", "MS Sans Serif", 0, 40, 30, 180, 86, dsCentered,
    {
        {TControlKind::Icon, -1, kFrameIconPath, 10, 10, 24, 24, csNone},
        {TControlKind::Static, -1, kAppName, 44, 10, 130, 10, csNone},
        {TControlKind::Static, -1, "Version 1.0", 44, 22, 130, 10, csNone},
        {TControlKind::Static, -1, "A teaching environment for the TELK computer", 10, 42, 164, 10,
         csNone},
        {TControlKind::DefPushButton, 1, "OK", 65, 64, 50, 14, csNone},
    },
};

// Up starts the radio group and Down, without csGroupStart, stays in it. The letters marked with &
// differ within the dialog, so a new label needs a free one.
const TDialogTemplate kFindDialog = {
    1540, "Find", "MS Sans Serif", 0, 0, 0, 236, 62, dsCentered,
    {
        {TControlKind::Static, -1, "Fi&nd what:", 4, 8, 42, 8, csNone},
        {TControlKind::Edit, IDC_FINDWHAT, "", 47, 7, 128, 12, csBorder},
        {TControlKind::CheckBox, IDC_WHOLEWORD, "Match &whole word only", 4, 26, 100, 12, csNone},
        {TControlKind::CheckBox, IDC_MATCHCASE, "Match &case", 4, 42, 64, 12, csNone},
        {TControlKind::GroupBox, -1, "Direction", 107, 26, 68, 28, csNone},
        {TControlKind::RadioButton, IDC_UP, "&Up", 111, 38, 25, 12, csGroupStart},
        {TControlKind::RadioButton, IDC_DOWN, "&Down", 138, 38, 35, 12, csNone},
        {TControlKind::DefPushButton, 1, "&Find Next", 182, 5, 50, 14, csNone},
        {TControlKind::PushButton, 2, "Cancel", 182, 23, 50, 14, csNone},
    },
};

// There is no direction choice here, so code shared with Find can't count on IDC_UP or IDC_DOWN.
const TDialogTemplate kReplaceDialog = {
    1541, "Replace", "MS Sans Serif", 0, 0, 0, 230, 80, dsCentered,
    {
        {TControlKind::Static, -1, "Fi&nd what:", 4, 9, 48, 8, csNone},
        {TControlKind::Edit, IDC_FINDWHAT, "", 54, 7, 114, 12, csBorder},
        {TControlKind::Static, -1, "Re&place with:", 4, 26, 48, 8, csNone},
        {TControlKind::Edit, IDC_REPLACEWITH, "", 54, 24, 114, 12, csBorder},
        {TControlKind::CheckBox, IDC_WHOLEWORD, "Match &whole word only", 5, 46, 104, 12, csNone},
        {TControlKind::CheckBox, IDC_MATCHCASE, "Match &case", 5, 62, 59, 12, csNone},
        {TControlKind::DefPushButton, 1, "&Find Next", 174, 4, 50, 14, csNone},
        {TControlKind::PushButton, IDC_REPLACE, "&Replace", 174, 21, 50, 14, csNone},
        {TControlKind::PushButton, IDC_REPLACEALL, "Replace &All", 174, 38, 50, 14, csNone},
        {TControlKind::PushButton, 2, "Cancel", 174, 55, 50, 14, csNone},
    },
};
