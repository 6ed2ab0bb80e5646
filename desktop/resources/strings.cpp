/*
 * Finds the hint of a command by its id and puts a name into a message pattern. Both functions
 * read their source text as Latin-1 and return a QString of their own, and neither keeps any state
 * between calls.
 */
#include "desktop/resources/strings.h"

#include "desktop/resources/commandids.h"
#include "desktop/resources/editorids.h"

namespace {

struct THint {
    int id;
    const char* text;
};

// The order of the entries does not matter as long as each id appears once; of two entries with
// the same id, only the first would be found. Keep the texts within Latin-1, since UTF-8 bytes
// beyond ASCII would come out as wrong characters.
const THint kHints[] = {
    {CM_TOGGLEHINT, "Toggles tool bar hint mode"},
    {CM_TOGGLEBAR, "Toggles tool bar position"},
    {CM_EXIT, "Quits Selvo Editor and prompts to save document(s)"},
    {CM_EDITUNDO, "Undo the last action"},
    {CM_EDITCUT, "Cut the selection and put it on the Clipboard"},
    {CM_EDITCOPY, "Copy the selection to the Clipboard"},
    {CM_EDITPASTE, "Insert the Clipboard contents at the caret"},
    {CM_EDITDELETE, "Delete the selection"},
    {CM_EDITCLEAR, "Clear the document"},
    {CM_FILENEW, "Creates a new document"},
    {CM_FILEOPEN, "Opens an existing document"},
    {CM_FILEPRINTPREVIEW, "Shows the pages Print would print"},
    {CM_FILEPAGESETUP, "Chooses how lines wider than the page are printed"},
    {CM_EDITFIND, "Find the specified text"},
    {CM_EDITREDO, "Do again what Undo took back"},
    {CM_SYMBOLS, "Shows the labels of the assembly program with their locations and values"},
    {CM_EDITREPLACE, "Find the specified text and change it"},
    {CM_EDITFINDNEXT, "Find the next match"},
    {CM_CASCADECHILDREN, "Cascades open windows"},
    {CM_TILECHILDREN, "Tiles open windows"},
    {CM_ARRANGEICONS, "Arranges iconic windows along bottom"},
    {CM_CLOSECHILDREN, "Closes all open windows"},
    {IDW_STATUSBAR, "Toggles display of status bar"},
    {IDW_TOOLBAR, "Toggles display of tool bar"},
    {CM_NEXTERROR, "Moves the caret to the next marked error"},
    {CM_PREVERROR, "Moves the caret to the previous marked error"},
    {CM_VIEWLINENUMBERS, "Toggles line numbers beside the text"},
    {CM_VIEWLIVEMARKS, "Toggles marking the errors while typing"},
    {CM_VIEWCOLUMNGUIDES, "Toggles the column guides and ruler of assembly documents"},
    {CM_VIEWFIELDCOLOURS, "Toggles the colours of the fields"},
    {CM_VIEWFIELDTAB, "Toggles Tab moving to the next field of assembly documents"},
    {CM_VIEWTABMARKS, "Toggles showing each tab as a mark"},
    {CM_VIEWDEBUGWORDMARK, "Toggles the debugger's one strong mark on the next instruction"},
    {CM_VIEWSOURCESTEPPING, "Toggles marking the source line of the next instruction while debugging"},
    {CM_TOGGLEBREAKPOINT, "Sets or clears the debugger's breakpoint at the word of the caret's line"},
};

} // namespace

QString HintText(int id)
{
    for (const THint& hint : kHints) {
        if (hint.id == id)
            return QString::fromLatin1(hint.text);
    }
    // A null QString, for which isEmpty() is true as well.
    return QString();
}

// Only the first "%s" is replaced, and the inserted name is not searched again: "Cannot find
// \"%s\"." with the name "50%s" keeps the "%s" of the name. Other marks, such as "%d" or "%1",
// stay as they are.
QString FormatText(const char* pattern, const QString& name)
{
    QString text = QString::fromLatin1(pattern);
    const int at = text.indexOf(QLatin1String("%s"));
    // Position 0 is a match too, as in kReplaceFileText, which begins with "%s"; a pattern without
    // the mark is returned unchanged.
    if (at >= 0)
        text.replace(at, 2, name);
    return text;
}
