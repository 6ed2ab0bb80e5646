#ifndef TELK_SHELL_EDITSEARCH_H
#define TELK_SHELL_EDITSEARCH_H

#include <QPointer>

#include "desktop/platform/commands.h"
#include "desktop/platform/editcontrol.h"
#include "desktop/app/searchdialog.h"

// The searchable edit control: the edit control with the enablers of the
// edit commands and the Find, Replace and Find Next commands with their
// modeless dialogs. A text that is not found gives "Cannot find "text".".
class TEditSearch : public TEditControl, public TCommandTarget {
    Q_OBJECT

public:
    explicit TEditSearch(QWidget* parent = nullptr);
    ~TEditSearch() override;

    void CmEditFind();
    void CmEditReplace();
    void CmEditFindNext();

    // Undo while the document has an edit to take back, saved or not.
    void CeEditUndo(TCommandEnabler& enabler);
    // Cut, Copy and Delete while the selection is not empty.
    void CeSelectionEnable(TCommandEnabler& enabler);
    void CeEditPaste(TCommandEnabler& enabler);
    void CeEditClear(TCommandEnabler& enabler);
    // Find and Replace while neither dialog of this control is open.
    void CeEditFindReplace(TCommandEnabler& enabler);
    // Next once a search text has been entered.
    void CeEditFindNext(TCommandEnabler& enabler);

    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& enabler) override;

    // The open find or replace dialog, if any.
    TSearchDlg* SearchDialog() const { return searchDialog_; }

protected:
    // Runs after the caret or selection moved by a search or replace.
    virtual void SearchMoved() {}
    // Asked before matches occurrences of what are replaced by with; true
    // (the control has told the user why) keeps the text as it is.
    virtual bool RefusesReplacement(int /*matches*/, const QString& /*what*/, const QString& /*with*/)
    {
        return false;
    }

private:
    void OpenSearchDialog(TSearchDlg::TKind kind);
    // Selects the next match; false (after telling the user) when there is none.
    bool DoSearch();
    void ReplaceOne();
    void ReplaceAll();
    bool SelectionMatches() const;

    static const std::vector<TCommandEntry<TEditSearch>>& CommandTable();

    TSearchData searchData_;
    QPointer<TSearchDlg> searchDialog_;
};

#endif
