/*
 * Sends a view to the print service's printer, as a print job or as a preview. Both wrap the view
 * in the same kind of printout, and both do nothing without a service or a view.
 */
#include "views/printjob.h"

#include "platform/editcontrol.h"
#include "platform/printer.h"
#include "views/apxprint.h"
#include "views/printservice.h"

void PrintView(TPrintService* prints, QWidget* owner, TEditControl* view, const QString& title,
               const QString& fileName)
{
    if (prints == nullptr || view == nullptr)
        return;
    TPrinter* printer = prints->GetPrinter();
    APXPrintOut printout(printer, title, view, true);
    printout.SetFileName(fileName);
    // Must be a named local: an unnamed temporary would be gone before Print starts.
    const TPrintService::TJob job(*prints);
    printer->Print(owner, printout, true);
}

void PreviewView(TPrintService* prints, QWidget* owner, TEditControl* view, const QString& title)
{
    if (prints == nullptr || view == nullptr)
        return;
    TPrinter* printer = prints->GetPrinter();
    APXPrintOut printout(printer, title, view, true);
    const TPrintService::TJob job(*prints);
    printer->Preview(owner, printout);
}
