// The editor's additions that are no marks: field Tab, the caret's field,
// the margin's other marks, the zoom, and that none of it changes a
// listing, the output queue, a printed page or a saved file.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>

#include "desktop/views/asmdlg.h"
#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "marksfixture.h"
#include "desktop/resources/editorids.h"
#include "desktop/editor/editormargin.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"
#include "desktop/views/memdisplaydlg.h"
#include "desktop/views/tmyedi.h"

class TEditorFieldsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests and sends QStandardPaths to test locations, so settings
    // kept there do not mix with the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void fieldTabGoesFromFieldToField_data()
    {
        // In this column \t stands for a press of the Tab key; the expected line holds the blanks
        // which that key puts in.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("label, operation, address") << "LOOP\tLDA\tX" << "LOOP  LDA X";
        // Five Tabs from column 1 stop at 7, 11, 15, 16 and 20, so R stands behind 19 blanks.
        QTest::newRow("every field start") << "\t\t\t\t\tR" << "                   R";
        // No Tab between + and 1: the sign fills column 15 and the number starts in 16 right
        // behind it.
        QTest::newRow("sign and number") << "\tLDA\tX\t+1\tR" << "      LDA X   +1   R";
        // The second Tab after X steps over the empty sign column, from 15 to 16.
        QTest::newRow("number without sign") << "\tLDA\tX\t\t1" << "      LDA X    1";
        // AB takes columns 20 and 21, and the Tab behind it moves on to 24.
        QTest::newRow("in the remarks") << "\t\t\t\t\tAB\tC" << "                   AB  C";
    }

    void fieldTabGoesFromFieldToField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("tab.asm", QByteArray());
        QVERIFY(child != nullptr);
        for (const QChar c : typed) {
            if (c == QLatin1Char('\t'))
                QTest::keyClick(child->tedit, Qt::Key_Tab);
            else
                QTest::keyClicks(child->tedit, QString(c));
        }
        // A block's text leaves out the line break, so this compares the bare line, blanks
        // included.
        QCOMPARE(child->tedit->document()->firstBlock().text(), line);
    }

    void shiftTabGoesBackFieldByField()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("back.asm", Lines({"LOOP  LDA X   +1   remark"}));
        QVERIFY(child != nullptr);
        TMyEditFile* edit = child->tedit;
        edit->moveCursor(QTextCursor::Start);
        edit->moveCursor(QTextCursor::EndOfLine);
        // The line has 25 characters, so the caret starts in column 26. The steps visit the field
        // starts backwards, and the repeated 1 shows that a further Shift+Tab at the line's start
        // stays there.
        for (const int expected : {20, 16, 15, 11, 7, 1, 1}) {
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
            QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(CaretColumn(edit), expected);
        }
        QCOMPARE(edit->document()->firstBlock().text(), QStringLiteral("LOOP  LDA X   +1   remark"));
    }

    void tabIsATabWhereFieldTabIsOff()
    {
        TMarksApp fx;
        TMyMDIChild* assembly = fx.OpenText("off.asm", QByteArray());
        QVERIFY(fx.Trigger(CM_VIEWFIELDTAB));
        QTest::keyClicks(assembly->tedit, "LOOP\tLDA");
        QCOMPARE(assembly->tedit->document()->firstBlock().text(), QStringLiteral("LOOP\tLDA"));
        // The command is a toggle, so this turns field Tab on again. The machine-code document
        // below must still get a plain tab, which shows that the kind of document matters as well
        // as the switch.
        QVERIFY(fx.Trigger(CM_VIEWFIELDTAB));
        TMyMDIChild* code = fx.OpenText("code.tlk", QByteArray());
        QTest::keyClicks(code->tedit, "1205\tLDA");
        QCOMPARE(code->tedit->document()->firstBlock().text(), QStringLiteral("1205\tLDA"));
    }

    void caretFieldNameFollowsTheCaret()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("field.asm", Lines({"LOOP  LDA X   +1   remark"}));
        QVERIFY(child != nullptr);
        TMyEditFile* edit = child->tedit;
        edit->setFocus();
        // Focus can arrive late, through the event loop, so the test waits for it before it moves
        // the caret.
        QTRY_VERIFY(edit->hasFocus());
        auto* field = fx.app->Frame->statusBar()->findChild<QLabel*>("FieldNameField");
        // One column for each name; 5 is the first of the two blanks between LOOP and LDA.
        const struct {
            int column;
            const char* name;
        } stops[] = {{1, "Label"}, {5, "Blank"}, {7, "Operation"}, {11, "Address"},
                     {15, "Sign"},  {16, "Number"}, {20, "Remarks"}};
        for (const auto& stop : stops) {
            // Cursor positions count from 0 and this is the first block, so column 7 is position
            // 6.
            QTextCursor cursor(edit->document()->firstBlock());
            cursor.setPosition(stop.column - 1);
            edit->setTextCursor(cursor);
            // Looks the label up again if it was not there before the first caret move; once
            // found, the pointer is kept for the later stops.
            QVERIFY(field != nullptr || (field = fx.app->Frame->statusBar()->findChild<QLabel*>("FieldNameField")));
            QCOMPARE(field->text(), QString::fromLatin1(stop.name));
        }
    }

    void theMarginTakesAnotherKindOfMark()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("plain.txt", Lines({"one", "two", "three"}));
        QVERIFY(child != nullptr);
        TEditorMargin* margin = TMarksApp::Decorations(child)->Margin();
        // The width without marks is the measure for both later checks: wider with a mark, and
        // exactly this again once the marks are gone.
        const int numbersOnly = margin->WidthNeeded();
        margin->SetLineMarks(TMarginMark::Breakpoint, {{2, QStringLiteral("Breakpoint")}});
        QVERIFY(margin->WidthNeeded() > numbersOnly);
        QCOMPARE(margin->TipAt(2), QStringLiteral("Breakpoint"));
        QSignalSpy clicks(margin, &TEditorMargin::marksClicked);
        // Takes the height of the line "two" from the editor and uses it in the margin, which
        // relies on both counting from the same top edge.
        const QRect line = child->tedit->cursorRect(QTextCursor(child->tedit->document()->findBlockByNumber(1)));
        QTest::mouseClick(margin, Qt::LeftButton, Qt::NoModifier, QPoint(margin->width() - 3, line.center().y()));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        margin->SetLineMarks(TMarginMark::Breakpoint, {});
        QCOMPARE(margin->WidthNeeded(), numbersOnly);
    }

    void aBreakpointIsMarkedInTheMargin()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("stop.tlk", Lines({"1205", "1406", "0000", "9900"}));
        QVERIFY(child != nullptr);
        // The command has no line argument here; the caret tells it which line to mark.
        QTextCursor cursor(child->tedit->document()->findBlockByNumber(1));
        child->tedit->setTextCursor(cursor);
        QVERIFY(fx.Trigger(CM_TOGGLEBREAKPOINT));
        TEditorMargin* margin = TMarksApp::Decorations(child)->Margin();
        // Compares the whole list of keys, so a mark on a further line would fail too.
        QCOMPARE(margin->LineMarks(TMarginMark::Breakpoint).keys(), QList<int>{1});
        QVERIFY(fx.Trigger(CM_TOGGLEBREAKPOINT));
        QVERIFY(margin->LineMarks(TMarginMark::Breakpoint).isEmpty());
    }

    void zoomKeepsTheMemoryRowsVisible()
    {
        TMarksApp fx;
        int rowsAt200 = 0;
        QSize grown;
        QSize before;
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* memory = qobject_cast<TMemDisplayDlg2*>(&dialog);
            // Inside the lambda a failed check leaves the lambda alone; rowsAt200 then stays 0 and
            // the check after the trigger fails as well.
            QVERIFY(memory != nullptr);
            before = dialog.size();
            TEditorSettings::Instance().SetZoom(200);
            TMyEdit* view = memory->MemoryView();
            // Integer division counts whole rows: with a spacing of 30 pixels, 600 give 20 rows
            // and 599 give 19.
            rowsAt200 = view->viewport()->height() / QFontMetrics(view->font()).lineSpacing();
            grown = dialog.size();
            QVERIFY(dialog.rect().contains(view->geometry()));
            // Reset while the dialog is still open, because it must shrink back to its first size
            // and not just open at it.
            TEditorSettings::Instance().ZoomReset();
            QCOMPARE(dialog.size(), before);
        });
        QVERIFY(fx.Trigger(CM_MEMDISPLAY));
        QVERIFY2(rowsAt200 >= 20, qPrintable(QString::number(rowsAt200)));
        QVERIFY2(grown.height() > before.height(), qPrintable(QStringLiteral("%1 -> %2").arg(before.height()).arg(grown.height())));
    }

    void zoomKeysAndWheelStayWithinTheirLimits()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.New();
        const int base = child->tedit->font().pixelSize();
        QTest::keyClick(child->tedit, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(TEditorSettings::Instance().Zoom(), 110);
        QVERIFY(child->tedit->font().pixelSize() > base);
        // Six presses lead from 110 down to 50; the other 44 must leave the zoom at that limit.
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(child->tedit, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(TEditorSettings::Instance().Zoom(), 50);
        // An angle delta of 120 is one notch of a common wheel, here one step of 10 up from 50.
        // The event goes to the viewport, where a scroll area receives its wheel events.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(child->tedit->viewport(), &wheel);
        QCOMPARE(TEditorSettings::Instance().Zoom(), 60);
        QTest::keyClick(child->tedit, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(TEditorSettings::Instance().Zoom(), 100);
        // Going down to the limit and back must end at the exact first size, with no rounding left
        // over.
        QCOMPARE(child->tedit->font().pixelSize(), base);
    }

    void zoomDoesNotChangeAPrintedPage()
    {
        TMarksApp fx;
        QByteArray text;
        for (int i = 0; i < 80; ++i)
            text += "      NOP                remark " + QByteArray::number(i) + "\n";
        TMyMDIChild* child = fx.OpenText("print.asm", text);
        QVERIFY(child != nullptr);
        // Prints to a PDF and returns its text as pdftotext lays it out. A failed command, or a
        // tool that cannot be started or takes over 20 seconds, gives an empty string.
        const auto printed = [&fx](const QString& name) {
            const QString path = fx.folder.filePath(name);
            TNextAnswer::PrintTo(path);
            if (!fx.Trigger(CM_FILEPRINT))
                return QString();
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
            if (!pdftotext.waitForFinished(20000))
                return QString();
            // The header's clock may tick between the two prints.
            return QString::fromUtf8(pdftotext.readAllStandardOutput())
                .remove(QRegularExpression(QStringLiteral("DATE: [^\n]*")));
        };
        const QString atHundred = printed(QStringLiteral("100.pdf"));
        TEditorSettings::Instance().SetZoom(300);
        const QString atThreeHundred = printed(QStringLiteral("300.pdf"));
        // Reset before the checks, since a failed one returns at once and would leave the zoom at
        // 300 for the next test.
        TEditorSettings::Instance().ZoomReset();
        // Two failed prints would be equal empty strings; asking for the last of the 80 lines
        // rules that out and shows that the print is complete.
        QVERIFY(atHundred.contains(QStringLiteral("remark 79")));
        QCOMPARE(atThreeHundred, atHundred);
    }

    void marksChangeNoListingQueueOrSavedFile()
    {
        TMarksApp fx;
        // The text has mistakes on purpose: without error marks, which are checked below, the
        // comparisons would prove nothing about marks.
        const QByteArray text = Lines({"      lda X", "ab    NOP", kX, "      LDA Y  +"});
        TMyMDIChild* child = fx.OpenText("same.asm", text);
        QVERIFY(child != nullptr);
        QVERIFY(!TMarksApp::Decorations(child)->Margin()->LineMarks(TMarginMark::Error).isEmpty());
        // Checking the text for marks must leave nothing behind in the shared output queue.
        QCOMPARE(OutputLines.Length(), 0);
        // The listing the Asm command shows is the core's listing of the text.
        TTextLines lines(text.toStdString());
        TTelkStruct machine(1u);
        // The machine keeps a pointer to lines, so lines has to live until Assemble() is done.
        machine.editfileptr = &lines;
        auto assembler = std::make_unique<TAsmStruct>();
        TList<char*> queue;
        Assemble(*assembler, machine, queue);
        QString expected;
        // Empties the queue from the front, joining the rows without adding line ends.
        for (queue.Head(); queue.Length() != 0; queue.Remove())
            expected += QString::fromLatin1(queue.Retrieve());
        QString listing;
        TNextAnswer::Box(TBoxAnswer::Ok);
        // The view's text has bare \n, so they are turned into \r\n to compare with the rows from
        // the queue.
        TNextAnswer::Dialog([&listing](QDialog& dialog) {
            listing = qobject_cast<TAsmDlg*>(&dialog)->ListingView()->GetText().replace(
                QLatin1Char('\n'), QStringLiteral("\r\n"));
        });
        QVERIFY(fx.Trigger(CM_ASSEMBLE));
        QCOMPARE(listing, expected);
        // Typing and undoing leave the saved bytes as they were.
        QTest::keyClicks(child->tedit, "x");
        child->tedit->Undo();
        // Undo can bring the document back to its unmodified state; setting the flag gives the
        // save a modified document to write.
        child->tedit->document()->setModified(true);
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(child->tedit->FileName()), text);
    }

};

QTEST_MAIN(TEditorFieldsTest)
#include "editorfields_test.moc"
