// MemDump: the memory display over the main window.
#include "machine/telkstrc.h"
#include "shell/mainframe.h"
#include "shell/selvo.h"
#include "views/memdisplaydlg.h"

void TSelvoApp::CmMemDisplay()
{
    TMemDisplayDlg2 display(Frame, TheMachine, &Prints());
    display.Execute();
}
