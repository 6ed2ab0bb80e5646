// The live marks of assembly, machine-code and data set documents with
// their tips, Next and Previous Error, and the way from a listing row to its
// line.
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

#include "desktop/views/asmdlg.h"
#include "marksfixture.h"
#include "desktop/resources/editorids.h"
#include "desktop/editor/editormargin.h"
#include "desktop/views/tmyedi.h"

class TEditorMarksTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the writable standard paths already point to test
    // locations when the first application is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The column lies inside the field the mark must cover, which need not be where the bad
    // character stands. In the X row the minus is in column 15, yet the tip is asked for in column
    // 14, still part of the address field.
    void oneErrorLineIsMarkedOnItsField_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("meaning");
        // What the tip says first: what is wrong, in the student's terms.
        QTest::addColumn<QString>("why");
        QTest::newRow("L") << QByteArray("1AB   NOP") << 2 << "L=Location Field"
                                         << "1AB: a label begins with a capital letter";
        QTest::newRow("M") << QByteArray("X     NOP") << 1 << "M=Multiply Defined Symbol"
                                         << "X is already defined";
        QTest::newRow("O") << QByteArray("      lda X") << 8 << "O=OpCode"
                                         << "lda: an operation is written in capitals";
        QTest::newRow("A") << QByteArray("      LDA 0025") << 12 << "A=Address"
                                         << "0025: an instruction names its address by a label";
        QTest::newRow("U") << QByteArray("      LDA Y") << 11 << "U=Undefined Symbol"
                                         << "Y is not defined";
        QTest::newRow("X") << QByteArray("      LDA X   -9") << 14 << "X=Address out of Range"
                                         << "X-9 lies outside locations 00 to 99";
        QTest::newRow("S") << QByteArray("      LDA X   *1") << 15 << "S=Sign Field"
                                         << "the sign is +, - or blank";
        // This line has 15 characters, so column 16 lies just past its end: the tip must appear
        // where the missing digit belongs, though there is no text.
        QTest::newRow("N") << QByteArray("      LDA X   +") << 16 << "N=Number Field"
                                         << "after + or -, one digit in column 16";
        QTest::newRow("B columns 5-6") << QByteArray("    x NOP") << 5 << "B=Blank Field"
                                         << "columns 5-6 must be blank: the operation starts in column 7";
        QTest::newRow("B column 10") << QByteArray("      NOPxX") << 10 << "B=Blank Field"
                                         << "column 10 must be blank: the address starts in column 11";
        QTest::newRow("B columns 17-19") << QByteArray("      NOP X     x") << 17 << "B=Blank Field"
                                         << "columns 17-19 must be blank: remarks start in column 20";
    }

    // The line under test stands between kX, which defines X, and kEnd, so its own error is the
    // sole one. That is also why a second X in column 1 counts as multiply defined.
    void oneErrorLineIsMarkedOnItsField()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, column);
        QFETCH(QString, meaning);
        QFETCH(QString, why);
        // The legend's text stays beside the words, never in their place.
        const QString tip = why + QLatin1Char('\n') + meaning;
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("one.asm", Lines({kX, line.constData(), kEnd}));
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        const QMap<int, QString>& marks = decorations->Margin()->LineMarks(TMarginMark::Error);
        QCOMPARE(marks.keys(), QList<int>{1});
        QCOMPARE(marks.value(1), tip);
        QCOMPARE(decorations->Margin()->TipAt(1), tip);
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, column)), tip);
        // Nothing on the correct lines, nor beside the field.
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 0, column)), QString());
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, 40)), QString());
    }

    // A missing END belongs to no field, so the mark needs a place of its own: the last line,
    // index 1 here, past its text. HLT ends in column 9, so column 11 shows the tip and column 2
    // does not.
    void letterlessErrorsStandOnTheLastLineAndInTheStatusBar()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("noend.asm", Lines({"      NOP", "      HLT"}));
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        QCOMPARE(decorations->Margin()->LineMarks(TMarginMark::Error).keys(), QList<int>{1});
        const QString missingEnd = QStringLiteral("the program has no END\nProgram Missing End");
        QCOMPARE(decorations->Margin()->TipAt(1), missingEnd);
        // Just past the end of the line, where the END would follow.
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, 11)), missingEnd);
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, 2)), QString());
        // The status bar carries the assembler's message alone, while the tip puts the plain
        // explanation in front of it.
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), QStringLiteral("Program Missing End"));
        // Typing the end takes the mark and the message away once the typing pauses.
        child->tedit->moveCursor(QTextCursor::End);
        QTest::keyClicks(child->tedit, "      END");
        QTRY_VERIFY(decorations->Margin()->LineMarks(TMarginMark::Error).isEmpty());
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), QString());
    }

    // Two documents are open, one without an END and one correct. The message must go when the
    // correct one becomes active and return with the broken one, although neither text changes in
    // between.
    void theStatusMessageBelongsToTheActiveDocument()
    {
        TMarksApp fx;
        TMyMDIChild* broken = fx.OpenText("broken.asm", Lines({"      NOP"}));
        QVERIFY(broken != nullptr);
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), QStringLiteral("Program Missing End"));
        TMyMDIChild* fine = fx.OpenText("fine.asm", Lines({"      NOP", kEnd}));
        QVERIFY(fine != nullptr);
        fine->tedit->setFocus();
        // Waits instead of comparing at once, because the message follows the activation and focus
        // events.
        QTRY_COMPARE(fx.app->Frame->statusBar()->currentMessage(), QString());
        fx.app->Client->setActiveSubWindow(broken);
        broken->tedit->setFocus();
        QTRY_COMPARE(fx.app->Frame->statusBar()->currentMessage(), QStringLiteral("Program Missing End"));
    }

    void memoryOverflowIsReported()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("full.asm", Lines({kX, "      BSS 0100", kEnd}));
        QVERIFY(child != nullptr);
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), QStringLiteral("Memory Overflow in Previous Instruction"));
        QVERIFY(TMarksApp::Decorations(child)->Margin()->TipAt(2).contains("Memory Overflow in Previous Instruction"));
    }

    // Lines load one word each, so line index 2 is location 02, the number in the loader's text. A
    // correct word gets a tip that splits it in two: 1406 is operation 14 and address 06, hence "A
    // := A + word 06".
    void machineCodeMarksCarryTheLoadersTextAndWordsAreNamed()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("prog.tlk", Lines({"1205 LDA", "1406", "12", "9900"}));
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        QCOMPARE(decorations->Margin()->LineMarks(TMarginMark::Error).keys(), QList<int>{2});
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 2, 1)),
                 QStringLiteral("12: a word has four digits\n"
                                "Program Error Loading (02)\n9900 Inserted\nBegin Execution At (00)"));
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, 2)), QStringLiteral("14 IAD: A := A + word 06"));
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 0, 3)), QStringLiteral("12 LDA: A := word 05"));
    }

    void machineCodeWithoutEndIsReportedOnItsLastLine()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("noend.tlk", Lines({"1205", "0000"}));
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        QCOMPARE(decorations->Margin()->LineMarks(TMarginMark::Error).keys(), QList<int>{1});
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(),
                 QStringLiteral("Program Missing End  9900 Inserted at Loc (02)  Begin Execution at (00)"));
    }

    void dataSetLinesAReadRefusesAreMarked()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("numbers.dat", Lines({"0012", "", "12", "-003 a remark", "12345"}));
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        QCOMPARE(decorations->Margin()->LineMarks(TMarginMark::Error).keys(), (QList<int>{1, 2, 4}));
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 2, 1)),
                 QStringLiteral("12: a word has four digits\n"
                                "Incorrect Data\nYou Must Choose a Number\nBetween 9999 and -999\nEx: 0001,-023,7823"));
    }

    void nextAndPreviousErrorGoRoundTheMarkedLines()
    {
        TMarksApp fx;
        TMyMDIChild* child =
            fx.OpenText("errs.asm", Lines({"      lda X", kX, "      LDA Y", "      NOP", "ab    NOP", kEnd}));
        QVERIFY(child != nullptr);
        TMyEditFile* edit = child->tedit;
        edit->moveCursor(QTextCursor::Start);
        const struct {
            int command;
            int line;
            int column;
        } steps[] = {{CM_NEXTERROR, 2, 11}, {CM_NEXTERROR, 4, 1}, {CM_NEXTERROR, 0, 7},
                     {CM_PREVERROR, 4, 1},  {CM_PREVERROR, 2, 11}, {CM_PREVERROR, 0, 7}};
        for (const auto& step : steps) {
            QVERIFY(fx.Trigger(step.command));
            QCOMPARE(CaretLine(edit), step.line);
            QCOMPARE(CaretColumn(edit), step.column);
        }
        // The keys, typed in the editor.
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_F8);
        QCOMPARE(CaretLine(edit), 2);
        QTest::keyClick(edit, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(CaretLine(edit), 0);
        // Switched off, the marks go and so do the commands.
        QVERIFY(fx.Trigger(CM_VIEWLIVEMARKS));
        QVERIFY(!fx.Action(CM_VIEWLIVEMARKS)->isChecked());
        // The choice is stored the moment the command runs, not when the application ends.
        QCOMPARE(QSettings().value(QStringLiteral("Editor/LiveMarks")).toBool(), false);
        QVERIFY(TMarksApp::Decorations(child)->Margin()->LineMarks(TMarginMark::Error).isEmpty());
        QVERIFY(!fx.Enabled(CM_NEXTERROR));
        // Switching on again has to bring the command back at once, without an edit to start a new
        // check. It also leaves the stored setting at true for the tests that follow.
        QVERIFY(fx.Trigger(CM_VIEWLIVEMARKS));
        QVERIFY(fx.Enabled(CM_NEXTERROR));
        QCOMPARE(QSettings().value(QStringLiteral("Editor/LiveMarks")).toBool(), true);
    }

    void listingRowPutsTheCaretOnItsLine_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("unchanged") << QString() << 3 << 11;
        QTest::newRow("enter on the row") << QStringLiteral("enter") << 3 << 11;
        // The line is shorter now: the caret stands at its end.
        QTest::newRow("edited") << QStringLiteral("edit") << 3 << 2;
        QTest::newRow("too short now") << QStringLiteral("shorten") << -1 << -1;
        QTest::newRow("closed") << QStringLiteral("close") << -1 << -1;
    }

    void listingRowPutsTheCaretOnItsLine()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, line);
        QFETCH(int, column);
        TMarksApp fx;
        // Guarded pointers, because the "closed" row destroys the window and its editor while the
        // test still holds them.
        QPointer<TMyMDIChild> child =
            fx.OpenText("jump.asm", Lines({kX, "      NOP", "      HLT", "      LDA Y", kEnd}));
        QVERIFY(child != nullptr);
        QPointer<TMyEditFile> edit = child->tedit;
        edit->moveCursor(QTextCursor::Start);
        bool clicked = false;
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* listing = qobject_cast<TAsmDlg*>(&dialog);
            QVERIFY(listing != nullptr);
            if (meaning(meanwhile, "edit"))
                edit->SetText(QStringLiteral("a\nb\nc\nd\ne\n"));
            else if (meaning(meanwhile, "shorten"))
                edit->SetText(QStringLiteral("a\n"));
            else if (meaning(meanwhile, "close")) {
                child->ConfirmClose();
                child->close();
                QTRY_VERIFY(child.isNull());
            }
            TMyEdit* view = listing->ListingView();
            // The fourth row of the listing is source line 4, "LDA Y" with a "U".
            const QTextBlock row = view->document()->findBlockByNumber(3 + 3);
            QVERIFY(row.text().startsWith("U "));
            if (meaning(meanwhile, "enter")) {
                view->setTextCursor(QTextCursor(row));
                QTest::keyClick(view, Qt::Key_Return);
            } else {
                // The caret rectangle marks the start of the row; 40 pixels to the right the click
                // lands on its text.
                const QRect at = view->cursorRect(QTextCursor(row));
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at.center() + QPoint(40, 0));
            }
            // Picking a row has to close the listing, even when its source line no longer exists.
            clicked = !dialog.isVisible();
        });
        QVERIFY(fx.Trigger(CM_ASSEMBLE));
        QVERIFY(clicked);
        if (line < 0) {
            // Gives a late jump time to show itself; without the wait the check would pass before
            // the caret could move. In the closed case there is no editor left to look at.
            QTest::qWait(50);
            if (edit != nullptr)
                QCOMPARE(CaretLine(edit), 0);
            return;
        }
        QTRY_COMPARE(CaretLine(edit), line);
        QCOMPARE(CaretColumn(edit), column);
        QCOMPARE(fx.Active(), child.data());
    }

private:
    // An exact comparison, so the empty text of the "unchanged" row matches none of the branches
    // and ends in the plain double-click.
    static bool meaning(const QString& a, const char* b) { return a == QLatin1String(b); }
};

QTEST_MAIN(TEditorMarksTest)
#include "editormarks_test.moc"
