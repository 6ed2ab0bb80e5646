#ifndef TELK_SHELL_BREAKPOINTLINES_H
#define TELK_SHELL_BREAKPOINTLINES_H

#include <QColor>
#include <QPalette>

#include <vector>

class QPlainTextEdit;

// The editor's mark on the source lines that hold a debugger breakpoint: a
// background across the whole line. Other extra selections the editor
// carries are kept; only this mark's own are replaced.
void ShowBreakpointLines(QPlainTextEdit& editor, const std::vector<int>& lines);

// The lines (counted from 1) the editor now marks as holding a breakpoint.
std::vector<int> BreakpointLinesShown(const QPlainTextEdit& editor);

// The mark's background: the base with a share of red, from the palette.
QColor BreakpointLineColor(const QPalette& palette);

#endif
