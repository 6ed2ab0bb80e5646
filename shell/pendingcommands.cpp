// The print commands, whose print jobs are still to come. Until then each
// does nothing.
#include "shell/tmymdiclient.h"

void TMyMDIClient::CmFilePrint() {}

void TMyMDIClient::CmPrinterSetup() {}

void TMyMDIClient::CmPrintEnable(TCommandEnabler& enabler)
{
    enabler.Enable(NumChildren() > 0);
}
