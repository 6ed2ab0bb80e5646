// The editor's additions: the live marks of assembly, machine-code and data
// set documents with their tips, Next and Previous Error, the way from a
// listing row to its line, field Tab, the caret's field, the zoom, and that
// none of it changes a listing, the output queue or a saved file.
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>

#include "appfixture.h"
#include "assembler/asmdlg.h"
#include "assembler/telkasm.h"
#include "machine/telkstrc.h"
#include "resources/editorids.h"
#include "shell/columnguides.h"
#include "shell/editordecorations.h"
#include "shell/editormargin.h"
#include "shell/editorsettings.h"
#include "shell/livemarker.h"
#include "util/mylistln.h"
#include "util/textlines.h"
#include "views/memdisplaydlg.h"
#include "views/tmyedi.h"

namespace {

// An application with every addition switched on, at 100%, and documents
// written to a folder of its own.
class TMarksApp : public TAppFixture {
public:
    TMarksApp()
    {
        TEditorSettings& settings = TEditorSettings::Instance();
        for (int f = 0; f < TEditorSettings::kFeatureCount; ++f)
            settings.SetOn(static_cast<TEditorSettings::TFeature>(f), true);
        settings.ZoomReset();
    }

    TMyMDIChild* OpenText(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        if (!WriteFile(path, bytes))
            return nullptr;
        TMyMDIChild* child = Open(path);
        if (child != nullptr)
            Decorations(child)->Marker()->CheckNow();
        return child;
    }

    static TEditorDecorations* Decorations(TMyMDIChild* child) { return TEditorDecorations::Of(child->tedit); }

    QTemporaryDir folder;
};

// The middle of column (from 1) of line (from 0), in the viewport.
QPoint FieldPoint(TMyEditFile* edit, int line, int column)
{
    const QRect row = edit->cursorRect(QTextCursor(edit->document()->findBlockByNumber(line)));
    const double width = QFontMetricsF(edit->font()).horizontalAdvance(QLatin1Char('M'));
    return QPoint(static_cast<int>(ColumnX(edit, column - 1) + width / 2), row.center().y());
}

QByteArray Lines(std::initializer_list<const char*> lines)
{
    QByteArray text;
    for (const char* line : lines)
        text += QByteArray(line) + "\n";
    return text;
}

const char kX[] = "X     DEC 0001";
const char kEnd[] = "      END";

int CaretLine(TMyEditFile* edit) { return edit->textCursor().blockNumber(); }
int CaretColumn(TMyEditFile* edit) { return edit->textCursor().positionInBlock() + 1; }

} // namespace

class TEditorMarksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void oneErrorLineIsMarkedOnItsField_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("L") << QByteArray("1AB   NOP") << 2 << "L=Location Field";
        QTest::newRow("M") << QByteArray("X     NOP") << 1 << "M=Multiply Defined Symbol";
        QTest::newRow("O") << QByteArray("      lda X") << 8 << "O=OpCode";
        QTest::newRow("A") << QByteArray("      LDA 0025") << 12 << "A=Address";
        QTest::newRow("U") << QByteArray("      LDA Y") << 11 << "U=Undefined Symbol";
        QTest::newRow("X") << QByteArray("      LDA X   -9") << 14 << "X=Address out of Range";
        QTest::newRow("S") << QByteArray("      LDA X   *1") << 15 << "S=Sign Field";
        QTest::newRow("N") << QByteArray("      LDA X   +") << 16 << "N=Number Field";
        QTest::newRow("B columns 5-6") << QByteArray("    x NOP") << 5 << "B=Blank Field";
        QTest::newRow("B column 10") << QByteArray("      NOPxX") << 10 << "B=Blank Field";
        QTest::newRow("B columns 17-19") << QByteArray("      NOP X     x") << 17 << "B=Blank Field";
    }

    void oneErrorLineIsMarkedOnItsField()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, column);
        QFETCH(QString, meaning);
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("one.asm", Lines({kX, line.constData(), kEnd}));
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        const QMap<int, QString>& marks = decorations->Margin()->LineMarks(TMarginMark::Error);
        QCOMPARE(marks.keys(), QList<int>{1});
        QCOMPARE(marks.value(1), meaning);
        QCOMPARE(decorations->Margin()->TipAt(1), meaning);
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, column)), meaning);
        // Nothing on the correct lines, nor beside the field.
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 0, column)), QString());
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, 40)), QString());
    }

    void letterlessErrorsStandOnTheLastLineAndInTheStatusBar()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("noend.asm", Lines({"      NOP", "      HLT"}));
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        QCOMPARE(decorations->Margin()->LineMarks(TMarginMark::Error).keys(), QList<int>{1});
        QCOMPARE(decorations->Margin()->TipAt(1), QStringLiteral("Program Missing End"));
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, 2)), QStringLiteral("Program Missing End"));
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), QStringLiteral("Program Missing End"));
        // Typing the end takes the mark and the message away once the typing pauses.
        child->tedit->moveCursor(QTextCursor::End);
        QTest::keyClicks(child->tedit, "      END");
        QTRY_VERIFY(decorations->Margin()->LineMarks(TMarginMark::Error).isEmpty());
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), QString());
    }

    void theStatusMessageBelongsToTheActiveDocument()
    {
        TMarksApp fx;
        TMyMDIChild* broken = fx.OpenText("broken.asm", Lines({"      NOP"}));
        QVERIFY(broken != nullptr);
        QCOMPARE(fx.app->Frame->statusBar()->currentMessage(), QStringLiteral("Program Missing End"));
        TMyMDIChild* fine = fx.OpenText("fine.asm", Lines({"      NOP", kEnd}));
        QVERIFY(fine != nullptr);
        fine->tedit->setFocus();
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

    void machineCodeMarksCarryTheLoadersTextAndWordsAreNamed()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("prog.tlk", Lines({"1205 LDA", "1406", "12", "9900"}));
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        QCOMPARE(decorations->Margin()->LineMarks(TMarginMark::Error).keys(), QList<int>{2});
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 2, 1)),
                 QStringLiteral("Program Error Loading (02)\n9900 Inserted\nBegin Execution At (00)"));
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
                 QStringLiteral("Incorrect Data\nYou Must Choose a Number\nBetween 9999 and -999\nEx: 0001,-023,7823"));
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
        QCOMPARE(QSettings().value(QStringLiteral("Editor/LiveMarks")).toBool(), false);
        QVERIFY(TMarksApp::Decorations(child)->Margin()->LineMarks(TMarginMark::Error).isEmpty());
        QVERIFY(!fx.Enabled(CM_NEXTERROR));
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
                const QRect at = view->cursorRect(QTextCursor(row));
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at.center() + QPoint(40, 0));
            }
            clicked = !dialog.isVisible();
        });
        QVERIFY(fx.Trigger(CM_ASSEMBLE));
        QVERIFY(clicked);
        if (line < 0) {
            QTest::qWait(50);
            if (edit != nullptr)
                QCOMPARE(CaretLine(edit), 0);
            return;
        }
        QTRY_COMPARE(CaretLine(edit), line);
        QCOMPARE(CaretColumn(edit), column);
        QCOMPARE(fx.Active(), child.data());
    }

    void fieldTabGoesFromFieldToField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("label, operation, address") << "LOOP\tLDA\tX" << "LOOP  LDA X";
        QTest::newRow("every field start") << "\t\t\t\t\tR" << "                   R";
        QTest::newRow("sign and number") << "\tLDA\tX\t+1\tR" << "      LDA X   +1   R";
        QTest::newRow("number without sign") << "\tLDA\tX\t\t1" << "      LDA X    1";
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
        for (const int expected : {20, 16, 15, 11, 7, 1, 1}) {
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
        QTRY_VERIFY(edit->hasFocus());
        auto* field = fx.app->Frame->statusBar()->findChild<QLabel*>("FieldNameField");
        const struct {
            int column;
            const char* name;
        } stops[] = {{1, "Label"}, {5, "Blank"}, {7, "Operation"}, {11, "Address"},
                     {15, "Sign"},  {16, "Number"}, {20, "Remarks"}};
        for (const auto& stop : stops) {
            QTextCursor cursor(edit->document()->firstBlock());
            cursor.setPosition(stop.column - 1);
            edit->setTextCursor(cursor);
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
        const int numbersOnly = margin->WidthNeeded();
        margin->SetLineMarks(TMarginMark::Breakpoint, {{2, QStringLiteral("Breakpoint")}});
        QVERIFY(margin->WidthNeeded() > numbersOnly);
        QCOMPARE(margin->TipAt(2), QStringLiteral("Breakpoint"));
        QSignalSpy clicks(margin, &TEditorMargin::marksClicked);
        const QRect line = child->tedit->cursorRect(QTextCursor(child->tedit->document()->findBlockByNumber(1)));
        QTest::mouseClick(margin, Qt::LeftButton, Qt::NoModifier, QPoint(margin->width() - 3, line.center().y()));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        margin->SetLineMarks(TMarginMark::Breakpoint, {});
        QCOMPARE(margin->WidthNeeded(), numbersOnly);
    }

    void zoomKeepsTheMemoryRowsVisible()
    {
        TMarksApp fx;
        int rowsAt200 = 0;
        QSize grown;
        QSize before;
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* memory = qobject_cast<TMemDisplayDlg2*>(&dialog);
            QVERIFY(memory != nullptr);
            before = dialog.size();
            TEditorSettings::Instance().SetZoom(200);
            TMyEdit* view = memory->MemoryView();
            rowsAt200 = view->viewport()->height() / QFontMetrics(view->font()).lineSpacing();
            grown = dialog.size();
            QVERIFY(dialog.rect().contains(view->geometry()));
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
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(child->tedit, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(TEditorSettings::Instance().Zoom(), 50);
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(child->tedit->viewport(), &wheel);
        QCOMPARE(TEditorSettings::Instance().Zoom(), 60);
        QTest::keyClick(child->tedit, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(TEditorSettings::Instance().Zoom(), 100);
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
        TEditorSettings::Instance().ZoomReset();
        QVERIFY(atHundred.contains(QStringLiteral("remark 79")));
        QCOMPARE(atThreeHundred, atHundred);
    }

    void marksChangeNoListingQueueOrSavedFile()
    {
        TMarksApp fx;
        const QByteArray text = Lines({"      lda X", "ab    NOP", kX, "      LDA Y  +"});
        TMyMDIChild* child = fx.OpenText("same.asm", text);
        QVERIFY(child != nullptr);
        QVERIFY(!TMarksApp::Decorations(child)->Margin()->LineMarks(TMarginMark::Error).isEmpty());
        QCOMPARE(OutputLines.Length(), 0);
        // The listing the Asm command shows is the core's listing of the text.
        TTextLines lines(text.toStdString());
        TTelkStruct machine(1u);
        machine.editfileptr = &lines;
        auto assembler = std::make_unique<TAsmStruct>();
        TList<char*> queue;
        Assemble(*assembler, machine, queue);
        QString expected;
        for (queue.Head(); queue.Length() != 0; queue.Remove())
            expected += QString::fromLatin1(queue.Retrieve());
        QString listing;
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&listing](QDialog& dialog) {
            listing = qobject_cast<TAsmDlg*>(&dialog)->ListingView()->GetText().replace(
                QLatin1Char('\n'), QStringLiteral("\r\n"));
        });
        QVERIFY(fx.Trigger(CM_ASSEMBLE));
        QCOMPARE(listing, expected);
        // Typing and undoing leave the saved bytes as they were.
        QTest::keyClicks(child->tedit, "x");
        child->tedit->Undo();
        child->tedit->document()->setModified(true);
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(child->tedit->FileName()), text);
    }

private:
    static bool meaning(const QString& a, const char* b) { return a == QLatin1String(b); }
};

QTEST_MAIN(TEditorMarksTest)
#include "editormarks_test.moc"
