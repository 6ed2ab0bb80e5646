// What a student meets in the first hour and every day after: File > New
// Program, Save As adding the kind's extension, the recent files, the
// settings kept between starts, the files named on the command line, the
// help window and the examples.
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>

#include "appfixture.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/app/debugdatadlg.h"
#include "core/machine/telkstrc.h"
#include "programrun.h"
#include "desktop/extras/commandline.h"
#include "desktop/extras/examplesdlg.h"
#include "desktop/extras/extracommands.h"
#include "desktop/extras/helpwindow.h"
#include "desktop/extras/newprogram.h"
#include "desktop/extras/recentfiles.h"
#include "desktop/extras/savename.h"
#include "desktop/extras/settings.h"
#include "core/util/mylistln.h"
#include "desktop/views/outputdlg.h"
#include "desktop/views/tmyedi.h"

// Lets TBoxAnswer travel as a data column: addColumn<TBoxAnswer> and QFETCH store it in a
// QVariant, which needs a known metatype. The macro specialises a template, so it has to stand at
// global scope, outside the namespace below.
Q_DECLARE_METATYPE(TBoxAnswer)

namespace {

// These lists are compared whole with MenuTitles(), so the order and the place of each ampersand
// count. This one is the bar of a document that is neither machine code nor assembly: a data set,
// an unnamed New document, or a name like hw1.txt.
const QStringList kOtherBar = {"&File", "&Edit", "&Search", "&View", "&MemDump", "&Window", "A&bout", "&Help"};
const QStringList kMachineCodeBar = {"&File", "&Edit",    "&Search",  "&View",   "&Run",  "&Load",
                                     "&Options", "&MemDump", "&Window", "A&bout", "&Help"};
// Differs from the machine code bar by one menu, &Asm, which stands between &Load and &Options.
const QStringList kAssemblyBar = {"&File",    "&Edit",    "&Search", "&View",  "&Run",  "&Load", "&Asm",
                                  "&Options", "&MemDump", "&Window", "A&bout", "&Help"};
// Pairs of description and pattern, parted by bars. The tests name a pair by its zero-based place:
// 0 is *.TLK, 1 is *.ASM, 2 is *.DAT and 3 is *.*.
const char kOpenFilter[] =
    "TELK Machine(*.TLK)|*.TLK|TELK Assembler(*.ASM)|*.ASM|Data Files(*.DAT)|*.DAT|All Files (*.*)|*.*|";

// Settings and recovery copies kept for the test's own folder only.
class TKeptRuns {
public:
    // The path has to be set before the first QSettings object here is made, or clear() would
    // empty the settings of whoever runs the test. A test declares this object ahead of its
    // TAppFixture, so the program starts on the empty settings and is gone before the folder is.
    TKeptRuns()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath("config"));
        qputenv("XDG_STATE_HOME", home.filePath("state").toUtf8());
        QSettings().clear();
        SetKeepBetweenRuns(true);
    }
    // Turns keeping off again, so that a later test without a TKeptRuns does not start from what
    // this one left. The body runs before home is destroyed, so the folder still exists at that
    // point.
    ~TKeptRuns() { SetKeepBetweenRuns(false); }
    QTemporaryDir home;
};

// Runs a command and returns the text of the output window it brings up. The answers are queued
// before the trigger because the dialog is shown and answered inside that call; by the time
// Trigger returns, output is filled. It stays empty if the dialog is not a TOutputDlg.
QString OutputOf(TAppFixture& run, int command)
{
    QString output;
    TNextAnswer::Box(TBoxAnswer::Ok);
    TNextAnswer::Dialog([&output](QDialog& dialog) {
        if (auto* window = qobject_cast<TOutputDlg*>(&dialog))
            output = window->OutputView()->GetText();
    });
    // A text instead of an empty string, so that the failing comparison in the caller shows why
    // there was no output.
    if (!run.Trigger(command))
        return QStringLiteral("command disabled");
    return output;
}

} // namespace

class TEverydayTest : public QObject {
    Q_OBJECT

private:
    // One folder for the whole run of the class, not emptied between tests. A file one test writes
    // is still there for the next, so each test keeps to file names of its own.
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // QTest calls this before each test function and again before each data row. OutputLines and
    // TheMachine are globals that outlive a TAppFixture, so without this a run would start with
    // the lines and memory of the one before.
    void init()
    {
        OutputLines.Clear();
        FillMachine(TheMachine, " 0000");
    }

