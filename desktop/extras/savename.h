#ifndef TELK_SHELL_SAVENAME_H
#define TELK_SHELL_SAVENAME_H

#include <QString>

// The names the save dialog works with. A filter list is pairs of
// description and pattern, each followed by "|" (the open dialog's list).

// The index of the filter whose pattern is "*.ext" for the extension of
// fileName's own name (in any case); fallback when none matches.
int FilterForName(const QString& filterList, const QString& fileName, int fallback);

// name with the extension of the filter at index filter added, when that
// filter is one of the three kinds of TELK document (machine code, assembly,
// data set) and the last part of name has no "." at all: "hw1" chosen with
// "TELK Machine(*.TLK)" becomes "hw1.tlk". Any other name, or any other
// filter (All Files), is returned as it is.
QString WithKindExtension(const QString& name, const QString& filterList, int filter);

#endif
