// The run, load, assembler, memory display and options commands of the
// running application, driven through their actions, with every box and
// dialog answered by the test.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <sys/stat.h>

#include "appfixture.h"
#include "desktop/views/asmdlg.h"
#include "desktop/debugger/datainputdlg.h"
#include "desktop/debugger/debugdlg.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/answers.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/app/debugdatadlg.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/selvo.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"
#include "core/util/mylistln.h"
#include "desktop/views/memdisplaydlg.h"
#include "core/text/memorydump.h"
#include "desktop/views/outputdlg.h"
#include "desktop/views/tmyedi.h"

namespace {

// Each test queues its answers in TNextAnswer, triggers a command on a TRunApp, and then checks
// what the answers collected, the boxes recorded in Shown() and the words left in TheMachine. The
// answers have to be queued first, because the boxes and dialogs open and close while Trigger is
// still running. TheMachine and OutputLines are globals shared by the tests, so TRunApp resets
// both at the start and cleanup() demands an empty queue at the end.
const char kAddProgram[] = "1205 LDA\n1406 IAD\n2007 STA\n6607 PRI\n0000 HLT\n0012\n-003\n9900\n";
// The program adds location 05 (12) and location 06 (-3), stores 9 in 07 and prints it as "(07)
// 0009". The halt sits at 04 and is itself counted, which makes five instructions.
const char kAddHalt[] = "Halt 0000 Encountered at Loc (04)\r\n5 Instructions Executed\r\n";
// The same sum in assembly: five instructions fill 00 to 04, so X, Y and Z land on 05, 06 and 07
// and a run must print the same output as kAddProgram.
const char kAddAssembly[] = "      LDA X\n      IAD Y\n      STA Z\n      PRI Z\n      HLT\n"
                            "X     DEC 0012\nY     DEC -003\nZ     DEC 0000\n      END\n";
// MISS is used but no line defines it, which is the one error the listing has to report.
const char kBadAssembly[] = "      LDA MISS              never defined\n      HLT\n      END\n";
// Reads three numbers into 10, 11 and 12, adds them up, stores the sum in 13 and prints it. The
// print is the eighth instruction, a count the debugger test below relies on.
const char kReadSum[] = "6510\n6511\n6512\n1210\n1411\n1412\n2013\n6613\n0000\n9900\n";

// The application with its frame shown, a machine of zero words, an empty
// output queue and a folder for the documents.
class TRunApp : public TAppFixture {
public:
    // Both globals keep their contents from one test to the next. A word is a sign or a blank and
    // four digits, so " 0000" in location 00 later proves that nothing was loaded.
    TRunApp()
    {
        OutputLines.Clear();
        FillMachine(TheMachine, " 0000");
    }

    // Gives the full path, or an empty string when the file could not be written. A name with
    // folders in it needs those folders to exist already.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        return WriteFile(path, bytes) ? path : QString();
    }

    // Writes a document and opens it through File > Open.
    TMyMDIChild* Open(const QString& name, const QByteArray& bytes)
    {
        // The document lies in folder, so a relative data set name is looked up beside files made
        // with Write().
        return TAppFixture::Open(Write(name, bytes));
    }

    // Sets the active document's options through the Options dialog and
    // takes the "Options Stored" box.
    void SetOptions(bool debug, bool dataSet, const QString& name)
    {
        // A QVERIFY that fails in here returns from the lambda only, not from the test; the
        // failure is still recorded.
        TNextAnswer::Dialog([=](QDialog& dialog) {
            auto* options = qobject_cast<TDebugDataDlg*>(&dialog);
            QVERIFY(options != nullptr);
            options->CheckBox(IDC_USEDEBUG)->setChecked(debug);
            options->CheckBox(IDC_USEDATASET)->setChecked(dataSet);
            options->LineEdit(IDC_DATANAME)->setText(name);
            options->Button(TDialog::IdOk)->click();
        });
        // OK in the dialog leads to the "Options Stored" box, which is recorded in Shown(). Tests
        // that compare all captions of a later run call TNextAnswer::Reset() after SetOptions for
        // that reason.
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(Trigger(CM_OPTIONS));
    }