    // Enum values and command numbers are cast to int because a value streamed into a row must
    // have exactly the type its column was declared with. A runCommand of 0 marks a kind that
    // cannot be run.
    void newProgramMakesAnUntitledDocumentOfItsKind_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("bar");
        QTest::addColumn<int>("runCommand");
        QTest::newRow("machine code") << int(CM_NEWMACHINECODE) << int(telk::DocumentKind::MachineCode)
                                      << kMachineCodeBar << int(CM_RUNR);
        QTest::newRow("assembly") << int(CM_NEWASSEMBLY) << int(telk::DocumentKind::Assembly) << kAssemblyBar
                                  << int(CM_RUNA);
        QTest::newRow("data set") << int(CM_NEWDATASET) << int(telk::DocumentKind::DataSet) << kOtherBar << 0;
    }
    // Takes one kind through its first steps: the new window, its text and menus, a run, a
    // cancelled Save As and a refused close. Both file dialogs are cancelled, so the document
    // stays untitled throughout and the filter offered can only come from its kind.
    void newProgramMakesAnUntitledDocumentOfItsKind()
    {
        QFETCH(int, command);
        QFETCH(int, kind);
        QFETCH(QStringList, bar);
        QFETCH(int, runCommand);
        TAppFixture run;
        QVERIFY(run.Trigger(command));
        TMyMDIChild* child = run.Active();
        QVERIFY(child != nullptr);
        QCOMPARE(child->windowTitle(), QStringLiteral("Untitled"));
        QCOMPARE(run.MenuTitles(), bar);
        const QString skeleton = QString::fromLatin1(ProgramKindInfo(telk::DocumentKind(kind)).skeleton);
        QCOMPARE(child->tedit->GetText(), skeleton);
        QVERIFY(!child->tedit->IsModified());
        if (runCommand != 0) {
            // Run works at once, and prints what the core says the skeleton prints.
            const TProgramRun expected = RunProgram(skeleton.toStdString(), kind == int(telk::DocumentKind::Assembly));
            // Checked before the outputs are compared: a skeleton that failed the same way in both
            // runs could otherwise pass.
            QCOMPARE(expected.errors, 0);
            QCOMPARE(OutputOf(run, runCommand), QString::fromStdString(expected.output));
        }
        // Save As offers the kind's filter first.
        TNextAnswer::CancelFile();
        // LastFileFilterOffered() is the place of the filter the dialog started on, to be compared
        // with the saveFilter of the kind.
        QVERIFY(run.Trigger(CM_FILESAVEAS));
        QCOMPARE(TNextAnswer::LastFileFilterOffered(), ProgramKindInfo(telk::DocumentKind(kind)).saveFilter);
        // So does the save that closing the changed document asks for.
        QTest::keyClicks(child->tedit, QStringLiteral("0000"));
        // Yes agrees to save, and the cancelled file dialog then stops the save. CanClose() must
        // answer false here, or the typed text would be lost with the window.
        TNextAnswer::Box(TBoxAnswer::Yes);
        TNextAnswer::CancelFile();
        QVERIFY(!child->CanClose());
        QCOMPARE(TNextAnswer::LastFileFilter(), QString::fromLatin1(kOpenFilter));
        QCOMPARE(TNextAnswer::LastFileFilterOffered(), ProgramKindInfo(telk::DocumentKind(kind)).saveFilter);
        QCOMPARE(TNextAnswer::Misses(), QStringList());
    }

    // The program reads three numbers into locations 10, 11 and 12, adds them, stores the sum in
    // 13 and prints it: 12 - 3 + 1234 = 1243. The words take locations 00 up, so the ninth, 0000,
    // is at 08. That gives both the halt location and the count of nine instructions; the 9900
    // after it is not run.
    void anUntitledProgramReadsARelativeDataSetFromTheCurrentFolder()
    {
        QVERIFY(WriteFile(Path("numbers.dat"), "0012\n-003\n1234\n"));
        // The current folder belongs to the whole process, so the old one is kept to be put back.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        TAppFixture run;
        QVERIFY(run.Trigger(CM_NEWMACHINECODE));
        run.Active()->tedit->SetText(QStringLiteral("6510\n6511\n6512\n1210\n1411\n1412\n2013\n6613\n0000\n9900\n"));
        TNextAnswer::Dialog([](QDialog& dialog) {
            auto* options = qobject_cast<TDebugDataDlg*>(&dialog);
            // A failed QVERIFY returns from the lambda only. The test is marked as failed, but the
            // code after the trigger still runs.
            QVERIFY(options != nullptr);
            options->CheckBox(IDC_USEDATASET)->setChecked(true);
            options->LineEdit(IDC_DATANAME)->setText(QStringLiteral("numbers.dat"));
            options->Button(TDialog::IdOk)->click();
        });
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(run.Trigger(CM_OPTIONS));
        const QString output = OutputOf(run, CM_RUNR);
        // Put back before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the tests after this one would run in the wrong folder.
        QDir::setCurrent(before);
        QCOMPARE(output, QStringLiteral("(13) 1243\nHalt 0000 Encountered at Loc (08)\n9 Instructions Executed\n"));
        QCOMPARE(TNextAnswer::Misses(), QStringList());
    }

    // The counterpart of the test for New Program: plain New gives an empty text, the short menu
    // bar and the first filter of the list, since the document has no kind yet.
    void newKeepsItsSpecifiedBehaviour()
    {
        TAppFixture run;
        TMyMDIChild* child = run.New();
        QVERIFY(child != nullptr);
        QCOMPARE(child->tedit->GetText(), QString());
        QCOMPARE(run.MenuTitles(), kOtherBar);
        TNextAnswer::CancelFile();
        QVERIFY(run.Trigger(CM_FILESAVEAS));
        QCOMPARE(TNextAnswer::LastFileFilterOffered(), 0);
    }

    // An extension is added only to a name without a dot, and only when the filter stands for a
    // kind. So hw1 with filter 1 becomes hw1.asm, hw1.txt is left alone, hw1.TLK keeps its
    // capitals, and hw1 under All Files stays bare.
    void saveAsAddsTheKindsExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("saved");
        QTest::newRow("machine code filter") << "hw1" << 0 << "hw1.tlk";
        QTest::newRow("assembly filter") << "hw1" << 1 << "hw1.asm";
        QTest::newRow("data set filter") << "hw1" << 2 << "hw1.dat";
        QTest::newRow("name with a dot") << "hw1.txt" << 0 << "hw1.txt";
        QTest::newRow("name with its extension") << "hw1.TLK" << 0 << "hw1.TLK";
        QTest::newRow("All Files") << "hw1" << 3 << "hw1";
    }
    void saveAsAddsTheKindsExtension()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, saved);
        // The naming rule is tried by itself first, then through the whole Save As command below.
        // A failure here points at the rule, a later one at the command.
        QCOMPARE(WithKindExtension(Path(typed), QString::fromLatin1(kOpenFilter), filter), Path(saved));

        TAppFixture run;
        TMyMDIChild* child = run.New();
        child->tedit->SetText(QStringLiteral("6601\n0000\n9900\n"));
        // The folder is named after the filter, so the three rows with filter 0 share one. mkpath
        // also succeeds when the folder is already there.
        QDir().mkpath(Path(QString::number(filter)));
        const QString folder = Path(QString::number(filter)) + QLatin1Char('/');
        TNextAnswer::FileWithFilter(folder + typed, filter);
        QVERIFY(run.Trigger(CM_FILESAVEAS));
        QCOMPARE(child->tedit->FileName(), folder + saved);
        QVERIFY(QFileInfo::exists(folder + saved));
        QCOMPARE(child->windowTitle(), folder + saved);
        // The menu follows the name the file got.
        QCOMPARE(run.MenuTitles(), saved == "hw1.tlk" || saved == "hw1.TLK" ? kMachineCodeBar
                                   : saved == "hw1.asm"                      ? kAssemblyBar
                                                                             : kOtherBar);
        QCOMPARE(TNextAnswer::Misses(), QStringList());
    }

    // The file dialog is given "taken", which does not exist; only the name with .tlk added meets
    // a file. The question therefore has to come after the extension is added, and it has to name
    // the full path.
    void saveAsAsksBeforeTheAddedExtensionReplacesAFile()
    {
        TAppFixture run;
        QVERIFY(WriteFile(Path("taken.tlk"), "0000\n9900\n"));
        TMyMDIChild* child = run.New();
        // Typed as keys so that the document counts as changed. The last check can then tell that
        // a refused save did not clear that mark.
        QTest::keyClicks(child->tedit, QStringLiteral("6601"));
        TNextAnswer::FileWithFilter(Path("taken"), 0);
        TNextAnswer::Box(TBoxAnswer::No);
        QVERIFY(run.Trigger(CM_FILESAVEAS));
        QCOMPARE(TNextAnswer::Shown().back().text, Path("taken.tlk") + " already exists.\nDo you want to replace it?");
        // After No, nothing may have moved: the file keeps its old bytes, and the document has
        // neither taken the name nor lost its changed state.
        QCOMPARE(ReadFile(Path("taken.tlk")), QByteArray("0000\n9900\n"));
        QVERIFY(child->tedit->FileName().isEmpty());
        QVERIFY(child->tedit->IsModified());
    }

    void theRecentListKeepsTheLastEightFilesNewestFirst()
    {
        TKeptRuns kept;
        TAppFixture run;
        QStringList paths;
        // Opens r0 to r8, nine files for a list of eight. Prepending keeps the expected order
        // newest first, so the list should run from r8 down to r1, with r0 dropped.
        for (int i = 0; i < 9; ++i) {
            paths.prepend(Path(QStringLiteral("r%1.tlk").arg(i)));
            QVERIFY(WriteFile(paths.front(), "9900\n"));
            QVERIFY(run.Open(paths.front()) != nullptr);
        }
        TRecentFiles& recent = run.app->Extras()->Recent();
        QCOMPARE(recent.Files(), paths.mid(0, 8));
        // Saved under a new name: that name comes first.
        TNextAnswer::File(Path("renamed.asm"));
        QVERIFY(run.Trigger(CM_FILESAVEAS));
        QCOMPARE(recent.Files().front(), Path("renamed.asm"));
        // Shown after the specified File items, numbered, with Clear.
        recent.Fill();
        // Fill() turns the list into menu actions, and Entries() is read after it. The count stays
        // at eight although another name has just joined.
        QCOMPARE(recent.Entries().size(), 8);
        QVERIFY(recent.Entries().front()->text().startsWith("&1 " + Path("renamed.asm")));
        QVERIFY(run.app->Frame->findChild<QAction*>("ClearRecentFiles") != nullptr);
    }

    // The list is not pruned when a file vanishes, only when opening it fails. So the order
    // matters: open, close, delete, fill the menu, and then trigger the entry that still names the
    // missing file.
    void aGoneRecentFileGetsTheReadErrorAndLeavesTheList()
    {
        TKeptRuns kept;
        TAppFixture run;
        QVERIFY(WriteFile(Path("gone.tlk"), "9900\n"));
        QVERIFY(run.Open(Path("gone.tlk")) != nullptr);
        run.Active()->ConfirmClose();
        run.Active()->close();
        QFile::remove(Path("gone.tlk"));
        TRecentFiles& recent = run.app->Extras()->Recent();
        recent.Fill();
        TNextAnswer::Box(TBoxAnswer::Ok);
        recent.Entries().front()->trigger();
        // Waits for the message instead of expecting it at once, as the open may run from the
        // event loop after trigger() has returned.
        QTRY_COMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown()[0].caption, QStringLiteral("TELK for Windows"));
        QCOMPARE(TNextAnswer::Shown()[0].text, "Unable to read file " + Path("gone.tlk") + " from disk.");
        QVERIFY(!recent.Files().contains(Path("gone.tlk")));
        QCOMPARE(run.Documents(), 0);
        recent.Clear();
        QVERIFY(recent.Files().isEmpty());
    }

    // A file that could not be read stays off the list; a file read joins
    // it. When the program opens the files of its command line as its frame
    // first shows, the client activates the window still reading its file
    // while the read's message is up (seen on X11); the test gives that
    // activation itself, as the offscreen platform does not.
    void onlyAFileReadJoinsTheRecentList()
    {
        TKeptRuns kept;
        TAppFixture run;
        // This is the file that fails to be read: no document may be left of it and no entry in
        // the list. small.tlk is the one that succeeds.
        QVERIFY(WriteFile(Path("big.tlk"), QByteArray(70000, '1')));
        QVERIFY(WriteFile(Path("small.tlk"), "9900\n"));
        // Lets the real message box come up, so that its own event loop runs while the read is
        // unfinished. The timer below has to close it, since no queued answer will.
        TNextAnswer::SetUnattended(false);
        bool activated = false;
        // Queued before OpenFiles is called and run by the event loop of the message box, while
        // OpenFiles is still waiting. The references to locals hold because the call does not
        // return until the box is closed.
        QTimer::singleShot(0, [&run, &activated] {
            for (QMdiSubWindow* window : run.app->Client->subWindowList()) {
                auto* child = qobject_cast<TMyMDIChild*>(window);
                // A child that is not yet set up is the window still reading its file, the one
                // whose activation must not put it on the list.
                if (child != nullptr && !child->IsSetUp()) {
                    emit run.app->Client->subWindowActivated(child);
                    activated = true;
                }
            }
            // Comes after the loop because the activation has to arrive while the message is still
            // up. Without it the box would stay open and OpenFiles would not return.
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->accept();
        });
        run.app->Extras()->OpenFiles({Path("big.tlk")});
        TNextAnswer::SetUnattended(true);
        // Without this check the test could pass for the wrong reason: if no activation had been
        // sent, the file would be missing from the list anyway.
        QVERIFY(activated);
        QCOMPARE(run.Documents(), 0);
        TRecentFiles& recent = run.app->Extras()->Recent();
        QVERIFY2(!recent.Files().contains(Path("big.tlk")), qPrintable(recent.Files().join(' ')));
        run.app->Extras()->OpenFiles({Path("small.tlk")});
        QCOMPARE(recent.Files().front(), Path("small.tlk"));
    }

    // The inner block ends the first program before the second is built, so whatever is written at
    // its end is there to be read. The object kept stands outside the block and serves both.
    void settingsSurviveARestart()
    {
        TKeptRuns kept;
        const QRect place(40, 30, 700, 500);
        {
            TAppFixture first;
            // Each of these commands moves a setting on from its default, so the expected values
            // below depend on starting from the empty settings TKeptRuns provides.
            QVERIFY(first.Trigger(CM_TOGGLEBAR));
            QVERIFY(first.Trigger(CM_TOGGLEHINT));
            QVERIFY(first.Trigger(IDW_STATUSBAR));
            QVERIFY(first.Trigger(IDW_TOOLBAR));
            first.app->Frame->move(place.topLeft());
            first.app->Frame->resize(place.size());
            QVERIFY(WriteFile(Path("kept.asm"), "      END\n"));
            QVERIFY(first.Open(Path("kept.asm")) != nullptr);
        }
        TAppFixture second;
        // The stored value and the actual toolbar area are both compared, so a setting that is
        // read but not applied is caught.
        QCOMPARE(int(second.app->ControlBarLoc), 1);
        QCOMPARE(second.app->Frame->toolBarArea(second.app->ControlBar), Qt::LeftToolBarArea);
        QCOMPARE(second.app->HintMode, TSelvoApp::EnterHints);
        QVERIFY(!second.app->Frame->StatusBarShown());
        QVERIFY(!second.app->Frame->ToolBarShown());
        QVERIFY(second.Action(CM_TOGGLEHINT)->isChecked());
        QCOMPARE(second.app->Frame->size(), place.size());
        // Follows from opening kept.asm: its folder is the one remembered, and it is the only
        // entry in the recent list.
        QCOMPARE(LastOpenFolder(), dir_.path());
        QCOMPARE(second.app->Extras()->Recent().Files(), QStringList{Path("kept.asm")});
    }

    void aFramePlaceOffTheScreenIsBroughtBack()
    {
        TKeptRuns kept;
        // Written before the program is built, which reads it while starting. The place is far to
        // the left and far below, with an ordinary size, so only the position needs mending.
        QSettings().setValue("Frame/Geometry", QRect(-5000, 9000, 640, 480));
        TAppFixture run;
        const QRect screen = run.app->Frame->screen()->availableGeometry();
        // The whole frame has to lie inside the free area of the screen; a corner showing is not
        // enough.
        QVERIFY(screen.contains(QRect(run.app->Frame->pos(), run.app->Frame->size())));
    }

    void filesOnTheCommandLineOpenAsOpenWould()
    {
        // The "--" ends the options, so "-b.tlk" after it is a file name in spite of its dash. The
        // "--" itself is not passed on as a file.
        QCOMPARE(ReadCommandLine({"a.asm", "--", "-b.tlk"}).files, QStringList({"a.asm", "-b.tlk"}));
        QCOMPARE(ReadCommandLine({"--help", "a.asm"}).action, TCommandLine::PrintHelp);
        QCOMPARE(ReadCommandLine({"--version"}).action, TCommandLine::PrintVersion);
        QCOMPARE(ReadCommandLine({"--frobnicate"}).action, TCommandLine::Refuse);

        QVERIFY(WriteFile(Path("cmd.asm"), "      HLT\n      END\n"));
        TAppFixture run;
        QVERIFY(WriteFile(Path("after.tlk"), "9900\n"));
        // Four paths but two windows: missing.tlk cannot be read, and the path with "/./" is
        // another spelling of cmd.asm, which is already open.
        run.app->Extras()->OpenAtStart(
            {Path("cmd.asm"), Path("missing.tlk"), dir_.path() + "/./cmd.asm", Path("after.tlk")});
        TNextAnswer::Box(TBoxAnswer::Ok);
        // QTRY_COMPARE runs the event loop while it waits, so files opened after OpenAtStart has
        // returned are counted too.
        QTRY_COMPARE(run.Documents(), 2);
        const std::vector<TMDIChild*> children = run.app->Client->Children();
        QCOMPARE(children[0]->windowTitle(), Path("cmd.asm"));
        // A file that cannot be read: the message and no window, as Open
        // gives; the files after it still open.
        QCOMPARE(TNextAnswer::Shown().back().text, "Unable to read file " + Path("missing.tlk") + " from disk.");
        QCOMPARE(children[1]->windowTitle(), Path("after.tlk"));
    }

    void theHelpWindowBrowsesAndSearchesThePages()
    {
        TAppFixture run;
        QVERIFY(run.Trigger(CM_HELPCONTENTS));
        THelpWindow* help = run.app->Extras()->HelpWindow();
        QVERIFY(help != nullptr && help->isVisible());
        QTextBrowser* browser = help->Browser();
        QCOMPARE(browser->source().fileName(), QStringLiteral("start.html"));
        QVERIFY(browser->toPlainText().contains("Getting started"));
        // Every page is there, with a title, and every link leads to a page that is.
        for (const THelpPage& page : HelpPages()) {
            browser->setSource(QUrl(QStringLiteral("qrc:/help/") + page.file));
            QVERIFY2(browser->toPlainText().contains(page.title), page.file);
            QFile text(QStringLiteral(":/help/") + page.file);
            QVERIFY(text.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(text.readAll());
            // Matches names of small letters and stops after .html, so a link with an anchor still
            // yields the plain file name to look up.
            static const QRegularExpression link(QStringLiteral("href=\"([a-z]+\\.html)"));
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                QVERIFY2(QFile::exists(":/help/" + target), qPrintable(page.file + QStringLiteral(" -> ") + target));
            }
        }
        // These two steps give the browser a known history, start and then machine, for backward()
        // and forward() to walk.
        browser->setSource(QUrl("qrc:/help/start.html"));
        browser->setSource(QUrl("qrc:/help/machine.html"));
        QVERIFY(browser->isBackwardAvailable());
        browser->backward();
        QCOMPARE(browser->source().fileName(), QStringLiteral("start.html"));
        browser->forward();
        QCOMPARE(browser->source().fileName(), QStringLiteral("machine.html"));

        // Setting the text is enough to start the search. The list is cut down to the pages that
        // match, and the match is selected in the page shown.
        help->SearchField()->setText(QStringLiteral("illegal division"));
        QVERIFY(help->ListedPages().contains("machine.html"));
        QVERIFY(!help->ListedPages().contains("keys.html"));
        QVERIFY(browser->textCursor().hasSelection());
        // isHidden() tells whether the note itself was hidden, whatever the state of the window
        // around it.
        QVERIFY(help->NoMatchNote()->isHidden());
        // Nothing found: a note says so, and no mark is left behind.
        help->SearchField()->setText(QStringLiteral("xylophone"));
        QVERIFY(help->ListedPages().isEmpty());
        QVERIFY(!help->NoMatchNote()->isHidden());
        QVERIFY(help->NoMatchNote()->text().contains(QStringLiteral("xylophone")));
        QVERIFY(!browser->textCursor().hasSelection());
        QVERIFY(help->findChild<QListWidget*>(QStringLiteral("HelpPages"))->selectedItems().isEmpty());
        // An empty search is not a failed one: the note goes away and all the pages are listed
        // again.
        help->SearchField()->clear();
        QVERIFY(help->NoMatchNote()->isHidden());
        QVERIFY(!browser->textCursor().hasSelection());
        QCOMPARE(help->ListedPages().size(), int(HelpPages().size()));
    }

    void anExampleOpensAsAnUntitledCopyOfItsKind()
    {
        TAppFixture run;
        QVERIFY(Examples().size() >= 12);
        // Goes through the whole list, so that an example whose program or data set cannot be read
        // is reported by name.
        for (const TExample& example : Examples()) {
            QVERIFY2(!ExampleText(example.file).isEmpty(), qPrintable(example.file));
            QVERIFY2(example.dataSet.isEmpty() || !ExampleText(example.dataSet).isEmpty(), qPrintable(example.dataSet));
        }
        // The dialog is steered by row, which relies on its list having the order of Examples().
        // The count is compared in the dialog, and the window title afterwards shows that the
        // right row was taken.
        int row = -1;
        for (int i = 0; i < int(Examples().size()); ++i)
            if (Examples()[i].file == "average.asm")
                row = i;
        QVERIFY(row >= 0);
        TNextAnswer::Dialog([row](QDialog& dialog) {
            auto* examples = qobject_cast<TExamplesDlg*>(&dialog);
            QVERIFY(examples != nullptr);
            QCOMPARE(examples->List()->count(), int(Examples().size()));
            examples->List()->setCurrentRow(row);
            dialog.accept();
        });
        QVERIFY(run.Trigger(CM_HELPEXAMPLES));
        // Two windows, because average.asm brings its data set along; the program is the active
        // one.
        QCOMPARE(run.Documents(), 2);
        TMyMDIChild* program = run.Active();
        QCOMPARE(program->windowTitle(), QStringLiteral("average.asm (Untitled)"));
        QCOMPARE(program->tedit->FileName(), QString());
        QCOMPARE(program->tedit->GetText(), ExampleText("average.asm"));
        QCOMPARE(run.MenuTitles(), kAssemblyBar);
        // Saving asks for a name: the example itself stays as shipped.
        TNextAnswer::CancelFile();
        QVERIFY(run.Trigger(CM_FILESAVEAS));
        QCOMPARE(TNextAnswer::LastFileFilterOffered(), 1);
        QCOMPARE(TNextAnswer::Misses(), QStringList());
    }

    // An example with a data set opens whole or not at all, however many
    // windows are open: the warning comes once, before either copy.
    void anExampleOpensWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("questions");
        QTest::addColumn<TBoxAnswer>("answer");
        QTest::addColumn<int>("after");
        // The question comes when the two copies would make more than six windows: 4 + 2 = 6 opens
        // silently, 5 + 2 = 7 asks. Yes gives the example up and leaves 5; No goes on and ends at
        // 7. With no question expected, the answer in the first row is not used.
        QTest::newRow("four open: no question") << 4 << 0 << TBoxAnswer::Ok << 6;
        QTest::newRow("five open, Yes: neither") << 5 << 1 << TBoxAnswer::Yes << 5;
        QTest::newRow("five open, No: both") << 5 << 1 << TBoxAnswer::No << 7;
        QTest::newRow("six open, No: both") << 6 << 1 << TBoxAnswer::No << 8;
    }

    void anExampleOpensWholeOrNotAtAll()
    {
        QFETCH(int, open);
        QFETCH(int, questions);
        QFETCH(TBoxAnswer, answer);
        QFETCH(int, after);
        TAppFixture run;
        for (int i = 0; i < open; ++i)
            QVERIFY(run.New() != nullptr);
        // Points into the list that Examples() hands out, so that list has to stay in place while
        // the pointer is used.
        const TExample* example = nullptr;
        for (const TExample& candidate : Examples())
            if (candidate.file == "runsum.asm" && !candidate.dataSet.isEmpty())
                example = &candidate;
        QVERIFY(example != nullptr);
        // An answer is queued only where a question is expected, so that a needless question does
        // not quietly find one.
        if (questions > 0)
            TNextAnswer::Box(answer);
        TMyMDIChild* program = run.app->Extras()->OpenExample(*example);
        QCOMPARE(int(TNextAnswer::Shown().size()), questions);
        if (questions > 0)
            QCOMPARE(TNextAnswer::Shown()[0].caption, QStringLiteral("Warning"));
        QCOMPARE(run.Documents(), after);
        // OpenExample returns null when it is given up. The program and its data set must agree:
        // both there when the count has grown, both absent when it has not.
        QCOMPARE(program != nullptr, after > open);
        QCOMPARE(run.app->Client->UntitledCopy(example->dataSet) != nullptr, after > open);
        QCOMPARE(TNextAnswer::Misses(), QStringList());
    }

    // An example that reads a data set runs from its copy at once: no
    // question at the keyboard, and neither file on disk is touched.
    void examplesRunFromTheirDataSet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("machine code") << "readsum.tlk";
        QTest::newRow("assembly") << "runsum.asm";
        QTest::newRow("average") << "average.asm";
    }

    void examplesRunFromTheirDataSet()
    {
        QFETCH(QString, file);
        TAppFixture run;
        const TExample* example = nullptr;
        int row = -1;
        // Takes the first entry with this file name that also has a data set; the test for a null
        // example keeps a later one from replacing it. The pointer and the row are set together so
        // that they name the same entry.
        for (int i = 0; i < int(Examples().size()); ++i)
            if (Examples()[i].file == file && !Examples()[i].dataSet.isEmpty() && example == nullptr) {
                example = &Examples()[i];
                row = i;
            }
        QVERIFY(example != nullptr);
        TNextAnswer::Dialog([row](QDialog& dialog) {
            qobject_cast<TExamplesDlg*>(&dialog)->List()->setCurrentRow(row);
            dialog.accept();
        });
        QVERIFY(run.Trigger(CM_HELPEXAMPLES));
        TMyMDIChild* program = run.Active();
        QCOMPARE(program->windowTitle(), file + QStringLiteral(" (Untitled)"));
        // The copy arrives with its options filled in: reading from a data set is switched on and
        // the name is that of the second window. This is what lets it run without asking for
        // input.
        QCOMPARE(program->Options.DataSet, int16_t(1));
        QCOMPARE(QString::fromStdString(program->Options.DataName), example->dataSet);
        QVERIFY(run.app->Client->UntitledCopy(example->dataSet) != nullptr);
        QCOMPARE(run.app->Client->UntitledCopy(example->dataSet)->windowTitle(),
                 example->dataSet + QStringLiteral(" (Untitled)"));
        const int command = file.endsWith(QLatin1String(".asm")) ? CM_RUNA : CM_RUNR;
        // TELK_EXAMPLES_DIR is a string literal given by the build, joined to "/" by the compiler.
        const QString expected = QString::fromUtf8(ReadFile(QStringLiteral(TELK_EXAMPLES_DIR "/") + example->expected));
        // Keeps a missing or empty file from matching a run that printed nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(OutputOf(run, command), expected);
        QCOMPARE(TNextAnswer::Misses(), QStringList());
        // The data set as the student edits it is what the next run reads.
        TMyMDIChild* data = run.app->Client->UntitledCopy(example->dataSet);
        // The new text is only in the window and is not saved. The error in the next run therefore
        // shows that the data is read from the open copy.
        data->tedit->SetText(QStringLiteral("12345\n"));
        // The run command works on the active window, so the program is made active again before
        // it is triggered.
        run.app->Client->setActiveSubWindow(program);
        QVERIFY(OutputOf(run, command).contains(QStringLiteral("Illegal Data in Data File")));
    }
};

// Supplies main() with an application object and runs the private slots. The moc output is
// included below because the class with Q_OBJECT is declared in a .cpp file, not in a header.
QTEST_MAIN(TEverydayTest)
#include "everyday_test.moc"
