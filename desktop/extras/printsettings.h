#ifndef TELK_EXTRAS_PRINTSETTINGS_H
#define TELK_EXTRAS_PRINTSETTINGS_H

#include <QMarginsF>
#include <QString>

#include <optional>

// What printing keeps between starts, in the group "Printing" of the
// program's settings: how lines wider than the page are printed, and the
// margins set in Printer Setup for each printer. While the program keeps
// nothing between runs (KeepBetweenRuns off, as in tests that do not ask
// for it), both live for the run only.

// Whether a line wider than the page goes on over continuation rows (on,
// the default) or is cut at the right margin (off).
bool ContinueWideLines();
void SetContinueWideLines(bool on);

// The margins last set in Printer Setup for printer (an installed printer's
// name, or kPdfFilePrinter), in millimetres; none before the first time.
std::optional<QMarginsF> StoredMargins(const QString& printer);
void StoreMargins(const QString& printer, const QMarginsF& millimetres);

// The name margins are kept under for the printer object that prints to a
// PDF file (no printer installed).
inline constexpr const char* kPdfFilePrinter = "PDF file";

#endif
