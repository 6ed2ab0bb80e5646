/*
 * Keeps one printer object, made on demand and replaced when the system's default printer differs
 * from the one recorded at its making. GetPrinter and SettingsChanged both lead to MakePrinter,
 * which also restores stored margins; SetupPrinter stores them under the same name, from
 * MarginsName.
 */
#include "desktop/views/printservice.h"

#include <cstring>

#include "desktop/extras/printsettings.h"
#include "desktop/platform/printer.h"
#include "desktop/resources/strings.h"

TPrintService::TPrintService()
{
    const auto text = [](const char* words) { return QString::fromLatin1(words); };
    // The texts are matched by position, so their order must be kept.
    SetPrintTexts({text(PrintText::ErrorCaption), text(PrintText::NotPrinted), text(PrintText::Canceled),
                   text(PrintText::Failed), text(PrintText::PrintingCaption), text(PrintText::Printing),
                   text(PrintText::CancelButton), text(PrintText::PdfOn), text(PrintText::PrinterOn)});
}

TPrintService::~TPrintService()
{
    delete Printer;
}

void TPrintService::MakePrinter()
{
    delete Printer;
    // Recorded from the same query the printer is made with; SettingsChanged compares against it
    // later.
    printerDevice_ = SystemDefaultPrinter();
    Printer = new TPrinter(printerDevice_);
    Printer->SetUntitledJobName(QString::fromLatin1(Caption::Telk));
    // Margins the printer cannot print (below its least) leave its own.
    if (const std::optional<QMarginsF> margins = StoredMargins(MarginsName()))
        Printer->Device().setPageMargins(*margins, QPageLayout::Millimeter);
}

// Needs a non-null Printer. An empty device name is replaced by a fixed one, so its margins have a
// key too.
QString TPrintService::MarginsName() const
{
    return Printer->DeviceName().isEmpty() ? QString::fromLatin1(kPdfFilePrinter) : Printer->DeviceName();
}

void TPrintService::SetupPrinter(QWidget* owner)
{
    TPrinter* printer = GetPrinter();
    // The name is read after Setup, so margins go under the device set by then; if Setup returns
    // false, nothing is stored.
    if (printer->Setup(owner))
        StoreMargins(MarginsName(), printer->Device().pageLayout().margins(QPageLayout::Millimeter));
}

void TPrintService::SettingsChanged(const char* section)
{
    // The null test must precede strcmp. Without a printer there is nothing to replace, and
    // GetPrinter will make one.
    if (section == nullptr || std::strcmp(section, "windows") != 0 || Printer == nullptr)
        return;
    if (SystemDefaultPrinter() != printerDevice_)
        MakePrinter();
}

// The service owns the result, and a later call here or to SettingsChanged may delete it, so
// callers should fetch it anew for each job.
TPrinter* TPrintService::GetPrinter()
{
    if (Printer == nullptr)
        MakePrinter();
    else
        SettingsChanged("windows");
    return Printer;
}
