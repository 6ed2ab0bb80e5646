#include "desktop/platform/printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProgressDialog>

#include <algorithm>

#include "desktop/platform/answers.h"
#include "desktop/platform/cupsqueue.h"
#include "desktop/platform/messagebox.h"
#include "desktop/platform/printout.h"

namespace {

std::optional<QString>& Override()
{
    static std::optional<QString> name;
    return name;
}

TPrintTexts& Texts()
{
    static TPrintTexts texts;
    return texts;
}

enum class TPrintFailure { Error, Canceled };

// The box of a job that ended without printing.
void ReportPrintError(QWidget* owner, const QString& title, TPrintFailure failure)
{
    const TPrintTexts& texts = Texts();
    const QString reason = failure == TPrintFailure::Canceled ? texts.canceled : texts.failed;
    MessageBox(owner, texts.errorCaption, texts.notPrinted.arg(title, reason), TBoxButtons::Ok, TBoxIcon::Stop);
}

// Where a job goes: the printer and its port, or the PDF file.
QString Destination(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return Texts().pdfOn.arg(printer.outputFileName());
    const QString port = QPrinterInfo(printer).location();
    return port.isEmpty() ? printer.printerName() : Texts().printerOn.arg(printer.printerName(), port);
}

// The window shown while a job runs. It appears only for a job that takes
// a while; its Cancel ends the job after the page being printed.
class TPrintingDialog {
public:
    TPrintingDialog(QWidget* owner, const QString& title, const QPrinter& printer)
        : dialog_(Texts().printing.arg(title, Destination(printer)), Texts().cancelButton, 0, 0, owner)
    {
        dialog_.setWindowTitle(Texts().printingCaption);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(1000);
    }

    // Lets the user reach Cancel; true once it was pressed. Until the dialog
    // is up and keeps the owner from input, the user's keys and clicks wait
    // for the job's end, so no second job can start inside this one.
    bool Canceled()
    {
        QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                            : QEventLoop::ExcludeUserInputEvents);
        return dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

// Prints pages firstPage to lastPage of printout, each copy, while the
// printout has them, onto dc's printer; the failure that ended it, if any.
std::optional<TPrintFailure> PrintCopies(QPrinter& printer, TPrintout& printout, int firstPage,
                                         int lastPage, TPrintingDialog& cancel)
{
    const QSize pageSize(printer.width(), printer.height());
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    bool firstSheet = true;
    for (int copy = 0; copy < copies; ++copy) {
        printout.BeginDocument(firstPage, lastPage, 0);
        for (int page = firstPage; page <= lastPage && printout.HasPage(page); ++page) {
            if (!firstSheet && !printer.newPage())
                return TPrintFailure::Error;
            firstSheet = false;
            QRect band(QPoint(0, 0), pageSize);
            printout.PrintPage(page, band, 0);
            if (cancel.Canceled())
                return TPrintFailure::Canceled;
        }
        printout.EndDocument();
    }
    return std::nullopt;
}

// The print system queue a job goes to; empty for a PDF file.
QString QueueOf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
}

} // namespace

void SetPrintTexts(const TPrintTexts& texts) { Texts() = texts; }

QString SystemDefaultPrinter()
{
    if (Override())
        return *Override();
    return QPrinterInfo::defaultPrinterName();
}

void OverrideSystemDefaultPrinter(std::optional<QString> name)
{
    Override() = std::move(name);
}

TPrinter::TPrinter(const QString& device) : printer_(QPrinter::HighResolution)
{
    if (!device.isEmpty() && !QPrinterInfo::printerInfo(device).isNull()) {
        device_ = device;
        printer_.setPrinterName(device);
    } else {
        printer_.setOutputFormat(QPrinter::PdfFormat);
    }
}

bool TPrinter::Setup(QWidget* owner)
{
    QPageSetupDialog dialog(&printer_, owner);
    return RunModal(dialog) == QDialog::Accepted;
}

bool TPrinter::Print(QWidget* owner, TPrintout& printout, bool prompt)
{
    int selFromPage = 0;
    int selToPage = 0;
    printout.GetDialogInfo(data_.MinPage, data_.MaxPage, selFromPage, selToPage);
    const bool offersRange = data_.MinPage > 0;
    printer_.setDocName(printout.GetJobName());
    printer_.setPrintRange(QPrinter::AllPages);
    if (prompt && !RunPrintDialog(owner, data_.MinPage, data_.MaxPage, printout.GetFileName()))
        return false;
    int firstPage = 1;
    int lastPage = TPrintout::kMaxPages;
    if (offersRange && printer_.printRange() == QPrinter::PageRange) {
        firstPage = printer_.fromPage();
        lastPage = printer_.toPage();
    }
    return PrintPages(owner, printout, firstPage, lastPage);
}

