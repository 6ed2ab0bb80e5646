#ifndef TELK_SHELL_TMYMDICLIENT_H
#define TELK_SHELL_TMYMDICLIENT_H

#include "desktop/platform/mdi.h"

class TMyMDIChild;
class TPrintService;

// The frame's MDI client: the document windows, the Window menu's commands,
// and the print commands of the File menu (Print, Printer Setup and Print
// Preview), which print through prints.
class TMyMDIClient : public TMDIClient {
    Q_OBJECT

public:
    explicit TMyMDIClient(TPrintService& prints, QWidget* parent = nullptr);

    // The active document window; null when none is open.
    TMyMDIChild* ActiveDocument() const;
    // The untitled document that goes by name (a copy of an example's data
    // set); null when there is none.
    TMyMDIChild* UntitledCopy(const QString& name) const;

    void CmFilePrint();
    void CmPrinterSetup();
    // File > Print Preview: the active document's pages as Print prints them.
    void CmFilePrintPreview();
    // File > Page Setup: how lines wider than the page print; always
    // available, for it sets how every later job prints.
    void CmPageSetup();
    void CmPageSetupEnable(TCommandEnabler& enabler);
    // Print and Printer Setup: while at least one document is open.
    void CmPrintEnable(TCommandEnabler& enabler);

    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& enabler) override;

private:
    TPrintService& prints_;

    static const std::vector<TCommandEntry<TMyMDIClient>>& CommandTable();
};

#endif
