#ifndef TELK_VIEWS_PRINTJOB_H
#define TELK_VIEWS_PRINTJOB_H

#include <QString>

class QWidget;
class TEditControl;
struct TPrintDialogData;

// The title of the print jobs of the listing, output and memory windows.
inline constexpr char kPrintJobTitle[] = "TELK for Windows";

// The side a printed view may grow to while a job runs: a whole printer page.
enum { kPrintedViewSize = 32000 };

// Prints view through the application's one printer (made on first use),
// with the print dialog first, owned by owner; the job is counted in the
// application's Printing while it runs. Without an application it does
// nothing.
// fileName is the file the print dialog offers when printing to a file.
void PrintView(QWidget* owner, TEditControl* view, const QString& title,
               const QString& fileName = QString());

// The print preview of view: the pages PrintView would print, through the
// same printer and printout, counted in Printing while it is open.
void PreviewView(QWidget* owner, TEditControl* view, const QString& title);

// True while a print job is in progress.
bool PrintJobRunning();

// The page numbers of the print job in progress; null while nothing is
// being printed.
TPrintDialogData* PrintJobPages();

#endif
