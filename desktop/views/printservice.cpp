#include "desktop/views/printservice.h"

#include <cstring>

#include "desktop/platform/printer.h"
#include "desktop/resources/strings.h"

TPrintService::~TPrintService()
{
    delete Printer;
}

void TPrintService::MakePrinter()
{
    delete Printer;
    printerDevice_ = SystemDefaultPrinter();
    Printer = new TPrinter(printerDevice_);
    Printer->SetUntitledJobName(QString::fromLatin1(Caption::Telk));
}

void TPrintService::SettingsChanged(const char* section)
{
    if (section == nullptr || std::strcmp(section, "windows") != 0 || Printer == nullptr)
        return;
    if (SystemDefaultPrinter() != printerDevice_)
        MakePrinter();
}

TPrinter* TPrintService::GetPrinter()
{
    if (Printer == nullptr)
        MakePrinter();
    else
        SettingsChanged("windows");
    return Printer;
}
