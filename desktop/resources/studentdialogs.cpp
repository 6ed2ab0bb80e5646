/*
 * Lays out two dialogs as constant data: a fixed-size one that chooses a target and takes a word,
 * and a resizable one that shows a sortable list.
 */
#include "desktop/resources/studentdialogs.h"

// The first radio button starts the group and the next two continue it, so keep the three
// together. The "&Word:" label stands just before its edit box, the Windows order for a label's
// access key.
const TDialogTemplate kSetWordDialog = {
    IDD_SETWORD, "Set Word", "MS Sans Serif", 8, 0, 0, 150, 100, dsCentered,
    {
        {TControlKind::RadioButton, IDC_SETWORDMEMORY, "&Memory word", 8, 8, 134, 12, csGroupStart},
        {TControlKind::RadioButton, IDC_SETWORDA, "&A-Reg", 8, 22, 134, 12, csNone},
        {TControlKind::RadioButton, IDC_SETWORDQ, "&Q-Reg", 8, 36, 134, 12, csNone},
        {TControlKind::Static, -1, "&Word:", 8, 56, 40, 10, csNone},
        {TControlKind::Edit, IDC_SETWORDVALUE, "", 50, 54, 50, 13, csBorder | csCenter},
        {TControlKind::DefPushButton, 1, "OK", 14, 78, 56, 14, csNone},
        {TControlKind::PushButton, 2, "Cancel", 80, 78, 56, 14, csNone},
    },
};

// The heading relies on the fixed-width font: Loc starts at character 7 and Value at 12, so list
// rows must use the same columns.
const TDialogTemplate kSymbolsDialog = {
    IDD_SYMBOLS, "Symbols", "Courier New", 8, 0, 0, 200, 220, dsCentered | dsResizable,
    {
        {TControlKind::RadioButton, IDC_SYMBOLBYNAME, "By &name", 4, 4, 70, 12, csGroupStart},
        {TControlKind::RadioButton, IDC_SYMBOLBYLOCATION, "By &location", 80, 4, 80, 12, csNone},
        {TControlKind::Static, -1, "Label  Loc  Value", 5, 20, 190, 9, csNone},
        {TControlKind::ListBox, IDC_SYMBOLLIST, "", 2, 30, 196, 168, csBorder | csGrowRight | csGrowDown},
        {TControlKind::DefPushButton, 1, "Close", 72, 202, 56, 14, csMoveDown},
    },
};
