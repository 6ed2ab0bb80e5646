// MemDump: the memory display over the main window.
#include "core/machine/telkstrc.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/selvo.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"
#include "desktop/views/memdisplaydlg.h"

void TSelvoApp::CmMemDisplay()
{
    // The printout names the active document's program.
    QString program;
    if (const TMyMDIChild* document = Client->ActiveDocument(); document != nullptr)
        program = document->tedit->FileName().isEmpty() ? QStringLiteral("Untitled")
                                                        : document->tedit->FileName();
    TMemDisplayDlg2 display(Frame, TheMachine, &Prints(), program);
    display.Execute();
}
