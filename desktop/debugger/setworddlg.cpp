/*
 * Asks for a new word and its place: the memory word at location_, the A register or the Q
 * register. SetupWindow offers the choices, CanClose refuses text that is no valid word, and the
 * caller reads Target() and Word() after OK.
 */
#include "desktop/debugger/setworddlg.h"

#include <QLineEdit>
#include <QRadioButton>

#include "core/api/telk.h"
#include "core/machine/texts.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/studentdialogs.h"

TSetWordDlg::TSetWordDlg(QWidget* parent, int location) : TDialog(parent, kSetWordDialog), location_(location) {}

void TSetWordDlg::SetupWindow()
{
    QRadioButton* memory = RadioButton(IDC_SETWORDMEMORY);
    if (location_ >= 0) {
        memory->setText(QStringLiteral("&Memory word (%1)").arg(location_, 2, 10, QLatin1Char('0')));
        memory->setChecked(true);
    } else {
        // Without a selected word A is checked instead, because Target() answers Memory when
        // neither register button is on.
        memory->setEnabled(false);
        RadioButton(IDC_SETWORDA)->setChecked(true);
    }
    LineEdit(IDC_SETWORDVALUE)->setMaxLength(4);
    LineEdit(IDC_SETWORDVALUE)->setFocus();
}

TSetWordDlg::TTarget TSetWordDlg::Target() const
{
    auto* self = const_cast<TSetWordDlg*>(this);
    if (self->RadioButton(IDC_SETWORDA)->isChecked())
        return TTarget::A;
    if (self->RadioButton(IDC_SETWORDQ)->isChecked())
        return TTarget::Q;
    return TTarget::Memory;
}

QString TSetWordDlg::Word() const
{
    return const_cast<TSetWordDlg*>(this)->LineEdit(IDC_SETWORDVALUE)->text();
}

bool TSetWordDlg::CanClose()
{
    if (telk::IsWordField(Word().toStdString()))
        return true;
    MessageBox(this, QString::fromLatin1(kIncorrectDataCaption), QString::fromLatin1(kIncorrectDataText));
    return false;
}
