#ifndef TELK_PLATFORM_MESSAGEBOX_H
#define TELK_PLATFORM_MESSAGEBOX_H

#include <QString>

#include "desktop/platform/answers.h"

class QMessageBox;
class QWidget;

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

// The width a window needs for its title bar to show caption whole: the
// caption in the title bar's (bold) face and the bar's icon and buttons.
int CaptionRoom(const QString& caption, const QWidget& window);

// Makes box at least as wide as its caption's room (a message box sizes
// itself to its text alone, so a short text cut its caption).
void MakeRoomForCaption(QMessageBox& box);

#endif
