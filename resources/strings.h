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
// Before Save overwrites a file someone else changed since it was read.
inline constexpr char kChangedOnDiskText[] =
    "The file %s has been changed on disk since it was opened. Save it anyway?";
// When a document with unsaved changes becomes active and its file changed.
inline constexpr char kReloadChangedText[] =
    "The file %s has been changed on disk.\n\nReload it and lose the changes made here?";
// Typing or pasting that would make the saved file too big to open again.
inline constexpr char kDocumentTooBigText[] = "The document cannot grow past 65534 bytes.";

// pattern with its "%s" replaced by name.
QString FormatText(const char* pattern, const QString& name);

#endif
