/*
 * Shows the built-in HTML help in a browser beside a searchable list of its pages. The page table
 * fills the list, and each entry carries its file name under Qt::UserRole; Search, PageChosen and
 * ListedPages read it back from there to form addresses and look up text. Typing hides the entries
 * that do not match, then either marks a word in the page already open or moves to the first entry
 * left. Page text is read from the resources on first need and cached for later searches.
 */
#include "desktop/extras/helpwindow.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "desktop/resources/helpresources.h"

namespace {

const char kHelpRoot[] = "qrc:/help/";

// Builds the one address form used both to open a page and to compare it with the browser's
// source, so the two agree: "keys.html" gives "qrc:/help/keys.html".
QUrl PageUrl(const QString& file)
{
    return QUrl(QLatin1String(kHelpRoot) + file);
}

} // namespace

const std::vector<THelpPage>& HelpPages()
{
    // Built once, on the first call. The order matters: the first entry is the start page, the
    // home of the browser and the page ShowPage falls back to.
    static const std::vector<THelpPage> pages = {
        {"start.html", "Getting started"},
        {"machine.html", "The TELK computer"},
        {"machinecode.html", "Machine-code documents"},
        {"assembly.html", "The assembly language"},
        {"datasets.html", "Data sets and keyboard input"},
        {"editor.html", "The editor"},
        {"debugger.html", "The debugger"},
        {"printing.html", "Printing"},
        {"cli.html", "telk-cli"},
        {"keys.html", "Keyboard shortcuts"},
    };
    return pages;
}

