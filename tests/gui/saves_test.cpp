// Saves that must not lose work: one window per file, a file changed on disk
// meanwhile, the folder synced after the rename, the size a document may
// reach, each line's own line end, "All Files" in the file dialogs, and the
// editor's right-click menu.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "appfixture.h"
#include "desktop/platform/filedialog.h"
#include "desktop/resources/dialogs.h"
#include "desktop/app/searchdialog.h"

namespace {

// Every fsync the program makes, by the path of what was synced.
std::vector<std::string>& Synced()
{
    // The list is built on the first call, so an fsync made early in the program's start already
    // finds it ready. It lives for the whole process and gathers paths across tests, so a test
    // that reads it has to clear it first.
    static std::vector<std::string> paths;
    return paths;
}

} // namespace

// Stands in for the C library's fsync in this test program, recording what
// is synced, then syncs it.
extern "C" int fsync(int fd)
{
    using TSync = int (*)(int);
    // RTLD_NEXT finds the next definition of fsync after this one in the search order. Calling
    // fsync by name here would only call this function again. The lookup is done once and kept.
    static const auto real = reinterpret_cast<TSync>(dlsym(RTLD_NEXT, "fsync"));
    char link[64];
    // fsync is given a descriptor and no name; on Linux this link leads from the descriptor to the
    // path of the open file. The prefix has 14 characters and an int at most 11, so 64 bytes hold
    // it.
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    // readlink writes no terminating zero, so n is the only measure of the length, and the string
    // below is built from exactly n bytes.
    const ssize_t n = readlink(link, target, sizeof target - 1);
    // A descriptor whose path can't be read is recorded as an empty string, so the list still has
    // one entry per call.
    Synced().push_back(n > 0 ? std::string(target, size_t(n)) : std::string());
    // The real call comes last, so its result and its errno reach the caller as they are.
    return real(fd);
}

