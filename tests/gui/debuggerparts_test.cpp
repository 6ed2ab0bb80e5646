// The debugger's pieces on their own and the breakpoints of a document
// window: the mark colours, the memory entry under a position of the dump,
// where the Input dialog opens, and View > Toggle Breakpoint (F9) from a
// source line, kept by the document across debugger runs.
#include <QLineEdit>
#include <QPalette>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "appfixture.h"
#include "desktop/debugger/debugdlg.h"
#include "desktop/debugger/debugdlgmarks.h"
#include "desktop/debugger/debugdlgplace.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/editor/breakpointlines.h"
#include "desktop/editor/steplines.h"
#include "core/util/textlines.h"
#include "core/text/memorydump.h"

namespace {

// Checks the debugger's free functions for mark colours, dialog placement and dump positions with
// plain values, then follows one breakpoint through a whole application window. The placement and
// position tests are table driven: QtTest runs the slot ending in _data first and then the test
// once for each row. The last test loads the squares source through this helper, assembles it, and
// checks that document, editor marks and debugger share one set of breakpoints. Answers for boxes
// sit in TNextAnswer's static state, reset before each test and queued before the command that
// needs them.
std::string Example(const char* name)
{
    std::string text;
    ReadDocumentFile(std::string(TELK_EXAMPLES_DIR) + "/" + name, text);
    return text;
}

} // namespace

class TDebuggerPartsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TNextAnswer::Reset();
        TNextAnswer::SetUnattended(true);
    }

    void cleanup() { QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; "))); }

    void marksComeFromThePalette()
    {
        QPalette light;
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Highlight, QColor(48, 140, 198));
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Highlight, QColor(38, 79, 120));
        // The bases have lightness 255 and 30, so the comparisons with 128 ask for light marks on
        // the first palette and dark ones on the second.
        for (const QPalette& palette : {light, dark}) {
            const TDebugMarkColors c = DebugMarkColors(palette);
            const QColor base = palette.color(QPalette::Base);
            QVERIFY(c.next != c.changed);
            QVERIFY(c.next != palette.color(QPalette::Highlight));
            // Both backgrounds stay on the base's side of light and dark.
            QCOMPARE(c.next.lightness() < 128, base.lightness() < 128);
            QCOMPARE(c.changed.lightness() < 128, base.lightness() < 128);
        }
    }

    void inputDialogOpensClearOfTheMemoryBox_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("memory");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1600, 1000);
        // The owner ends at 100 + 760 = 860, and a gap of 8 gives 868; the dialog's 250 pixels end
        // at 1118, inside the screen's 1600.
        QTest::newRow("room on the right") << QRect(100, 100, 760, 400) << QRect(102, 130, 370, 330)
                                           << QPoint(868, 100);
        // On the right the dialog would run from 1568 to 1818, past the screen, so it goes left of
        // the owner: 800 - 8 - 250 = 542.
        QTest::newRow("room on the left only") << QRect(800, 100, 760, 400) << QRect(802, 130, 370, 330)
                                               << QPoint(792 - 250, 100);
        // The owner fills the screen's width, so the dialog goes inside it, 8 past the memory
        // box's edge at 372 and centred in height at 200.
        QTest::newRow("over the right column") << QRect(0, 100, 1600, 400) << QRect(2, 130, 370, 330)
                                               << QPoint(380, 100 + (400 - 200) / 2);
    }

    void inputDialogOpensClearOfTheMemoryBox()
    {
        QFETCH(QRect, owner);
        QFETCH(QRect, memory);
        QFETCH(QPoint, expected);
        // The expected points in the rows are worked out for this size, so the two change
        // together.
        const QSize size(250, 200);
        const QRect screen(0, 0, 1600, 1000);
        const QPoint at = PlaceClearOf(owner, memory, size, screen);
        QCOMPARE(at, expected);
        QVERIFY(!QRect(at, size).intersects(memory));
        QVERIFY(screen.contains(QRect(at, size)));
    }

    void locationAtAPositionOfTheDump_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("location");
        // The dump's first row: "(00) 0000 (20) 0000 ..."
        QTest::newRow("opening parenthesis") << 0 << 0;
        QTest::newRow("last digit of the word") << 8 << 0;
        // An entry such as "(00) 0000" takes positions 0 to 8; the blank at 9 belongs to no entry
        // and gives -1.
        QTest::newRow("blank between entries") << 9 << -1;
        QTest::newRow("second entry") << 11 << 20;
        // The second row starts at 51. Column 45 falls in its fifth entry, which covers 40 to 48;
        // locations rise by 20 across and by 1 down, hence 81.
        QTest::newRow("second row, last entry") << 51 + 41 + 4 << 81;
        QTest::newRow("past the text") << 5000 << -1;
    }

    void locationAtAPositionOfTheDump()
    {
        QFETCH(int, position);
        QFETCH(int, location);
        TTelkStruct machine(7u);
        FillMachine(machine, " 0000");
        char dump[kMemoryDumpSize];
        BuildMemoryDump(machine, dump, sizeof dump);
        // The positions in the rows count a line end as one character, so CR LF must be reduced to
        // LF first.
        const QString text = QString::fromLatin1(dump).replace("\r\n", "\n");
        QCOMPARE(LocationAtPosition(text, position), location);
    }

    // F9 on a source line of an assembled document sets the breakpoint at
    // that line's location; the debugger run from the document stops there.
    void breakpointFromASourceLine()
    {
        TAppFixture run;
        FillMachine(TheMachine, " 0000");
        QTemporaryDir dir;
        const QString path = dir.filePath("squares.asm");
        QVERIFY(WriteFile(path, QByteArray::fromStdString(Example("squares.asm"))));
        TMyMDIChild* doc = run.Open(path);
        QVERIFY(doc);
        QVERIFY(!run.Enabled(CM_TOGGLEBREAKPOINT)); // not assembled yet
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(run.Trigger(CM_LOADA));
        QVERIFY(run.Enabled(CM_TOGGLEBREAKPOINT));
        QCOMPARE(run.Action(CM_TOGGLEBREAKPOINT)->shortcut(), QKeySequence(Qt::Key_F9));
        // Line 4: "      PRI SQ", location 03.
        QTextCursor caret(doc->tedit->document()->findBlockByNumber(3));
        doc->tedit->setTextCursor(caret);
        QVERIFY(run.Trigger(CM_TOGGLEBREAKPOINT));
        QCOMPARE(doc->Breakpoints.Locations(), std::vector<int>{3});
        QCOMPARE(BreakpointLinesShown(*doc->tedit), std::vector<int>{4});

        doc->Options.DebugIt = 1;
        doc->EvMDIActivate();
        TNextAnswer::Dialog([](QDialog& dialog) {
            auto& debugger = static_cast<TTELKDebugDlg&>(dialog);
            debugger.MyGo();
            // A failing QCOMPARE returns from the lambda alone, not from the test; breakpoint 8
            // would then stay unset and the check after the run would fail as well.
            QCOMPARE(debugger.LineEdit(IDC_DEBUGNEXT)->text(), QStringLiteral("(03) 6613"));
            debugger.ToggleBreakpoint(8);
        });
        TNextAnswer::Box(TBoxAnswer::Ok); // Load
        QVERIFY(run.Trigger(CM_RUNA));
        QCOMPARE(doc->Breakpoints.Locations(), (std::vector<int>{3, 8}));
        QCOMPARE(BreakpointLinesShown(*doc->tedit), (std::vector<int>{4, 9}));
        // F9 again on line 4 clears it.
        doc->tedit->setTextCursor(caret);
        QVERIFY(run.Trigger(CM_TOGGLEBREAKPOINT));
        QCOMPARE(doc->Breakpoints.Locations(), std::vector<int>{8});
    }

    // In a machine-code document word k is line k + 1 only as far as the
    // loader takes lines: a word past the end word, such as word 08 of a
    // program of seven words and its end, marks no line (not the empty one
    // after the last), as breakpoint or as the next instruction.
    void aWordPastTheProgramMarksNoLine()
    {
        TAppFixture run;
        QTemporaryDir dir;
        const QString path = dir.filePath("seven.tlk");
        QVERIFY(WriteFile(path, "1206\n1407\n2008\n6608\n0000\n0000\n0012\n9900\n"));
        TMyMDIChild* doc = run.Open(path);
        QVERIFY(doc);
        QCOMPARE(doc->tedit->GetNumLines(), 9);
        for (const int location : {3, 7, 8, 20})
            doc->Breakpoints.Toggle(location);
        doc->ShowBreakpoints();
        QCOMPARE(BreakpointLinesShown(*doc->tedit), (std::vector<int>{4, 8}));
        doc->ShowNextLocation(6);
        QCOMPARE(StepLineShown(*doc->tedit), 7);
        doc->ShowNextLocation(8);
        QCOMPARE(StepLineShown(*doc->tedit), 0);
    }
};

QTEST_MAIN(TDebuggerPartsTest)
#include "debuggerparts_test.moc"