THelpWindow::THelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new QTextBrowser), pages_(new QListWidget),
      search_(new QLineEdit), noMatch_(new QLabel)
{
    // Comes before the first setSource below, which already needs the help pages.
    InitHelpResources();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("TELK Help"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    pages_->setObjectName(QStringLiteral("HelpPages"));
    search_->setObjectName(QStringLiteral("HelpSearch"));
    search_->setPlaceholderText(QStringLiteral("Search the help"));
    search_->setClearButtonEnabled(true);

    auto* bar = new QToolBar;
    QAction* back = bar->addAction(QIcon::fromTheme(QStringLiteral("go-previous")), QStringLiteral("&Back"),
                                   browser_, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("HelpBack"));
    back->setShortcut(QKeySequence::Back);
    QAction* forward = bar->addAction(QIcon::fromTheme(QStringLiteral("go-next")), QStringLiteral("&Forward"),
                                      browser_, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("HelpForward"));
    forward->setShortcut(QKeySequence::Forward);
    QAction* home = bar->addAction(QIcon::fromTheme(QStringLiteral("go-home")), QStringLiteral("&Contents"),
                                   browser_, &QTextBrowser::home);
    home->setObjectName(QStringLiteral("HelpHome"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Both start disabled because the browser reports only changes in its history; the two
    // connections below switch them from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    for (const THelpPage& page : HelpPages()) {
        auto* item = new QListWidgetItem(QString::fromLatin1(page.title), pages_);
        // The file name travels with the entry, so the title shown can change without touching the
        // lookups.
        item->setData(Qt::UserRole, QString::fromLatin1(page.file));
    }
    connect(pages_, &QListWidget::itemActivated, this, &THelpWindow::PageChosen);
    connect(pages_, &QListWidget::itemClicked, this, &THelpWindow::PageChosen);
    connect(search_, &QLineEdit::textChanged, this, &THelpWindow::Search);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(search_);
    noMatch_->setObjectName(QStringLiteral("HelpNoMatch"));
    noMatch_->setWordWrap(true);
    noMatch_->hide();
    sideLayout->addWidget(noMatch_);
    sideLayout->addWidget(pages_);
    auto* splitter = new QSplitter;
    splitter->addWidget(side);
    splitter->addWidget(browser_);
    // Only the browser pane has a stretch factor, so it takes the extra width when the window
    // grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 700});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(splitter);
    // Keeps the window within nine tenths of the owner's screen: with 1000 by 700 available it
    // opens at 900 by 630. Without an owner it is 960 by 720.
    resize(QSize(960, 720).boundedTo(owner != nullptr ? owner->screen()->availableGeometry().size() * 9 / 10
                                                       : QSize(960, 720)));
    // The first source set is also the one QTextBrowser::home returns to, which makes this page
    // the target of Contents.
    browser_->setSource(PageUrl(QString::fromLatin1(HelpPages().front().file)));
}

void THelpWindow::ShowPage(const QString& page)
{
    const QString file = page.isEmpty() ? QString::fromLatin1(HelpPages().front().file) : page;
    // Setting the source only when it differs keeps the reader's place when the same page is asked
    // for again.
    if (browser_->source() != PageUrl(file))
        browser_->setSource(PageUrl(file));
    show();
    raise();
    activateWindow();
}

// Returns the page's text without its markup, so a search does not match tag names. A page that
// cannot be opened is cached as empty text and then matches only a query without words.
QString THelpWindow::PlainText(const QString& file)
{
    auto found = plainTexts_.find(file);
    if (found != plainTexts_.end())
        return found.value();
    // QFile takes the ":/" form of a resource path, where the browser's address uses "qrc:/".
    QFile page(QStringLiteral(":/help/") + file);
    QTextDocument document;
    if (page.open(QIODevice::ReadOnly))
        document.setHtml(QString::fromUtf8(page.readAll()));
    return plainTexts_.insert(file, document.toPlainText()).value();
}

void THelpWindow::Search(const QString& query)
{
    // Runs of blanks count as one: "  load   add " gives the two words "load" and "add". A blank
    // query gives no words, so the loop below hides nothing.
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < pages_->count(); ++i) {
        QListWidgetItem* item = pages_->item(i);
        const QString text = PlainText(item->data(Qt::UserRole).toString());
        bool holds = true;
        // Words may stand anywhere in the page, in any order and any case, also inside longer
        // words.
        for (const QString& word : words)
            holds = holds && text.contains(word, Qt::CaseInsensitive);
        item->setHidden(!holds);
    }
    // Asked only after each entry's hidden state is set, since ListedPages reads that state.
    const bool found = !ListedPages().isEmpty();
    noMatch_->setText(found ? QString() : QStringLiteral("No page holds \u201c%1\u201d.").arg(query.simplified()));
    noMatch_->setVisible(!found);
    if (words.isEmpty() || !found) {
        ClearFound();
        return;
    }
    // The page shown keeps its place when it matches; else the first that does.
    for (int i = 0; i < pages_->count(); ++i) {
        QListWidgetItem* item = pages_->item(i);
        if (!item->isHidden() && browser_->source() == PageUrl(item->data(Qt::UserRole).toString())) {
            // Moves the highlight only; PageChosen is tied to clicks and activation, so the page
            // is not loaded again.
            pages_->setCurrentItem(item);
            // find() searches forward from the cursor, so without this step each further letter
            // typed would go on from the last match. Only the first word of the query is marked.
            browser_->moveCursor(QTextCursor::Start);
            browser_->find(words.front());
            return;
        }
    }
    for (int i = 0; i < pages_->count(); ++i) {
        if (!pages_->item(i)->isHidden()) {
            pages_->setCurrentItem(pages_->item(i));
            // Reads the current entry, which therefore has to be set first.
            PageChosen();
            return;
        }
    }
}

void THelpWindow::ClearFound()
{
    // textCursor() returns a copy, so the change shows only after setTextCursor. The cursor keeps
    // its position and the page does not change.
    QTextCursor cursor = browser_->textCursor();
    cursor.clearSelection();
    browser_->setTextCursor(cursor);
    pages_->clearSelection();
    pages_->setCurrentItem(nullptr);
}

// Opens the current entry's page and marks the first search word in it, if there is one. Serves
// clicks and activation in the list as well as Search; without a current entry, as after
// ClearFound, it does nothing.
void THelpWindow::PageChosen()
{
    QListWidgetItem* item = pages_->currentItem();
    if (item == nullptr)
        return;
    browser_->setSource(PageUrl(item->data(Qt::UserRole).toString()));
    const QStringList words = search_->text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty())
        browser_->find(words.front());
}

QStringList THelpWindow::ListedPages() const
{
    QStringList files;
    for (int i = 0; i < pages_->count(); ++i) {
        if (!pages_->item(i)->isHidden())
            files << pages_->item(i)->data(Qt::UserRole).toString();
    }
    return files;
}
