#ifndef TELK_ASSEMBLER_ASMDLG_H
#define TELK_ASSEMBLER_ASMDLG_H

#include <QFont>

#include "desktop/platform/dialog.h"
#include "core/util/mylistln.h"

class TMyEdit;
class TPrintService;

// The listing window: the whole listing of the last assembly in a
// read-only, scrollable, fixed-pitch view. It takes the listing out of the
// queue, leaving it empty.
class TAsmDlg : public TDialog {
    Q_OBJECT

public:
    // documentName is the file name of the assembled document; empty for
    // one never saved. The window prints through prints (none: it does not
    // print).
    TAsmDlg(QWidget* parent, const QString& documentName, TList<char*>& lines = OutputLines,
            TPrintService* prints = nullptr);

    TMyEdit* ListingView() const { return edit; }

    // "Print Output...": prints the listing; the window stays open.
    void PrintAsm();
    // "Preview": the pages Print Output... would print.
    void PreviewAsm();

protected:
    void SetupWindow() override;

private:
    TMyEdit* edit;
    QFont CaptionFont;
    TList<char*>& lines_;
    TPrintService* prints_;
    QString documentName_;
};

#endif
