// The editor's basic keys and marks beside the specified commands: Ctrl+S
// saves, Ctrl+F finds, Redo on Ctrl+Y and Ctrl+Shift+Z, a modified mark in
// the status bar, and a save that keeps the undo history.
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <QFile>
#include <QRegularExpression>
#include <QShortcut>

#include <set>

#include "appfixture.h"
#include "desktop/debugger/debugdlg.h"
#include "desktop/extras/extracommands.h"
#include "desktop/extras/helpwindow.h"
#include "desktop/resources/helpresources.h"
#include "desktop/app/debugdatadlg.h"
#include "desktop/app/searchdialog.h"
#include "desktop/extras/settings.h"
#include "desktop/resources/rundialogs.h"

namespace {

// Drives a whole application, built anew by TAppFixture, with simulated keys and commands, then
// compares the editor's text, the files on disk and the status bar's labels with what is expected.
// Answers to modal dialogs are queued in TNextAnswer before the key or command that opens them,
// and cleanup() checks that queue after a test and empties it. The run-options test carries state
// from one application object to the next. The shortcuts test gathers keys from live objects and
// compares them with the help page in both directions.
QLabel* ModifiedMark(TAppFixture& fx)
{
    return fx.app->Frame->statusBar()->findChild<QLabel*>(QStringLiteral("ModifiedField"));
}

// The keys the shortcuts page lists, each as Qt writes it.
std::set<QString> KeysOnThePage()
{
    // Comes before the open: a path that starts with :/ names a Qt resource, which is found only
    // once its data is registered.
    InitHelpResources();
    QFile page(QStringLiteral(":/help/keys.html"));
    std::set<QString> keys;
    // A page that cannot be opened gives an empty set; theShortcutsPageListsEveryKey() checks for
    // that, so it does not pass for a page without keys.
    if (!page.open(QIODevice::ReadOnly))
        return keys;
    // Takes the cell directly after the row's start, and just where it holds no markup. A cell
    // "Ctrl+Y, Ctrl+Shift+Z" is split at ", " into two keys.
    static const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td>"));
    const QString html = QString::fromUtf8(page.readAll());
    for (auto match = row.globalMatch(html); match.hasNext();)
        for (const QString& key : match.next().captured(1).split(QStringLiteral(", ")))
            keys.insert(key);
    return keys;
}

// Adds sequences in Qt's portable spelling, such as "Ctrl+S", which does not vary with platform or
// language and so can match the page. Empty sequences are left out, or an empty name would be
// reported as missing from the page.
void AddKeys(std::set<QString>& keys, const QList<QKeySequence>& sequences)
{
    for (const QKeySequence& sequence : sequences)
        if (!sequence.isEmpty())
            keys.insert(sequence.toString(QKeySequence::PortableText));
}

} // namespace

class TEditorBasicsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, and after each row of a data-driven one, so a
    // missed answer is reported with the test that caused it.
    void cleanup()
    {
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
        TNextAnswer::Reset();
    }

    void ctrlSSavesAndTheUndoHistoryStays()
    {
        TAppFixture fx;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("keep.tlk"));
        QVERIFY(WriteFile(path, "9900\n"));
        TMyMDIChild* child = fx.Open(path);
        QVERIFY(child != nullptr);
        child->tedit->setFocus();
        // The caret goes to the start so that the typed line lands before 9900: the file must then
        // hold 0000, a line break and the old line.
        child->tedit->moveCursor(QTextCursor::Start);
        QTest::keyClicks(child->tedit, "0000");
        QTest::keyClick(child->tedit, Qt::Key_Return);
        QTest::keyClick(child->tedit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadFile(path), QByteArray("0000\n9900\n"));
        QVERIFY(!child->tedit->IsModified());
        // Undo still goes back over what was typed before the save.
        QVERIFY(child->tedit->document()->isUndoAvailable());
        // Two undo steps take back five keystrokes: the Return is one step, the four digits typed
        // in a row are merged into another.
        QTest::keyClick(child->tedit, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(child->tedit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(child->tedit->GetText(), QStringLiteral("9900\n"));
        // Undo has gone back past the saved state, so the text differs from the file and counts as
        // modified again.
        QVERIFY(child->tedit->IsModified());
    }

    void ctrlSOnAnUntitledDocumentAsksForAName()
    {
        TAppFixture fx;
        QTemporaryDir folder;
        TMyMDIChild* child = fx.New();
        QTest::keyClicks(child->tedit, "9900");
        const QString path = folder.filePath(QStringLiteral("named.tlk"));
        // Queued before Ctrl+S, since the file dialog opens while that key is being handled.
        TNextAnswer::File(path);
        QTest::keyClick(child->tedit, Qt::Key_S, Qt::ControlModifier);
        // The text was typed without a line break, and the save must add none.
        QCOMPARE(ReadFile(path), QByteArray("9900"));
        QCOMPARE(child->tedit->FileName(), path);
    }

    void ctrlFOpensFind()
    {
        TAppFixture fx;
        TMyMDIChild* child = fx.New();
        child->tedit->setFocus();
        QTest::keyClick(child->tedit, Qt::Key_F, Qt::ControlModifier);
        // Waits in the event loop for the dialog to appear. The null test comes first because
        // there may be no dialog object yet.
        QTRY_VERIFY(child->tedit->SearchDialog() != nullptr && child->tedit->SearchDialog()->isVisible());
        child->tedit->SearchDialog()->close();
    }

    void redoOnBothKeys_data()
    {
        // The column's name and type must match the QFETCH in redoOnBothKeys().
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    }

    void redoOnBothKeys()
    {
        QFETCH(QKeySequence, redo);
        TAppFixture fx;
        TMyMDIChild* child = fx.New();
        child->tedit->setFocus();
        QTest::keyClicks(child->tedit, "1205");
        // The four digits form one undo step, so a single undo empties the document and a single
        // redo has to bring 1205 back whole.
        QTest::keyClick(child->tedit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(child->tedit->GetText(), QString());
        QTest::keySequence(child->tedit, redo);
        QCOMPARE(child->tedit->GetText(), QStringLiteral("1205"));
        // Columns count from 1: behind four characters the caret stands in column 5, so redo must
        // also put the caret after the restored text.
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:5"));
    }

    // The mark follows the active document's modified flag; the caret
    // field beside it keeps its specified text.
    void modifiedMarkInTheStatusBar()
    {
        TAppFixture fx;
        TMyMDIChild* first = fx.New();
        QLabel* mark = ModifiedMark(fx);
        QVERIFY(mark != nullptr);
        QCOMPARE(mark->text(), QString());
        QTest::keyClicks(first->tedit, "12");
        QTRY_COMPARE(mark->text(), QStringLiteral("Modified"));
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:3"));
        TMyMDIChild* second = fx.New();
        QVERIFY(second != first);
        // The first document is still modified; the mark clears because the new one is active.
        QTRY_COMPARE(mark->text(), QString());
        fx.app->Client->setActiveSubWindow(first);
        QTRY_COMPARE(mark->text(), QStringLiteral("Modified"));
        // Clears the flag without saving, which shows that the mark follows the flag and not the
        // save command.
        first->tedit->ClearModify();
        QTRY_COMPARE(mark->text(), QString());
    }

    // A file's Debug and DataSet switches and data set name come back when
    // it is opened again, also by another path to the same file; nothing is
    // written beside it.
    void runOptionsComeBackWithTheFile()
    {
        // Set outside the fixtures, since it has to hold for the several applications built below;
        // the last line switches it off again.
        SetKeepBetweenRuns(true);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sum.tlk"));
        QVERIFY(WriteFile(path, "9900\n"));
        QVERIFY(QFile::link(path, folder.filePath(QStringLiteral("link.tlk"))));
        // Taken after the link is made, and with hidden files, so that a dot file left beside the
        // document would show in the later comparison.
        const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        {
            // The inner block ends this application before the loop starts, so the options must
            // outlive the object in which they were set.
            TAppFixture fx;
            QVERIFY(fx.Open(path) != nullptr);
            // Runs when the options dialog opens under the trigger below, and ends it by clicking
            // OK as a user would.
            TNextAnswer::Dialog([](QDialog& dialog) {
                auto* options = qobject_cast<TDebugDataDlg*>(&dialog);
                options->CheckBox(IDC_USEDEBUG)->setChecked(true);
                options->CheckBox(IDC_USEDATASET)->setChecked(true);
                options->LineEdit(IDC_DATANAME)->setText(QStringLiteral("numbers.dat"));
                options->Button(TDialog::IdOk)->click();
            });
            TNextAnswer::Box(TBoxAnswer::Ok);
            QVERIFY(fx.Trigger(CM_OPTIONS));
        }
        for (const char* name : {"sum.tlk", "link.tlk", "./sub/../sum.tlk"}) {
            // The third path goes through sub and back; where a system resolves such a path step
            // by step, sub must exist for the file to be found.
            QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("sub")));
            TAppFixture fx;
            TMyMDIChild* child = fx.Open(folder.path() + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(child != nullptr);
            // QCOMPARE needs the same type on both sides, hence the int16_t and std::string around
            // the expected values.
            QCOMPARE(child->Options.DebugIt, int16_t(1));
            QCOMPARE(child->Options.DataSet, int16_t(1));
            QCOMPARE(child->Options.DataName, std::string("numbers.dat"));
            QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("sub")));
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
        // Another file starts with the options of a new document.
        const QString other = folder.filePath(QStringLiteral("other.tlk"));
        // Written after the folder was compared, so it does not upset that check. Its content
        // equals that of sum.tlk, so options remembered by content would be caught here.
        QVERIFY(WriteFile(other, "9900\n"));
        TAppFixture fx;
        TMyMDIChild* child = fx.Open(other);
        QCOMPARE(child->Options.DebugIt, int16_t(0));
        QCOMPARE(child->Options.DataSet, int16_t(0));
        SetKeepBetweenRuns(false);
    }

    // Every key the program's actions and shortcuts have is on the
    // shortcuts page, and every key there is one of them or one the edit
    // control handles itself.
    void theShortcutsPageListsEveryKey()
    {
        TAppFixture fx;
        // The help window, a document and the debugger are created first because the searches
        // below find just the actions and shortcuts that exist by then.
        fx.app->Extras()->CmHelpContents();
        QVERIFY(fx.New() != nullptr);
        TNextAnswer::Box(TBoxAnswer::Ok);
        TTELKDebugDlg debugger(fx.app->Frame, 0);
        std::set<QString> keys;
        // The commands' actions belong to the command router.
        for (QAction* action : fx.app->Commands().findChildren<QAction*>())
            AddKeys(keys, action->shortcuts());
        // The casts give both entries one type, which the braced list needs. A key found twice
        // does no harm, as the set holds it once.
        for (QWidget* window : {static_cast<QWidget*>(fx.app->Frame), static_cast<QWidget*>(&debugger)}) {
            for (QAction* action : window->findChildren<QAction*>())
                AddKeys(keys, action->shortcuts());
            for (QShortcut* shortcut : window->findChildren<QShortcut*>())
                AddKeys(keys, shortcut->keys());
        }
        const std::set<QString> listed = KeysOnThePage();
        QVERIFY(!listed.empty());
        // Collects the missing keys so that one failure names them together; the loop over the
        // page's keys stops at the first stray one.
        QStringList missing;
        for (const QString& key : keys)
            if (listed.count(key) == 0)
                missing << key;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", ")) + QStringLiteral(" not on the page")));
        // The editor handles these keys itself, without an action.
        const std::set<QString> editControlKeys = {"Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Del", "Ctrl+Del", "F3",
                                                   "Tab", "Shift+Tab", "Insert", "Alt+letter"};
        for (const QString& key : listed)
            QVERIFY2(keys.count(key) == 1 || editControlKeys.count(key) == 1,
                     qPrintable(key + QStringLiteral(" is on the page but no key of the program")));
    }
};

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TEditorBasicsTest)
#include "editorbasics_test.moc"
