#ifndef TELK_RESOURCES_STRINGS_H
#define TELK_RESOURCES_STRINGS_H

#include <QString>

#include "machine/texts.h"

// The string table: the hint of each command (by command id) and the texts
// of the document file messages.

// The hint of command id; empty for a command without one.
QString HintText(int id);

// "%s" in these is the file name, or "Untitled" for a document without one
// (kUnableToReadText, shared with telk-cli, is in machine/texts.h).
inline constexpr char kUnableToWriteText[] = "Unable to write file %s to disk.";
inline constexpr char kFileChangedText[] =
    "The text in the %s file has changed.\n\nDo you want to save the changes?";
inline constexpr char kCannotFindText[] = "Cannot find \"%s\".";
inline constexpr char kUntitled[] = "Untitled";

// pattern with its "%s" replaced by name.
QString FormatText(const char* pattern, const QString& name);

#endif
