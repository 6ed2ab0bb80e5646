/*
 * Finds document windows among the MDI children and routes the print commands. Processing and
 * enabling look in one shared table first and ask TMDIClient only when that does not handle the
 * command. Both window lookups give null when nothing fits, so callers must test the result.
 */
#include "desktop/app/tmymdiclient.h"

#include "desktop/app/tmyeditf.h"

#include "desktop/resources/commandids.h"
#include "desktop/app/tmymdichild.h"

TMyMDIClient::TMyMDIClient(TPrintService& prints, QWidget* parent)
    : TMDIClient(parent), prints_(prints)
{
}

TMyMDIChild* TMyMDIClient::ActiveDocument() const
{
    return qobject_cast<TMyMDIChild*>(GetActiveMDIChild());
}

TMyMDIChild* TMyMDIClient::UntitledCopy(const QString& name) const
{
    for (TMDIChild* window : Children()) {
        auto* child = qobject_cast<TMyMDIChild*>(window);
        // An untitled document may have no suggested name; without the test for an empty name,
        // asking for "" would match the first such window.
        if (child != nullptr && child->tedit->FileName().isEmpty() && !name.isEmpty()
            && child->tedit->SuggestedName() == name)
            return child;
    }
    return nullptr;
}

const std::vector<TCommandEntry<TMyMDIClient>>& TMyMDIClient::CommandTable()
{
    static const std::vector<TCommandEntry<TMyMDIClient>> table = {
        {CM_FILEPRINT, &TMyMDIClient::CmFilePrint, &TMyMDIClient::CmPrintEnable},
        {CM_FILEPRINTERSETUP, &TMyMDIClient::CmPrinterSetup, &TMyMDIClient::CmPrintEnable},
        {CM_FILEPRINTPREVIEW, &TMyMDIClient::CmFilePrintPreview, &TMyMDIClient::CmPrintEnable},
        {CM_FILEPAGESETUP, &TMyMDIClient::CmPageSetup, &TMyMDIClient::CmPageSetupEnable},
    };
    return table;
}

bool TMyMDIClient::ProcessCommand(int id)
{
    return DispatchCommand(this, CommandTable(), id) || TMDIClient::ProcessCommand(id);
}

bool TMyMDIClient::EnableCommand(TCommandEnabler& enabler)
{
    return DispatchEnabler(this, CommandTable(), enabler) || TMDIClient::EnableCommand(enabler);
}