    // Deleted with its contents when the TRunApp goes out of scope, so tests can reuse file names
    // such as add.tlk.
    QTemporaryDir folder;
};

// The editor separates lines with "\n" while the machine's reports and the memory dump use "\r\n";
// this puts both into the same form for comparing.
QString ViewText(TEditControl* view)
{
    return view->GetText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Answers the output window: keeps the text of its output view.
void ExpectOutput(QString& output)
{
    // Holds a reference to the caller's string, which must therefore live until the command has
    // been triggered.
    TNextAnswer::Dialog([&output](QDialog& dialog) {
        auto* window = qobject_cast<TOutputDlg*>(&dialog);
        QVERIFY(window != nullptr);
        output = ViewText(window->OutputView());
    });
}

// Answers the listing window: keeps the listing.
void ExpectListing(QString& listing)
{
    // Like ExpectOutput, this writes to the caller's string only when the listing window opens, so
    // read it after Trigger.
    TNextAnswer::Dialog([&listing](QDialog& dialog) {
        auto* window = qobject_cast<TAsmDlg*>(&dialog);
        QVERIFY(window != nullptr);
        listing = ViewText(window->ListingView());
    });
}

// Answers one Input dialog with number.
void TypeNumber(const QString& number)
{
    // The number is captured by value because TypeNumber has returned long before the dialog
    // opens. Several calls in a row answer successive reads in that order.
    TNextAnswer::Dialog([number](QDialog& dialog) {
        auto* input = qobject_cast<TDataInputDlg*>(&dialog);
        QVERIFY(input != nullptr);
        // The dialog takes four digits, or a minus and three digits; anything shorter would bring
        // up a refusal box that has no answer here.
        QTest::keyClicks(input->LineEdit(IDC_INPUTNUMBER), number);
        input->Button(TDialog::IdOk)->click();
    });
}

// Captions in the order the boxes were shown. Comparing the whole list also catches a box too
// many.
QStringList Captions()
{
    QStringList captions;
    for (const TShownBox& box : TNextAnswer::Shown())
        captions << box.caption;
    return captions;
}

// The box must exist, so callers compare Captions() first and a missing box ends the test before
// this is reached.
QString BoxText(int i)
{
    return TNextAnswer::Shown().at(static_cast<size_t>(i)).text;
}

} // namespace

