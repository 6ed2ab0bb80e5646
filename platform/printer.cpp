#include "platform/printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressDialog>

#include <algorithm>

#include "platform/answers.h"
#include "platform/messagebox.h"
#include "platform/printout.h"

namespace {

std::optional<QString>& Override()
{
    static std::optional<QString> name;
    return name;
}

enum class TPrintFailure { Error, Canceled };

// The box of a job that ended without printing.
void ReportPrintError(QWidget* owner, const QString& title, TPrintFailure failure)
{
    const QString reason = failure == TPrintFailure::Canceled
                               ? QStringLiteral("Printing canceled")
                               : QStringLiteral("Error encountered during print");
    MessageBox(owner, QStringLiteral("Print Error"),
               QStringLiteral("'%1' not printed. %2.").arg(title, reason), TBoxButtons::Ok,
               TBoxIcon::Stop);
}

// Where a job goes: the printer and its port, or the PDF file.
QString Destination(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("PDF on %1").arg(printer.outputFileName());
    const QString port = QPrinterInfo(printer).location();
    return port.isEmpty() ? printer.printerName()
                          : QStringLiteral("%1 on %2").arg(printer.printerName(), port);
}

// The window shown while a job runs. It appears only for a job that takes
// a while; its Cancel ends the job after the page being printed.
class TPrintingDialog {
public:
    TPrintingDialog(QWidget* owner, const QString& title, const QPrinter& printer)
        : dialog_(QStringLiteral("Now printing\n'%1' on the\n%2").arg(title, Destination(printer)),
                  QStringLiteral("Cancel"), 0, 0, owner)
    {
        dialog_.setWindowTitle(QStringLiteral("Printing"));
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

} // namespace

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
    if (!device.isEmpty() && !QPrinterInfo::printerInfo(device).isNull())
        printer_.setPrinterName(device);
    else
        printer_.setOutputFormat(QPrinter::PdfFormat);
}

void TPrinter::Setup(QWidget* owner)
{
    QPageSetupDialog dialog(&printer_, owner);
    RunModal(dialog);
}

bool TPrinter::Print(QWidget* owner, TPrintout& printout, bool prompt)
{
    int selFromPage = 0;
    int selToPage = 0;
    printout.GetDialogInfo(data_.MinPage, data_.MaxPage, selFromPage, selToPage);
    const bool offersRange = data_.MinPage > 0;
    printer_.setDocName(printout.GetTitle());
    printer_.setPrintRange(QPrinter::AllPages);
    if (prompt && !RunPrintDialog(owner, data_.MinPage, data_.MaxPage))
        return false;
    int firstPage = 1;
    int lastPage = TPrintout::kMaxPages;
    if (offersRange && printer_.printRange() == QPrinter::PageRange) {
        firstPage = printer_.fromPage();
        lastPage = printer_.toPage();
    }
    return PrintPages(owner, printout, firstPage, lastPage);
}

bool TPrinter::RunPrintDialog(QWidget* owner, int minPage, int maxPage)
{
    QString path;
    if (TNextAnswer::TakePrint(path, QStringLiteral("print dialog"))) {
        if (path.isEmpty())
            return false;
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path);
        return true;
    }
    if (TNextAnswer::Unattended())
        return false;

    // Without a printer the dialog prints to a file; it offers one in the
    // home folder named after the job rather than the bare folder.
    if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty()) {
        const QString name = printer_.docName().isEmpty() ? untitledJobName_ : printer_.docName();
        printer_.setOutputFileName(QDir::home().filePath(name + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&printer_, owner);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize |
                                                       QAbstractPrintDialog::PrintCollateCopies;
    // A printout that names no pages is printed whole: no range, no selection.
    if (minPage > 0) {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setMinMax(minPage, maxPage);
    }
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

bool TPrinter::PrintPages(QWidget* owner, TPrintout& printout, int firstPage, int lastPage)
{
    QPainter dc;
    if (!dc.begin(&printer_)) {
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
    printout.SetPrintParams(nullptr, QSize());
    if (failure)
        ReportPrintError(owner, printout.GetTitle(), *failure);
    return !failure;
}
