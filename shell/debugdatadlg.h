#ifndef TELK_SHELL_DEBUGDATADLG_H
#define TELK_SHELL_DEBUGDATADLG_H

#include "machine/telkstrc.h"
#include "platform/dialog.h"

class QCheckBox;
class QLineEdit;

// The run options of the active document: trace in the step debugger or
// run straight through, and read numbers from a data set file or ask. It
// shows the options the machine holds and, on OK, stores them there; the
// Options command copies them into the document.
class TDebugDataDlg : public TDialog {
    Q_OBJECT

public:
    // documentFolder is the folder of the active document (empty for one
    // never saved): a relative data set name is looked up there.
    TDebugDataDlg(QWidget* parent, const QString& documentFolder, TTelkStruct& machine = TheMachine);

    // Browse...: picks the data set file; its name is given relative to the
    // document's folder when the file lies there.
    void CmBrowse();

protected:
    void SetupWindow() override;
    // Refuses the DataSet option without a name; otherwise stores the name
    // as typed and both options in the machine.
    bool CanClose() override;

private:
    QString NameFor(const QString& path) const;

    QLineEdit* edit;
    QCheckBox* usedebugcheck;
    QCheckBox* usedatasetcheck;
    QString folder_;
    TTelkStruct& machine_;
};

#endif