// Each test builds its own TRunApp as a local, so the application is gone by the time cleanup()
// runs. Tests that need a second run queue a fresh set of answers for it.
class TRunCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row. A box or dialog nobody answered, an answer nobody
    // used and an output line nobody drained all fail the test here, even if its own checks
    // passed.
    void cleanup()
    {
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
        QCOMPARE(TNextAnswer::Pending(), 0);
        QCOMPARE(OutputLines.Length(), int16_t(0));
    }

    void runOfMachineCodeShowsTheLoadReportThenTheOutput()
    {
        TRunApp run;
        // The path is kept because the output window is named after the full path. Open() then
        // writes the same bytes to the same file again.
        const QString path = run.Write("add.tlk", kAddProgram);
        QVERIFY(run.Open("add.tlk", kAddProgram));
        QString output;
        QString outputName;
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* window = qobject_cast<TOutputDlg*>(&dialog);
            QVERIFY(window != nullptr);
            output = ViewText(window->OutputView());
            outputName = QString::fromUtf8(window->OutputView()->EditName());
            char dump[kMemoryDumpSize];
            // Compared while the window is open, so the memory view is checked against the machine
            // as it stands after the run, with the sum in 07.
            BuildMemoryDump(TheMachine, dump, sizeof dump);
            QCOMPARE(ViewText(window->MemoryView()), QString::fromLatin1(dump));
        });
        QVERIFY(run.Trigger(CM_RUNR));
        QCOMPARE(Captions(), QStringList{"TELK"});
        QVERIFY(BoxText(0).startsWith("Load Successful"));
        QCOMPARE(output, QStringLiteral("(07) 0009\r\n") + kAddHalt);
        QCOMPARE(outputName, QStringLiteral("TELK Output for ") + path);
    }

    // Loading alone opens no output window. Location 05 holds the sixth line of the program,
    // stored with a blank in the sign position.
    void loadOfMachineCodeShowsTheReportCaptionedTelkComputer()
    {
        TRunApp run;
        QVERIFY(run.Open("add.tlk", kAddProgram));
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(run.Trigger(CM_LOADR));
        QCOMPARE(Captions(), QStringList{"TELK Computer"});
        QCOMPARE(TheMachine.memory[5], " 0012");
    }

    void runOfAssemblyWithErrorsShowsTheListingAndNeverRuns()
    {
        TRunApp run;
        QVERIFY(run.Open("bad.asm", kBadAssembly));
        QString listing;
        TNextAnswer::Box(TBoxAnswer::Ok);
        // Errors still produce a listing; it is the only window expected.
        ExpectListing(listing);
        QVERIFY(run.Trigger(CM_RUNA));
        // An output window would have been a dialog without an answer.
        QCOMPARE(Captions(), QStringList{"TELK ASM"});
        QVERIFY(BoxText(0).startsWith("Assembly Not Successful"));
        QVERIFY(listing.contains("LDA MISS"));
        QVERIFY(listing.endsWith("Assembly Not Successful\r\n"));
        // Location 00 still has the zero word from TRunApp, so the object code of the failed
        // assembly was not loaded.
        QCOMPARE(TheMachine.memory[0], " 0000");
    }

    // One box reports assembly and load together. A successful run shows no listing, so only the
    // output window is answered.
    void runOfAssemblyLoadsTheObjectCodeAndRuns()
    {
        TRunApp run;
        QVERIFY(run.Open("add.asm", kAddAssembly));
        QString output;
        TNextAnswer::Box(TBoxAnswer::Ok);
        ExpectOutput(output);
        QVERIFY(run.Trigger(CM_RUNA));
        QCOMPARE(Captions(), QStringList{"TELK"});
        QVERIFY(BoxText(0).startsWith("Assembly & Load Successful"));
        QCOMPARE(output, QStringLiteral("(07) 0009\r\n") + kAddHalt);
    }

    void asmShowsTheVerdictAndTheWholeListingAndLoadsNothing()
    {
        TRunApp run;
        QVERIFY(run.Open("add.asm", kAddAssembly));
        QString listing;
        TNextAnswer::Box(TBoxAnswer::Ok);
        ExpectListing(listing);
        QVERIFY(run.Trigger(CM_ASSEMBLE));
        QCOMPARE(Captions(), QStringList{"TELK ASM"});
        QVERIFY(BoxText(0).startsWith("Assembly Successful"));
        QVERIFY(listing.startsWith("             OBJ  LINE    SOURCE CODE     REMARKS\r\n"));
        QVERIFY(listing.contains(" 05  0012   6  X     DEC 0012"));
        QVERIFY(listing.endsWith("Assembly Successful\r\n"));
        // Assembling succeeded, yet location 00 would read " 1205" had the object code been loaded
        // as well.
        QCOMPARE(TheMachine.memory[0], " 0000");
    }

    void loadOfAssemblyLoadsWithoutAListing()
    {
        TRunApp run;
        QVERIFY(run.Open("add.asm", kAddAssembly));
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(run.Trigger(CM_LOADA));
        QCOMPARE(Captions(), QStringList{"TELK ASM"});
        QVERIFY(BoxText(0).startsWith("Assembly & Load Successful"));
        QCOMPARE(TheMachine.memory[0], " 1205");
        // The listing is not shown by this command, so its lines must be dropped. Left in the
        // shared queue they would turn up in the next window that drains it.
        QCOMPARE(OutputLines.Length(), int16_t(0));

        // The next Asm shows only its own listing.
        QString listing;
        TNextAnswer::Box(TBoxAnswer::Ok);
        ExpectListing(listing);
        QVERIFY(run.Trigger(CM_ASSEMBLE));
        QCOMPARE(listing.count("Assembly Successful"), 1);
    }

    // Qt Test calls this first and then runs the test of the same name once for each row. Both
    // kinds of run are covered because their captions differ.
    void missingDataSetStopsTheRunWithItsCaption_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("continuous") << false << "HALT RUN" << "missing.dat";
        QTest::newRow("debugger") << true << "HALT DEBUG" << "missing.dat";
        // Not regular files: refused at once, or the run would never return.
        QTest::newRow("continuous, /dev/zero") << false << "HALT RUN" << "/dev/zero";
        QTest::newRow("debugger, /dev/zero") << true << "HALT DEBUG" << "/dev/zero";
        // Opening a FIFO for reading normally blocks until something opens it for writing, and
        // nothing does here.
        QTest::newRow("continuous, a FIFO") << false << "HALT RUN" << "pipe.dat";
        QTest::newRow("debugger, a FIFO") << true << "HALT DEBUG" << "pipe.dat";
    }

    void missingDataSetStopsTheRunWithItsCaption()
    {
        QFETCH(bool, debug);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        TRunApp run;
        // The FIFO has to be in the document's folder, where the relative name is looked up.
        if (name == QLatin1String("pipe.dat"))
            QCOMPARE(::mkfifo(QFile::encodeName(run.folder.filePath(name)).constData(), 0600), 0);
        QVERIFY(run.Open("readsum.tlk", kReadSum));
        run.SetOptions(debug, true, name);
        // Drops the recorded "Options Stored" box, so that Captions() below holds just the box of
        // the run.
        TNextAnswer::Reset();
        TNextAnswer::SetUnattended(true);
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(run.Trigger(CM_RUNR));
        QCOMPARE(Captions(), QStringList{caption});
        QCOMPARE(BoxText(0), QStringLiteral("Can't Open Data File for Reading\n"
                                            "   Choose Another Data Set, or \n"
                                            " Run the Program without a Data Set"));
        // The data set is checked before the program is loaded: a refused run leaves the machine
        // as it was.
        QCOMPARE(TheMachine.memory[0], " 0000");
    }

    // The second run must start again at the first number. The sum is 12 - 3 + 1234 = 1243 both
    // times, which it could not be if reading went on from the end of the file.
    void twoRunsReadTheSameNumbersFromTheDataSetBesideTheDocument()
    {
        TRunApp run;
        // Text after a number is ignored, as the third line shows.
        run.Write("readsum.dat", "0012\n-003\n1234 the third number\n");
        QVERIFY(run.Open("readsum.tlk", kReadSum));
        run.SetOptions(false, true, "readsum.dat");
        // A run uses up its answers, so they are queued anew in each pass.
        for (int i = 0; i < 2; ++i) {
            QString output;
            TNextAnswer::Box(TBoxAnswer::Ok);
            ExpectOutput(output);
            QVERIFY(run.Trigger(CM_RUNR));
            QVERIFY2(output.startsWith("(13) 1243\r\n"), qPrintable(output));
        }
    }

    void aDataSetNameLongerThanTheMachinesFieldIsReadWhole_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("continuous run") << false;
        QTest::newRow("debugger") << true;
    }

    void aDataSetNameLongerThanTheMachinesFieldIsReadWhole()
    {
        QFETCH(bool, debug);
        TRunApp run;
        // 53 characters, relative to the document's folder.
        const QString name = QStringLiteral("course_data/week03/inputs/averages/average_inputs.dat");
        // Write() does not create folders, so they are made first.
        QVERIFY(QDir(run.folder.path()).mkpath(QStringLiteral("course_data/week03/inputs/averages")));
        QCOMPARE(name.size(), 53);
        run.Write(name, "0012\n-003\n1234\n");
        QVERIFY(run.Open("readsum.tlk", kReadSum));
        run.SetOptions(debug, true, name);
        QCOMPARE(run.Active()->Options.DataName, name.toStdString());
        // The machine's field holds what fits of it.
        QCOMPARE(QString::fromLatin1(TheMachine.UseDataName), name.left(49));
        if (debug) {
            TNextAnswer::Dialog([](QDialog& dialog) {
                auto& debugger = static_cast<TDialog&>(dialog);
                // Three reads, a load, two additions and a store come first; the eighth step
                // prints the sum.
                for (int i = 0; i < 8; ++i)
                    debugger.Button(IDC_DEBUGSTEP)->click();
                QCOMPARE(debugger.ListBox(IDC_DEBUGOUTPUT)->item(0)->text(), QStringLiteral("(13) 1243"));
            });
            TNextAnswer::Box(TBoxAnswer::Ok);  // the load report
            QVERIFY(run.Trigger(CM_RUNR));
        } else {
            QString output;
            TNextAnswer::Box(TBoxAnswer::Ok);
            ExpectOutput(output);
            QVERIFY(run.Trigger(CM_RUNR));
            QVERIFY2(output.startsWith("(13) 1243\r\n"), qPrintable(output));
        }
        for (const TShownBox& box : TNextAnswer::Shown())
            QVERIFY2(!box.caption.startsWith(QStringLiteral("HALT")), qPrintable(box.text));
    }

    // 100 - 999 + 20 = -879. The minus takes the place of the blank after the location, hence
    // "(13)-0879".
    void readsWithoutADataSetAskThroughTheInputDialog()
    {
        TRunApp run;
        QVERIFY(run.Open("readsum.tlk", kReadSum));
        QString output;
        TNextAnswer::Box(TBoxAnswer::Ok);
        TypeNumber("0100");
        TypeNumber("-999");
        TypeNumber("0020");
        ExpectOutput(output);
        QVERIFY(run.Trigger(CM_RUNR));
        QVERIFY2(output.startsWith("(13)-0879\r\n"), qPrintable(output));

        // Cancel ends the run with the invalid read.
        TNextAnswer::Box(TBoxAnswer::Ok);
        // Cancelling the first read stores no number, and the program stops there instead of
        // asking for the other two.
        TNextAnswer::Dialog([](QDialog& dialog) { static_cast<TDialog&>(dialog).CmCancel(); });
        ExpectOutput(output);
        QVERIFY(run.Trigger(CM_RUNR));
        QVERIFY2(output.startsWith("Invalid Read\r\n"), qPrintable(output));
    }

    void runWithTheDebuggerStepsTheAssembledProgram()
    {
        TRunApp run;
        QVERIFY(run.Open("add.asm", kAddAssembly));
        run.SetOptions(true, false, QString());
        // Forgets the box from SetOptions, since the captions are compared as a full list below.
        TNextAnswer::Reset();
        TNextAnswer::SetUnattended(true);
        QStringList printed;
        TNextAnswer::Dialog([&printed](QDialog& dialog) {
            auto* debugger = qobject_cast<TTELKDebugDlg*>(&dialog);
            QVERIFY(debugger != nullptr);
            // Load, add, store and print run without a box.
            for (int i = 0; i < 4; ++i)
                debugger->Button(IDC_DEBUGSTEP)->click();
            // The fifth step is the halt, which shows a box at once, so its answer must be ready
            // before the click.
            TNextAnswer::Box(TBoxAnswer::Ok);
            debugger->Button(IDC_DEBUGSTEP)->click();
            QListWidget* list = debugger->ListBox(IDC_DEBUGOUTPUT);
            for (int i = 0; i < list->count(); ++i)
                printed << list->item(i)->text();
            debugger->Button(TDialog::IdCancel)->click();
        });
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(run.Trigger(CM_RUNA));
        // With the debugger the load report is captioned "Load" and appears as the debugger opens,
        // ahead of the halt box.
        QCOMPARE(Captions(), (QStringList{"Load", "PROGRAM HALTED"}));
        QVERIFY(BoxText(0).startsWith("Assembly & Load Successful"));
        QCOMPARE(printed, QStringList{"(07) 0009"});
    }

    void optionsBelongToEachDocument()
    {
        TRunApp run;
        TMyMDIChild* first = run.Open("first.tlk", kAddProgram);
        QVERIFY(first);
        TNextAnswer::Dialog([](QDialog& dialog) {
            auto* options = qobject_cast<TDebugDataDlg*>(&dialog);
            // Asks for a data set without naming one. OK is then refused with a box, and the
            // dialog stays open for the name to be filled in.
            options->CheckBox(IDC_USEDATASET)->setChecked(true);
            TNextAnswer::Box(TBoxAnswer::Ok);
            options->Button(TDialog::IdOk)->click();
            QCOMPARE(TNextAnswer::Shown().back().caption, QStringLiteral("Data Set Info"));
            QVERIFY(options->isVisible());
            options->LineEdit(IDC_DATANAME)->setText("Numbers.dat");
            options->Button(TDialog::IdOk)->click();
        });
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(run.Trigger(CM_OPTIONS));
        QCOMPARE(Captions(), (QStringList{"Data Set Info", "Options Stored"}));
        QCOMPARE(BoxText(1), QStringLiteral("Input from Data Set \nNumbers.dat\nNo Trace"));
        QCOMPARE(first->Options.DataName, std::string("Numbers.dat"));
        QCOMPARE(first->Options.DataSet, int16_t(1));

        TMyMDIChild* second = run.Open("second.tlk", kAddProgram);
        QVERIFY(second && second != first);
        // The name is given but the data set is off, so the stored text speaks of interactive
        // input and leaves the name out.
        run.SetOptions(true, false, "kept.dat");
        QCOMPARE(TNextAnswer::Shown().back().text, QStringLiteral("Input is Interactive\nTrace"));
        QCOMPARE(second->Options.DebugIt, int16_t(1));
        QCOMPARE(first->Options.DebugIt, int16_t(0));

        // Options follow the active window: with the first document active again the dialog must
        // show its values, not those just set for the second.
        run.app->Client->setActiveSubWindow(first);
        TNextAnswer::Dialog([](QDialog& dialog) {
            auto* options = qobject_cast<TDebugDataDlg*>(&dialog);
            QCOMPARE(options->LineEdit(IDC_DATANAME)->text(), QStringLiteral("Numbers.dat"));
            QVERIFY(options->CheckBox(IDC_USEDATASET)->isChecked());
            QVERIFY(!options->CheckBox(IDC_USEDEBUG)->isChecked());
        });
        // The answer only looks and does not click OK, so no "Options Stored" box is expected or
        // queued.
        QVERIFY(run.Trigger(CM_OPTIONS));
    }

    void memDumpShowsTheDumpAndBothRegisters()
    {
        TRunApp run;
        std::strcpy(TheMachine.AReg, "-0123");
        std::strcpy(TheMachine.QReg, " 4567");
        QString dump;
        QString registers;
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* display = qobject_cast<TMemDisplayDlg2*>(&dialog);
            QVERIFY(display != nullptr);
            dump = ViewText(display->MemoryView());
            // Joined without a separator; the blank in the middle of the expected text is the sign
            // position of QReg.
            registers = display->LineEdit(IDC_MEMAREG)->text() + display->LineEdit(IDC_MEMQREG)->text();
        });
        QVERIFY(run.Trigger(CM_MEMDISPLAY));
        // Each of the 20 rows has five cells of 9 characters, four blanks between them and "\r\n",
        // so 51 characters and 1020 in all.
        QCOMPARE(dump.size(), 1020);
        QVERIFY(dump.startsWith("(00) 0000 (20) 0000 (40) 0000 (60) 0000 (80) 0000\r\n"));
        QCOMPARE(registers, QStringLiteral("-0123 4567"));
    }
};

// Makes the one QApplication under which each test's TRunApp is built and destroyed.
QTEST_MAIN(TRunCommandsTest)
#include "runcommands_test.moc"
