#include "platform/printer.h"

#include <QPrinterInfo>

namespace {

std::optional<QString>& Override()
{
    static std::optional<QString> name;
    return name;
}

} // namespace

QString SystemDefaultPrinter()
{
    if (Override())
        return *Override();
    return QPrinterInfo::defaultPrinterName();
}

void OverrideSystemDefaultPrinter(std::optional<QString> name)
{
    Override() = std::move(name);
}
