/*
 * Shows the results of a run in two text views and prints or previews either one. The constructor
 * names the views, binds them to the template's controls and connects the four buttons; the views
 * get their text later, in SetupWindow. Printing and previewing a view pass on the same title and
 * job names, so the two must be changed together.
 */
#include "desktop/views/outputdlg.h"

#include "desktop/resources/strings.h"

#include <QPushButton>

#include "desktop/resources/rundialogs.h"
#include "desktop/editor/textzoom.h"
#include "desktop/views/memorydumptext.h"
#include "desktop/views/memoryprintout.h"
#include "desktop/views/printfilename.h"
#include "desktop/views/printjob.h"
#include "desktop/views/tmyedi.h"

TOutputDlg::TOutputDlg(QWidget* parent, const QString& documentName, TTelkStruct& machine,
                       TList<char*>& lines, TPrintService* prints)
    : TDialog(parent, kOutputDialog), edit(new TMyEdit), editmem(new TMyEdit), documentName_(documentName),
      machine_(machine), lines_(lines), prints_(prints)
{
    // Only the view's name gets "Untitled": documentName_ stays empty, and PrintJobNames handles
    // that itself.
    const QString name = documentName.isEmpty() ? QString::fromLatin1(kUntitled) : documentName;
    edit->SetEditName(QStringLiteral("TELK Output for ") + name);
    editmem->SetEditName(QStringLiteral("TELK Computer Memory"));
    Bind(IDC_OUTPUTVIEW, edit);
    Bind(IDC_OUTPUTMEM, editmem);
    connect(Button(IDC_PRINTOUTPUT), &QPushButton::clicked, this, &TOutputDlg::PrintOutput);
    connect(Button(IDC_PRINTOUTMEM), &QPushButton::clicked, this, &TOutputDlg::PrintOutMem);
    connect(Button(IDC_PREVIEWOUTPUT), &QPushButton::clicked, this, &TOutputDlg::PreviewOutput);
    connect(Button(IDC_PREVIEWOUTMEM), &QPushButton::clicked, this, &TOutputDlg::PreviewOutMem);
}

void TOutputDlg::SetupWindow()
{
    // Draining empties the queue, so these lines can be fetched only once.
    edit->DrainOutputLines(lines_);
    WriteMem4();
    InstallTextZoom(edit, edit->font());
    InstallTextZoom(editmem, editmem->font(), TZoomFit::KeepRows);
}

void TOutputDlg::WriteMem4()
{
    editmem->SetText(MemoryDumpText(machine_));
    const QString program = documentName_.isEmpty() ? QString::fromLatin1(kUntitled) : documentName_;
    // Taken from machine_ together with the dump, so the printed registers belong to the memory
    // above them.
    editmem->SetPrintTrailer(MemoryPrintTrailer(program, machine_));
}

void TOutputDlg::PrintOutput()
{
    // For squares.asm the suggested file is squares-output.pdf and the job is listed as
    // "squares.asm (output)".
    PrintView(prints_, this, edit, QString::fromLatin1(kPrintJobTitle),
              PrintJobNames(documentName_, QStringLiteral("output")));
}

void TOutputDlg::PrintOutMem()
{
    // Its own suffix keeps the suggested file apart from the output's.
    PrintView(prints_, this, editmem, QString::fromLatin1(kPrintJobTitle),
              PrintJobNames(documentName_, QStringLiteral("memory")));
}

void TOutputDlg::PreviewOutput()
{
    PreviewView(prints_, this, edit, QString::fromLatin1(kPrintJobTitle),
                PrintJobNames(documentName_, QStringLiteral("output")));
}

void TOutputDlg::PreviewOutMem()
{
    PreviewView(prints_, this, editmem, QString::fromLatin1(kPrintJobTitle),
                PrintJobNames(documentName_, QStringLiteral("memory")));
}
