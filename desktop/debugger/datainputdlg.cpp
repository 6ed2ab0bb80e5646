/*
 * Asks for one number in two stages: a validator filters the keystrokes, then CanClose hands the
 * finished text to AcceptInputNumber and keeps the dialog open if it is refused. AskNumber gives
 * true only when the dialog ends with OK, so the caller can tell a cancelled read from an answered
 * one.
 */
#include "desktop/debugger/datainputdlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "core/run/datainput.h"
#include "desktop/debugger/debugdlgplace.h"
#include "core/run/debugsession.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/rundialogs.h"

TDataInputDlg::TDataInputDlg(QWidget* parent, TTelkStruct& machine)
    : TDialog(parent, kInputDialog), edit(new QLineEdit), machine_(machine)
{
    // The keystroke filter: what the picture "-###,####" lets through while
    // typing. The complete number is checked on OK.
    static const QRegularExpression picture(QStringLiteral("-[0-9]{0,3}|[0-9]{0,4}"));
    // Partly typed numbers must match too, or typing could not begin: "", "-" and "-12" pass,
    // while "12-" and "-1234" do not.
    edit->setValidator(new QRegularExpressionValidator(picture, edit));
    edit->setMaxLength(4);
    Bind(IDC_INPUTNUMBER, edit);
    Static(IDC_INPUTREADER)->setWordWrap(true);
}

void TDataInputDlg::NameReader(const QString& text)
{
    Static(IDC_INPUTREADER)->setText(text);
}

void TDataInputDlg::OpenClearOf(QWidget* keepClear)
{
    QWidget* owner = keepClear->window();
    // The frame around the dialog's client area: a title bar and borders.
    const QSize frame(8, 32);
    // The dialog has not been shown yet, so its size is worked out from the template in pixels
    // plus the frame allowance.
    const QSize size = QSize(UnitsToPixelsX(kInputDialog.cx), UnitsToPixelsY(kInputDialog.cy)) + frame;
    const QRect clear(keepClear->mapToGlobal(QPoint(0, 0)), keepClear->size());
    const QRect screen = owner->screen() != nullptr ? owner->screen()->availableGeometry() : QRect();
    move(PlaceClearOf(owner->frameGeometry(), clear, size, screen));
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
    if (keepClear_ != nullptr) {
        char reader[80];
        ReadingInstructionText(machine, reader, sizeof reader);
        dialog.NameReader(QString::fromLatin1(reader));
        // Placed before Execute, which returns only once the dialog has ended.
        dialog.OpenClearOf(keepClear_);
    }
    return dialog.Execute() == TDialog::IdOk;
}
