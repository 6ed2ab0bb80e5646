#ifndef TELK_PLATFORM_PRINTER_H
#define TELK_PLATFORM_PRINTER_H

#include <QPrinter>
#include <QString>

#include <ctime>
#include <optional>

#include "desktop/platform/answers.h"

class QWidget;
class TPrintout;

// The name of the system's default printer; empty when there is none.
QString SystemDefaultPrinter();

// Tests stand in for the system's printer list: while a name is set,
// SystemDefaultPrinter gives it; std::nullopt asks the system again.
void OverrideSystemDefaultPrinter(std::optional<QString> name);

// The page numbers a print job, its print dialog and its printout share.
// While a page is printed FromPage and ToPage both hold its number; the
// printout may move MaxPage to end the job sooner or later.
struct TPrintDialogData {
    int FromPage = -1;
    int ToPage = -1;
    int MinPage = -1;
    int MaxPage = -1;
    // When the job began: every page of one job carries the same date in
    // its header. 0 outside a job (a page then takes the time it is drawn).
    std::time_t JobTime = 0;
};

// The words of the boxes a print job shows; the program gives its own
// (SetPrintTexts) before it prints. "%1" and "%2" are filled in as each
// says.
struct TPrintTexts {
    QString errorCaption;    // the box of a job that did not print
    QString notPrinted;      // its text: the job's title, then the reason
    QString canceled;        // the reason of a cancelled job
    QString failed;          // the reason of a job that failed
    QString printingCaption; // the window while a job runs
    QString printing;        // its text: the job's title, then where it goes
    QString cancelButton;    // its button
    QString pdfOn;           // where a PDF job goes: the file
    QString printerOn;       // where a job goes: the printer, then its port
};
void SetPrintTexts(const TPrintTexts& texts);

// The printer object: the printer device and the page numbers of its jobs.
// Print runs a job (print dialog first when asked), Setup the page setup
// dialog. Both dialogs go through the answer hooks (TNextAnswer::PrintTo
// and CancelPrint for the print dialog, TNextAnswer::Dialog for the page
// setup), so a test can answer them. With no printer installed the device
// prints to a PDF file, which the print dialog always offers.
class TPrinter {
public:
    // device names an installed printer; when it is empty or names none,
    // the device prints to a PDF file.
    explicit TPrinter(const QString& device);

    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    QPrinter& Device() { return printer_; }
    // The installed printer the object prints to; empty when it prints to a
    // PDF file.
    const QString& DeviceName() const { return device_; }
    // The name the print dialog offers a PDF file under for a job without
    // a title.
    void SetUntitledJobName(const QString& name) { untitledJobName_ = name; }
    TPrintDialogData& GetSetup() { return data_; }

    // The page setup dialog, owned by owner. True when it was accepted.
    bool Setup(QWidget* owner);

    // Prints printout: asks its dialog info, shows the print dialog when
    // prompt is set (cancelled: nothing more happens), then prints its pages
    // while a cancel dialog is up. A job that cannot start, fails or is
    // cancelled on the way is reported in a "Print Error" box owned by owner.
    // True when the job printed.
    bool Print(QWidget* owner, TPrintout& printout, bool prompt);

    // The print preview, owned by owner: the pages Print would print, on
    // this printer's page, painted by the same printout.
    void Preview(QWidget* owner, TPrintout& printout);

private:
    static void PaintAllPages(QPrinter& device, TPrintout& printout);
    // The print dialog, offering fileName as the file to print to.
    bool RunPrintDialog(QWidget* owner, int minPage, int maxPage, const QString& fileName);
    bool TakeAnswer(TNextAnswer::TPrintAnswer& answer);
    bool PrintPages(QWidget* owner, TPrintout& printout, int firstPage, int lastPage);

    QPrinter printer_;
    QString device_;  // the installed printer; empty when printing to a file
    TPrintDialogData data_;
    QString untitledJobName_;
};

#endif
