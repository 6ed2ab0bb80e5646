#include "views/printjob.h"

#include "platform/editcontrol.h"
#include "platform/printer.h"
#include "shell/selvo.h"
#include "views/apxprint.h"

void PrintView(QWidget* owner, TEditControl* view, const QString& title, const QString& fileName)
{
    TSelvoApp* app = TSelvoApp::Current();
    if (app == nullptr || view == nullptr)
        return;
    TPrinter* printer = app->GetPrinter();
    APXPrintOut printout(printer, title, view, true);
    printout.SetFileName(fileName);
    ++app->Printing;
    printer->Print(owner, printout, true);
    --app->Printing;
}

void PreviewView(QWidget* owner, TEditControl* view, const QString& title)
{
    TSelvoApp* app = TSelvoApp::Current();
    if (app == nullptr || view == nullptr)
        return;
    TPrinter* printer = app->GetPrinter();
    APXPrintOut printout(printer, title, view, true);
    ++app->Printing;
    printer->Preview(owner, printout);
    --app->Printing;
}

bool PrintJobRunning()
{
    const TSelvoApp* app = TSelvoApp::Current();
    return app != nullptr && app->Printing != 0;
}

TPrintDialogData* PrintJobPages()
{
    TSelvoApp* app = TSelvoApp::Current();
    if (app == nullptr || app->Printing == 0 || app->Printer == nullptr)
        return nullptr;
    return &app->Printer->GetSetup();
}
