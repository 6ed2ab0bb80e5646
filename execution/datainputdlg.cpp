/*
 * Runs the Input dialog for one number: the validator limits typing, CanClose checks the text and
 * stores it through AcceptInputNumber, and AskNumber reports whether the dialog ended with OK.
 */
#include "execution/datainputdlg.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "execution/datainput.h"
#include "platform/messagebox.h"
#include "resources/rundialogs.h"

TDataInputDlg::TDataInputDlg(QWidget* parent, TTelkStruct& machine)
    : TDialog(parent, kInputDialog), edit(new QLineEdit), machine_(machine)
{
    // The keystroke filter: what the picture "-###,####" lets through while
    // typing. The complete number is checked on OK.
    static const QRegularExpression picture(QStringLiteral("-[0-9]{0,3}|[0-9]{0,4}"));
    // "-1" must pass here as a step towards "-123". The validator is a child of edit and is
    // deleted with it.
    edit->setValidator(new QRegularExpressionValidator(picture, edit));
    edit->setMaxLength(4);
    Bind(IDC_INPUTNUMBER, edit);
}

bool TDataInputDlg::CanClose()
{
    const QByteArray text = edit->text().left(4).toLatin1();
    if (AcceptInputNumber(machine_, text.constData()))
        return true;
    MessageBox(this, QString::fromLatin1(kIncorrectDataCaption), QString::fromLatin1(kIncorrectDataText));
    return false;
}

bool TInputDialogSource::AskNumber(TTelkStruct& machine)
{
    TDataInputDlg dialog(owner_, machine);
    return dialog.Execute() == TDialog::IdOk;
}
