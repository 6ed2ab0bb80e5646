#ifndef TELK_PLATFORM_MESSAGEBOX_H
#define TELK_PLATFORM_MESSAGEBOX_H

#include <QString>

#include "platform/answers.h"

class QWidget;

// The fixed captions of the system's message boxes.
namespace Caption {
inline constexpr char Telk[] = "TELK";
inline constexpr char TelkComputer[] = "TELK Computer";
inline constexpr char TelkAsm[] = "TELK ASM";
inline constexpr char Load[] = "Load";
inline constexpr char ProgramHalted[] = "PROGRAM HALTED";
inline constexpr char ARegister[] = "A-Register";
inline constexpr char InputData[] = "Input Data";
inline constexpr char Warning[] = "Warning";
inline constexpr char OptionsStored[] = "Options Stored";
inline constexpr char DataSetInfo[] = "Data Set Info";
inline constexpr char HaltRun[] = "HALT RUN";
inline constexpr char HaltDebug[] = "HALT DEBUG";
inline constexpr char Exception[] = "Exception";
// The application's name, caption of the file and search messages.
inline constexpr char Application[] = "TELK for Windows";
} // namespace Caption

// RecoverDiscard offers "Recover" (answered Yes) and "Discard" (answered No).
enum class TBoxButtons { Ok, YesNo, YesNoCancel, RecoverDiscard };
enum class TBoxIcon { None, Information, Question, Warning, Stop };

// Shows a modal message box owned by owner (none: a box of its own) and
// returns the button that closed it. The text separates its lines with "\n";
// a "\r\n" from the machine's buffer is shown as one line break. A queued
// answer (TNextAnswer) is taken instead of asking the user; every box is
// recorded in TNextAnswer::Shown().
TBoxAnswer MessageBox(QWidget* owner, const QString& caption, const QString& text,
                      TBoxButtons buttons = TBoxButtons::Ok, TBoxIcon icon = TBoxIcon::None);

#endif
