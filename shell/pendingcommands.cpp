// Commands whose windows are still to come: the run driver, the loaders,
// the assembler commands, the memory display, the run options and printing.
// Until then each does nothing.
#include "shell/selvo.h"
#include "shell/tmymdiclient.h"

void TSelvoApp::CmRunR() {}

void TSelvoApp::CmRunA() {}

void TSelvoApp::CheckForRun(int /*fromAssembler*/) {}

void TSelvoApp::RunTelk() {}

void TSelvoApp::CmLoadR() {}

void TSelvoApp::CmLoadA() {}

int TSelvoApp::CallLoadA()
{
    return 0;
}

void TSelvoApp::CmAssemble() {}

void TSelvoApp::CmMemDisplay() {}

void TSelvoApp::CmOptions() {}

void TMyMDIClient::CmFilePrint() {}

void TMyMDIClient::CmPrinterSetup() {}

void TMyMDIClient::CmPrintEnable(TCommandEnabler& enabler)
{
    enabler.Enable(NumChildren() > 0);
}
