/*
 * Copies the machine's memory and registers into widgets once, at window setup, and prints from
 * that copy. The constructor keeps a reference to the machine, SetupWindow calls WriteMem2 to read
 * it, and the print and preview methods pass on the filled view with the names from JobNames.
 * Later changes in the machine do not reach the view or its trailer.
 */
#include "desktop/views/memdisplaydlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "desktop/resources/rundialogs.h"
#include "desktop/editor/textzoom.h"
#include "desktop/views/memorydumptext.h"
#include "desktop/views/memoryprintout.h"
#include "desktop/views/printfilename.h"
#include "desktop/views/printjob.h"
#include "desktop/views/tmyedi.h"

TMemDisplayDlg2::TMemDisplayDlg2(QWidget* parent, const TTelkStruct& machine, TPrintService* prints,
                                 const QString& programName, bool documentOpen)
    : TDialog(parent, kMemDisplayDialog), edit2(new TMyEdit), edit3(new QLineEdit),
      edit4(new QLineEdit), machine_(machine), prints_(prints), programName_(programName), documentOpen_(documentOpen)
{
    edit2->SetEditName(QStringLiteral("TELK Computer Memory"));
    Bind(IDC_MEMVIEW, edit2);
    Bind(IDC_MEMQREG, edit3);
    Bind(IDC_MEMAREG, edit4);
    connect(Button(IDC_PRINTMEM), &QPushButton::clicked, this, &TMemDisplayDlg2::PrintMem);
    connect(Button(IDC_PREVIEWMEM), &QPushButton::clicked, this, &TMemDisplayDlg2::PreviewMem);
}

void TMemDisplayDlg2::SetupWindow()
{
    WriteMem2();
    InstallTextZoom(edit2, edit2->font(), TZoomFit::KeepRows);
}

// Reads dump, registers and trailer in one pass, so the page and the window describe the same
// machine state.
void TMemDisplayDlg2::WriteMem2()
{
    edit2->SetText(MemoryDumpText(machine_));
    edit3->setText(QString::fromLatin1(machine_.QReg));
    edit4->setText(QString::fromLatin1(machine_.AReg));
    // A document never saved is named "Untitled" by the trailer itself.
    const QString program = documentOpen_ ? programName_ : QStringLiteral("none");
    // With no document open the trailer reads "Program: none"; passing an empty name instead would
    // print "Untitled".
    edit2->SetPrintTrailer(MemoryPrintTrailer(program, machine_));
}

// Does not look at documentOpen_: an empty programName_ gives "Untitled-memory.pdf" in either
// case.
TPrintJobNames TMemDisplayDlg2::JobNames() const
{
    return PrintJobNames(programName_, QStringLiteral("memory"));
}

void TMemDisplayDlg2::PrintMem()
{
    PrintView(prints_, this, edit2, QString::fromLatin1(kPrintJobTitle), JobNames());
}

void TMemDisplayDlg2::PreviewMem()
{
    PreviewView(prints_, this, edit2, QString::fromLatin1(kPrintJobTitle), JobNames());
}
