#include "desktop/debugger/debugdlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>

#include <cstdio>

#include "desktop/debugger/datainputdlg.h"
#include "core/machine/dataset.h"
#include "desktop/platform/editcontrol.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/resources/strings.h"
#include "desktop/editor/textzoom.h"
#include "desktop/views/memorydumptext.h"

// Without a set from the caller, breakpoints_ points at the dialog's own, so it is not null either
// way.
TTELKDebugDlg::TTELKDebugDlg(QWidget* parent, int fromAssembler, TTelkStruct& machine,
                             TBreakpoints* breakpoints)
    : TDialog(parent, kDebuggerDialog), edit_mem(new TEditControl), edit_areg(new QLineEdit),
      edit_qreg(new QLineEdit), edit_next(new QLineEdit), listbox_out(new QListWidget),
      RRorAA(static_cast<int16_t>(fromAssembler)), machine_(machine), session_(machine),
      breakpoints_(breakpoints != nullptr ? breakpoints : &ownBreakpoints_), shown_{},
      colors_(DebugMarkColors(palette()))
{
    Bind(IDC_DEBUGMEM, edit_mem);
    Bind(IDC_DEBUGAREG, edit_areg);
    Bind(IDC_DEBUGQREG, edit_qreg);
    Bind(IDC_DEBUGNEXT, edit_next);
    Bind(IDC_DEBUGOUTPUT, listbox_out);
    connect(Button(IDC_DEBUGSTEP), &QPushButton::clicked, this, &TTELKDebugDlg::MyStep);
    connect(Button(IDC_DEBUGRESTART), &QPushButton::clicked, this, &TTELKDebugDlg::MyRestart);
    MakeRunControls();
}

void TTELKDebugDlg::SetupWindow()
{
    LoadDebugMem();
    WriteMem3();
    ShowMarks();
    UpdateButtons();
    InstallTextZoom(edit_mem, edit_mem->font(), TZoomFit::KeepRows);
}

// Loads the program and shows the load report. A load starts a new run:
// no steps to go back over, nothing marked as changed.
void TTELKDebugDlg::LoadDebugMem()
{
    if (RRorAA)
        machine_.LoadMem(1);
    else
        machine_.LoadMem();
    session_.Loaded();
    selectionByStoreOrRead_ = false;
    TakeShownState(shown_, machine_);
    changes_ = TShownChanges();
    MessageBox(this, Caption::Load, QString::fromLatin1(machine_.mesg));
}

// Renews the field without rewriting the memory box, so the selection there is left alone unless
// the text is empty.
void TTELKDebugDlg::SetNext()
{
    char next[16];
    NextInstructionText(machine_, next, sizeof next);
    edit_next->setText(QString::fromLatin1(next));
    SetDecoded();
    // Past location 99 there is no entry to point at.
    if (next[0] == '\0')
        HighlightNext(next);
}

void TTELKDebugDlg::WriteMem3()
{
    edit_mem->SetText(MemoryDumpText(machine_));
    edit_qreg->setText(QString::fromLatin1(machine_.QReg));
    edit_areg->setText(QString::fromLatin1(machine_.AReg));
    char next[16];
    NextInstructionText(machine_, next, sizeof next);
    edit_next->setText(QString::fromLatin1(next));
    SetDecoded();
    // Must follow SetText, because it searches the dump just written.
    HighlightNext(next);
}

// Selects the memory entry of the next instruction and the blank or line end
// after it, and scrolls it into view. Every entry starts with its own label,
// so the first match is the entry itself.
void TTELKDebugDlg::HighlightNext(const char* next)
{
    QTextCursor cursor(edit_mem->document());
    const QString entry = QString::fromLatin1(next);
    const int at = entry.isEmpty() ? -1 : edit_mem->GetText().indexOf(entry);
    if (at >= 0) {
        // The entry's start first, so that a box too narrow for its rows
        // shows the entry's label as well as its end.
        cursor.setPosition(at);
        edit_mem->setTextCursor(cursor);
        edit_mem->ensureCursorVisible();
        cursor.setPosition(at + static_cast<int>(entry.size()) + 1, QTextCursor::KeepAnchor);
    }
    edit_mem->setTextCursor(cursor);
    edit_mem->ensureCursorVisible();
}

void TTELKDebugDlg::MyStep()
{
    SetAnimating(false);
    TInputDialogSource input(this, edit_mem);
    const TDebugStep step = session_.Step(input);
    if (step.boxFirst)
        ShowStepBox(step);
    Refresh(step);
    if (step.refresh & kShowAll)
        selectionByStoreOrRead_ = true;
    TakeChanges();
    ShowMarks();
    UpdateButtons();
    if (!step.boxFirst)
        ShowStepBox(step);
}

void TTELKDebugDlg::ShowStepBox(const TDebugStep& step)
{
    if (step.caption != nullptr)
        MessageBox(this, QString::fromLatin1(step.caption), QString::fromLatin1(step.text));
}

void TTELKDebugDlg::Refresh(const TDebugStep& step)
{
    // The bits are tested one by one, as a step may set several.
    if (step.refresh & kShowAll)
        WriteMem3();
    if (step.refresh & kShowA)
        edit_areg->setText(QString::fromLatin1(machine_.AReg));
    if (step.refresh & kShowQ)
        edit_qreg->setText(QString::fromLatin1(machine_.QReg));
    if (step.refresh & kAppendOutput)
        SyncOutput();
    if (step.refresh & kShowNext)
        SetNext();
    // Tested last, so clearing wins over a next instruction written above.
    if (step.refresh & kClearNext) {
        edit_next->clear();
        Static(IDC_DEBUGDECODED)->clear();
    }
}

void TTELKDebugDlg::MyRestart()
{
    SetAnimating(false);
    // Without the rewind, the restarted program would read on from where the last run stopped in
    // the data set.
    if (machine_.UseDataSet)
        RewindDataSet(machine_);
    LoadDebugMem();
    WriteMem3();
    listbox_out->clear();
    ShowMarks();
    UpdateButtons();
}
