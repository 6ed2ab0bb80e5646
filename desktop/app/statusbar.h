#ifndef TELK_SHELL_STATUSBAR_H
#define TELK_SHELL_STATUSBAR_H

#include <QElapsedTimer>
#include <QObject>

class QLabel;
class QMainWindow;
class QStatusBar;

// The keyboard mode indicators of the status bar: "CAPS" and "NUM" while
// the lock keys are on, "OVR" while the active editor types over.
class TModeIndicators : public QObject {
    Q_OBJECT

public:
    explicit TModeIndicators(QStatusBar* status);

    // Brings the indicators up to date; overtype is the active editor's mode.
    void Update(bool overtype);

    bool CapsLock() const { return caps_; }

protected:
    // Watches the lock keys, to ask the keyboard (or, where the system
    // cannot tell, to follow the presses).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadLocks(bool force);

    QLabel* capsLabel_;
    QLabel* numLabel_;
    QLabel* overLabel_;
    bool caps_ = false;
    bool num_ = false;
    bool systemTells_ = false;
    QElapsedTimer sinceRead_;
};

// Builds the frame's status bar: the message area, then the caret field
// (left-aligned, room for 10 characters, empty), then the mode indicators,
// in a 10-point font. caretField and modes receive the two parts.
QStatusBar* BuildStatusBar(QMainWindow* frame, QLabel*& caretField, TModeIndicators*& modes);

// The keyboard's lock state as the window system tells it; false where it
// cannot (then caps and num are untouched).
bool ReadKeyboardLocks(bool& caps, bool& num);

#endif
