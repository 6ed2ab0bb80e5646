#ifndef TELK_DEBUGGER_SETWORDDLG_H
#define TELK_DEBUGGER_SETWORDDLG_H

#include <QString>

#include "desktop/platform/dialog.h"

// The debugger's Set Word: a new value for the selected memory word, the A
// register or the Q register, typed in the machine's form (four digits, or
// a minus sign and three digits). Anything else is refused with the Input
// dialog's "Incorrect Data" box, and the dialog stays open.
class TSetWordDlg : public TDialog {
    Q_OBJECT

public:
    enum class TTarget { Memory, A, Q };

    // location: the selected memory word (-1: none, only A and Q offered).
    TSetWordDlg(QWidget* parent, int location);

    TTarget Target() const;
    // The word as typed, checked on OK.
    QString Word() const;

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    int location_;
};

#endif
