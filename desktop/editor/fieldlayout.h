#ifndef TELK_SHELL_FIELDLAYOUT_H
#define TELK_SHELL_FIELDLAYOUT_H

#include <QString>

// The fixed columns of an assembly line as the editor shows them: the
// fields with their names, where Tab goes, and where the guides stand.

enum class TAsmField { Label, Blank, Operation, Address, Sign, Number, Remarks, Ignored };

// The field of a column, counted from 1.
TAsmField AsmFieldAt(int column);
// Its name for the status bar: "Label", "Blank", "Operation", "Address",
// "Sign", "Number", "Remarks", or "" past column 64.
QString AsmFieldName(TAsmField field);

// The field start after column (from 1) that Tab moves to: 7, 11, 15, 16,
// 20; 0 past the last.
int NextFieldStart(int column);
// The field start before column that Shift+Tab moves to: 1, 7, 11, 15, 16, 20.
int PreviousFieldStart(int column);

// The columns after which a guide stands.
inline constexpr int kGuideColumns[] = {4, 6, 9, 10, 14, 15, 16, 19, 64};
// The listing header's names of the first 19 columns.
inline constexpr char kFieldPattern[] = "LLLLBBOOOBAAAASNBBB";

#endif
