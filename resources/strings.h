#ifndef TELK_RESOURCES_STRINGS_H
#define TELK_RESOURCES_STRINGS_H

#include <QString>

// The string table: the hint of each command (by command id) and the texts
// of the document file messages.

// The hint of command id; empty for a command without one.
QString HintText(int id);

// "%s" in these is the file name, or "Untitled" for a document without one.
inline constexpr char kUnableToReadText[] = "Unable to read file %s from disk.";
inline constexpr char kUnableToWriteText[] = "Unable to write file %s to disk.";
inline constexpr char kFileChangedText[] =
    "The text in the %s file has changed.\n\nDo you want to save the changes?";
inline constexpr char kCannotFindText[] = "Cannot find \"%s\".";
inline constexpr char kUntitled[] = "Untitled";
// Save As added the kind's extension to the typed name, and that file exists.
inline constexpr char kReplaceFileText[] = "%s already exists.\nDo you want to replace it?";

// pattern with its "%s" replaced by name.
QString FormatText(const char* pattern, const QString& name);

#endif
