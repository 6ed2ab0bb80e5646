#ifndef TELK_VIEWS_OUTPUTDLG_H
#define TELK_VIEWS_OUTPUTDLG_H

#include "core/machine/telkstrc.h"
#include "desktop/platform/dialog.h"
#include "core/util/mylistln.h"

class TMyEdit;
class TPrintService;

// The output window of a continuous run: on the left every line the run
// produced (printed values, warnings and the halt report), on the right the
// memory as the halt left it. It takes the lines out of the queue, leaving
// it empty, and changes nothing in the machine.
class TOutputDlg : public TDialog {
    Q_OBJECT

public:
    // documentName is the file name of the document that ran; empty for one
    // never saved. The window prints through prints (none: it does not print).
    TOutputDlg(QWidget* parent, const QString& documentName, TTelkStruct& machine = TheMachine,
               TList<char*>& lines = OutputLines, TPrintService* prints = nullptr);

    TMyEdit* OutputView() const { return edit; }
    TMyEdit* MemoryView() const { return editmem; }

    // "Print Output..." and "Print Memory...": print the output view and
    // the memory view; the window stays open.
    void PrintOutput();
    void PrintOutMem();
    // The Preview buttons: the pages each print button would print.
    void PreviewOutput();
    void PreviewOutMem();

protected:
    // Fills the output view from the queue, then the memory view.
    void SetupWindow() override;

private:
    void WriteMem4();

    TMyEdit* edit;
    TMyEdit* editmem;
    QString documentName_;
    TTelkStruct& machine_;
    TList<char*>& lines_;
    TPrintService* prints_;
};

#endif
