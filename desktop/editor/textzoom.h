#ifndef TELK_SHELL_TEXTZOOM_H
#define TELK_SHELL_TEXTZOOM_H

#include <QFont>

class QPlainTextEdit;

// Zoom of a text view: Ctrl+plus, Ctrl+minus and Ctrl+0 while the view has
// the focus, and Ctrl with the mouse wheel over it, from 50% to 400% of the
// view's own font. Every text view follows the one zoom of the editor
// settings. Printing draws with its own font, so a zoom never changes a
// printed page.
enum class TZoomFit {
    None,
    // A memory view: its window grows so that the view keeps its rows
    // (and its longest line) visible at any zoom.
    KeepRows,
};

// Zooms view from base; rows is the number of lines a KeepRows view shows.
void InstallTextZoom(QPlainTextEdit* view, const QFont& base, TZoomFit fit = TZoomFit::None, int rows = 20);

// The font of base at the present zoom.
QFont ZoomedFont(const QFont& base);

#endif
