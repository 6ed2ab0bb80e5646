#ifndef TELK_VIEWS_MEMDISPLAYDLG_H
#define TELK_VIEWS_MEMDISPLAYDLG_H

#include "core/machine/telkstrc.h"
#include "desktop/platform/dialog.h"
#include "desktop/views/printfilename.h"

class QLineEdit;
class TMyEdit;
class TPrintService;

// MemDump: a snapshot of the whole memory and both registers, taken when the
// window opens. It changes nothing in the machine.
class TMemDisplayDlg2 : public TDialog {
    Q_OBJECT

public:
    // The window prints through prints (none: it does not print).
    // With documentOpen, the printout names the active document's program,
    // programName (its file name; empty for one never saved); without, it
    // names none.
    explicit TMemDisplayDlg2(QWidget* parent, const TTelkStruct& machine = TheMachine,
                             TPrintService* prints = nullptr, const QString& programName = QString(),
                             bool documentOpen = false);

    TMyEdit* MemoryView() const { return edit2; }

    // "Print...": prints the memory; the window stays open.
    void PrintMem();
    // "Preview": the pages Print... would print.
    void PreviewMem();

protected:
    void SetupWindow() override;

private:
    void WriteMem2();
    // The file and print system names of a print of the memory.
    TPrintJobNames JobNames() const;

    TMyEdit* edit2;
    QLineEdit* edit3;
    QLineEdit* edit4;
    const TTelkStruct& machine_;
    TPrintService* prints_;
    QString programName_;
    bool documentOpen_;
};

#endif
