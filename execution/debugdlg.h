#ifndef TELK_EXECUTION_DEBUGDLG_H
#define TELK_EXECUTION_DEBUGDLG_H

#include "execution/debugstep.h"
#include "machine/telkstrc.h"
#include "platform/dialog.h"

class QLineEdit;
class QListWidget;
class TEditControl;

// The step debugger: loads the program itself, then carries out one
// instruction per press of Step, showing the memory with the next
// instruction's entry highlighted, both registers, the next instruction and
// the lines printed since the load. Every report appears at once in a
// message box owned by the debugger; nothing goes to the output queue.
class TTELKDebugDlg : public TDialog {
    Q_OBJECT

public:
    // fromAssembler (kept as RRorAA): 0 loads the machine-code text of the
    // active document, nonzero the object code of the last assembly.
    TTELKDebugDlg(QWidget* parent, int fromAssembler, TTelkStruct& machine = TheMachine);

    // Step: one instruction, then exactly the boxes it changed.
    void MyStep();
    // Restart: the data set back to its first number, the program loaded
    // again from the same source, the output list emptied.
    void MyRestart();

protected:
    // Loads the program (the "Load" box comes before the dialog shows), then
    // fills every box.
    void SetupWindow() override;

private:
    void LoadDebugMem();
    void SetNext();
    void WriteMem3();
    void HighlightNext(const char* next);
    void Refresh(const TDebugStep& step);
    void ShowStepBox(const TDebugStep& step);

    TEditControl* edit_mem;
    QLineEdit* edit_areg;
    QLineEdit* edit_qreg;
    QLineEdit* edit_next;
    QListWidget* listbox_out;
    int16_t RRorAA;
    TTelkStruct& machine_;
};

#endif
