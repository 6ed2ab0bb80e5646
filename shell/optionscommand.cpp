// Options: the run options of the active document, stored in the machine
// and in the document window, and confirmed in a box.
#include <QFile>

#include <cstdio>

#include "execution/runoptions.h"
#include "machine/telkstrc.h"
#include "platform/messagebox.h"
#include "shell/debugdatadlg.h"
#include "shell/mainframe.h"
#include "shell/rundocument.h"
#include "shell/selvo.h"
#include "shell/tmymdichild.h"
#include "shell/tmymdiclient.h"

void TSelvoApp::CmOptions()
{
    TDebugDataDlg options(Frame, RunDocumentFolder(TheMachine));
    if (options.Execute() != TDialog::IdOk)
        return;
    char confirmation[sizeof TheMachine.UseDataName + 64];
    OptionsConfirmation(TheMachine, confirmation, sizeof confirmation);
    MessageBox(Frame, Caption::OptionsStored, QFile::decodeName(confirmation));
    auto* child = dynamic_cast<TMyMDIChild*>(Client->GetActiveMDIChild());
    if (child == nullptr)
        return;
    std::snprintf(child->DataName, sizeof child->DataName, "%s", TheMachine.UseDataName);
    child->DebugIt = TheMachine.UseDebugger;
    child->DataSet = TheMachine.UseDataSet;
}
