// The print commands of the File menu, on the MDI client: the active
// document's text printed and previewed, the printer's page setup, and how
// wide lines print.
#include <QApplication>

#include "desktop/extras/pagesetupdlg.h"
#include "desktop/platform/printer.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"
#include "desktop/views/printfilename.h"
#include "desktop/views/printjob.h"
#include "desktop/views/printservice.h"

void TMyMDIClient::CmFilePrint()
{
    TMyMDIChild* child = ActiveDocument();
    if (child == nullptr)
        return;
    QWidget* owner = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : window();
    // The job is titled as the client window is: without a title.
    PrintView(&prints_, owner, child->tedit, windowTitle(), PrintJobNames(child->tedit->FileName(), QString()));
}

void TMyMDIClient::CmFilePrintPreview()
{
    TMyMDIChild* child = ActiveDocument();
    if (child == nullptr)
        return;
    QWidget* owner = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : window();
    PreviewView(&prints_, owner, child->tedit, windowTitle(), PrintJobNames(child->tedit->FileName(), QString()));
}

void TMyMDIClient::CmPrinterSetup()
{
    prints_.SetupPrinter(this);
}

void TMyMDIClient::CmPageSetup()
{
    TPageSetupDlg dialog(window());
    dialog.Execute();
}

void TMyMDIClient::CmPageSetupEnable(TCommandEnabler& enabler)
{
    enabler.Enable(true);
}

void TMyMDIClient::CmPrintEnable(TCommandEnabler& enabler)
{
    enabler.Enable(NumChildren() > 0);
}
