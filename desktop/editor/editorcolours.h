#ifndef TELK_SHELL_EDITORCOLOURS_H
#define TELK_SHELL_EDITORCOLOURS_H

#include <QColor>

#include "desktop/editor/fieldlayout.h"

class QPalette;

// The colours of the editor's additions, all derived from the palette: the
// hues are fixed, their lightness follows the base colour, so a dark desktop
// theme gets light marks and a light one dark marks, both readable.
struct TEditorColours {
    QColor label;
    QColor operation;
    QColor address;
    QColor signNumber;
    QColor remarks;     // dimmed text
    QColor error;       // wavy underlines and error marks
    QColor breakpoint;  // the debugger's margin mark
    QColor guide;       // faint column guides
    QColor tabMark;     // the arrow that shows a tab
    QColor marginBack;
    QColor marginText;

    static TEditorColours FromPalette(const QPalette& palette);

    // The colour of an assembly field's text; invalid (the text's own
    // colour) for the blank fields and the ignored columns.
    QColor OfField(TAsmField field) const;
};

// a and b mixed, share parts of b.
QColor MixColours(const QColor& a, const QColor& b, double share);

#endif
