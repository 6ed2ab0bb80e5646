#ifndef TELK_RESOURCES_STRINGS_H
#define TELK_RESOURCES_STRINGS_H

#include <QString>

#include "machine/texts.h"

// The string table: the program's name, the captions of its message boxes,
// the hint of each command (by command id) and the texts of the document
// file messages. The texts the core composes (and telk-cli shares) live in
// the core.

// The program's name: the frame's caption, the caption of the file and
// search messages, and the title of the result windows' print jobs.
inline constexpr char kAppName[] = "TELK for Windows";

// The fixed captions of the program's message boxes.
namespace Caption {
inline constexpr char Telk[] = "TELK";
inline constexpr char TelkComputer[] = "TELK Computer";
inline constexpr char TelkAsm[] = "TELK ASM";
inline constexpr char Load[] = "Load";
inline constexpr char Warning[] = "Warning";
inline constexpr char OptionsStored[] = "Options Stored";
inline constexpr char DataSetInfo[] = "Data Set Info";
inline constexpr char Exception[] = "Exception";
inline constexpr const char* Application = kAppName;
} // namespace Caption

// The hint of command id; empty for a command without one.
QString HintText(int id);

// "%s" in these is the file name, or "Untitled" for a document without one
// (kUnableToReadText, shared with telk-cli, is in machine/texts.h).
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
