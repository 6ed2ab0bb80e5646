#ifndef TELK_PLATFORM_PRINTER_H
#define TELK_PLATFORM_PRINTER_H

#include <QString>

#include <optional>

// The name of the system's default printer; empty when there is none.
QString SystemDefaultPrinter();

// Tests stand in for the system's printer list: while a name is set,
// SystemDefaultPrinter gives it; std::nullopt asks the system again.
void OverrideSystemDefaultPrinter(std::optional<QString> name);

#endif
