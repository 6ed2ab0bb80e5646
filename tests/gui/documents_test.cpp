// Document windows and file commands: the kind and menu bar of a document,
// the window limit warning, Save and Save As, the unsaved-changes question,
// read and write failures and byte-for-byte saving.
#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QStatusBar>

#include "appfixture.h"
#include "core/machine/telkstrc.h"
#include "desktop/app/documentkind.h"

namespace {

// Limits the size of files this process may write, for as long as it lives:
// writes beyond it fail, for any user. The kernel's signal for such a write
// (SIGXFSZ) is the program's own business: it ends the process unless the
// program's start-up set it aside.
class TFileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit is copied from old_ unchanged, so the
    // destructor can raise the soft limit again without special rights.
    explicit TFileSizeLimit(rlim_t bytes)
    {
        // The old pair has to be read before anything is set: it is both the base of the new
        // limits and what the destructor puts back.
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit holds for the whole process, so the object belongs in a small scope around the one
    // write that has to fail. Files written after that scope have their usual room again.
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

// The bars are compared as whole lists, so the order of the titles counts as well as their
// presence. The ampersand marks the mnemonic letter and is part of the compared text.
const QStringList kNoDocumentBar = {"&File", "&View", "&MemDump", "&Window", "A&bout", "&Help"};
const QStringList kOtherBar = {"&File", "&Edit", "&Search", "&View", "&MemDump", "&Window", "A&bout", "&Help"};
const QStringList kMachineCodeBar = {"&File",    "&Edit",    "&Search", "&View",  "&Run",
                                     "&Load",    "&Options", "&MemDump", "&Window", "A&bout", "&Help"};
const QStringList kAssemblyBar = {"&File", "&Edit",    "&Search",  "&View",   "&Run", "&Load",
                                  "&Asm",  "&Options", "&MemDump", "&Window", "A&bout", "&Help"};

} // namespace

// Tests that expect a box or a file dialog queue its answer in TNextAnswer before they trigger the
// command, because the command runs the dialog before it returns. Most then check that Misses() is
// empty. Each test that needs the program builds its own TAppFixture, while the folder for its
// files is shared by the whole class.
class TDocumentsTest : public QObject {
    Q_OBJECT

private:
    // The name has to be relative: QTemporaryDir::filePath refuses an absolute path and returns an
    // empty string.
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // QTest runs all the functions and their data rows on one object, so files made by one test
    // are still there for the next. A test must write the content it relies on or use a name of
    // its own. The folder goes when the object is destroyed.
    QTemporaryDir dir_;

private slots:
    void kindFollowsTheExtensionOfTheNameItself_data()
    {
        QTest::addColumn<QString>("name");
        // The kind travels as an int, which a QTest column takes without the enum being made known
        // to the meta-type system.
        QTest::addColumn<int>("kind");
        QTest::newRow("upper asm") << "/w/PROG.ASM" << int(telk::DocumentKind::Assembly);
        QTest::newRow("lower asm") << "/w/prog.asm" << int(telk::DocumentKind::Assembly);
        QTest::newRow("dotted folder") << "/home/a.b/prog.tlk" << int(telk::DocumentKind::MachineCode);
        // The folder ends in .asm but the name itself has no dot, so a search for the last dot of
        // the whole path would wrongly give Assembly here.
        QTest::newRow("dotted folder, no extension") << "/home/a.asm/prog" << int(telk::DocumentKind::Other);
        // The last extension decides: .bak makes this Other although .asm comes before it.
        QTest::newRow("two extensions") << "/w/prog.asm.bak" << int(telk::DocumentKind::Other);
        QTest::newRow("data set") << "/w/prog.dat" << int(telk::DocumentKind::DataSet);
        QTest::newRow("untitled") << "" << int(telk::DocumentKind::Other);
    }
    void kindFollowsTheExtensionOfTheNameItself()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(DocumentKindOf(name)), kind);
    }

    void menuBarFollowsTheActiveDocument_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("bar");
        QTest::newRow("assembly") << "prog.asm" << kAssemblyBar;
        QTest::newRow("machine code") << "PROG.TLK" << kMachineCodeBar;
        QTest::newRow("data set") << "prog.dat" << kOtherBar;
        QTest::newRow("no extension") << "prog" << kOtherBar;
    }
    void menuBarFollowsTheActiveDocument()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, bar);
        TAppFixture fx;
        QCOMPARE(fx.MenuTitles(), kNoDocumentBar);
        // The content is the same in every row, so a difference between the bars can come only
        // from the name.
        QVERIFY(WriteFile(Path(name), "0000\n"));
        QVERIFY(fx.Open(Path(name)) != nullptr);
        QCOMPARE(fx.MenuTitles(), bar);
        fx.Active()->close();
        // The check is repeated for a while because a closed window may leave the frame only after
        // events have been handled.
        QTRY_COMPARE(fx.MenuTitles(), kNoDocumentBar);
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void newDocumentIsUntitledOfKindOther()
    {
        TAppFixture fx;
        TMyMDIChild* doc = fx.New();
        QVERIFY(doc != nullptr);
        QCOMPARE(doc->windowTitle(), QStringLiteral("Untitled"));
        QCOMPARE(fx.MenuTitles(), kOtherBar);
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:1"));
    }

    void saveAsSwitchesTheMenuBarAtOnce()
    {
        TAppFixture fx;
        TMyMDIChild* doc = fx.New();
        QTest::keyClicks(doc->tedit, "  LDA 12");
        TNextAnswer::File(Path("a.asm"));
        QVERIFY(fx.Trigger(CM_FILESAVEAS));
        QCOMPARE(fx.MenuTitles(), kAssemblyBar);
        QCOMPARE(doc->windowTitle(), Path("a.asm"));
        QCOMPARE(TNextAnswer::LastFileFilter(),
                 QStringLiteral("TELK Machine(*.TLK)|*.TLK|TELK Assembler(*.ASM)|*.ASM|"
                                "Data Files(*.DAT)|*.DAT|All Files (*.*)|*.*|"));
        // The same document is saved again under another extension. Its text is an assembly line,
        // yet the machine-code bar is expected: the name decides, not the content.
        TNextAnswer::File(Path("a.tlk"));
        QVERIFY(fx.Trigger(CM_FILESAVEAS));
        QCOMPARE(fx.MenuTitles(), kMachineCodeBar);
        // The file holds exactly the typed characters; saving adds no line end to a last line that
        // has none.
        QCOMPARE(ReadFile(Path("a.tlk")), QByteArray("  LDA 12"));
        // A cancelled dialog writes nothing and keeps the name and the menu.
        TNextAnswer::CancelFile();
        // Trigger returns true here although the user cancels, so its result does not tell whether
        // a file was written. The title and the menu bar checked next do.
        QVERIFY(fx.Trigger(CM_FILESAVEAS));
        QCOMPARE(doc->windowTitle(), Path("a.tlk"));
        QCOMPARE(fx.MenuTitles(), kMachineCodeBar);
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void seventhWindowAsksFirst()
    {
        TAppFixture fx;
        for (int i = 0; i < 6; ++i)
            QVERIFY(fx.New() != nullptr);
        QVERIFY(TNextAnswer::Shown().empty());
        // Yes means that the user wants to close windows first, so the command stops and the count
        // stays at 6. No goes on and makes the seventh.
        TNextAnswer::Box(TBoxAnswer::Yes);
        QVERIFY(fx.Trigger(CM_FILENEW));
        QCOMPARE(fx.Documents(), 6);
        QCOMPARE(TNextAnswer::Shown().back().caption, QStringLiteral("Warning"));
        QCOMPARE(TNextAnswer::Shown().back().text,
                 QStringLiteral("You have too many files open.\n\nTo avoid losing data, close some "
                                "windows before\nopening another file.\n\nDo you want to close some "
                                "windows before continuing?\n"));
        TNextAnswer::Box(TBoxAnswer::No);
        QVERIFY(fx.Trigger(CM_FILENEW));
        QCOMPARE(fx.Documents(), 7);
        // Open asks the same before its dialog.
        TNextAnswer::Box(TBoxAnswer::Yes);
        // No file name is queued for this command: the answer Yes has to end it before a file
        // dialog asks for one.
        QVERIFY(fx.Trigger(CM_FILEOPEN));
        QCOMPARE(fx.Documents(), 7);
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void saveIsOfferedOnlyAfterAChange()
    {
        TAppFixture fx;
        QVERIFY(!fx.Enabled(CM_FILESAVE));
        QVERIFY(!fx.Enabled(CM_FILESAVEAS));
        QVERIFY(!fx.Enabled(CM_FILEPRINT));
        QVERIFY(WriteFile(Path("s.tlk"), "0000\n"));
        TMyMDIChild* doc = fx.Open(Path("s.tlk"));
        QVERIFY(!fx.Enabled(CM_FILESAVE));
        QVERIFY(fx.Enabled(CM_FILESAVEAS));
        QVERIFY(fx.Enabled(CM_FILEPRINT));
        // The caret stands at the start of the newly opened document, so the digit goes before the
        // first word and 0000 becomes 10000.
        QTest::keyClicks(doc->tedit, "1");
        QVERIFY(fx.Enabled(CM_FILESAVE));
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(Path("s.tlk")), QByteArray("10000\n"));
        // A successful save clears the changed state, which takes the command away again until the
        // next edit.
        QVERIFY(!fx.Enabled(CM_FILESAVE));
    }

    void closingAChangedDocumentAsks()
    {
        TAppFixture fx;
        TMyMDIChild* doc = fx.New();
        QTest::keyClicks(doc->tedit, "0012");
        TNextAnswer::Box(TBoxAnswer::Cancel);
        doc->close();
        QCOMPARE(fx.Documents(), 1);
        QCOMPARE(doc->tedit->GetText(), QStringLiteral("0012"));
        QCOMPARE(TNextAnswer::Shown().back().caption, QStringLiteral("TELK for Windows"));
        QCOMPARE(TNextAnswer::Shown().back().text,
                 QStringLiteral("The text in the Untitled file has changed.\n\n"
                                "Do you want to save the changes?"));
        // Exit asks too, and Cancel keeps the program running.
        TNextAnswer::Box(TBoxAnswer::Cancel);
        QVERIFY(fx.Trigger(CM_EXIT));
        QVERIFY(fx.app->Frame->isVisible());
        QCOMPARE(fx.Documents(), 1);
        // Yes on an untitled document saves it as, then closes.
        TNextAnswer::Box(TBoxAnswer::Yes);
        // An untitled document has no path to write to, so Yes leads on to the file dialog. Both
        // answers must be waiting before close() is called.
        TNextAnswer::File(Path("closed.tlk"));
        doc->close();
        QTRY_COMPARE(fx.Documents(), 0);
        QCOMPARE(ReadFile(Path("closed.tlk")), QByteArray("0012"));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void closeAllWithAnUnsavedNoClosesEverything()
    {
        TAppFixture fx;
        fx.New();
        TMyMDIChild* changed = fx.New();
        QTest::keyClicks(changed->tedit, "x");
        // One answer is enough for two windows, since the unchanged one closes without a question.
        TNextAnswer::Box(TBoxAnswer::No);
        QVERIFY(fx.Trigger(CM_CLOSECHILDREN));
        QTRY_COMPARE(fx.Documents(), 0);
        QVERIFY(!fx.Enabled(CM_CLOSECHILDREN));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void refusedOpenLeavesTheFrameAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        // A size of 0 or more is the number of bytes to write. Negative values choose another
        // case: -1 creates nothing, -2 makes a folder, -3 makes a named pipe, and -4 takes the
        // name as a path that already exists.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("withDocument");
        QTest::newRow("missing") << "missing.tlk" << -1 << false;
        QTest::newRow("65535 bytes") << "big.tlk" << 65535 << false;
        QTest::newRow("65535 bytes, a document open") << "big.tlk" << 65535 << true;
        QTest::newRow("a folder") << "folder.tlk" << -2 << false;
        QTest::newRow("a named pipe, a document open") << "pipe.tlk" << -3 << true;
        QTest::newRow("a device, a document open") << "/dev/null" << -4 << true;
    }
    void refusedOpenLeavesTheFrameAsItWas()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, withDocument);
        // The device is named by an absolute path, which Path() cannot take.
        const QString path = size == -4 ? name : Path(name);
        if (size >= 0)
            QVERIFY(WriteFile(path, QByteArray(size, 'a')));
        if (size == -2)
            QVERIFY(QDir(dir_.path()).mkpath(name));
        // Opening a pipe for reading in the ordinary way waits for a writer, and there is none
        // here. A program that did so would hang this row instead of showing the box. mkfifo fails
        // if the name exists, so no other row may use it.
        if (size == -3)
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        QVERIFY(WriteFile(Path("prog.asm"), "      HLT\n      END\n"));
        TAppFixture fx;
        TMyMDIChild* before = withDocument ? fx.Open(Path("prog.asm")) : nullptr;
        const QStringList menuBar = fx.MenuTitles();
        const QString caretField = fx.CaretField();
        TNextAnswer::File(path);
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(fx.Trigger(CM_FILEOPEN));
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown().back().text, QStringLiteral("Unable to read file %1 from disk.").arg(path));
        QCOMPARE(fx.Documents(), withDocument ? 1 : 0);
        // Without a document before is null, so this also checks that the refused file left no
        // active window behind.
        QCOMPARE(fx.Active(), before);
        QCOMPARE(fx.MenuTitles(), withDocument ? kAssemblyBar : kNoDocumentBar);
        // The line above checks for the right bar, this one that the bar is the one from before
        // the command.
        QCOMPARE(fx.MenuTitles(), menuBar);
        QCOMPARE(fx.CaretField(), caretField);
        QCOMPARE(fx.Enabled(CM_FILESAVEAS), withDocument);
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void fileJustUnderTheLimitIsRead()
    {
        QVERIFY(WriteFile(Path("limit.dat"), QByteArray(65534, '7')));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(Path("limit.dat"));
        QCOMPARE(doc->tedit->GetLineLength(0), 65534);
        QVERIFY(TNextAnswer::Shown().empty());
    }

    void failedSaveKeepsTheOldFileAndTheChanges()
    {
        const QString target = Path(QStringLiteral("keep.tlk"));
        QVERIFY(WriteFile(target, "0001\n"));
        // As the process starts: the signal ends it. The application's own
        // start-up must turn it into a failed write.
        std::signal(SIGXFSZ, SIG_DFL);
        // The fixture must come after the signal is reset, because its start-up is what has to set
        // the signal aside. In the other order SIG_DFL would undo that, and the save would end the
        // test process.
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(target);
        QVERIFY(doc != nullptr);
        // The 64 digits go before the 5 bytes already there, which makes 69 bytes to save, well
        // over the limit of 16.
        QTest::keyClicks(doc->tedit, QString(64, QLatin1Char('9')));
        {
            // The disk refuses files longer than 16 bytes while the save runs.
            TFileSizeLimit limit(16);
            TNextAnswer::Box(TBoxAnswer::Ok);
            QVERIFY(fx.Trigger(CM_FILESAVE));
        }
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown().back().text,
                 QStringLiteral("Unable to write file %1 to disk.").arg(target));
        // The box keeps its words; the status bar gives the system's reason.
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), QStringLiteral("Not saved: File too large"));
        // The old 5 bytes are still whole, so the failed save has neither emptied the file nor
        // left part of the new text in it.
        QCOMPARE(ReadFile(target), QByteArray("0001\n"));
        QVERIFY(doc->tedit->IsModified());
        QVERIFY(fx.Enabled(CM_FILESAVE));
        // Save As into a folder that does not exist keeps the old name.
        TNextAnswer::File(Path("nowhere/x.asm"));
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(fx.Trigger(CM_FILESAVEAS));
        QCOMPARE(doc->windowTitle(), target);
        QCOMPARE(fx.MenuTitles(), kMachineCodeBar);
        // Hidden names are listed too, so that a temporary file left beside the target by the
        // failed save would show up here.
        QCOMPARE(QDir(dir_.path()).entryList({"keep*", ".keep*"}, QDir::Files | QDir::Hidden),
                 QStringList({"keep.tlk"}));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void documentIsSavedBackByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("edited");
        QTest::newRow("CRLF") << QByteArray("0012\r\n9900\r\n") << QByteArray("X0012\r\n9900\r\n");
        QTest::newRow("LF, no last line end") << QByteArray("0012\n9900") << QByteArray("X0012\n9900");
        // Each line has to keep its own end. Saving with one style for the whole document would
        // change either the middle line or the two others.
        QTest::newRow("mixed line ends") << QByteArray("0012\r\n9900\nEND\r\n")
                                         << QByteArray("X0012\r\n9900\nEND\r\n");
        // The byte E9 followed by a line end is not valid UTF-8, so the text has to be read as
        // Latin-1 and written back as that single byte, not as two.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9\r\n") << QByteArray("Xcaf\xe9\r\n");
        // The literal is split after the mark because c, a and f are hex digits: in one piece they
        // would be read as part of the escape \xBF. In the edited text the mark stays first and
        // the X follows it.
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9\n")
                                         << QByteArray("\xEF\xBB\xBF" "Xcaf\xC3\xA9\n");
    }
    void documentIsSavedBackByteForByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, edited);
        QVERIFY(WriteFile(Path("in.dat"), bytes));
        TAppFixture fx;
        TMyMDIChild* doc = fx.Open(Path("in.dat"));
        TNextAnswer::File(Path("copy.dat"));
        // Save As also makes copy.dat the document's file. The later Save therefore writes there,
        // and in.dat must still hold its first bytes at the end.
        QVERIFY(fx.Trigger(CM_FILESAVEAS));
        QCOMPARE(ReadFile(Path("copy.dat")), bytes);
        doc->tedit->moveCursor(QTextCursor::Start);
        QTest::keyClicks(doc->tedit, "X");
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(Path("copy.dat")), edited);
        QCOMPARE(ReadFile(Path("in.dat")), bytes);
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void activationPublishesTheDocumentsOptions()
    {
        TAppFixture fx;
        TMyMDIChild* traced = fx.New();
        // These options are set while the window is already active, so TheMachine gets them only
        // when the window is activated again below.
        traced->Options.DebugIt = 1;
        traced->Options.DataSet = 1;
        traced->Options.DataName = "in.dat";
        TMyMDIChild* plain = fx.New();
        QCOMPARE(TheMachine.UseDebugger, int16_t(0));
        // The machine holds the editor as a TDocumentLines pointer, so the editor is cast to that
        // type before the two are compared.
        QCOMPARE(TheMachine.editfileptr, static_cast<TDocumentLines*>(plain->tedit));
        fx.app->Client->setActiveSubWindow(traced);
        QCOMPARE(TheMachine.UseDebugger, int16_t(1));
        QCOMPARE(TheMachine.UseDataSet, int16_t(1));
        QCOMPARE(QByteArray(TheMachine.UseDataName), QByteArray("in.dat"));
        QCOMPARE(TheMachine.editfileptr, static_cast<TDocumentLines*>(traced->tedit));
        // Going back to the plain document must also clear the data set's name; otherwise in.dat
        // would stay behind in the shared TheMachine.
        fx.app->Client->setActiveSubWindow(plain);
        QCOMPARE(TheMachine.UseDataSet, int16_t(0));
        QCOMPARE(QByteArray(TheMachine.UseDataName), QByteArray(""));
    }

    void newWindowIsMaximizedLikeTheActiveOne()
    {
        TAppFixture fx;
        fx.New()->showMaximized();
        QVERIFY(fx.New()->isMaximized());
    }

    void loaderReadsTheDocumentFromTheEditor()
    {
        QVERIFY(WriteFile(Path("add.tlk"), "0012\r\n9900\r\n"));
        TAppFixture fx;
        fx.Open(Path("add.tlk"));
        TDocumentLines* lines = TheMachine.editfileptr;
        QVERIFY(lines != nullptr);
        // The line end after 9900 opens an empty third line, which the editor counts.
        QCOMPARE(lines->GetNumLines(), 3);
        char line[8];
        // Lines count from 0, so 1 is the second line. It arrives without its CRLF, and its four
        // characters and the closing zero fit in the 8 bytes.
        QVERIFY(lines->GetLine(line, sizeof line, 1));
        QCOMPARE(QByteArray(line), QByteArray("9900"));
    }
};

QTEST_MAIN(TDocumentsTest)
#include "documents_test.moc"
