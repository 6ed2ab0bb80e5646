#ifndef TELK_SHELL_SEARCHDIALOG_H
#define TELK_SHELL_SEARCHDIALOG_H

#include <QTextDocument>

#include "desktop/platform/dialog.h"

// What to look for and how: the text (at most 80 characters), whole words,
// case, direction, and for Replace the new text.
struct TSearchData {
    QString findWhat;
    QString replaceWith;
    bool wholeWord = false;
    bool matchCase = false;
    bool up = false;

    QTextDocument::FindFlags Flags() const;
};

// The editor's modeless find or replace dialog. Find Next, Replace and
// Replace All tell the editor through signals; the dialog stays open until
// Cancel.
class TSearchDlg : public TDialog {
    Q_OBJECT

public:
    enum TKind { Find, Replace };
    static constexpr int kMaxSearchText = 80;

    TSearchDlg(QWidget* parent, TKind kind, const TSearchData& start);

    TKind Kind() const { return kind_; }
    TSearchData Data();
    // Shows the dialog in front with the keyboard in its search text, all of
    // it selected, so that what the student types next is what is searched
    // for. A window manager may leave a new modeless window inactive, and
    // there may be none at all, so the dialog asks for the keyboard itself.
    void TakeKeyboard();

signals:
    void searchTextChanged(const QString& text);
    void findNext();
    void replaceOne();
    void replaceAll();

protected:
    void SetupWindow() override;
    // Find Next: searches and keeps the dialog open.
    bool CanClose() override;

private:
    TKind kind_;
    TSearchData start_;
};

#endif
