#ifndef TELK_EXECUTION_DEBUGDLG_H
#define TELK_EXECUTION_DEBUGDLG_H

#include <QTimer>

#include "desktop/debugger/debugdlgmarks.h"
#include "desktop/debugger/debugsource.h"
#include "core/run/debugsession.h"
#include "core/run/debugstep.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/dialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class TEditControl;

// The step debugger: loads the program itself, then carries out one
// instruction per press of Step, showing the memory with the next
// instruction's entry highlighted, both registers, the next instruction and
// the lines printed since the load. Every report appears at once in a
// message box owned by the debugger; nothing goes to the output queue.
//
// Beside that: the next instruction in words, marks on the next
// instruction's word and on what the last action changed, breakpoints
// (double-click an entry, or Break), Go to the next breakpoint, Back over
// the steps since the load, and Animate, which steps by itself.
class TTELKDebugDlg : public TDialog {
    Q_OBJECT

public:
    // fromAssembler (kept as RRorAA): 0 loads the machine-code text of the
    // active document, nonzero the object code of the last assembly.
    // breakpoints: the document window's set, which outlives the debugger;
    // none gives the debugger a set of its own.
    TTELKDebugDlg(QWidget* parent, int fromAssembler, TTelkStruct& machine = TheMachine,
                  TBreakpoints* breakpoints = nullptr);

    // Step: one instruction, then exactly the boxes it changed.
    void MyStep();
    // Restart: the data set back to its first number, the program loaded
    // again from the same source, the output list emptied.
    void MyRestart();

    // Go: steps until a breakpoint, a halt or a message box; then every
    // box refreshes once and the box, if any, is shown.
    void MyGo();
    // Back: undoes the last step; every box shows the state before it.
    void MyBack();
    // Animate: steps at the slider's pace until a breakpoint, a halt, a
    // message box or until switched off.
    void SetAnimating(bool on);
    bool Animating() const { return animating_; }
    // Break: toggles the breakpoint at the location typed beside the
    // button, or else at the memory entry holding the caret.
    void MyBreak();
    // Sets or clears the breakpoint at location and shows it.
    void ToggleBreakpoint(int location);

    // The program's source: labels for the decoded instruction, and the
    // document that marks the next instruction's line and the breakpoints'.
    void SetSource(TDebugSource source);
    // Set Word: a new word for the selected memory word, A or Q; kept as a
    // step is, so Back undoes it.
    void MySetWord();

    void SetStepsPerSecond(int steps);

    const TBreakpoints& Breakpoints() const { return *breakpoints_; }

protected:
    // Loads the program (the "Load" box comes before the dialog shows), then
    // fills every box.
    void SetupWindow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Closing the debugger stops Animate.
    void hideEvent(QHideEvent* event) override;

private:
    void LoadDebugMem();
    void SetNext();
    void WriteMem3();
    void HighlightNext(const char* next);
    void Refresh(const TDebugStep& step);
    void ShowStepBox(const TDebugStep& step);

    // Beside the specified refreshes.
    void MakeRunControls();
    void SetDecoded();
    void SyncOutput();
    void RefreshAll(const TDebugStep* last);
    void TakeChanges();
    void ShowMarks();
    void UpdateButtons();
    void AnimateStep();
    void ShowSource();

    TEditControl* edit_mem;
    QLineEdit* edit_areg;
    QLineEdit* edit_qreg;
    QLineEdit* edit_next;
    QListWidget* listbox_out;
    int16_t RRorAA;
    TTelkStruct& machine_;

    TDebugSession session_;
    TBreakpoints ownBreakpoints_;
    TBreakpoints* breakpoints_;
    TShownState shown_;
    TShownChanges changes_;
    TDebugMarkColors colors_;
    TBreakpointBars* bars_ = nullptr;
    TSelectionOutline* outline_ = nullptr;
    TDebugSource source_;
    QTimer animateTimer_;
    bool animating_ = false;
    // The memory box's selection was put where it is by a stepped store or
    // read (not by a load, Go, Back, Set Word or Animate).
    bool selectionByStoreOrRead_ = false;
};

#endif
