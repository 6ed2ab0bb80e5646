/*
 * Shows a program's output lines and the machine's memory dump in two views of one dialog. The
 * constructor names the views and connects a print button to each, and SetupWindow fills them.
 * Each button prints its own view as a separate job under the same title.
 */
#include "views/outputdlg.h"

#include <QPushButton>

#include "resources/rundialogs.h"
#include "views/memorydumptext.h"
#include "views/printjob.h"
#include "views/tmyedi.h"

TOutputDlg::TOutputDlg(QWidget* parent, const QString& documentName, TTelkStruct& machine,
                       TList<char*>& lines, TPrintService* prints)
    : TDialog(parent, kOutputDialog), edit(new TMyEdit), editmem(new TMyEdit), machine_(machine),
      lines_(lines), prints_(prints)
{
    const QString name = documentName.isEmpty() ? QStringLiteral("Untitled") : documentName;
    edit->SetEditName(QStringLiteral("TELK Output for ") + name);
    editmem->SetEditName(QStringLiteral("TELK Computer Memory"));
    Bind(IDC_OUTPUTVIEW, edit);
    Bind(IDC_OUTPUTMEM, editmem);
    connect(Button(IDC_PRINTOUTPUT), &QPushButton::clicked, this, &TOutputDlg::PrintOutput);
    connect(Button(IDC_PRINTOUTMEM), &QPushButton::clicked, this, &TOutputDlg::PrintOutMem);
}

void TOutputDlg::SetupWindow()
{
    edit->DrainOutputLines(lines_);
    WriteMem4();
}

void TOutputDlg::WriteMem4()
{
    // The dump is built anew from machine_ on each call, so the view holds the memory as it was
    // then.
    editmem->SetText(MemoryDumpText(machine_));
}

void TOutputDlg::PrintOutput()
{
    PrintView(prints_, this, edit, QString::fromLatin1(kPrintJobTitle));
}

void TOutputDlg::PrintOutMem()
{
    PrintView(prints_, this, editmem, QString::fromLatin1(kPrintJobTitle));
}
