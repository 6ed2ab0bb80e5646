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
    const TMyMDIChild* document = Client->ActiveDocument();
    const QString program = document != nullptr ? document->tedit->FileName() : QString();
    TMemDisplayDlg2 display(Frame, TheMachine, &Prints(), program, document != nullptr);
    display.Execute();
}
