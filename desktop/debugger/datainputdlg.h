#ifndef TELK_EXECUTION_DATAINPUTDLG_H
#define TELK_EXECUTION_DATAINPUTDLG_H

#include "core/machine/numbersource.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/dialog.h"

class QLineEdit;

// The Input dialog: asks the student for the number a read instruction
// stores. Typing is limited to a leading minus and up to three digits, or up
// to four digits; OK accepts only a complete number (0000..9999, -000..-999),
// which it leaves in the machine's inputdata. Cancel leaves inputdata alone.
class TDataInputDlg : public TDialog {
    Q_OBJECT

public:
    TDataInputDlg(QWidget* parent, TTelkStruct& machine);

    // Names the instruction that reads, in the line under the labels.
    void NameReader(const QString& text);
    // Opens beside keepClear's window and covers nothing of keepClear.
    void OpenClearOf(QWidget* keepClear);

protected:
    // Refuses an incomplete number with the "Input Data" box; the dialog
    // then stays open with the text as typed.
    bool CanClose() override;

private:
    QLineEdit* edit;
    TTelkStruct& machine_;
};

// Read instructions without a data set ask through the Input dialog, owned
// by the given window (the main window, or the step debugger). Given a
// widget to keep clear (the debugger's memory box), the dialog also names
// the reading instruction and opens beside that widget's window.
class TInputDialogSource : public TNumberSource {
public:
    explicit TInputDialogSource(QWidget* owner, QWidget* keepClear = nullptr)
        : owner_(owner), keepClear_(keepClear) {}
    bool AskNumber(TTelkStruct& machine) override;

private:
    QWidget* owner_;
    QWidget* keepClear_;
};

#endif
