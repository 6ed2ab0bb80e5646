// The step debugger beside its single step: breakpoints (double-click and
// Break), Go, Back, Animate, the marks on the next and changed words, the
// next instruction in words, the Input dialog naming the reading
// instruction beside the debugger, and the keys.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <cstring>
#include <memory>
#include <string>

#include "appfixture.h"
#include "debuggerfixture.h"
#include "desktop/debugger/datainputdlg.h"
#include "desktop/debugger/debugdlg.h"
#include "core/machine/dataset.h"
#include "core/machine/operations.h"
#include "desktop/platform/editcontrol.h"
#include "desktop/resources/rundialogs.h"
#include "core/util/textlines.h"
#include "core/text/memorydump.h"

namespace {

// Steps small TELK programs in a TTELKDebugDlg and checks its boxes, marks and output against the
// machine underneath. A typical test builds a TMachineFixture, opens a TOpenDebugger on it,
// presses buttons or calls the dialog's methods, and reads the result through the helpers of
// debuggerfixture.h. Message boxes and the Input dialog take their answers from TNextAnswer, so an
// answer must be queued before the call that opens its box. That state is static and outlives a
// test, so init() resets it and cleanup() checks it.
const char kCountdown[] = "countdown.tlk";

} // namespace

// QtTest runs these private slots as separate tests, with init() and cleanup() around each.
// Machines and debuggers are locals, so none is carried over to the next test.
class TDebuggerTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TNextAnswer::Reset();
        TNextAnswer::SetUnattended(true);
    }

    // QtTest calls this even after a failed test, so a miss is reported against the test that
    // caused it.
    void cleanup() { QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; "))); }

    void goStopsAtADoubleClickedBreakpointBeforeItRuns()
    {
        TMachineFixture f(Example(kCountdown));
        // Declared outside the block to outlive the debugger, which holds a pointer to it; the
        // last check reads it once the dialog is gone.
        TBreakpoints kept;
        {
            TOpenDebugger d(f, &kept);
            DoubleClickEntry(d.Memory(), 3);
            QVERIFY(kept.Has(3));
            d.dlg.Button(IDC_DEBUGGO)->click();
            QCOMPARE(d.Next(), QStringLiteral("(03) 6610"));
            // Three instructions have run and the 6610 at 03 is not among them, which is why the
            // output is still empty.
            QCOMPARE(f.machine->countexec, int16_t(3));
            QVERIFY(d.Output().isEmpty());
            // Go from the breakpoint runs it and stops there next time round.
            d.dlg.Button(IDC_DEBUGGO)->click();
            QCOMPARE(d.Output(), QStringList{"(10) 0005"});
            QCOMPARE(d.Next(), QStringLiteral("(03) 6610"));
            // Restart keeps the breakpoint.
            TNextAnswer::Box(TBoxAnswer::Ok);
            d.dlg.MyRestart();
            d.dlg.MyGo();
            // The count is 3 again, not added to the earlier run, so the restart zeroed it too.
            QCOMPARE(f.machine->countexec, int16_t(3));
            DoubleClickEntry(d.Memory(), 3);
            QVERIFY(!kept.Has(3));
            DoubleClickEntry(d.Memory(), 7);
        }
        // Closing the debugger keeps the document's breakpoints.
        QCOMPARE(kept.Locations(), std::vector<int>{7});
    }

    void goRunsToTheHaltAndShowsItsBox()
    {
        TMachineFixture f(Example(kCountdown));
        TOpenDebugger d(f);
        TNextAnswer::Box(TBoxAnswer::Ok);
        d.dlg.MyGo();
        QCOMPARE(LastCaption(), QStringLiteral("PROGRAM HALTED"));
        QVERIFY(TNextAnswer::Shown().back().text.startsWith("Halt 0000 Encountered at Loc (07)"));
        QCOMPARE(d.Output().size(), 5);
        QCOMPARE(d.Next(), QString());
        // The lambda returns a pointer into dump, so the buffer is static to be still there when
        // fromLatin1() copies it. CR LF becomes LF, the line end GetText() uses.
        QCOMPARE(d.Memory()->GetText(), QString::fromLatin1([&] {
                     static char dump[kMemoryDumpSize];
                     BuildMemoryDump(*f.machine, dump, sizeof dump);
                     return dump;
                 }()).replace("\r\n", "\n"));
        // Halted, Go only asks for a restart, as Step does.
        TNextAnswer::Box(TBoxAnswer::Ok);
        d.dlg.MyGo();
        QCOMPARE(TNextAnswer::Shown().back().text, QStringLiteral("Restart Program"));
    }

    void breakButtonTakesTheTypedLocationOrTheCaretsEntry()
    {
        TMachineFixture f(Example(kCountdown));
        TOpenDebugger d(f);
        QTest::keyClicks(d.dlg.LineEdit(IDC_DEBUGBREAKAT), QStringLiteral("5x7"));
        QCOMPARE(d.dlg.LineEdit(IDC_DEBUGBREAKAT)->text(), QStringLiteral("57"));
        d.dlg.Button(IDC_DEBUGBREAK)->click();
        QVERIFY(d.dlg.Breakpoints().Has(57));
        QCOMPARE(d.dlg.LineEdit(IDC_DEBUGBREAKAT)->text(), QString());
        // Enter in the location breaks there; it does not step.
        QTest::keyClicks(d.dlg.LineEdit(IDC_DEBUGBREAKAT), QStringLiteral("9"));
        QTest::keyClick(d.dlg.LineEdit(IDC_DEBUGBREAKAT), Qt::Key_Return);
        QVERIFY(d.dlg.Breakpoints().Has(9));
        // Step is the dialog's default button, so a Return that got past the field would have made
        // this 1.
        QCOMPARE(f.machine->countexec, int16_t(0));
        d.dlg.ToggleBreakpoint(9);
        // Empty: the entry the caret is on (the next instruction's, selected).
        d.dlg.Button(IDC_DEBUGBREAK)->click();
        // The list is in ascending order: 0 was set after 57 but comes first.
        QCOMPARE(d.dlg.Breakpoints().Locations(), (std::vector<int>{0, 57}));
    }

    // Back after 1, 50 and all steps shows what a fresh debugger stepped to
    // the same count shows.
    void backRestoresEveryBoxAsAFreshRunShowsIt()
    {
        const std::string program = Example(kCountdown);
        TMachineFixture f(program);
        TOpenDebugger walked(f);
        int steps = 0;
        while (!f.machine->haltprogram) {
            // The loop can't tell beforehand which step halts, so it queues an answer for each.
            // The halt uses one; the other 27 stay queued until the Reset() below drops them,
            // before the fresh debuggers queue their own.
            TNextAnswer::Box(TBoxAnswer::Ok); // the halt's box
            walked.dlg.MyStep();
            ++steps;
        }
        TNextAnswer::Reset();
        TNextAnswer::SetUnattended(true);
        QCOMPARE(steps, 28);
        int undone = 0;
        // These are totals, not further presses: 1, 14 and 28. As undone carries on, Back is
        // clicked 1, 13 and 14 times, and the fresh debuggers take 27, 14 and 0 steps. None of
        // them reaches the halt, so no answer is queued for its box.
        for (const int back : {1, steps / 2, steps}) {
            while (undone < back) {
                QVERIFY(walked.dlg.Button(IDC_DEBUGBACK)->isEnabled());
                walked.dlg.Button(IDC_DEBUGBACK)->click();
                ++undone;
            }
            TMachineFixture g(program);
            TOpenDebugger fresh(g);
            for (int i = 0; i < steps - undone; ++i)
                fresh.dlg.MyStep();
            // Shown() joins memory, A, Q, the next instruction and the output; the two counters
            // are not part of it and are compared separately.
            QCOMPARE(walked.Shown(), fresh.Shown());
            QCOMPARE(f.machine->countexec, g.machine->countexec);
            QCOMPARE(f.machine->count66, g.machine->count66);
        }
        QVERIFY(!walked.dlg.Button(IDC_DEBUGBACK)->isEnabled());
    }

    void backOverAKeyboardReadAsksAgain()
    {
        TMachineFixture f("6510\n6511\n0000\n9900\n");
        TOpenDebugger d(f);
        TInputAnswer seen;
        // The answer runs while MyStep() waits in the dialog. Given the memory box, it also
        // records whether the two overlap; coveredMemory starts as true, so an answer that never
        // ran fails the check below.
        AnswerInput(QStringLiteral("0042"), &seen, d.Memory());
        d.dlg.MyStep();
        QCOMPARE(seen.reader, QStringLiteral("Read instruction at (00) stores the number in word 10"));
        QVERIFY(!seen.coveredMemory);
        // A machine word is text: a sign column, blank for plus, then four digits.
        QCOMPARE(f.machine->memory[10], " 0042");
        d.dlg.MyBack();
        QCOMPARE(f.machine->memory[10], " 0000");
        QVERIFY(d.Memory()->GetText().contains("(10) 0000"));
        AnswerInput(QStringLiteral("-007"));
        d.dlg.MyStep();
        QCOMPARE(f.machine->memory[10], "-0007");
        // Nothing left over shows that the second read asked too: had it reused 0042, its answer
        // would still be queued.
        QCOMPARE(TNextAnswer::Pending(), 0);
    }

    void backRestoresTheDataSetPosition()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("numbers.dat");
        QVERIFY(WriteFile(data, "0011\n0022\n"));
        // Both reads store in word 10, so the word tells which number was read last. Back must
        // return the file position along with the memory, or the repeated step could not read 0022
        // again.
        TMachineFixture f("6510\n6510\n0000\n9900\n");
        f.machine->UseDataSet = 1;
        QVERIFY(OpenDataSetFile(*f.machine, data.toStdString()));
        TOpenDebugger d(f);
        d.dlg.MyStep();
        d.dlg.MyStep();
        QCOMPARE(f.machine->memory[10], " 0022");
        d.dlg.MyBack();
        QCOMPARE(f.machine->memory[10], " 0011");
        d.dlg.MyStep();
        QCOMPARE(f.machine->memory[10], " 0022");
    }

    void animateStepsByItselfAndStopsAtABreakpoint()
    {
        TMachineFixture f(Example(kCountdown));
        TOpenDebugger d(f);
        d.dlg.ToggleBreakpoint(4);
        // The pace is kept from one debugger to the next, so it is set here, not assumed. At 50 a
        // second the four steps to location 4 take about 80 ms, far inside the timeout.
        d.dlg.SetStepsPerSecond(50);
        QCOMPARE(d.dlg.Slider(IDC_DEBUGPACE)->value(), 50);
        QCOMPARE(d.dlg.Static(IDC_DEBUGPACELABEL)->text(), QStringLiteral("50 steps/s"));
        d.dlg.Button(IDC_DEBUGANIMATE)->click();
        QVERIFY(d.dlg.Animating());
        // The steps come from the event loop, which this macro keeps running while it polls; a
        // loop that processed no events would never see the animation end.
        QTRY_VERIFY_WITH_TIMEOUT(!d.dlg.Animating(), 5000);
        QCOMPARE(f.machine->current_instruct, int16_t(4));
        QCOMPARE(d.Next(), QStringLiteral("(04) 1508"));
        QCOMPARE(d.Output(), QStringList{"(10) 0005"});
        QVERIFY(!d.dlg.Button(IDC_DEBUGANIMATE)->isChecked());
        // Pressed again mid-run, it stops.
        d.dlg.SetStepsPerSecond(1);
        // At one step a second the click comes before a step is due, so the location stays 4.
        d.dlg.SetAnimating(true);
        d.dlg.Button(IDC_DEBUGANIMATE)->click();
        QVERIFY(!d.dlg.Animating());
        QCOMPARE(f.machine->current_instruct, int16_t(4));
    }

    // The next-word mark follows the next instruction after a jump, which
    // leaves the specified highlight where it was; the changed marks are on
    // exactly the words and registers the step changed.
    void marksFollowAJumpAStoreAndARead()
    {
        // Word 09 holds the 0007 that LDA 09 loads and STA 10 stores. The jump at 01 skips word
        // 02, and the zeros at 05 are the halt that ends the run.
        TMachineFixture f("1209\n7503\n0000\n2010\n6511\n0000\n0000\n0000\n0000\n0007\n9900\n");
        TOpenDebugger d(f);
        QCOMPARE(Marked(d.Memory(), TDebugMark::Next), QStringList{"(00) 1209"});
        d.dlg.MyStep(); // LDA 09
        QVERIFY(Marked(d.Memory(), TDebugMark::Changed).isEmpty());
        QVERIFY(d.dlg.LineEdit(IDC_DEBUGAREG)->property("telkChanged").toBool());
        d.dlg.MyStep(); // UNJ 03
        QCOMPARE(Marked(d.Memory(), TDebugMark::Next), QStringList{"(03) 2010"});
        QCOMPARE(d.Memory()->textCursor().selectedText(), QStringLiteral("(00) 1209 "));
        // The jump wrote no register, so the mark LDA left on A is gone: changed marks tell about
        // the latest step alone.
        QVERIFY(!d.dlg.LineEdit(IDC_DEBUGAREG)->property("telkChanged").toBool());
        d.dlg.MyStep(); // STA 10
        QCOMPARE(Marked(d.Memory(), TDebugMark::Changed), QStringList{"(10) 0007"});
        QCOMPARE(Marked(d.Memory(), TDebugMark::Next), QStringList{"(04) 6511"});
        AnswerInput(QStringLiteral("0033"));
        d.dlg.MyStep(); // RDI 11
        QCOMPARE(Marked(d.Memory(), TDebugMark::Changed), QStringList{"(11) 0033"});
        d.dlg.ToggleBreakpoint(5);
        QCOMPARE(Marked(d.Memory(), TDebugMark::Breakpoint), QStringList{"(05) 0000"});
        QCOMPARE(Marked(d.Memory(), TDebugMark::Changed), QStringList{"(11) 0033"});
        TNextAnswer::Box(TBoxAnswer::Ok);
        d.dlg.MyStep(); // HLT: no next instruction to mark
        QVERIFY(Marked(d.Memory(), TDebugMark::Next).isEmpty());
    }

    void keysAndToolTips()
    {
        TMachineFixture f(Example(kCountdown));
        TOpenDebugger d(f);
        d.dlg.activateWindow();
        // Qt gives shortcuts to the active window, so the keys wait until the dialog has been
        // activated.
        QVERIFY(QTest::qWaitForWindowActive(&d.dlg));
        QTest::keyClick(&d.dlg, Qt::Key_F10);
        QCOMPARE(f.machine->countexec, int16_t(1));
        QTest::keyClick(&d.dlg, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(f.machine->countexec, int16_t(0));
        d.dlg.ToggleBreakpoint(2);
        QTest::keyClick(&d.dlg, Qt::Key_F5);
        QCOMPARE(f.machine->current_instruct, int16_t(2));
        QVERIFY(d.dlg.Button(IDC_DEBUGSTEP)->toolTip().contains("F10"));
        QVERIFY(d.dlg.Button(IDC_DEBUGGO)->toolTip().contains("F5"));
        QVERIFY(d.dlg.Button(IDC_DEBUGBACK)->toolTip().contains("Shift+F10"));
        // Enter still steps: Step stays the default button.
        QVERIFY(d.dlg.Button(IDC_DEBUGSTEP)->isDefault());
    }

    void inputDialogOfAContinuousRunNamesNoReader()
    {
        TMachineFixture f("6510\n9900\n");
        // A start value the label would not hold tells an empty label from a dialog that never
        // opened.
        QString reader = QStringLiteral("unset");
        TNextAnswer::Dialog([&](QDialog& dialog) {
            reader = static_cast<TDataInputDlg&>(dialog).Static(IDC_INPUTREADER)->text();
            static_cast<TDialog&>(dialog).CmCancel();
        });
        TInputDialogSource source(nullptr);
        QVERIFY(!source.AskNumber(*f.machine));
        QCOMPARE(reader, QString());
    }

    // Beside the Next Instruction box, every operation of the table in
    // words; a word that is no operation says so; past 99, nothing.
    void decodedNextInstructionForEveryOperation()
    {
        for (const TOperationRow& row : kOperationTable) {
            char word[8];
            // %02d keeps codes below 10 two digits wide. Code 12 gives 1222, for which the words
            // are LDA 22  (A := word 22).
            std::snprintf(word, sizeof word, "%02d22\n", static_cast<int>(row.code));
            TMachineFixture f(std::string(word) + "9900\n");
            TOpenDebugger d(f);
            char decoded[64];
            // The table's text is itself a format for the address; one with no place for it, such
            // as halt, ignores the extra argument, as printf allows.
            std::snprintf(decoded, sizeof decoded, row.decoded, 22);
            const QString expected = QStringLiteral("%1 22  (%2)").arg(QLatin1String(row.mnemonic), QLatin1String(decoded));
            QCOMPARE(d.dlg.Static(IDC_DEBUGDECODED)->text(), expected);
            QCOMPARE(d.Next(), QStringLiteral("(00) %1").arg(QLatin1String(word, 4)));
        }
        TMachineFixture f("1299\n7510\n9900\n");
        TOpenDebugger d(f);
        QCOMPARE(d.dlg.Static(IDC_DEBUGDECODED)->text(), QStringLiteral("LDA 99  (A := word 99)"));
        d.dlg.MyStep();
        QCOMPARE(d.dlg.Static(IDC_DEBUGDECODED)->text(), QStringLiteral("UNJ 10  (jump to 10)"));
        d.dlg.MyStep(); // to 10, a word of zeros: HLT
        QCOMPARE(d.dlg.Static(IDC_DEBUGDECODED)->text(), QStringLiteral("HLT 00  (halt)"));
        TMachineFixture g("4410\n9900\n");
        TOpenDebugger e(g);
        QCOMPARE(e.dlg.Static(IDC_DEBUGDECODED)->text(), QString::fromLatin1(kNoOperationText));
        TNextAnswer::Box(TBoxAnswer::Ok);
        e.dlg.MyStep(); // the illegal code halts: both boxes are emptied
        QCOMPARE(e.Next(), QString());
        QCOMPARE(e.dlg.Static(IDC_DEBUGDECODED)->text(), QString());
    }

    void specifiedControlsKeepTheirTexts()
    {
        TMachineFixture f(Example(kCountdown));
        TOpenDebugger d(f);
        QCOMPARE(d.dlg.windowTitle(), QStringLiteral("TELK Debugger"));
        QCOMPARE(d.dlg.Button(IDC_DEBUGSTEP)->text(), QStringLiteral("Step"));
        QCOMPARE(d.dlg.Button(IDC_DEBUGRESTART)->text(), QStringLiteral("Restart"));
        QCOMPARE(d.dlg.Button(TDialog::IdCancel)->text(), QStringLiteral("Exit"));
        QCOMPARE(d.Next(), QStringLiteral("(00) 1209"));
    }

};

// Supplies main() for the test class. The .moc include has to follow because a Q_OBJECT class
// declared in a .cpp file needs its generated code compiled with it.
QTEST_MAIN(TDebuggerTest)
#include "debugger_test.moc"
