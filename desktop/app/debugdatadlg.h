#ifndef TELK_SHELL_DEBUGDATADLG_H
#define TELK_SHELL_DEBUGDATADLG_H

#include "core/run/runoptions.h"
#include "desktop/platform/dialog.h"

class QCheckBox;
class QLineEdit;

// The run options of the active document: trace in the step debugger or
// run straight through, and read numbers from a data set file or ask. It
// shows the document's options and, on OK, stores them there; the Options
// command then publishes them to the machine.
class TDebugDataDlg : public TDialog {
    Q_OBJECT

public:
    // options are the active document's; a relative data set name is looked
    // up in their folder (empty for a document never saved).
    TDebugDataDlg(QWidget* parent, TRunOptions& options);

    // Browse...: picks the data set file; its name is given relative to the
    // document's folder when the file lies there.
    void CmBrowse();

protected:
    void SetupWindow() override;
    // Refuses the DataSet option without a name; otherwise stores the name
    // as typed and both options in the document's options.
    bool CanClose() override;

private:
    QString NameFor(const QString& path) const;

    QLineEdit* edit;
    QCheckBox* usedebugcheck;
    QCheckBox* usedatasetcheck;
    QString folder_;
    TRunOptions& options_;
};

#endif
