#ifndef TELK_EDITOR_STEPLINES_H
#define TELK_EDITOR_STEPLINES_H

#include <QColor>
#include <QPalette>

class QPlainTextEdit;

// The editor's mark on the source line of the debugger's next instruction:
// a background across the whole line in the colour of the debugger's
// next-word mark, drawn over a breakpoint line's. The line is scrolled into
// view; the caret stays where it is. Other extra selections are kept.
void ShowStepLine(QPlainTextEdit& editor, int line);

// The line (from 1) the editor marks as the next instruction's; 0 for none.
int StepLineShown(const QPlainTextEdit& editor);

QColor StepLineColor(const QPalette& palette);

#endif
