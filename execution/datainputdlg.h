#ifndef TELK_EXECUTION_DATAINPUTDLG_H
#define TELK_EXECUTION_DATAINPUTDLG_H

#include "machine/numbersource.h"
#include "machine/telkstrc.h"
#include "platform/dialog.h"

class QLineEdit;

// The Input dialog: asks the student for the number a read instruction
// stores. Typing is limited to a leading minus and up to three digits, or up
// to four digits; OK accepts only a complete number (0000..9999, -000..-999),
// which it leaves in the machine's inputdata. Cancel leaves inputdata alone.
class TDataInputDlg : public TDialog {
    Q_OBJECT

public:
    TDataInputDlg(QWidget* parent, TTelkStruct& machine);

protected:
    // Refuses an incomplete number with the "Input Data" box; the dialog
    // then stays open with the text as typed.
    bool CanClose() override;

private:
    QLineEdit* edit;
    TTelkStruct& machine_;
};

// Read instructions without a data set ask through the Input dialog, owned
// by the given window (the main window, or the step debugger).
class TInputDialogSource : public TNumberSource {
public:
    explicit TInputDialogSource(QWidget* owner) : owner_(owner) {}
    bool AskNumber(TTelkStruct& machine) override;

private:
    QWidget* owner_;
};

#endif
