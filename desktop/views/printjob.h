#ifndef TELK_VIEWS_PRINTJOB_H
#define TELK_VIEWS_PRINTJOB_H

#include <QString>

#include "desktop/resources/strings.h"
#include "desktop/views/printfilename.h"

class QWidget;
class TEditControl;
class TPrintService;
struct TMinMaxInfo;

// The title of the print jobs of the listing, output and memory windows.
inline constexpr const char* kPrintJobTitle = kAppName;

// The side a printed view may grow to while a job runs: a whole printer page.
enum { kPrintedViewSize = 32000 };

// Lets a view being printed grow to kPrintedViewSize on both sides.
void AllowPrintedViewSize(TMinMaxInfo& info);

// Prints view through the service's printer (made on first use), with the
// print dialog first, owned by owner; the job is counted in the service
// while it runs. Without a service it does nothing. title is what the job's
// boxes show; names the file the print dialog offers when printing to a
// file and the name the print system lists the job under (the title where
// none is given).
void PrintView(TPrintService* prints, QWidget* owner, TEditControl* view, const QString& title,
               const TPrintJobNames& names = {});

// The print preview of view: the pages PrintView would print, through the
// same printer and printout, counted in the service while it is open; a job
// printed from it carries names.jobName.
void PreviewView(TPrintService* prints, QWidget* owner, TEditControl* view, const QString& title,
                 const TPrintJobNames& names = {});

#endif
