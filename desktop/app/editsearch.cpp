/*
 * Finds and replaces text in an edit control, driven by menu commands and by the signals of a
 * search dialog that stays open while the text is edited. searchData_ holds the current search:
 * the handlers refresh it from the dialog before they use it, and Find Next can repeat it with no
 * dialog open. Each single search starts at the text cursor and leaves its match selected, which
 * is what the next Replace acts on. The command table ties the menu commands to these same
 * handlers.
 */
#include "desktop/app/editsearch.h"

#include <QTextBlock>

#include "desktop/platform/messagebox.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/strings.h"

TEditSearch::TEditSearch(QWidget* parent) : TEditControl(parent) {}

TEditSearch::~TEditSearch() = default;

void TEditSearch::CmEditFind()
{
    OpenSearchDialog(TSearchDlg::Find);
}

void TEditSearch::CmEditReplace()
{
    OpenSearchDialog(TSearchDlg::Replace);
}

void TEditSearch::CmEditFindNext()
{
    // searchTextChanged keeps only findWhat current, so the other settings, such as matchCase,
    // have to be fetched here or the search would use old ones.
    if (searchDialog_)
        searchData_ = searchDialog_->Data();
    if (!searchData_.findWhat.isEmpty())
        DoSearch();
}

void TEditSearch::OpenSearchDialog(TSearchDlg::TKind kind)
{
    if (searchDialog_)
        return;
    TSearchData start = searchData_;
    // selectedText marks a line break with ParagraphSeparator; a selection over several lines is
    // not offered as search text, and the previous text stays.
    if (HasSelection() && !textCursor().selectedText().contains(QChar::ParagraphSeparator))
        start.findWhat = textCursor().selectedText().left(TSearchDlg::kMaxSearchText);
    searchDialog_ = new TSearchDlg(this, kind, start);
    connect(searchDialog_, &TSearchDlg::searchTextChanged, this,
            [this](const QString& text) { searchData_.findWhat = text; });
    connect(searchDialog_, &TSearchDlg::findNext, this, &TEditSearch::CmEditFindNext);
    connect(searchDialog_, &TSearchDlg::replaceOne, this, &TEditSearch::ReplaceOne);
    connect(searchDialog_, &TSearchDlg::replaceAll, this, &TEditSearch::ReplaceAll);
    // The signal was connected after the dialog was built, so the text it opened with is stored
    // here; CeEditFindNext depends on it.
    searchData_.findWhat = start.findWhat;
    searchDialog_->TakeKeyboard();
}

bool TEditSearch::DoSearch()
{
    // The search does not wrap: it runs from the cursor to one end of the document, and a match
    // behind the cursor is reported as not found.
    const QTextCursor found = document()->find(searchData_.findWhat, textCursor(), searchData_.Flags());
    if (found.isNull()) {
        QWidget* owner = searchDialog_ ? static_cast<QWidget*>(searchDialog_.data()) : this;
        MessageBox(owner, Caption::Application, FormatText(kCannotFindText, searchData_.findWhat),
                   TBoxButtons::Ok, TBoxIcon::Information);
        return false;
    }
    setTextCursor(found);
    SearchMoved();
    return true;
}

bool TEditSearch::SelectionMatches() const
{
    const Qt::CaseSensitivity cs = searchData_.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return HasSelection() && textCursor().selectedText().compare(searchData_.findWhat, cs) == 0;
}

void TEditSearch::ReplaceOne()
{
    searchData_ = searchDialog_->Data();
    if (searchData_.findWhat.isEmpty())
        return;
    // With no match selected yet, the first press only finds one; the next press replaces it and
    // moves on to the following match.
    if (SelectionMatches()) {
        if (RefusesReplacement(1, searchData_.findWhat, searchData_.replaceWith))
            return;
        textCursor().insertText(searchData_.replaceWith);
    }
    DoSearch();
}

void TEditSearch::ReplaceAll()
{
    searchData_ = searchDialog_->Data();
    if (searchData_.findWhat.isEmpty())
        return;
    // Counting starts at position 0, where a backward search would find nothing, so the direction
    // is dropped.
    const auto flags = searchData_.Flags() & ~QTextDocument::FindBackward;
    int matches = 0;
    for (QTextCursor c = document()->find(searchData_.findWhat, 0, flags); !c.isNull();
         c = document()->find(searchData_.findWhat, c, flags))
        ++matches;
    // The whole count is put to RefusesReplacement before the first edit, so a refusal leaves the
    // text unchanged rather than half replaced.
    if (matches > 0 && RefusesReplacement(matches, searchData_.findWhat, searchData_.replaceWith))
        return;
    QTextCursor edit(document());
    // Groups all the replacements into one undo step.
    edit.beginEditBlock();
    QTextCursor found = document()->find(searchData_.findWhat, 0, searchData_.Flags() & ~QTextDocument::FindBackward);
    bool any = false;
    while (!found.isNull()) {
        any = true;
        found.insertText(searchData_.replaceWith);
        // Searching resumes after the inserted text, so replacing "a" with "aa" in "aba" gives
        // "aabaa" and ends.
        found = document()->find(searchData_.findWhat, found, searchData_.Flags() & ~QTextDocument::FindBackward);
    }
    edit.endEditBlock();
    if (!any)
        MessageBox(searchDialog_, Caption::Application, FormatText(kCannotFindText, searchData_.findWhat),
                   TBoxButtons::Ok, TBoxIcon::Information);
    SearchMoved();
}

void TEditSearch::CeEditUndo(TCommandEnabler& enabler)
{
    // The undo history, not the modified flag: Ctrl+Z still takes back an
    // edit made before the last save, so the command offers it too.
    enabler.Enable(document()->isUndoAvailable());
}

void TEditSearch::CeSelectionEnable(TCommandEnabler& enabler)
{
    enabler.Enable(HasSelection());
}

void TEditSearch::CeEditPaste(TCommandEnabler& enabler)
{
    enabler.Enable(ClipboardHasText());
}

void TEditSearch::CeEditClear(TCommandEnabler& enabler)
{
    enabler.Enable(HasText());
}

void TEditSearch::CeEditFindReplace(TCommandEnabler& enabler)
{
    enabler.Enable(searchDialog_.isNull());
}

void TEditSearch::CeEditFindNext(TCommandEnabler& enabler)
{
    enabler.Enable(!searchData_.findWhat.isEmpty());
}

const std::vector<TCommandEntry<TEditSearch>>& TEditSearch::CommandTable()
{
    static const std::vector<TCommandEntry<TEditSearch>> table = {
        {CM_EDITFIND, &TEditSearch::CmEditFind, &TEditSearch::CeEditFindReplace},
        {CM_EDITREPLACE, &TEditSearch::CmEditReplace, &TEditSearch::CeEditFindReplace},
        {CM_EDITFINDNEXT, &TEditSearch::CmEditFindNext, &TEditSearch::CeEditFindNext},
    };
    return table;
}

bool TEditSearch::ProcessCommand(int id)
{
    return DispatchCommand(this, CommandTable(), id);
}

bool TEditSearch::EnableCommand(TCommandEnabler& enabler)
{
    return DispatchEnabler(this, CommandTable(), enabler);
}