void TPrinter::Preview(QWidget* owner, TPrintout& printout)
{
    int selFromPage = 0;
    int selToPage = 0;
    printout.GetDialogInfo(data_.MinPage, data_.MaxPage, selFromPage, selToPage);
    printer_.setDocName(printout.GetJobName());
    QPrintPreviewDialog dialog(&printer_, owner);
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    // The preview asks for its pages whenever the page setup changes; each
    // time they are painted exactly as a print job paints them.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&printout](QPrinter* device) { PaintAllPages(*device, printout); });
    RunModal(dialog);
}

void TPrinter::PaintAllPages(QPrinter& device, TPrintout& printout)
{
    QPainter dc;
    if (!dc.begin(&device))
        return;
    printout.SetPrintParams(&dc, QSize(device.width(), device.height()));
    printout.BeginPrinting();
    printout.BeginDocument(1, TPrintout::kMaxPages, 0);
    for (int page = 1; page <= TPrintout::kMaxPages && printout.HasPage(page); ++page) {
        if (page > 1 && !device.newPage())
            break;
        QRect band(QPoint(0, 0), QSize(device.width(), device.height()));
        printout.PrintPage(page, band, 0);
    }
    printout.EndDocument();
    printout.EndPrinting();
    dc.end();
    printout.SetPrintParams(nullptr, QSize());
}

bool TPrinter::RunPrintDialog(QWidget* owner, int minPage, int maxPage, const QString& fileName)
{
    TNextAnswer::TPrintAnswer answer;
    if (!TNextAnswer::DialogIsNext() && TNextAnswer::TakePrint(answer, QStringLiteral("print dialog")))
        return TakeAnswer(answer);
    // Unattended, with no answer: cancelled (TakePrint noted the miss).
    if (TNextAnswer::Unattended() && !TNextAnswer::DialogIsNext())
        return false;

    // The file the dialog offers is the job's own, every time, whether the
    // device prints to a file or a printer is chosen in the dialog; a job
    // without one is offered a file in the home folder named after it.
    QString offered = fileName;
    if (offered.isEmpty()) {
        const QString name = printer_.docName().isEmpty() ? untitledJobName_ : printer_.docName();
        offered = QDir::home().filePath(name + QStringLiteral(".pdf"));
    }
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        printer_.setOutputFileName(offered);
    QPrintDialog dialog(&printer_, owner);
    if (auto* fileField = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        fileField->setText(offered);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize |
                                                       QAbstractPrintDialog::PrintCollateCopies;
    // A printout that names no pages is printed whole: no range, no selection.
    if (minPage > 0) {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setMinMax(minPage, maxPage);
    }
    dialog.setOptions(options);
    return RunModal(dialog) == QDialog::Accepted;
}

bool TPrinter::TakeAnswer(TNextAnswer::TPrintAnswer& answer)
{
    if (answer.toPrinter) {
        if (answer.meanwhile)
            answer.meanwhile();
        printer_.setOutputFileName(QString());
        if (!device_.isEmpty())
            printer_.setPrinterName(device_);
        return true;
    }
    if (answer.path.isEmpty())
        return false;
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(answer.path);
    return true;
}

bool TPrinter::PrintPages(QWidget* owner, TPrintout& printout, int firstPage, int lastPage)
{
    // Qt hands the finished pages to the print system without saying whether
    // it took them; the queue is asked before and after instead, so that a
    // refused job (queue rejecting, server gone, queue deleted) is reported.
    const QString queue = QueueOf(printer_);
    const int jobsBefore = queue.isEmpty() ? 0 : CupsLatestJob(queue);
    QPainter dc;
    if (jobsBefore < 0 || (!queue.isEmpty() && !CupsQueueAcceptsJobs(queue)) || !dc.begin(&printer_)) {
        ReportPrintError(owner, printout.GetTitle(), TPrintFailure::Error);
        return false;
    }
    printout.SetPrintParams(&dc, QSize(printer_.width(), printer_.height()));
    std::optional<TPrintFailure> failure;
    {
        TPrintingDialog cancel(owner, printout.GetTitle(), printer_);
        printout.BeginPrinting();
        failure = PrintCopies(printer_, printout, firstPage, lastPage, cancel);
        printout.EndPrinting();
    }
    if (failure)
        printer_.abort();
    if ((!dc.end() || printer_.printerState() == QPrinter::Error) && !failure)
        failure = TPrintFailure::Error;
    if (!failure && !queue.isEmpty() && CupsJobTakenSince(queue, jobsBefore) == 0)
        failure = TPrintFailure::Error;
    printout.SetPrintParams(nullptr, QSize());
    if (failure)
        ReportPrintError(owner, printout.GetTitle(), *failure);
    return !failure;
}
