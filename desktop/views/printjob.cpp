/*
 * Runs a print or preview job for one view: gets the service's printer, wraps the view in a
 * printout, counts the job and hands over to the printer. Printout and count are locals, so both
 * last until the printer's call returns.
 */
#include "desktop/views/printjob.h"

#include "desktop/platform/editcontrol.h"
#include "desktop/platform/printer.h"
#include "desktop/views/apxprint.h"
#include "desktop/views/printservice.h"

void AllowPrintedViewSize(TMinMaxInfo& info)
{
    info.ptMaxSize = QSize(kPrintedViewSize, kPrintedViewSize);
    info.ptMaxTrackSize = QSize(kPrintedViewSize, kPrintedViewSize);
}

void PrintView(TPrintService* prints, QWidget* owner, TEditControl* view, const QString& title,
               const TPrintJobNames& names)
{
    // Tested before GetPrinter, so a call that cannot print makes no printer object either.
    if (prints == nullptr || view == nullptr)
        return;
    TPrinter* printer = prints->GetPrinter();
    APXPrintOut printout(printer, title, view, true);
    printout.SetFileName(names.fileName);
    printout.SetJobName(names.jobName);
    // The destructor lowers the count on leaving the function, whatever Print returns.
    const TPrintService::TJob job(*prints);
    printer->Print(owner, printout, true);
}

// Sets no file name on the printout, unlike PrintView; names.fileName is ignored.
void PreviewView(TPrintService* prints, QWidget* owner, TEditControl* view, const QString& title,
                 const TPrintJobNames& names)
{
    if (prints == nullptr || view == nullptr)
        return;
    TPrinter* printer = prints->GetPrinter();
    APXPrintOut printout(printer, title, view, true);
    printout.SetJobName(names.jobName);
    const TPrintService::TJob job(*prints);
    printer->Preview(owner, printout);
}
