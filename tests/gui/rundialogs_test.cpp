// The windows of running and debugging on their own, each over a machine of
// its own: the Input dialog's filter and check, the step debugger's boxes
// after each kind of step, the output window, the memory display, the
// listing window and the run options dialog.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <cstring>
#include <memory>
#include <string>

#include "desktop/views/asmdlg.h"
#include "core/run/datainput.h"
#include "desktop/debugger/datainputdlg.h"
#include "desktop/debugger/debugdlg.h"
#include "core/run/runoptions.h"
#include "desktop/platform/answers.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/app/debugdatadlg.h"
#include "core/util/textlines.h"
#include "desktop/views/memdisplaydlg.h"
#include "core/text/memorydump.h"
#include "desktop/views/outputdlg.h"
#include "desktop/views/tmyedi.h"
#include "machinefixture.h"

namespace {

// The tests build a window directly over a TMachineFixture, drive it by key events, clicks or its
// own methods, and compare its boxes and views with the machine behind it. A window run with
// Execute() has its handler queued in TNextAnswer beforehand; one opened with show() is worked
// from the test itself. The fixture's program text is not in memory at first: the debugger loads
// it when shown and reports that in a box, so that answer must be queued before show(). init()
// clears the answers and recorded boxes, which lets tests count boxes from zero.
const char kAddProgram[] = "1205 LDA\n1406 IAD\n2007 STA\n6607 PRI\n0000 HLT\n0012\n-003\n9900\n";

// Turns the editor's "\n" back into the "\r\n" of the queued lines and the dump, so both can be
// compared as they are.
QString ViewText(TEditControl* view)
{
    return view->GetText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// True when the end of every one of the first lines of view lies inside its
// viewport (nothing to scroll for).
bool ShowsWhole(QPlainTextEdit* view, int lines)
{
    // cursorRect() below gives viewport coordinates, so the two rectangles can be compared
    // directly. The window has to be shown first, or its layout is not yet settled.
    const QRect viewport = view->viewport()->rect();
    for (int k = 0; k < lines; ++k) {
        QTextCursor cursor(view->document()->findBlockByNumber(k));
        cursor.movePosition(QTextCursor::EndOfBlock);
        const QRect end = view->cursorRect(cursor);
        // Testing the bottom right corner at the end of the line covers both directions: a row cut
        // off below and a line too wide for the view both fail.
        if (!viewport.contains(end.bottomRight()))
            return false;
    }
    return true;
}

// The dump of the machine at this moment. Call it again after each step, since an earlier string
// does not follow the memory.
QString DumpOf(const TTelkStruct& machine)
{
    char dump[kMemoryDumpSize];
    BuildMemoryDump(machine, dump, sizeof dump);
    return QString::fromLatin1(dump);
}

// Empty when no box has been shown since init(), so a missing box makes a comparison fail instead
// of reading past the list.
QString LastCaption()
{
    const auto& shown = TNextAnswer::Shown();
    return shown.empty() ? QString() : shown.back().caption;
}

// The text of the last box, as shown: the machine's "\r\n" is one line break.
QString LastText()
{
    const auto& shown = TNextAnswer::Shown();
    return shown.empty() ? QString() : shown.back().text;
}

// Gives the full path, or an empty string if the file could not be opened. Folders in name must
// exist already. The file is closed on return, so the data is on hand for whoever opens it next.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

} // namespace

// A failed QVERIFY or QCOMPARE inside an answer leaves only that lambda; the test goes on after
// it, and further failures may just follow from the first.
class TRunDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. Counts such as Shown().size() depend on the list
    // being emptied here.
    void init()
    {
        TNextAnswer::Reset();
        TNextAnswer::SetUnattended(true);
    }

    // Fails a test in which a box or dialog came up that had no answer queued, even if its own
    // checks passed.
    void cleanup() { QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; "))); }

    // Input dialog ------------------------------------------------------

    void inputFilterLetsThroughOnlyASignAndDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four digits") << "1234" << "1234";
        // The box holds four characters, so the fifth is dropped.
        QTest::newRow("fifth digit dropped") << "12345" << "1234";
        // The minus counts as one of the four characters and leaves room for three digits.
        QTest::newRow("minus and three digits") << "-9999" << "-999";
        QTest::newRow("letters dropped") << "1a2b" << "12";
        // A minus after the first character is dropped, but the digit typed after it still gets
        // in.
        QTest::newRow("minus only in front") << "1-2" << "12";
        QTest::newRow("one minus") << "--5" << "-5";
        QTest::newRow("no plus") << "+7" << "7";
        QTest::newRow("no blank") << " 12" << "12";
    }

    void inputFilterLetsThroughOnlyASignAndDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TMachineFixture f(kAddProgram);
        TDataInputDlg dlg(nullptr, *f.machine);
        // Typed key by key, so that every character passes the filter as it would from the
        // keyboard. The dialog need not be shown for this.
        QTest::keyClicks(dlg.LineEdit(IDC_INPUTNUMBER), typed);
        QCOMPARE(dlg.LineEdit(IDC_INPUTNUMBER)->text(), shown);
    }

    void inputRefusesTwelveAndAcceptsMinus999()
    {
        TMachineFixture f(kAddProgram);
        TDataInputDlg dlg(nullptr, *f.machine);
        // Emptied so that any number stored by the refused OK would show.
        std::strcpy(f.machine->inputdata, "");
        TNextAnswer::Dialog([&](QDialog&) {
            QLineEdit* number = dlg.LineEdit(IDC_INPUTNUMBER);
            QTest::keyClicks(number, QStringLiteral("12"));
            TNextAnswer::Box(TBoxAnswer::Ok);
            dlg.Button(TDialog::IdOk)->click();
            // A refusal keeps the dialog open with the typed text in place, so the number can be
            // corrected.
            QVERIFY(dlg.isVisible());
            QCOMPARE(LastCaption(), QStringLiteral("Input Data"));
            QCOMPARE(LastText(), QString::fromLatin1(kIncorrectDataText));
            QCOMPARE(number->text(), QStringLiteral("12"));
            QCOMPARE(f.machine->inputdata, "");
            // Cleared first: with "12" still there, only two more characters would fit.
            number->clear();
            QTest::keyClicks(number, QStringLiteral("-999"));
            dlg.Button(TDialog::IdOk)->click();
        });
        QCOMPARE(dlg.Execute(), int(TDialog::IdOk));
        // Stored in the machine's form, a sign and four digits, so the typed "-999" gains a zero.
        QCOMPARE(f.machine->inputdata, "-0999");
        // The one box is the refusal; accepting a number shows none.
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
    }

    void inputCancelAsksNothingAndStoresNothing()
    {
        TMachineFixture f(kAddProgram);
        std::strcpy(f.machine->inputdata, "");
        TNextAnswer::Dialog([](QDialog& dialog) {
            auto& input = static_cast<TDataInputDlg&>(dialog);
            // "12" is a number that OK would refuse. No box may appear for it, because Cancel
            // skips the check.
            QTest::keyClicks(input.LineEdit(IDC_INPUTNUMBER), QStringLiteral("12"));
            input.Button(TDialog::IdCancel)->click();
        });
        TInputDialogSource source(nullptr);
        // The false result is how a program that is reading learns that no number was given.
        QVERIFY(!source.AskNumber(*f.machine));
        QCOMPARE(f.machine->inputdata, "");
        QVERIFY(TNextAnswer::Shown().empty());
    }

    // Step debugger -----------------------------------------------------

    void debuggerStepsTheAddProgram()
    {
        TMachineFixture f(kAddProgram);
        TTELKDebugDlg dlg(nullptr, 0, *f.machine);
        // Showing the debugger loads the program and puts up the load report, so the answer has to
        // be there before show().
        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.show();
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(LastCaption(), QStringLiteral("Load"));
        QVERIFY(LastText().startsWith(QStringLiteral("Load Successful")));

        TEditControl* memory = dlg.Edit(IDC_DEBUGMEM);
        QCOMPARE(ViewText(memory), DumpOf(*f.machine));
        // The highlight covers the whole cell of the next instruction with the blank behind it,
        // ten characters from the start of the dump.
        QCOMPARE(memory->textCursor().selectedText(), QStringLiteral("(00) 1205 "));
        QCOMPARE(memory->textCursor().selectionStart(), 0);
        QCOMPARE(dlg.LineEdit(IDC_DEBUGNEXT)->text(), QStringLiteral("(00) 1205"));

        // LDA, stepped with Enter: the A box and the next instruction; the highlight stays
        QTest::keyClick(memory, Qt::Key_Return);
        QCOMPARE(dlg.LineEdit(IDC_DEBUGAREG)->text(), QStringLiteral(" 0012"));
        QCOMPARE(dlg.LineEdit(IDC_DEBUGNEXT)->text(), QStringLiteral("(01) 1406"));
        QCOMPARE(memory->textCursor().selectedText(), QStringLiteral("(00) 1205 "));
        dlg.MyStep(); // IAD
        QCOMPARE(dlg.LineEdit(IDC_DEBUGAREG)->text(), QStringLiteral(" 0009"));
        // The store puts 12 - 3 = 9 into 07. Only now is the memory text written again, so the
        // highlight jumps from 00 straight to 03, the instruction that comes next.
        dlg.MyStep(); // STA rewrites the memory and moves the highlight
        QVERIFY(ViewText(memory).contains(QStringLiteral("(07) 0009")));
        QCOMPARE(ViewText(memory), DumpOf(*f.machine));
        QCOMPARE(memory->textCursor().selectedText(), QStringLiteral("(03) 6607 "));
        dlg.MyStep(); // PRI adds the line and selects it
        QListWidget* output = dlg.ListBox(IDC_DEBUGOUTPUT);
        QCOMPARE(output->count(), 1);
        QCOMPARE(output->item(0)->text(), QStringLiteral("(07) 0009"));
        QCOMPARE(output->currentRow(), 0);
        // Still just the load report: the four steps so far brought up no box.
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));

        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.MyStep(); // HLT
        QCOMPARE(LastCaption(), QStringLiteral("PROGRAM HALTED"));
        QCOMPARE(LastText(), QStringLiteral("Halt 0000 Encountered at Loc (04)\n5 Instructions Executed\n"));
        // After a halt there is no next instruction to show, while the A box keeps its last value.
        QCOMPARE(dlg.LineEdit(IDC_DEBUGNEXT)->text(), QString());
        QCOMPARE(dlg.LineEdit(IDC_DEBUGAREG)->text(), QStringLiteral(" 0009"));

        TNextAnswer::Box(TBoxAnswer::Ok);
        // Stepping a halted program executes nothing; it only asks for a restart.
        dlg.Button(IDC_DEBUGSTEP)->click();
        QCOMPARE(LastCaption(), QStringLiteral("PROGRAM HALTED"));
        QCOMPARE(LastText(), QStringLiteral("Restart Program"));

        TNextAnswer::Box(TBoxAnswer::Ok);
        // Restart loads the program again, which brings a second load report, empties the output
        // list, clears the halt flag and puts the highlight back on 00.
        dlg.Button(IDC_DEBUGRESTART)->click();
        QCOMPARE(LastCaption(), QStringLiteral("Load"));
        QCOMPARE(output->count(), 0);
        QCOMPARE(f.machine->haltprogram, int16_t(0));
        QCOMPARE(memory->textCursor().selectedText(), QStringLiteral("(00) 1205 "));
    }

    void debuggerRestartRewindsTheDataSet()
    {
        QTemporaryDir dir;
        const QString data = WriteFile(dir, "three.dat", "0011\n0022\n0033\n");
        // Three reads into 10, 11 and 12, then a halt: one read for each number in the file.
        TMachineFixture f("6510\n6511\n6512\n0000\n9900\n");
        f.machine->UseDataSet = 1;
        // The data set must be open before the first step; with UseDataSet on, the reads take
        // their numbers from it and no Input dialog is answered here.
        QVERIFY(OpenDataSetFile(*f.machine, data.toStdString()));
        TTELKDebugDlg dlg(nullptr, 0, *f.machine);
        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.show();
        for (int i = 0; i < 3; ++i)
            dlg.MyStep();
        QCOMPARE(f.machine->memory[12], " 0033");
        // A read changes the memory, so the text is rewritten and the highlight moves to the next
        // instruction, here the halt at 03.
        QCOMPARE(dlg.Edit(IDC_DEBUGMEM)->textCursor().selectedText(), QStringLiteral("(03) 0000 "));

        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.MyRestart();
        // Overwrites the 11 left by the first pass. Without this the check below would hold even
        // if the step had read nothing.
        std::strcpy(f.machine->memory[10], " 0000");
        dlg.MyStep();
        // The first number again. Without the rewind, this fourth read would start past the last
        // number of the file.
        QCOMPARE(f.machine->memory[10], " 0011");
        QVERIFY(ViewText(dlg.Edit(IDC_DEBUGMEM)).contains(QStringLiteral("(10) 0011")));
    }

    void debuggerReadsThroughTheInputDialogAndHaltsOnCancel()
    {
        TMachineFixture f("6510\n6511\n0000\n9900\n");
        TTELKDebugDlg dlg(nullptr, 0, *f.machine);
        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.show();
        TNextAnswer::Dialog([](QDialog& dialog) {
            auto& input = static_cast<TDataInputDlg&>(dialog);
            // The debugger gives the Input dialog a parent window, unlike the test above that
            // opens it with none.
            QVERIFY(input.parentWidget() != nullptr);
            QTest::keyClicks(input.LineEdit(IDC_INPUTNUMBER), QStringLiteral("-999"));
            input.Button(TDialog::IdOk)->click();
        });
        dlg.MyStep();
        QCOMPARE(f.machine->memory[10], "-0999");
        // The minus stands where a positive number has its blank, so there is no space after
        // "(10)".
        QVERIFY(ViewText(dlg.Edit(IDC_DEBUGMEM)).contains(QStringLiteral("(10)-0999")));

        // Cancelling a read halts the program, so the answer for the halt box is queued along with
        // the cancel.
        TNextAnswer::Dialog([](QDialog& dialog) { static_cast<TDialog&>(dialog).CmCancel(); });
        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.MyStep();
        QCOMPARE(LastCaption(), QStringLiteral("PROGRAM HALTED"));
        QVERIFY(LastText().startsWith(QStringLiteral("Invalid Read\n")));
        QCOMPARE(f.machine->haltprogram, int16_t(1));
    }

    void debuggerShowsNothingPastLocation99ThenHalts()
    {
        // The last line of a program gives its starting point: 9900 starts at 00, and 9999 here
        // starts at 99.
        TMachineFixture f("9999\n");
        // Fills all locations with a harmless load from 00. The program text has no words of its
        // own, so loading it leaves these in place.
        FillMachine(*f.machine, " 1200");
        TTELKDebugDlg dlg(nullptr, 0, *f.machine);
        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.show();
        QCOMPARE(dlg.LineEdit(IDC_DEBUGNEXT)->text(), QStringLiteral("(99) 1200"));
        dlg.MyStep();
        // The next location would be 100, which does not exist. The box is empty and nothing is
        // highlighted, but the program has not halted yet.
        QCOMPARE(dlg.LineEdit(IDC_DEBUGNEXT)->text(), QString());
        QVERIFY(!dlg.Edit(IDC_DEBUGMEM)->textCursor().hasSelection());
        TNextAnswer::Box(TBoxAnswer::Ok);
        // The halt comes only with the attempt to execute past 99, which is why its answer is
        // queued for this step and not the one before.
        dlg.MyStep();
        QCOMPARE(LastCaption(), QStringLiteral("PROGRAM HALTED"));
        QVERIFY(LastText().startsWith(QStringLiteral("Program Ran Past Location (99)")));
        QCOMPARE(f.machine->haltprogram, int16_t(1));
    }

    void debuggerWarnsOfOverflowAndGoesOn()
    {
        // Location 03 holds 9000 and is added to itself; 18000 does not fit in four digits, so the
        // addition at 01 overflows.
        TMachineFixture f("1203\n1403\n0000\n9000\n9900\n");
        TTELKDebugDlg dlg(nullptr, 0, *f.machine);
        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.show();
        dlg.MyStep();
        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.MyStep();
        QCOMPARE(LastCaption(), QStringLiteral("A-Register"));
        QVERIFY(LastText().startsWith(QStringLiteral("Overflow at (01)")));
        QCOMPARE(dlg.LineEdit(IDC_DEBUGAREG)->text(), QString::fromLatin1(f.machine->AReg));
        // An overflow only warns: the next instruction is on show as usual and the halt flag stays
        // clear.
        QCOMPARE(dlg.LineEdit(IDC_DEBUGNEXT)->text(), QStringLiteral("(02) 0000"));
        QCOMPARE(f.machine->haltprogram, int16_t(0));
    }

    // Output window, memory display, listing window -----------------------

    void outputWindowDrainsTheQueueAndShowsTheMemory()
    {
        TMachineFixture f(kAddProgram);
        TList<char*> lines;
        lines.InsertAfter("(07) 0009\r\n");
        lines.InsertAfter("Halt 0000 Encountered at Loc (04)\r\n5 Instructions Executed\r\n");
        // The window takes its lines out of the list it is given, so a list can be shown once. An
        // empty document name becomes "Untitled" in the view's name.
        TOutputDlg dlg(nullptr, QString(), *f.machine, lines);
        dlg.show();
        QCOMPARE(ViewText(dlg.OutputView()),
                 QStringLiteral("(07) 0009\r\nHalt 0000 Encountered at Loc (04)\r\n5 Instructions Executed\r\n"));
        QCOMPARE(lines.Length(), int16_t(0));
        QCOMPARE(ViewText(dlg.MemoryView()), DumpOf(*f.machine));
        QCOMPARE(dlg.OutputView()->EditName(), "TELK Output for Untitled");
        QCOMPARE(dlg.MemoryView()->EditName(), "TELK Computer Memory");
        QVERIFY(dlg.Button(IDC_PRINTOUTPUT)->isEnabled());
    }

    void outputWindowNamesTheDocument()
    {
        TMachineFixture f(kAddProgram);
        TList<char*> lines;
        // The name is set on construction; neither show() nor a queued line is needed for it.
        TOutputDlg dlg(nullptr, QStringLiteral("/home/student/add.tlk"), *f.machine, lines);
        QCOMPARE(dlg.OutputView()->EditName(), "TELK Output for /home/student/add.tlk");
    }

    void memoryDisplayShowsTheDumpAndBothRegisters()
    {
        TMachineFixture f(kAddProgram);
        // The last location, so its word has to come out at the very end of the dump.
        std::strcpy(f.machine->memory[99], "-0042");
        std::strcpy(f.machine->AReg, " 1234");
        std::strcpy(f.machine->QReg, "-0007");
        TMemDisplayDlg2 dlg(nullptr, *f.machine);
        // An answer that does nothing is enough for Execute() to return. The views can still be
        // read afterwards because dlg lives until the end of the test.
        TNextAnswer::Dialog([](QDialog&) {});
        dlg.Execute();
        const QString shown = ViewText(dlg.MemoryView());
        QCOMPARE(shown.size(), 1020);
        QCOMPARE(shown, DumpOf(*f.machine));
        // Zero words although the fixture was given kAddProgram: this window shows the memory as
        // it is and loads nothing.
        QVERIFY(shown.startsWith(QStringLiteral("(00) 0000 (20) 0000")));
        QVERIFY(shown.endsWith(QStringLiteral("(99)-0042\r\n")));
        QCOMPARE(dlg.LineEdit(IDC_MEMAREG)->text(), QStringLiteral(" 1234"));
        QCOMPARE(dlg.LineEdit(IDC_MEMQREG)->text(), QStringLiteral("-0007"));
        QCOMPARE(dlg.MemoryView()->EditName(), "TELK Computer Memory");
    }

    void listingWindowDrainsTheQueueInAFixedPitchFace()
    {
        TList<char*> lines;
        lines.InsertAfter("first line\r\n");
        lines.InsertAfter("Assembly Successful\r\n");
        TAsmDlg dlg(nullptr, QStringLiteral("/w/prog.asm"), lines);
        dlg.show();
        QCOMPARE(ViewText(dlg.ListingView()), QStringLiteral("first line\r\nAssembly Successful\r\n"));
        QCOMPARE(lines.Length(), int16_t(0));
        // QFontInfo reports the font really in use, not the one asked for, so a proportional
        // substitute would fail here.
        QVERIFY(QFontInfo(dlg.ListingView()->font()).fixedPitch());
        QCOMPARE(dlg.ListingView()->EditName(), "Assembly of Program /w/prog.asm");
    }

    void viewNameIsCutAtACharacterBoundary()
    {
        TMyEdit view;
        // Each of the two last letters takes two bytes in UTF-8, so the name has 302 bytes. A cut
        // at 299 would leave half a letter; the name must end at 298, before it.
        view.SetEditName(QString(298, QLatin1Char('a')) + QStringLiteral("\u00e9\u00e9"));
        QCOMPARE(std::strlen(view.EditName()), size_t(298));
        // A shorter name must leave nothing of the long one behind it.
        view.SetEditName(QStringLiteral("short"));
        QCOMPARE(view.EditName(), "short");
    }

    void memoryViewsShowAllTwentyRowsAndTheListingItsColumns()
    {
        TMachineFixture f(kAddProgram);
        // All four windows stay open together until the test ends. Each is shown before it is
        // measured.
        TTELKDebugDlg debugger(nullptr, 0, *f.machine);
        TNextAnswer::Box(TBoxAnswer::Ok);
        debugger.show();
        QVERIFY(ShowsWhole(debugger.Edit(IDC_DEBUGMEM), 20));
        // Empty for the output window, whose memory view alone is measured, and filled later for
        // the listing.
        TList<char*> lines;
        TOutputDlg output(nullptr, QString(), *f.machine, lines);
        output.show();
        QVERIFY(ShowsWhole(output.MemoryView(), 20));
        TMemDisplayDlg2 display(nullptr, *f.machine);
        display.show();
        QVERIFY(ShowsWhole(display.MemoryView(), 20));

        // 86 characters in each of 12 lines must fit the listing without scrolling either way.
        const std::string row = std::string(86, 'x') + "\r\n";
        for (int i = 0; i < 12; ++i)
            lines.InsertAfter(row.c_str());
        TAsmDlg listing(nullptr, QString(), lines);
        listing.show();
        QVERIFY(ShowsWhole(listing.ListingView(), 12));
    }

    // Run options dialog ------------------------------------------------

    void optionsRefuseADataSetWithoutAName()
    {
        TRunOptions options;
        TDebugDataDlg dlg(nullptr, options);
        TNextAnswer::Dialog([&](QDialog&) {
            dlg.CheckBox(IDC_USEDATASET)->setChecked(true);
            // Queued inside the answer, just before the OK that is going to be refused.
            TNextAnswer::Box(TBoxAnswer::Ok);
            dlg.Button(TDialog::IdOk)->click();
            QVERIFY(dlg.isVisible());
            QCOMPARE(LastCaption(), QStringLiteral("Data Set Info"));
            QCOMPARE(LastText(), QString::fromLatin1(kNameDataSetText));
            QTest::keyClicks(dlg.LineEdit(IDC_DATANAME), QStringLiteral("Sub/Numbers.dat"));
            // Debugging is ticked only after the refusal, so the second OK has to read all the
            // controls afresh.
            dlg.CheckBox(IDC_USEDEBUG)->setChecked(true);
            dlg.Button(TDialog::IdOk)->click();
        });
        QCOMPARE(dlg.Execute(), int(TDialog::IdOk));
        // The dialog works on the caller's options and has written to them by the time Execute()
        // returns.
        QCOMPARE(options.DataName, std::string("Sub/Numbers.dat"));
        QCOMPARE(options.DataSet, int16_t(1));
        QCOMPARE(options.DebugIt, int16_t(1));
    }

    void optionsShowTheDocumentsOptionsAndCancelKeepsThem()
    {
        TRunOptions options;
        options.DataName = "kept.dat";
        // A name without the data set switched on is a valid state: it is remembered and shown,
        // but not used.
        options.DataSet = 0;
        options.DebugIt = 1;
        TDebugDataDlg dlg(nullptr, options);
        TNextAnswer::Dialog([&](QDialog&) {
            QCOMPARE(dlg.LineEdit(IDC_DATANAME)->text(), QStringLiteral("kept.dat"));
            QVERIFY(!dlg.CheckBox(IDC_USEDATASET)->isChecked());
            QVERIFY(dlg.CheckBox(IDC_USEDEBUG)->isChecked());
            dlg.LineEdit(IDC_DATANAME)->clear();
            // Name and tick are both changed before Cancel, so the checks below would notice if
            // edits reached the options before OK.
            dlg.CheckBox(IDC_USEDEBUG)->setChecked(false);
            dlg.Button(TDialog::IdCancel)->click();
        });
        QCOMPARE(dlg.Execute(), int(TDialog::IdCancel));
        QCOMPARE(options.DataName, std::string("kept.dat"));
        QCOMPARE(options.DebugIt, int16_t(1));
        QVERIFY(TNextAnswer::Shown().empty());
    }

    void optionsNameBoxKeepsANameOfAnyLength()
    {
        TRunOptions options;
        TDebugDataDlg dlg(nullptr, options);
        TNextAnswer::Dialog([](QDialog& dialog) {
            auto& options = static_cast<TDebugDataDlg&>(dialog);
            QLineEdit* name = options.LineEdit(IDC_DATANAME);
            QTest::keyClicks(name, QString(60, QLatin1Char('x')));
            QCOMPARE(name->text().size(), 60);
            for (int i = 0; i < 30; ++i)
                name->insert(QString(QChar(0x00e9)));
            options.CheckBox(IDC_USEDATASET)->setChecked(true);
            options.Button(TDialog::IdOk)->click();
        });
        QCOMPARE(dlg.Execute(), int(TDialog::IdOk));
        // In UTF-8 the name is 120 bytes, 60 for the plain letters and two for each of the 30
        // others. It must arrive whole and without a box.
        QCOMPARE(options.DataName, std::string(60, 'x') + QString(30, QChar(0x00e9)).toStdString());
        QVERIFY(TNextAnswer::Shown().empty());
    }

    void browseNamesTheFileRelativeToTheDocumentsFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
        const QString inside = WriteFile(dir, "data/in.dat", "0001\n");
        TRunOptions options;
        // The folder is kept in the file system's encoding, hence encodeName. Names from Browse
        // are made relative to it.
        options.Folder = QFile::encodeName(dir.path()).toStdString();
        TDebugDataDlg dlg(nullptr, options);
        // Answers the file dialog with this path; no real dialog has to be worked.
        TNextAnswer::File(inside);
        dlg.Button(IDC_BROWSEDATA)->click();
        QCOMPARE(dlg.LineEdit(IDC_DATANAME)->text(), QStringLiteral("data/in.dat"));
        // Choosing a file also switches the data set on, without a separate click.
        QVERIFY(dlg.CheckBox(IDC_USEDATASET)->isChecked());
        QVERIFY(TNextAnswer::LastFileFilter().contains(QStringLiteral("*.DAT")));

        // Outside the document's folder, so the full path is kept. The test does not create the
        // file, so Browse takes the name without needing it to exist.
        TNextAnswer::File(QStringLiteral("/tmp/elsewhere.dat"));
        dlg.Button(IDC_BROWSEDATA)->click();
        QCOMPARE(dlg.LineEdit(IDC_DATANAME)->text(), QStringLiteral("/tmp/elsewhere.dat"));

        // A name longer than the machine's field is taken whole, without a box.
        const QString longPath = QStringLiteral("/home/student/course_data/week03/inputs/average_input.dat");
        TNextAnswer::File(longPath);
        dlg.Button(IDC_BROWSEDATA)->click();
        QVERIFY(TNextAnswer::Shown().empty());
        QCOMPARE(dlg.LineEdit(IDC_DATANAME)->text(), longPath);

        // Cancelling must leave the earlier choice alone, not blank it.
        TNextAnswer::CancelFile();
        dlg.Button(IDC_BROWSEDATA)->click();
        QCOMPARE(dlg.LineEdit(IDC_DATANAME)->text(), longPath);
    }
};

// Creates the QApplication that the windows need and runs the private slots as tests, with init()
// and cleanup() around each.
QTEST_MAIN(TRunDialogsTest)
#include "rundialogs_test.moc"
