/*
 * Builds the menus of the frame and of three kinds of document window as constants and hands them
 * out by resource id. The document menus take their first two entries from shared builders, so
 * Edit and Search stay alike in all three. The lookup pairs each menu with six counts that divide
 * its top-level entries, in order, into groups. The counts are written apart from the entries, so
 * adding, removing or moving a top-level entry means checking both places.
 */
#include "desktop/resources/menus.h"

#include "desktop/resources/commandids.h"
#include "desktop/resources/editorids.h"

namespace {

// Called once for each of the three document menus, so a change here reaches all of them. In a
// caption, "&" marks the letter that picks the entry from the keyboard, and "\t" sets the
// shortcut's name apart from the words.
TMenuItem EditPopup()
{
    return MenuPopup("&Edit", {
                                  MenuCommand(CM_EDITUNDO, "&Undo\tCtrl+Z"),
                                  MenuSeparator(),
                                  MenuCommand(CM_EDITCUT, "&Cut\tCtrl+X"),
                                  MenuCommand(CM_EDITCOPY, "C&opy\tCtrl+C"),
                                  MenuCommand(CM_EDITPASTE, "&Paste\tCtrl+V"),
                                  MenuCommand(CM_EDITDELETE, "&Delete\tDel"),
                                  MenuCommand(CM_EDITCLEAR, "C&lear All\tCtrl+Del"),
                                  MenuCommand(CM_EDITREDO, "&Redo\tCtrl+Y"),
                              });
}

// The dots follow the Windows habit for commands that ask for more before they act; Next goes on
// without asking and has none.
TMenuItem SearchPopup()
{
    return MenuPopup("&Search", {
                                    MenuCommand(CM_EDITFIND, "&Find..."),
                                    MenuCommand(CM_EDITREPLACE, "&Replace..."),
                                    MenuCommand(CM_EDITFINDNEXT, "&Next\tF3"),
                                });
}

// Only the six top-level entries count towards the groups; the nested New Program popup does not.
// MemDump and About are plain commands on the bar, yet each counts as much as a popup. About is
// picked with "b", which leaves "A" to the Asm entry of kAssemblyMenu.
const TMenuTemplate kFrameMenu = {
    IDM_FRAME,
    {
        MenuPopup("&File", {
                               MenuCommand(CM_FILENEW, "&New"),
                               MenuCommand(CM_FILEOPEN, "&Open..."),
                               MenuCommand(CM_FILESAVE, "&Save"),
                               MenuCommand(CM_FILESAVEAS, "Save &As..."),
                               MenuSeparator(),
                               MenuCommand(CM_FILEPRINT, "&Print..."),
                               MenuCommand(CM_FILEPRINTERSETUP, "P&rinter Setup..."),
                               MenuSeparator(),
                               MenuCommand(CM_EXIT, "E&xit"),
                               MenuSeparator(),
                               MenuCommand(CM_FILEPRINTPREVIEW, "Print Pre&view"),
                               MenuCommand(CM_FILEPAGESETUP, "Page Set&up..."),
                               MenuPopup("New Pro&gram", {
                                                             MenuCommand(CM_NEWMACHINECODE, "&Machine Code"),
                                                             MenuCommand(CM_NEWASSEMBLY, "&Assembly"),
                                                             MenuCommand(CM_NEWDATASET, "&Data Set"),
                                                         }),
                           }),
        MenuPopup("&View", {
                               MenuCommand(IDW_STATUSBAR, "&Status bar", true),
                               MenuCommand(IDW_TOOLBAR, "&Toolbar", true),
                               MenuSeparator(),
                               MenuCommand(CM_TOGGLEHINT, "&Flyover Hints"),
                               MenuSeparator(),
                               MenuCommand(CM_TOGGLEBREAKPOINT, "Toggle &Breakpoint\tF9"),
                               MenuSeparator(),
                               MenuCommand(CM_NEXTERROR, "Next &Error\tF8"),
                               MenuCommand(CM_PREVERROR, "Pre&vious Error\tShift+F8"),
                               MenuCommand(CM_SYMBOLS, "S&ymbols..."),
                               MenuSeparator(),
                               MenuCommand(CM_VIEWLINENUMBERS, "Line &Numbers"),
                               MenuCommand(CM_VIEWLIVEMARKS, "Live Error &Marks"),
                               MenuCommand(CM_VIEWCOLUMNGUIDES, "Column &Guides"),
                               MenuCommand(CM_VIEWFIELDCOLOURS, "Field &Colours"),
                               MenuCommand(CM_VIEWFIELDTAB, "Field Ta&b"),
                               MenuCommand(CM_VIEWTABMARKS, "Tab Mar&ks"),
                               MenuCommand(CM_VIEWDEBUGWORDMARK, "Debugger &Word Mark"),
                               MenuCommand(CM_VIEWSOURCESTEPPING, "Debugger Source &Line"),
                           }),
        MenuCommand(CM_MEMDISPLAY, "&MemDump"),
        MenuPopup("&Window", {
                                 MenuCommand(CM_CASCADECHILDREN, "&Cascade"),
                                 MenuCommand(CM_TILECHILDREN, "&Tile"),
                                 MenuCommand(CM_ARRANGEICONS, "Arrange &Icons"),
                                 MenuCommand(CM_CLOSECHILDREN, "C&lose All"),
                             }),
        MenuCommand(CM_ABOUT, "A&bout"),
        MenuPopup("&Help", {
                               MenuCommand(CM_HELPCONTENTS, "&Contents\tF1"),
                               MenuCommand(CM_HELPEXAMPLES, "&Examples..."),
                           }),
    },
};

// Five entries in three groups: Edit and Search, then Run and Load, then Options. Run and Load
// have command ids of their own here, different from those of kAssemblyMenu under the same
// captions.
const TMenuTemplate kMachineCodeMenu = {
    IDM_MACHINECODE,
    {
        EditPopup(),
        SearchPopup(),
        MenuCommand(CM_RUNR, "&Run"),
        MenuCommand(CM_LOADR, "&Load"),
        MenuCommand(CM_OPTIONS, "&Options"),
    },
};

// Asm has to stay next to Run and Load, because the three are counted as one group.
const TMenuTemplate kAssemblyMenu = {
    IDM_ASSEMBLY,
    {
        EditPopup(),
        SearchPopup(),
        MenuCommand(CM_RUNA, "&Run"),
        MenuCommand(CM_LOADA, "&Load"),
        MenuCommand(CM_ASSEMBLE, "&Asm"),
        MenuCommand(CM_OPTIONS, "&Options"),
    },
};

const TMenuTemplate kOtherMenu = {
    IDM_OTHER,
    {
        EditPopup(),
        SearchPopup(),
    },
};

} // namespace

// The result points at constants of this file, which last as long as the program, so the caller
// must not delete the template. They are filled during static initialization; call this only once
// main has started.
TMenuDescr MenuDescr(int id)
{
    // The frame fills the first, third and sixth counts, the documents the second, fourth and
    // fifth, so no position is used by both. Taken position by position, the frame and a machine
    // code document give File; Edit, Search; View; Run, Load; Options; then MemDump, Window,
    // About, Help.
    switch (id) {
    case IDM_MACHINECODE:
        return {&kMachineCodeMenu, {0, 2, 0, 2, 1, 0}};
    case IDM_ASSEMBLY:
        // The fourth count is 3, not 2, because of Asm: 2 + 3 + 1 makes the six entries of the
        // template.
        return {&kAssemblyMenu, {0, 2, 0, 3, 1, 0}};
    case IDM_OTHER:
        return {&kOtherMenu, {0, 2, 0, 0, 0, 0}};
    default:
        // An unknown id also ends here and gets the frame's menu, with no sign of an error. File
        // is the first group, View the third, and the last four entries form the sixth.
        return {&kFrameMenu, {1, 0, 1, 0, 0, 4}};
    }
}
