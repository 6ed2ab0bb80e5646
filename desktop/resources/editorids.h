#ifndef TELK_RESOURCES_EDITORIDS_H
#define TELK_RESOURCES_EDITORIDS_H

// The commands of the editor's View additions: going to the marked errors
// and switching each addition on or off.
enum TEditorCommand {
    CM_NEXTERROR = 260,
    CM_PREVERROR = 261,
    CM_VIEWLINENUMBERS = 262,
    CM_VIEWLIVEMARKS = 263,
    CM_VIEWCOLUMNGUIDES = 264,
    CM_VIEWFIELDCOLOURS = 265,
    CM_VIEWFIELDTAB = 266,
    CM_VIEWTABMARKS = 267,
    CM_VIEWDEBUGWORDMARK = 268,
    CM_VIEWSOURCESTEPPING = 269,
};

#endif
