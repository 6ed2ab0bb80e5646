// Options: the run options of the active document, edited in the document
// window, published to the machine and confirmed in a box.
#include <QFile>

#include "execution/runoptions.h"
#include "machine/telkstrc.h"
#include "platform/messagebox.h"
#include "resources/strings.h"
#include "shell/debugdatadlg.h"
#include "shell/mainframe.h"
#include "shell/selvo.h"
#include "shell/tmymdichild.h"
#include "shell/tmymdiclient.h"

void TSelvoApp::CmOptions()
{
    TMyMDIChild* child = Client->ActiveDocument();
    if (child == nullptr)
        return;
    TDebugDataDlg options(Frame, child->Options);
    if (options.Execute() != TDialog::IdOk)
        return;
    PublishRunOptions(child->Options, TheMachine);
    char confirmation[sizeof TheMachine.UseDataName + 64];
    OptionsConfirmation(TheMachine, confirmation, sizeof confirmation);
    MessageBox(Frame, Caption::OptionsStored, QFile::decodeName(confirmation));
}
