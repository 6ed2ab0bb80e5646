/*
 * Fills a dialog with the machine's memory dump and its Q and A registers, and sends the dump to
 * the printer when the print button is clicked. The constructor ties the edits to the dialog's
 * control ids; SetupWindow then writes the texts through WriteMem2.
 */
#include "views/memdisplaydlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "resources/rundialogs.h"
#include "views/memorydumptext.h"
#include "views/printjob.h"
#include "views/tmyedi.h"

TMemDisplayDlg2::TMemDisplayDlg2(QWidget* parent, const TTelkStruct& machine, TPrintService* prints)
    : TDialog(parent, kMemDisplayDialog), edit2(new TMyEdit), edit3(new QLineEdit),
      edit4(new QLineEdit), machine_(machine), prints_(prints)
{
    edit2->SetEditName(QStringLiteral("TELK Computer Memory"));
    Bind(IDC_MEMVIEW, edit2);
    Bind(IDC_MEMQREG, edit3);
    Bind(IDC_MEMAREG, edit4);
    connect(Button(IDC_PRINTMEM), &QPushButton::clicked, this, &TMemDisplayDlg2::PrintMem);
}

void TMemDisplayDlg2::SetupWindow()
{
    WriteMem2();
}

void TMemDisplayDlg2::WriteMem2()
{
    // A snapshot: a later change in the machine shows only after another call.
    edit2->SetText(MemoryDumpText(machine_));
    edit3->setText(QString::fromLatin1(machine_.QReg));
    edit4->setText(QString::fromLatin1(machine_.AReg));
}

void TMemDisplayDlg2::PrintMem()
{
    PrintView(prints_, this, edit2, QString::fromLatin1(kPrintJobTitle));
}
