#ifndef TELK_SHELL_HELPWINDOW_H
#define TELK_SHELL_HELPWINDOW_H

#include <QHash>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

// One page of the help, shipped in the program's resources.
struct THelpPage {
    const char* file;
    const char* title;
};

// The pages in the order of their contents.
const std::vector<THelpPage>& HelpPages();

// The help window: the pages of the help in a browser with links, Back and
// Forward, the list of pages and a search over all of them. One window for
// the program; Help > Contents shows it again.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* owner);

    // Shows the window with page (a file of HelpPages(); empty: the first).
    void ShowPage(const QString& page);
    // Lists the pages whose text holds every word of query (all pages for an
    // empty query) and marks the first match in the page shown.
    void Search(const QString& query);

    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* SearchField() const { return search_; }
    // The line that says a search found nothing; hidden while it finds.
    QLabel* NoMatchNote() const { return noMatch_; }
    // The files of the pages now listed.
    QStringList ListedPages() const;

private:
    void PageChosen();
    QString PlainText(const QString& file);
    // Takes away the last search's mark in the page shown.
    void ClearFound();

    QTextBrowser* browser_;
    QListWidget* pages_;
    QLineEdit* search_;
    QLabel* noMatch_;
    QHash<QString, QString> plainTexts_;
};

#endif
