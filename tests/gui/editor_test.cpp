// The source editor: the caret field after keys and edit commands, the edit
// commands' enablers, find and replace, and the lines the core reads.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTemporaryDir>

#include "appfixture.h"
#include "desktop/resources/dialogs.h"

// Drives the source editor through simulated keys and triggered commands, then compares its text,
// the status of commands and the caret field, which reads line:column with both counted from 1.
// Every test builds its own TAppFixture and takes a fresh document from New or Open, so text and
// undo steps do not carry over. The system clipboard is the exception, being shared by the tests
// and by other programs. Message box answers are queued in TNextAnswer before the command that
// raises the box.
class TEditorTest : public QObject {
    Q_OBJECT

private slots:
    void caretFieldFollowsTheKeys()
    {
        TAppFixture fx;
        TMyEditFile* edit = fx.New()->tedit;
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:1"));
        QTest::keyClicks(edit, "ab");
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:3"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(fx.CaretField(), QStringLiteral("  2:1"));
        // A tab counts as one column however wide it is drawn, so tab and x move the field from
        // 2:1 to 2:3.
        QTest::keyClicks(edit, "\tx");
        QCOMPARE(fx.CaretField(), QStringLiteral("  2:3"));
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:3"));
        QTest::keyClick(edit, Qt::Key_Home);
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:1"));
    }

    void backwardsSelectionShowsItsEndLineAndAColumnFromTheCaretLine()
    {
        TAppFixture fx;
        TMyEditFile* edit = fx.New()->tedit;
        edit->SetText(QStringLiteral("line1\nline2\nline3\nline4\nline5\n"));
        QTextCursor cursor(edit->document()->findBlockByNumber(4));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
        edit->setTextCursor(cursor);
        // Drag from line 5, column 3 back to the start of line 2.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
        // The end (line 5, offset 30 with "\r\n" line ends) less the start of line 2 (offset 7).
        QCOMPARE(fx.CaretField(), QStringLiteral("  5:24"));
    }