namespace {

const QString kAppCaption = QStringLiteral("TELK for Windows");

// Builds the expected text of a message box. The tests compare the whole text, so the file name
// must be spelled just as the program shows it.
QString BoxText(const QString& pattern, const QString& name)
{
    return QString(pattern).arg(name);
}

// Writes bytes as another program would, so that the file's size and time change.
bool ChangeOnDisk(const QString& path, const QByteArray& bytes)
{
    // The file is truncated and written in place: it stays the same file on disk, with new
    // contents.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered bytes. Were they written only after the time is set below, the
    // write would move the modification time back to now.
    file.close();
    // A time of its own, whatever the clock's granularity.
    const QDateTime later = QDateTime::currentDateTime().addSecs(5);
    // ReadWrite keeps the bytes just written; WriteOnly alone would truncate the file in QFile.
    // The time set is five seconds ahead, so it differs from the one the program saw even if both
    // writes fall within one clock tick.
    QFile touched(path);
    return touched.open(QIODevice::ReadWrite) && touched.setFileTime(later, QFileDevice::FileModificationTime);
}

// Writes as many bytes as the file holds and puts its modification time
// back, as a program that hides its change would: only the change time
// (and the bytes) tell.
bool ChangeOnDiskHidingIt(const QString& path, const QByteArray& bytes)
{
    // Taken before the write, since the write itself changes the times that are to be put back.
    struct stat before;
    const QByteArray name = QFile::encodeName(path);
    // The file is overwritten without truncation, so fewer bytes would leave an old tail and more
    // would make it grow. "0009\n" over "0001\n", five bytes each, passes.
    if (::stat(name.constData(), &before) != 0 || before.st_size != bytes.size())
        return false;
    // Opened without O_TRUNC, so the size does not change even for a moment.
    const int fd = ::open(name.constData(), O_WRONLY);
    if (fd < 0)
        return false;
    // To the nanosecond, as it was.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    // The order matters: the write sets the modification time to now, and futimens then puts the
    // old one back. Setting the times also moves the change time to now, which futimens can't
    // restore. A short write counts as failure and skips futimens.
    const bool hidden = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::futimens(fd, times) == 0;
    ::close(fd);
    // Returned only after the close, so the descriptor is released on failure too.
    return hidden;
}

// Activates another window and then doc's again, as clicking away and back does.
void Reactivate(TAppFixture& fx, TMyMDIChild* doc)
{
    // The new window takes the activation away from doc; without it, activating doc again would be
    // no change. It stays open afterwards, so the caller has one more document.
    TMyMDIChild* other = fx.New();
    // A failed check leaves only this helper. The failure is recorded, but the calling test goes
    // on with its next line.
    QVERIFY(other != nullptr && other != doc);
    fx.app->Client->setActiveSubWindow(doc);
    QCOMPARE(fx.Active(), doc);
}

// Separators become "-", so one list comparison checks the texts, their order and their grouping.
QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The text must match in full, with the "&" of the mnemonic and the tab before the shortcut. Null
// if no action has it.
QAction* ActionNamed(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Qt Test runs a test once per row of the _data function with its name, with init() before and
// cleanup() after each run. Tests that need the program create a TAppFixture of their own on the
// stack, so it is gone before cleanup() removes the folder its files are in.
class TSavesTest : public QObject {
    Q_OBJECT

private:
    // Usable only between init() and cleanup(), while dir_ is set. It just joins the names; a
    // subfolder has to be made by the test.
    QString Path(const QString& name) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    // A new folder per run lets tests and rows reuse names such as keep.tlk without meeting each
    // other's files.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    // Checked here once for all tests. If the check fails, the function returns before the reset,
    // and the folder goes when init() assigns the next one.
    void cleanup()
    {
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
        dir_.reset();
    }

    // Each row is another spelling of the path to the same two.tlk, put after the folder's path
    // and a slash.
    void openingAnOpenFileActivatesItsWindow_data()
    {
        QTest::addColumn<QString>("again");
        QTest::newRow("the same name") << "two.tlk";
        QTest::newRow("through ./") << "./two.tlk";
        QTest::newRow("through a folder and ..") << "sub/../two.tlk";
        QTest::newRow("through a symbolic link") << "link.tlk";
    }
    void openingAnOpenFileActivatesItsWindow()
    {
        QFETCH(QString, again);
        QVERIFY(WriteFile(Path("two.tlk"), "0001\n"));
        // The folder must exist even though the path only passes through it: the system can't
        // resolve "sub/.." without it.
        QVERIFY(QDir().mkpath(Path("sub")));
        QVERIFY(QFile::link(Path("two.tlk"), Path("link.tlk")));
        TAppFixture fx;
        TMyMDIChild* first = fx.Open(Path("two.tlk"));
        QVERIFY(first != nullptr);
        // The caret is at the start of the file, so the typed line lands above the old one. This
        // unsaved line shows later whether the window kept its text.
        QTest::keyClicks(first->tedit, "0002");
        QTest::keyClick(first->tedit, Qt::Key_Return);
        // Moves the activation to another window, so that the Open below has to bring the first
        // one back.
        QVERIFY(fx.New() != nullptr);
        QCOMPARE(fx.Documents(), 2);
        // The second Open finds the first window: no second copy to save over the first.
        QCOMPARE(fx.Open(dir_->path() + QLatin1Char('/') + again), first);
        QCOMPARE(fx.Documents(), 2);
        QCOMPARE(first->tedit->GetText(), QStringLiteral("0002\n0001\n"));
        // Save acts on the active document, so the bytes on disk also show that the first window
        // was activated.
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(Path("two.tlk")), QByteArray("0002\n0001\n"));
    }

    // All four combinations: the answer given, and whether the change on disk shows in size and
    // time or is hidden from both.
    void saveAsksBeforeOverwritingAFileChangedOnDisk_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("Yes: saved") << true << false;
        QTest::newRow("No: kept modified") << false << false;
        QTest::newRow("same size, time put back, Yes") << true << true;
        QTest::newRow("same size, time put back, No") << false << true;
    }
    void saveAsksBeforeOverwritingAFileChangedOnDisk()
    {
        QFETCH(bool, overwrite);
        QFETCH(bool, hidden);
        const QString path = Path("keep.tlk");
        QVERIFY(WriteFile(path, "0001\n"));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(path);
        QTest::keyClicks(doc->tedit, "X");
        // The hidden change needs the length of "0001\n", five bytes; the open one differs in size
        // as well.
        const QByteArray theirs = hidden ? QByteArray("0009\n") : QByteArray("their work\n");
        QVERIFY(hidden ? ChangeOnDiskHidingIt(path, theirs) : ChangeOnDisk(path, theirs));
        // The answer has to be in place before the command runs, as the question comes up during
        // the save.
        TNextAnswer::Box(overwrite ? TBoxAnswer::Yes : TBoxAnswer::No);
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown().back().caption, kAppCaption);
        QCOMPARE(TNextAnswer::Shown().back().text,
                 BoxText("The file %1 has been changed on disk since it was opened. Save it anyway?", path));
        // After No the other program's bytes stay on disk and the document stays modified, so Save
        // remains enabled and the user can still decide.
        QCOMPARE(ReadFile(path), overwrite ? QByteArray("X0001\n") : theirs);
        QCOMPARE(doc->tedit->IsModified(), !overwrite);
        QCOMPARE(fx.Enabled(CM_FILESAVE), !overwrite);
        // What was saved is what the next save compares with: no question then.
        if (overwrite) {
            QTest::keyClicks(doc->tedit, "Y");
            QVERIFY(fx.Trigger(CM_FILESAVE));
            // Shown() still holds the first question, so a count of 1 means that the second save
            // asked nothing.
            QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
            QCOMPARE(ReadFile(path), QByteArray("XY0001\n"));
        }
    }

    // With no unsaved changes a reload loses nothing, so no question is expected.
    void activationReloadsAnUnchangedDocumentQuietly()
    {
        const QString path = Path("keep.tlk");
        QVERIFY(WriteFile(path, "0001\n"));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(path);
        // The new bytes end in CRLF while the file was opened with LF. The save at the end can
        // give CRLF only if the reload took over the line ends too.
        QVERIFY(ChangeOnDisk(path, "0002\r\n9900\r\n"));
        Reactivate(fx, doc);
        QVERIFY(TNextAnswer::Shown().empty());
        QCOMPARE(doc->tedit->GetText(), QStringLiteral("0002\n9900\n"));
        QVERIFY(!doc->tedit->IsModified());
        // Saved after an edit: its own line ends, no question.
        doc->tedit->moveCursor(QTextCursor::Start);
        QTest::keyClicks(doc->tedit, "X");
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QVERIFY(TNextAnswer::Shown().empty());
        QCOMPARE(ReadFile(path), QByteArray("X0002\r\n9900\r\n"));
    }

    void activationAsksBeforeReloadingOverUnsavedChanges_data()
    {
        QTest::addColumn<bool>("reload");
        QTest::newRow("Yes: reloaded") << true;
        QTest::newRow("No: the changes stay") << false;
    }
    void activationAsksBeforeReloadingOverUnsavedChanges()
    {
        QFETCH(bool, reload);
        const QString path = Path("keep.tlk");
        QVERIFY(WriteFile(path, "0001\n"));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(path);
        QTest::keyClicks(doc->tedit, "X");
        QVERIFY(ChangeOnDisk(path, "their work\n"));
        // Set before the window is activated, since the question comes during the activation.
        TNextAnswer::Box(reload ? TBoxAnswer::Yes : TBoxAnswer::No);
        Reactivate(fx, doc);
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown().back().caption, kAppCaption);
        QCOMPARE(TNextAnswer::Shown().back().text,
                 BoxText("The file %1 has been changed on disk.\n\nReload it and lose the changes made here?", path));
        QCOMPARE(doc->tedit->GetText(), reload ? QStringLiteral("their work\n") : QStringLiteral("X0001\n"));
        // After a reload the document equals the file and counts as unmodified; after No it still
        // holds the typed X and stays modified.
        QCOMPARE(doc->tedit->IsModified(), !reload);
        // The same change on disk is asked about once.
        fx.app->Client->setActiveSubWindow(fx.app->Client->Children().back());
        // In the No row the document and the file still differ here, yet the count must stay at 1:
        // the change already answered for is not asked about again.
        fx.app->Client->setActiveSubWindow(doc);
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        // Neither answer writes to the file.
        QCOMPARE(ReadFile(path), QByteArray("their work\n"));
    }

    void saveSyncsTheFolderAfterTheRename()
    {
        QVERIFY(QDir().mkpath(Path("work")));
        const QString path = Path("work/keep.tlk");
        QVERIFY(WriteFile(path, "0001\n"));
        TAppFixture fx;
        QTest::keyClicks(fx.Open(path)->tedit, "X");
        // Cleared after opening, so that only what the save syncs is counted.
        Synced().clear();
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), QByteArray("X0001\n"));
        // The recorded paths come from /proc with symbolic links resolved, so the canonical path
        // is needed for a match, in the file system's own encoding.
        const std::string folder = QFile::encodeName(QFileInfo(path).canonicalPath()).toStdString();
        QVERIFY2(std::find(Synced().begin(), Synced().end(), folder) != Synced().end(),
                 qPrintable(QStringLiteral("folder %1 not synced").arg(QString::fromStdString(folder))));
    }

    // The limit counts bytes as saved, not characters. 65533 + 1 = 65534 is allowed; 65534 + 1 is
    // refused, and so is pasting two bytes onto 65533. The CRLF row starts with 65531 + 2 = 65533
    // bytes, and Return would add two more. U+00E9 is one character but two bytes in UTF-8, so it
    // makes 65535.
    void editorRefusesToGrowPastTheLimit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QByteArray>("saved");  // empty: the first keystroke is refused
        QTest::newRow("typing the 65534th byte") << QByteArray(65533, '7') << "a" << false
                                                 << QByteArray(65533, '7') + "a";
        QTest::newRow("typing the 65535th byte") << QByteArray(65534, '7') << "a" << false << QByteArray();
        QTest::newRow("pasting past the limit") << QByteArray(65533, '7') << "ab" << true << QByteArray();
        QTest::newRow("a CRLF line break past the limit")
            << QByteArray(65531, '7') + "\r\n" << "\n" << false << QByteArray();
        QTest::newRow("a UTF-8 character past the limit")
            << QByteArray(65533, '7') << QStringLiteral("\u00e9") << false << QByteArray();
    }
    void editorRefusesToGrowPastTheLimit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(QByteArray, saved);
        const QString path = Path("big.dat");
        QVERIFY(WriteFile(path, bytes));
        TAppFixture fx;
        TMyEditFile* edit = fx.Open(path)->tedit;
        edit->moveCursor(QTextCursor::End);
        // An answer is prepared only where a message is expected; the allowed row must get by
        // without one.
        if (saved.isEmpty())
            TNextAnswer::Box(TBoxAnswer::Ok);
        if (paste) {
            QApplication::clipboard()->setText(typed);
            QVERIFY(fx.Trigger(CM_EDITPASTE));
        } else if (typed == QLatin1String("\n")) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            // One key press per character, as a keyboard layout gives them.
            for (const QChar c : typed) {
                // The character goes in as the event's text, which also works for one outside
                // ASCII. sendEvent returns once the editor has handled it, so the result can be
                // checked at once.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(edit, &press);
            }
        }
        if (saved.isEmpty()) {
            QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
            QCOMPARE(TNextAnswer::Shown().back().caption, kAppCaption);
            QCOMPARE(TNextAnswer::Shown().back().text, QStringLiteral("The document cannot grow past 65534 bytes."));
            // A refused edit is dropped whole: of the pasted "ab" the first letter would still
            // fit, but nothing may be inserted.
            QVERIFY(!edit->IsModified());
            return;
        }
        QVERIFY(TNextAnswer::Shown().empty());
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), saved);
        // What was saved can be opened again.
        fx.Active()->close();
        // The window may go only when events are processed, hence the wait. It has to be gone, or
        // the Open below would activate it and not read the file.
        QTRY_COMPARE(fx.Documents(), 0);
        QVERIFY(fx.Open(path) != nullptr);
        QVERIFY(TNextAnswer::Shown().empty());
    }

    void replaceAllRefusesToGrowPastTheLimit()
    {
        // 65532 bytes with two "AB": replacing both by "ABC" would make 65534
        // (allowed), by "ABCD" 65536 (refused).
        const QString path = Path("big.dat");
        QVERIFY(WriteFile(path, "AB" + QByteArray(65528, '7') + "AB"));
        TAppFixture fx;
        TMyEditFile* edit = fx.Open(path)->tedit;
        // The dialog does not block: the command returns while it is open, and the test goes on to
        // fill it in.
        QVERIFY(fx.Trigger(CM_EDITREPLACE));
        TSearchDlg* replace = edit->SearchDialog();
        QVERIFY(replace != nullptr);
        replace->LineEdit(IDC_FINDWHAT)->setText(QStringLiteral("AB"));
        replace->LineEdit(IDC_REPLACEWITH)->setText(QStringLiteral("ABCD"));
        TNextAnswer::Box(TBoxAnswer::Ok);
        replace->Button(IDC_REPLACEALL)->click();
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown().back().text, QStringLiteral("The document cannot grow past 65534 bytes."));
        // Replacing just the first "AB" would give 65534 bytes and fit. The document must be
        // unchanged all the same: Replace All does all or nothing.
        QVERIFY(!edit->IsModified());
        replace->LineEdit(IDC_REPLACEWITH)->setText(QStringLiteral("ABC"));
        replace->Button(IDC_REPLACEALL)->click();
        // Still the one message from the refused attempt; the second went through without any.
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), "ABC" + QByteArray(65528, '7') + "ABC");
    }

    void editKeepsEveryOtherLinesOwnLineEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("mixed CRLF and LF, LF line edited")
            << QByteArray("A1\r\nB2\nC3\r\nD4\n") << 1 << QByteArray("A1\r\nXB2\nC3\r\nD4\n");
        QTest::newRow("mixed CRLF and LF, CRLF line edited")
            << QByteArray("A1\nB2\r\nC3\nD4") << 1 << QByteArray("A1\nXB2\r\nC3\nD4");
        QTest::newRow("a lone CR stays a CR")
            << QByteArray("A1\rB2\nC3\r\n") << 2 << QByteArray("A1\rB2\nXC3\r\n");
        QTest::newRow("the line after a lone CR")
            << QByteArray("A1\rB2\r\nC3\n") << 1 << QByteArray("A1\rXB2\r\nC3\n");
    }
    void editKeepsEveryOtherLinesOwnLineEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QByteArray, saved);
        const QString path = Path("mixed.asm");
        QVERIFY(WriteFile(path, bytes));
        TAppFixture fx;
        TMyEditFile* edit = fx.Open(path)->tedit;
        // A cursor made from a block stands at its start, so the X goes before the line's text.
        edit->setTextCursor(QTextCursor(edit->document()->findBlockByNumber(line)));
        QTest::keyClicks(edit, "X");
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), saved);
    }

    void movingTheCaretKeepsEveryLineEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QByteArray>("saved");
        // The caret starts on line 1; then " X" is typed.
        const QList<int> down3End{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_End};
        QTest::newRow("down three lines of CRLF")
            << QByteArray("01\n02\r\n03\r\n04\r\n05\r\n") << down3End << QByteArray("01\n02\r\n03\r\n04 X\r\n05\r\n");
        QTest::newRow("past a lone CR") << QByteArray("01\r\n02\r03\r04\n05") << down3End
                                         << QByteArray("01\r\n02\r03\r04 X\n05");
        QTest::newRow("an LF line below a CRLF one") << QByteArray("01\r\n02\n03\r\n")
                                                      << QList<int>{Qt::Key_Down, Qt::Key_End}
                                                      << QByteArray("01\r\n02 X\n03\r\n");
        QTest::newRow("down to the end and back up")
            << QByteArray("01\n02\r03\r\n04\n") << QList<int>{Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Up, Qt::Key_End}
            << QByteArray("01\n02\r03 X\r\n04\n");
    }
    void movingTheCaretKeepsEveryLineEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, keys);
        QFETCH(QByteArray, saved);
        const QString path = Path("mixed.asm");
        QVERIFY(WriteFile(path, bytes));
        TAppFixture fx;
        TMyEditFile* edit = fx.Open(path)->tedit;
        // These keys only move the caret. Any line end that differs in the saved file, other than
        // through " X", was changed by moving.
        for (int key : keys)
            QTest::keyClick(edit, Qt::Key(key));
        QTest::keyClicks(edit, " X");
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), saved);
    }

    void newLinesTakeTheEndOfTheLineTheySplit_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QByteArray>("saved");
        // The file: "A1\r\nB2\nC3"; its first line end is CRLF, which the
        // last line, having none, gives a break typed after it.
        QTest::newRow("after a CRLF line") << 0 << 2 << false << QByteArray("A1\r\nN\r\nB2\nC3");
        // The caret stands after "B2"; the new break copies that line's LF although the file's
        // first line end is CRLF.
        QTest::newRow("after an LF line") << 1 << 2 << false << QByteArray("A1\r\nB2\nN\nC3");
        QTest::newRow("inside an LF line") << 1 << 1 << false << QByteArray("A1\r\nB\nN2\nC3");
        // Return at the very start leaves an empty line ending in CRLF, taken from the line it
        // split, and N lands before A1.
        QTest::newRow("before a CRLF line") << 0 << 0 << false << QByteArray("\r\nNA1\r\nB2\nC3");
        QTest::newRow("after the last line") << 2 << 2 << false << QByteArray("A1\r\nB2\nC3\r\nN");
        // The pasted text is "\nP\n". Both of its breaks take the LF of the split line, and the
        // caret ends up before the 2.
        QTest::newRow("pasted into an LF line") << 1 << 1 << true << QByteArray("A1\r\nB\nP\nN2\nC3");
    }
    void newLinesTakeTheEndOfTheLineTheySplit()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(bool, paste);
        QFETCH(QByteArray, saved);
        const QString path = Path("mixed.tlk");
        QVERIFY(WriteFile(path, "A1\r\nB2\nC3"));
        TAppFixture fx;
        TMyEditFile* edit = fx.Open(path)->tedit;
        QTextCursor cursor(edit->document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        edit->setTextCursor(cursor);
        if (paste) {
            QApplication::clipboard()->setText(QStringLiteral("\nP\n"));
            QVERIFY(fx.Trigger(CM_EDITPASTE));
        } else {
            QTest::keyClick(edit, Qt::Key_Return);
        }
        // The N marks where the caret stands after the break.
        QTest::keyClicks(edit, "N");
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), saved);
        // Undone, the line break takes its line ends with it.
        while (edit->document()->isUndoAvailable())
            edit->undo();
        // Undo goes back past the first save, so the document differs from the file again and this
        // save must restore the original bytes.
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), QByteArray("A1\r\nB2\nC3"));
    }

    // The rule in all rows: the upper line's end goes with the removed break, and the joined line
    // keeps the end of the lower line.
    void joiningLinesKeepsTheLineEndThatRemains_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");      // 0: select to line + 1, column 1 and Cut
        QTest::addColumn<QByteArray>("saved");
        // The file: "A1\r\nB2\nC3\r\nD4"; the removed break is the only change.
        QTest::newRow("Backspace at a line's start") << 2 << 0 << int(Qt::Key_Backspace)
                                                     << QByteArray("A1\r\nB2C3\r\nD4");
        QTest::newRow("Delete at an LF line's end") << 1 << 2 << int(Qt::Key_Delete)
                                                    << QByteArray("A1\r\nB2C3\r\nD4");
        // The CRLF of A1 is removed, so the joined line ends in the LF of B2.
        QTest::newRow("Delete at a CRLF line's end") << 0 << 2 << int(Qt::Key_Delete)
                                                     << QByteArray("A1B2\nC3\r\nD4");
        // The selection runs from after the B to after the C. Cutting "2", the break and "C"
        // leaves "B3" with the CRLF of C3.
        QTest::newRow("Cut across a line break") << 1 << 1 << 0 << QByteArray("A1\r\nB3\r\nD4");
    }
    void joiningLinesKeepsTheLineEndThatRemains()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(QByteArray, saved);
        const QString path = Path("mixed.asm");
        QVERIFY(WriteFile(path, "A1\r\nB2\nC3\r\nD4"));
        TAppFixture fx;
        TMyEditFile* edit = fx.Open(path)->tedit;
        QTextCursor cursor(edit->document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        // The anchor stays at the line and column set above; only the position moves, one
        // character into the next line.
        if (key == 0)
            cursor.setPosition(edit->document()->findBlockByNumber(line + 1).position() + 1, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        if (key == 0)
            QVERIFY(fx.Trigger(CM_EDITCUT));
        else
            QTest::keyClick(edit, Qt::Key(key));
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), saved);
    }

    void allFilesShowsFilesWithoutADot()
    {
        // A name without a dot is the case in question: the wildcard "*.*" would not match it.
        QVERIFY(WriteFile(Path("PROG"), "0000\n"));
        QVERIFY(WriteFile(Path("add.tlk"), "0000\n"));
        // The input is a list of name and pattern pairs, separated and ended by bars; two pairs
        // must give two filters.
        const QStringList filters = DialogFilters(
            QStringLiteral("TELK Machine(*.TLK)|*.TLK|All Files (*.*)|*.*|"));
        QCOMPARE(filters.size(), 2);
        // The visible name keeps its "(*.*)"; the pattern that applies is the "*" in the last
        // parentheses.
        QCOMPARE(filters.at(1), QStringLiteral("All Files (*.*) (*)"));
        // The patterns the file dialog applies: those in the last parentheses.
        const auto patternsOf = [](const QString& filter) {
            // In "All Files (*.*) (*)", 19 characters long, the last "(" is at 16, so one
            // character is taken from 17: "*". The 2 subtracted stands for the two parentheses.
            const int open = int(filter.lastIndexOf(QLatin1Char('(')));
            return filter.mid(open + 1, filter.size() - open - 2).split(QLatin1Char(' '));
        };
        // entryList sorts by name and ignores case by default, so add.tlk comes before PROG.
        QCOMPARE(QDir(dir_->path()).entryList(patternsOf(filters.at(1)), QDir::Files),
                 QStringList({"add.tlk", "PROG"}));
        // QDir's name filters ignore case unless told otherwise, so a pattern in capitals finds
        // add.tlk as well.
        QCOMPARE(QDir(dir_->path()).entryList(patternsOf(filters.at(0)), QDir::Files), QStringList({"add.tlk"}));
    }

    void contextMenuOffersTheProgramsEditCommands()
    {
        TAppFixture fx;
        TMyEditFile* edit = fx.New()->tedit;
        QTest::keyClicks(edit, "0012");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "9900");
        edit->moveCursor(QTextCursor::Start);
        edit->FixPos();
        // The menu is built but not shown, so the test can look at its actions and trigger them
        // without a popup waiting for input. The caller owns it.
        std::unique_ptr<QMenu> menu = edit->CreateContextMenu();
        QCOMPARE(ActionTexts(*menu), (QStringList{"&Undo\tCtrl+Z", "-", "&Cut\tCtrl+X", "C&opy\tCtrl+C",
                                                  "&Paste\tCtrl+V", "&Delete\tDel", "C&lear All\tCtrl+Del",
                                                  "&Redo\tCtrl+Y", "-", "Select &All"}));
        // The same enablers as the Edit menu: nothing selected yet.
        for (const char* text : {"&Cut\tCtrl+X", "C&opy\tCtrl+C", "&Delete\tDel"})
            QVERIFY2(!ActionNamed(*menu, text)->isEnabled(), text);
        // The typing above gives Undo and Clear All something to act on.
        QVERIFY(ActionNamed(*menu, "&Undo\tCtrl+Z")->isEnabled());
        QVERIFY(ActionNamed(*menu, "C&lear All\tCtrl+Del")->isEnabled());
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:1"));
        ActionNamed(*menu, "Select &All")->trigger();
        QCOMPARE(fx.CaretField(), QStringLiteral("  2:5"));
        // With the selection, Cut is offered, and after it the caret field follows.
        menu = edit->CreateContextMenu();
        // Looked up in the menu built after the selection was made; the first menu showed the
        // state without one.
        QAction* cut = ActionNamed(*menu, "&Cut\tCtrl+X");
        QVERIFY(cut->isEnabled());
        cut->trigger();
        QCOMPARE(edit->GetText(), QString());
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:1"));
        // The clipboard gets the line break as a plain LF.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0012\n9900"));
    }
};

// Creates the QApplication that widgets need, then runs the tests. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TSavesTest)
#include "saves_test.moc"
