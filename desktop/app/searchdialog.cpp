/*
 * Carries search settings into and out of a modeless find or replace box. The start values fill
 * the controls in SetupWindow, Data reads them back whenever asked, and Flags turns them into Qt's
 * find flags. No searching happens here: the buttons and each change of the search text go out as
 * signals.
 */
#include "desktop/app/searchdialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "desktop/resources/dialogs.h"

QTextDocument::FindFlags TSearchData::Flags() const
{
    QTextDocument::FindFlags flags;
    if (wholeWord)
        flags |= QTextDocument::FindWholeWords;
    if (matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (up)
        flags |= QTextDocument::FindBackward;
    return flags;
}

TSearchDlg::TSearchDlg(QWidget* parent, TKind kind, const TSearchData& start)
    : TDialog(parent, kind == Find ? kFindDialog : kReplaceDialog), kind_(kind), start_(start)
{
    setModal(false);
    // Closing deletes the dialog, so whoever holds a pointer to it must let go of it then.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TSearchDlg::SetupWindow()
{
    QLineEdit* findWhat = LineEdit(IDC_FINDWHAT);
    findWhat->setMaxLength(kMaxSearchText);
    findWhat->setText(start_.findWhat);
    // Connected after the start text is set, so filling the box sends no searchTextChanged.
    connect(findWhat, &QLineEdit::textChanged, this, &TSearchDlg::searchTextChanged);
    CheckBox(IDC_WHOLEWORD)->setChecked(start_.wholeWord);
    CheckBox(IDC_MATCHCASE)->setChecked(start_.matchCase);
    if (kind_ == Find) {
        // Searching goes downwards unless the user turns it round.
        RadioButton(start_.up ? IDC_UP : IDC_DOWN)->setChecked(true);
    } else {
        LineEdit(IDC_REPLACEWITH)->setMaxLength(kMaxSearchText);
        LineEdit(IDC_REPLACEWITH)->setText(start_.replaceWith);
        connect(Button(IDC_REPLACE), &QPushButton::clicked, this, &TSearchDlg::replaceOne);
        connect(Button(IDC_REPLACEALL), &QPushButton::clicked, this, &TSearchDlg::replaceAll);
    }
}

void TSearchDlg::TakeKeyboard()
{
    show();
    raise();
    activateWindow();
    QLineEdit* findWhat = LineEdit(IDC_FINDWHAT);
    findWhat->selectAll();
    findWhat->setFocus(Qt::ActiveWindowFocusReason);
}

TSearchData TSearchDlg::Data()
{
    TSearchData data;
    data.findWhat = LineEdit(IDC_FINDWHAT)->text();
    data.wholeWord = CheckBox(IDC_WHOLEWORD)->isChecked();
    data.matchCase = CheckBox(IDC_MATCHCASE)->isChecked();
    // Replace reads no direction: up keeps its default false there, so Flags asks for a forward
    // search even if the start data had up set.
    if (kind_ == Find)
        data.up = RadioButton(IDC_UP)->isChecked();
    else
        data.replaceWith = LineEdit(IDC_REPLACEWITH)->text();
    return data;
}

bool TSearchDlg::CanClose()
{
    emit findNext();
    return false;
}
