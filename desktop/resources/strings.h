#ifndef TELK_RESOURCES_STRINGS_H
#define TELK_RESOURCES_STRINGS_H

#include <QString>

#include "core/machine/texts.h"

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

// The words of a print job's boxes (TPrintTexts): the job's title and the
// reason, or where the job goes, fill "%1" and "%2".
namespace PrintText {
inline constexpr char ErrorCaption[] = "Print Error";
inline constexpr char NotPrinted[] = "'%1' not printed. %2.";
inline constexpr char Canceled[] = "Printing canceled";
inline constexpr char Failed[] = "Error encountered during print";
inline constexpr char PrintingCaption[] = "Printing";
inline constexpr char Printing[] = "Now printing\n'%1' on the\n%2";
inline constexpr char CancelButton[] = "Cancel";
inline constexpr char PdfOn[] = "PDF on %1";
inline constexpr char PrinterOn[] = "%1 on %2";
} // namespace PrintText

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
// Before Save overwrites a file someone else changed since it was read.
inline constexpr char kChangedOnDiskText[] =
    "The file %s has been changed on disk since it was opened. Save it anyway?";
// When a document with unsaved changes becomes active and its file changed.
inline constexpr char kReloadChangedText[] =
    "The file %s has been changed on disk.\n\nReload it and lose the changes made here?";
// In the status bar after "Unable to write file %s to disk.": the system's
// reason, such as "No space left on device".
inline constexpr char kNotSavedReasonText[] = "Not saved: %s";
// Typing or pasting that would make the saved file too big to open again.
inline constexpr char kDocumentTooBigText[] = "The document cannot grow past 65534 bytes.";

// The names of an assembly line's fields, as the status bar names the
// caret's field beside its position.
namespace FieldName {
inline constexpr char Label[] = "Label";
inline constexpr char Blank[] = "Blank";
inline constexpr char Operation[] = "Operation";
inline constexpr char Address[] = "Address";
inline constexpr char Sign[] = "Sign";
inline constexpr char Number[] = "Number";
inline constexpr char Remarks[] = "Remarks";
} // namespace FieldName

// pattern with its "%s" replaced by name.
QString FormatText(const char* pattern, const QString& name);

// The debugger's breakpoints, Go, Back and Animate: the box of a Break
// without a location, the boxes of View > Toggle Breakpoint on a line that
// fills no word ("%d" is the line), and the tool tips of the controls.
inline constexpr char kDebuggerCaption[] = "TELK Debugger";
inline constexpr char kNoBreakLocationText[] =
    "Type a location from 00 to 99 beside Break,\nor put the caret on a memory entry.";
inline constexpr char kLineFillsNoWordText[] = "Line %d fills no memory word\nin the last assembly.";
inline constexpr char kLinePastMemoryText[] = "Line %d lies past location (99).";
inline constexpr char kStepTip[] = "Carry out the next instruction (F10; Enter also steps)";
inline constexpr char kGoTip[] = "Run until a breakpoint, a halt or a message (F5)";
inline constexpr char kBackTip[] = "Undo the last step (Shift+F10)";
inline constexpr char kBreakTip[] =
    "Set or clear a breakpoint at the location typed beside it, or else at the memory entry with "
    "the caret; double-clicking an entry does the same";
inline constexpr char kBreakAtTip[] = "A location, 00 to 99";
inline constexpr char kAnimateTip[] =
    "Step by itself at the pace below until a breakpoint, a halt or a message; press again to stop";
inline constexpr char kPaceTip[] = "Steps per second while animating";
inline constexpr char kPaceText[] = "%1 steps/s";
inline constexpr char kSetWordTip[] =
    "Give the memory entry with the caret, or A or Q, a new word; Back undoes it";

#endif
