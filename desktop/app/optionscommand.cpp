// Options: the run options of the active document, edited in the document
// window, published to the machine and confirmed in a box.
#include <QFile>

#include <vector>

#include "core/run/runoptions.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/strings.h"
#include "desktop/app/debugdatadlg.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/selvo.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"

void TSelvoApp::CmOptions()
{
    TMyMDIChild* child = Client->ActiveDocument();
    if (child == nullptr)
        return;
    TDebugDataDlg options(Frame, child->Options);
    if (options.Execute() != TDialog::IdOk)
        return;
    PublishRunOptions(child->Options, TheMachine);
    child->OptionsStored();
    // The box names the data set as the document keeps it: whole.
    std::vector<char> confirmation(child->Options.DataName.size() + 64);
    OptionsConfirmation(TheMachine, child->Options.DataName.c_str(), confirmation.data(),
                        confirmation.size());
    MessageBox(Frame, Caption::OptionsStored, QFile::decodeName(confirmation.data()));
}