    void editCommandsUpdateTheCaretField()
    {
        TAppFixture fx;
        TMyEditFile* edit = fx.New()->tedit;
        QTest::keyClicks(edit, "0012");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "9900");
        QVERIFY(fx.Trigger(CM_EDITCLEAR));
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:1"));
        QVERIFY(!fx.Enabled(CM_EDITCLEAR));
        // Clearing has to be a single undoable step: one undo brings back both lines and puts the
        // caret at their end, 2:5.
        QVERIFY(fx.Trigger(CM_EDITUNDO));
        QCOMPARE(edit->GetText(), QStringLiteral("0012\n9900"));
        QCOMPARE(fx.CaretField(), QStringLiteral("  2:5"));
        edit->selectAll();
        QVERIFY(fx.Trigger(CM_EDITCUT));
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:1"));
        // Pastes what the cut just put on the clipboard, so the two steps depend on their order.
        QVERIFY(fx.Trigger(CM_EDITPASTE));
        QCOMPARE(fx.CaretField(), QStringLiteral("  2:5"));
    }

    void editEnablersFollowTheText()
    {
        TAppFixture fx;
        TMyEditFile* edit = fx.New()->tedit;
        // Paste is left out of this list because its state depends on the clipboard, which may
        // already hold text, for instance from the cut in the test before.
        for (const int id : std::initializer_list<int>{CM_EDITUNDO, CM_EDITCUT, CM_EDITCOPY,
                                                       CM_EDITDELETE, CM_EDITCLEAR, CM_EDITFINDNEXT})
            QVERIFY2(!fx.Enabled(id), qPrintable(QString::number(id)));
        // Find and Replace are offered even for an empty document, whereas Find Next in the list
        // above is not, as nothing has been searched for yet.
        QVERIFY(fx.Enabled(CM_EDITFIND));
        QVERIFY(fx.Enabled(CM_EDITREPLACE));
        QTest::keyClicks(edit, "0012");
        QVERIFY(fx.Enabled(CM_EDITUNDO));
        QVERIFY(fx.Enabled(CM_EDITCLEAR));
        QVERIFY(!fx.Enabled(CM_EDITCOPY));
        // Selects the final 2, which is what Copy and Delete need; the later delete therefore
        // leaves 001 with the caret at column 4.
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(fx.Enabled(CM_EDITCOPY));
        QVERIFY(fx.Enabled(CM_EDITDELETE));
        QVERIFY(fx.Trigger(CM_EDITCOPY));
        // Clipboard changes can be reported through the event loop, so the enabler is polled
        // instead of being read once.
        QTRY_VERIFY(fx.Enabled(CM_EDITPASTE));
        QApplication::clipboard()->clear();
        QTRY_VERIFY(!fx.Enabled(CM_EDITPASTE));
        QVERIFY(fx.Trigger(CM_EDITDELETE));
        QCOMPARE(edit->GetText(), QStringLiteral("001"));
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:4"));
    }

    // Undo is offered exactly while there is an edit to take back: after a
    // save as before it, and no longer once everything is taken back.
    void undoFollowsTheEditsNotTheSave()
    {
        // Declared before the fixture so that it is destroyed after it: the application is gone
        // before the folder with its open file is removed.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sum.tlk"));
        QVERIFY(WriteFile(path, "1203\n"));
        TAppFixture fx;
        TMyEditFile* edit = fx.Open(path)->tedit;
        QVERIFY(!fx.Enabled(CM_EDITUNDO));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, "6603");
        QVERIFY(fx.Enabled(CM_EDITUNDO));
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QVERIFY(!edit->IsModified());
        QVERIFY(fx.Enabled(CM_EDITUNDO));
        // The four typed digits merge into one undo step, so a single undo restores the text as
        // opened.
        QVERIFY(fx.Trigger(CM_EDITUNDO));
        QCOMPARE(edit->GetText(), QStringLiteral("1203\n"));
        // The saved file holds 6603 and the text no longer does, so the document counts as
        // modified although nothing is left to undo.
        QVERIFY(edit->IsModified());
        QVERIFY(!fx.Enabled(CM_EDITUNDO));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void findSelectsTheNextMatchAndSaysWhenThereIsNone()
    {
        TAppFixture fx;
        TMyEditFile* edit = fx.New()->tedit;
        edit->SetText(QStringLiteral("LDA 12\nSTA 13\nLDA 14\n"));
        edit->moveCursor(QTextCursor::Start);
        QVERIFY(fx.Trigger(CM_EDITFIND));
        TSearchDlg* find = edit->SearchDialog();
        QVERIFY(find != nullptr);
        QVERIFY(!fx.Enabled(CM_EDITFIND));
        QVERIFY(!fx.Enabled(CM_EDITREPLACE));
        QCOMPARE(find->LineEdit(IDC_FINDWHAT)->maxLength(), 80);
        QVERIFY(find->RadioButton(IDC_DOWN)->isChecked());
        find->LineEdit(IDC_FINDWHAT)->setText(QStringLiteral("LDA"));
        // Typing the search text is enough to enable Find Next; no search has to run first.
        QVERIFY(fx.Enabled(CM_EDITFINDNEXT));
        find->Button(1)->click();
        QVERIFY(find->isVisible());
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:4"));
        // F3 in the editor finds the next one.
        QTest::keyClick(edit, Qt::Key_F3);
        QCOMPARE(fx.CaretField(), QStringLiteral("  3:4"));
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(fx.Trigger(CM_EDITFINDNEXT));
        QCOMPARE(TNextAnswer::Shown().back().text, QStringLiteral("Cannot find \"LDA\"."));
        QCOMPARE(TNextAnswer::Shown().back().caption, QStringLiteral("TELK for Windows"));
        find->Button(2)->click();
        QTRY_VERIFY(edit->SearchDialog() == nullptr);
        QVERIFY(fx.Enabled(CM_EDITFIND));
        // The search text outlives the dialog, so Find Next stays available after it closes.
        QVERIFY(fx.Enabled(CM_EDITFINDNEXT));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    // Ctrl+F, Search > Find... and Search > Replace... put the keyboard in
    // the dialog's search text: what the student types next is searched
    // for, never typed into the program.
    void searchDialogsTakeTheKeyboard_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+F") << int(CM_EDITFIND) << true;
        QTest::newRow("Find...") << int(CM_EDITFIND) << false;
        QTest::newRow("Replace...") << int(CM_EDITREPLACE) << false;
    }

    void searchDialogsTakeTheKeyboard()
    {
        QFETCH(int, command);
        QFETCH(bool, byKey);
        TAppFixture fx;
        TMyEditFile* edit = fx.New()->tedit;
        edit->SetText(QStringLiteral("LDA 12\nSTA 13\n"));
        // Sets the baseline for the last check: after this, a modified document means that keys
        // meant for the dialog reached the program.
        edit->ClearModify();
        edit->moveCursor(QTextCursor::Start);
        if (byKey)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        else
            QVERIFY(fx.Trigger(command));
        TSearchDlg* search = edit->SearchDialog();
        QVERIFY(search != nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), search->LineEdit(IDC_FINDWHAT));
        // The keys go to whichever widget has the focus, not to the search field by name, so a
        // wrong focus would show up as changed text.
        QTest::keyClicks(QApplication::focusWidget(), "QQZZ");
        QCOMPARE(search->LineEdit(IDC_FINDWHAT)->text(), QStringLiteral("QQZZ"));
        // Back in the program, Ctrl+F takes the keyboard to the open dialog again.
        fx.app->Frame->activateWindow();
        edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        // The Find command is disabled while the dialog is open, but the key still has to lead
        // back to that same dialog.
        QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), search->LineEdit(IDC_FINDWHAT));
        // The earlier QQZZ must be selected on return, or typing would give a mix of both instead
        // of LDA.
        QTest::keyClicks(QApplication::focusWidget(), "LDA");
        QCOMPARE(search->LineEdit(IDC_FINDWHAT)->text(), QStringLiteral("LDA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(edit->SearchDialog() == nullptr);
        QCOMPARE(edit->GetText(), QStringLiteral("LDA 12\nSTA 13\n"));
        QVERIFY(!edit->IsModified());
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void replaceChangesOneOrAll()
    {
        TAppFixture fx;
        TMyEditFile* edit = fx.New()->tedit;
        edit->SetText(QStringLiteral("LDA 12\nSTA 13\nlda 14\n"));
        edit->moveCursor(QTextCursor::Start);
        QVERIFY(fx.Trigger(CM_EDITREPLACE));
        TSearchDlg* replace = edit->SearchDialog();
        replace->LineEdit(IDC_FINDWHAT)->setText(QStringLiteral("LDA"));
        replace->LineEdit(IDC_REPLACEWITH)->setText(QStringLiteral("ADD"));
        replace->Button(1)->click();
        replace->Button(IDC_REPLACE)->click();
        QCOMPARE(edit->GetText(), QStringLiteral("ADD 12\nSTA 13\nlda 14\n"));
        QCOMPARE(fx.CaretField(), QStringLiteral("  3:4"));
        replace->Button(IDC_REPLACEALL)->click();
        QCOMPARE(edit->GetText(), QStringLiteral("ADD 12\nSTA 13\nADD 14\n"));
        QVERIFY(fx.Trigger(CM_EDITUNDO));
        QCOMPARE(edit->GetText(), QStringLiteral("ADD 12\nSTA 13\nlda 14\n"));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void coreReadsLinesInTheDocumentsEncoding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("latin.asm"));
        // The byte e9 followed by a carriage return is not valid UTF-8, so the file can only be
        // read in a single-byte encoding.
        QVERIFY(WriteFile(path, "caf\xe9\r\n0012\r\n"));
        TAppFixture fx;
        TMyEditFile* edit = fx.Open(path)->tedit;
        // Four bytes, without the line end; handing the line over as UTF-8 would make it five.
        QCOMPARE(edit->GetLineLength(0), 4);
        char line[8];
        QVERIFY(edit->GetLine(line, sizeof line, 0));
        QCOMPARE(QByteArray(line), QByteArray("caf\xe9"));
        // The empty line after the last line end counts too.
        QCOMPARE(edit->GetNumLines(), 3);
    }

    void editorLooksAsItShould()
    {
        TAppFixture fx;
        TMyEditFile* edit = fx.New()->tedit;
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(edit->font().fixedPitch());
        // QFont gives -1 here for a font sized in points, so the editor's font has to be set in
        // pixels.
        QCOMPARE(edit->font().pixelSize(), 14);
        const QFontMetricsF dialogFont(QApplication::font("QDialog"));
        // A tab stop is only one average character of the dialog font wide, not the usual eight
        // columns.
        QCOMPARE(edit->tabStopDistance(), dialogFont.averageCharWidth());
    }
};

// The class is declared in a source file, so its moc output has to be included after it for the
// test to link.
QTEST_MAIN(TEditorTest)
#include "editor_test.moc"
