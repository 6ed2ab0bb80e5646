// MemDump: the memory display over the main window.
#include "machine/telkstrc.h"
#include "shell/mainframe.h"
#include "shell/selvo.h"
#include "shell/tmyeditf.h"
#include "shell/tmymdichild.h"
#include "shell/tmymdiclient.h"
#include "views/memdisplaydlg.h"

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
