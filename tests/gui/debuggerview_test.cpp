// What the debugger shows beside the specified boxes for a student: one
// strong mark on the next word (a selection left behind is only outlined),
// the Animate pace kept from one debugger to the next, Set Word, and the
// labels in the decoded next instruction.
#include <QImage>
#include <QSlider>
#include <QtTest>

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "appfixture.h"
#include "debuggerfixture.h"
#include "core/machine/texts.h"
#include "desktop/debugger/setworddlg.h"
#include <QCheckBox>
#include <QTemporaryDir>

#include "desktop/app/debugdatadlg.h"
#include "desktop/app/tmymdiclient.h"
#include "desktop/editor/breakpointlines.h"
#include "desktop/editor/editorsettings.h"
#include "desktop/editor/steplines.h"
#include "desktop/extras/symbolsdlg.h"
#include "desktop/resources/studentdialogs.h"

namespace {

// The rectangle of the memory entry of location and the blank after it, in the box's viewport.
QRect EntryRect(TEditControl* memory, int location)
{
    const QString label = QStringLiteral("(%1)").arg(location, 2, 10, QLatin1Char('0'));
    QTextCursor cursor(memory->document());
    cursor.setPosition(memory->GetText().indexOf(label));
    const QRect first = memory->cursorRect(cursor);
    cursor.setPosition(cursor.position() + 10);
    return QRect(first.topLeft(), memory->cursorRect(cursor).bottomLeft());
}

// Puts the memory box's caret on the entry of location.
void SelectEntry(TEditControl* memory, int location)
{
    QTextCursor cursor(memory->document());
    cursor.setPosition(memory->GetText().indexOf(QStringLiteral("(%1)").arg(location, 2, 10, QLatin1Char('0'))) + 1);
    memory->setTextCursor(cursor);
}

// Answers Set Word: each typed text in turn with OK (a refused one gets
// its box answered), for the target button.
void AnswerSetWord(int target, const QStringList& typed)
{
    TNextAnswer::Dialog([=](QDialog& dialog) {
        auto& set = static_cast<TSetWordDlg&>(dialog);
        set.RadioButton(target)->setChecked(true);
        for (const QString& text : typed) {
            set.LineEdit(IDC_SETWORDVALUE)->setText(text);
            set.Button(TDialog::IdOk)->click();
        }
    });
    for (int i = 0; i + 1 < typed.size(); ++i)
        TNextAnswer::Box(TBoxAnswer::Ok);
}

// Opens the squares example as a file with the debugger's option set.
TMyMDIChild* OpenSquaresToDebug(TAppFixture& fx, QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("squares.asm"));
    if (!WriteFile(path, QByteArray::fromStdString(Example("squares.asm"))))
        return nullptr;
    TMyMDIChild* child = fx.Open(path);
    TNextAnswer::Dialog([](QDialog& dialog) {
        static_cast<TDialog&>(dialog).CheckBox(IDC_USEDEBUG)->setChecked(true);
        static_cast<TDialog&>(dialog).Button(TDialog::IdOk)->click();
    });
    TNextAnswer::Box(TBoxAnswer::Ok);
    return fx.Trigger(CM_OPTIONS) ? child : nullptr;
}

// The bounding rectangle of the viewport's pixels of colour, in logical pixels.
QRect PixelsOf(QWidget* viewport, const QColor& colour)
{
    const QImage image = viewport->grab().toImage();
    const double ratio = image.devicePixelRatio();
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == colour)
                found |= QRect(int(x / ratio), int(y / ratio), 1, 1);
    return found;
}

} // namespace

class TDebuggerViewTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TNextAnswer::Reset();
        TNextAnswer::SetUnattended(true);
    }

    void cleanup()
    {
        TEditorSettings::Instance().SetOn(TEditorSettings::DebugWordMark, true);
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
    }

    // A store leaves the specified selection on the word after it, and a
    // jump then moves on; the eye still finds one strong mark, on the next
    // word, and an outline where the store left the selection, whose text
    // and place do not change. A selection left by the load, Back or Go
    // gets no outline: it marks nothing a step did.
    void theNextWordIsTheOneStrongMark()
    {
        TEditorSettings::Instance().SetOn(TEditorSettings::DebugWordMark, true);
        TMachineFixture f("1209\n2010\n7504\n0000\n2010\n0000\n0000\n0000\n0000\n0007\n9900\n");
        TOpenDebugger d(f);
        QVERIFY(QTest::qWaitForWindowExposed(&d.dlg));
        TEditControl* memory = d.Memory();
        auto* outline = memory->viewport()->findChild<TSelectionOutline*>();
        QVERIFY(outline != nullptr);
        d.dlg.MyStep(); // LDA 09: the selection stays where the load put it
        QCOMPARE(memory->textCursor().selectedText(), QStringLiteral("(00) 1209 "));
        QVERIFY(outline->OutlineRect().isEmpty());
        d.dlg.MyStep(); // STA 10
        d.dlg.MyStep(); // UNJ 04
        QCOMPARE(memory->textCursor().selectedText(), QStringLiteral("(02) 7504 "));
        QCOMPARE(d.Next(), QStringLiteral("(04) 2010"));
        const QColor strong = d.dlg.palette().color(QPalette::Active, QPalette::Highlight);
        const QRect marked = PixelsOf(memory->viewport(), strong);
        QVERIFY(!marked.isEmpty());
        QVERIFY2(EntryRect(memory, 4).adjusted(-2, -2, 2, 2).contains(marked),
                 qPrintable(QStringLiteral("strong colour at %1,%2 %3x%4")
                                .arg(marked.x()).arg(marked.y()).arg(marked.width()).arg(marked.height())));
        QVERIFY(outline->OutlineRect().intersects(EntryRect(memory, 2)));
        // Back puts the selection on the next word again; the jump stepped
        // once more leaves it there, where no store or read put it.
        d.dlg.MyBack();
        d.dlg.MyStep(); // UNJ 04
        QCOMPARE(memory->textCursor().selectedText(), QStringLiteral("(02) 7504 "));
        QVERIFY(outline->OutlineRect().isEmpty());
        // A store rewrites the box: selection and mark are one again, no outline.
        d.dlg.MyStep(); // STA 10
        QVERIFY(outline->OutlineRect().isEmpty());

        // Switched off, the debugger looks as it did: the selection in its
        // own colour, the next word lightly marked.
        TEditorSettings::Instance().SetOn(TEditorSettings::DebugWordMark, false);
        TMachineFixture g("1209\n2010\n7504\n0000\n2010\n0000\n0000\n0000\n0000\n0007\n9900\n");
        TOpenDebugger e(g);
        QVERIFY(QTest::qWaitForWindowExposed(&e.dlg));
        e.dlg.MyStep();
        e.dlg.MyStep();
        e.dlg.MyStep();
        const QRect selected = PixelsOf(e.Memory()->viewport(), strong);
        QVERIFY2(!selected.isEmpty() && EntryRect(e.Memory(), 2).adjusted(-2, -2, 2, 2).contains(selected),
                 qPrintable(QStringLiteral("selection colour at %1,%2 %3x%4")
                                .arg(selected.x()).arg(selected.y()).arg(selected.width()).arg(selected.height())));
        QVERIFY(e.Memory()->viewport()->findChild<TSelectionOutline*>()->OutlineRect().isEmpty());
    }

    void animatePaceIsKeptForTheNextDebugger()
    {
        TMachineFixture f("0000\n9900\n");
        {
            TOpenDebugger d(f);
            d.dlg.Slider(IDC_DEBUGPACE)->setValue(23);
        }
        for (const int pace : {23, 1}) {
            TOpenDebugger d(f);
            QCOMPARE(d.dlg.Slider(IDC_DEBUGPACE)->value(), pace);
            QCOMPARE(d.dlg.Static(IDC_DEBUGPACELABEL)->text(), QStringLiteral("%1 steps/s").arg(pace));
            d.dlg.SetStepsPerSecond(1);
        }
    }

    // Set Word takes a word in the machine's form for the selected entry,
    // A or Q; anything else gets the word check's box; Back undoes it.
    void setWordChangesAWordAndBackUndoesIt()
    {
        TMachineFixture f("1205\n0000\n0000\n0000\n0000\n0007\n9900\n");
        TOpenDebugger d(f);
        SelectEntry(d.Memory(), 5);
        AnswerSetWord(IDC_SETWORDMEMORY, {QStringLiteral("12a4"), QStringLiteral("0042")});
        d.dlg.Button(IDC_DEBUGSETWORD)->click();
        const auto& shown = TNextAnswer::Shown();
        QVERIFY(!shown.empty());
        QCOMPARE(shown.back().caption, QString::fromLatin1(kIncorrectDataCaption));
        QCOMPARE(shown.back().text, QString::fromLatin1(kIncorrectDataText));
        QCOMPARE(QString::fromLatin1(f.machine->memory[5]), QStringLiteral(" 0042"));
        QVERIFY(d.Memory()->GetText().contains(QStringLiteral("(05) 0042")));
        QCOMPARE(Marked(d.Memory(), TDebugMark::Changed), QStringList{"(05) 0042"});
        AnswerSetWord(IDC_SETWORDA, {QStringLiteral("-003")});
        d.dlg.MySetWord();
        QCOMPARE(d.dlg.LineEdit(IDC_DEBUGAREG)->text(), QStringLiteral("-0003"));
        d.dlg.MyStep(); // LDA 05 takes the word as set
        QCOMPARE(d.dlg.LineEdit(IDC_DEBUGAREG)->text(), QStringLiteral(" 0042"));
        for (int i = 0; i < 3; ++i)
            d.dlg.MyBack();
        QCOMPARE(QString::fromLatin1(f.machine->memory[5]), QStringLiteral(" 0007"));
        QVERIFY(!d.dlg.Button(IDC_DEBUGBACK)->isEnabled());
        // Cancel changes nothing.
        TNextAnswer::Dialog([](QDialog& dialog) { dialog.reject(); });
        d.dlg.MySetWord();
        QVERIFY(!d.dlg.Button(IDC_DEBUGBACK)->isEnabled());
    }

    void decodedInstructionNamesLabels_data()
    {
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("add") << "IAD 13  (A := A + word 13)" << "TOTAL" << "IAD TOTAL  (A := A + word 13, TOTAL)";
        QTest::newRow("jump") << "UNJ 03  (jump to 03)" << "LOOP" << "UNJ LOOP  (jump to 03, LOOP)";
        QTest::newRow("no label") << "IAD 13  (A := A + word 13)" << "" << "IAD 13  (A := A + word 13)";
        QTest::newRow("address unused") << "HLT 00  (halt)" << "STRT" << "HLT 00  (halt)";
    }

    void decodedInstructionNamesLabels()
    {
        QFETCH(QString, decoded);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        const int address = decoded.mid(4, 2).toInt();
        QCOMPARE(QString::fromStdString(NameAddressLabel(decoded.toStdString(), address, label.toStdString())), shown);
    }

    // While the debugger steps a program assembled from an open document,
    // the document marks the next instruction's line and the breakpoints'
    // lines, and the words name the labels; the mark goes when it closes.
    void theSourceLineOfTheNextInstructionIsMarked()
    {
        TEditorSettings::Instance().SetOn(TEditorSettings::SourceStepping, true);
        TAppFixture fx;
        QTemporaryDir folder;
        TMyMDIChild* child = OpenSquaresToDebug(fx, folder);
        QVERIFY(child != nullptr);
        QPlainTextEdit& editor = *child->tedit;
        QList<int> lines;
        QStringList decoded;
        std::vector<int> breakpointLines;
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto& debugger = static_cast<TTELKDebugDlg&>(dialog);
            lines << StepLineShown(editor);
            decoded << debugger.Static(IDC_DEBUGDECODED)->text();
            debugger.MyStep(); // LDA K
            lines << StepLineShown(editor);
            decoded << debugger.Static(IDC_DEBUGDECODED)->text();
            debugger.ToggleBreakpoint(3); // PRI SQ
            breakpointLines = BreakpointLinesShown(editor);
            lines << StepLineShown(editor);
            TEditorSettings::Instance().SetOn(TEditorSettings::SourceStepping, false);
            debugger.MyStep();
            lines << StepLineShown(editor);
            decoded << debugger.Static(IDC_DEBUGDECODED)->text();
            dialog.reject();
        });
        TNextAnswer::Box(TBoxAnswer::Ok); // the load report
        QVERIFY(fx.Trigger(CM_RUNA));
        TEditorSettings::Instance().SetOn(TEditorSettings::SourceStepping, true);
        QCOMPARE(lines, (QList<int>{1, 2, 2, 0}));
        QCOMPARE(decoded, (QStringList{"LDA K  (A := word 10, K)", "IMU K  (Q,A := A * word 10, K)",
                                       "STA 13  (word 13 := A)"}));
        QCOMPARE(breakpointLines, std::vector<int>{4});
        QCOMPARE(StepLineShown(editor), 0);
        QCOMPARE(BreakpointLinesShown(editor), std::vector<int>{4});
    }

    // View > Symbols...: the labels with their locations and values, by name or
    // by location; a row puts the caret on its line.
    void symbolsWindowListsTheLabels()
    {
        TAppFixture fx;
        QTemporaryDir folder;
        TMyMDIChild* child = OpenSquaresToDebug(fx, folder);
        QVERIFY(child != nullptr);
        QVERIFY(fx.Trigger(CM_SYMBOLS));
        auto* symbols = fx.app->Frame->findChild<TSymbolsDlg*>();
        QVERIFY(symbols != nullptr && symbols->isVisible() && !symbols->isModal());
        const auto shown = [symbols] {
            QStringList rows;
            QListWidget* list = symbols->ListBox(IDC_SYMBOLLIST);
            for (int i = 0; i < list->count(); ++i)
                rows << list->item(i)->text();
            return rows;
        };
        QCOMPARE(shown(), (QStringList{"K      10   0001", "NEXT   00   1210", "ONE    11   0001",
                                       "SQ     13   (BSS)", "STOP   12   0011"}));
        symbols->RadioButton(IDC_SYMBOLBYLOCATION)->setChecked(true);
        QCOMPARE(shown().first(), QStringLiteral("NEXT   00   1210"));
        QCOMPARE(shown().last(), QStringLiteral("SQ     13   (BSS)"));
        QListWidget* list = symbols->ListBox(IDC_SYMBOLLIST);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(2)).center());
        QCOMPARE(child->tedit->textCursor().blockNumber() + 1, 12); // ONE
        QCOMPARE(fx.Active(), child);
        // An edit of the document shows once the typing pauses.
        child->tedit->setTextCursor(QTextCursor(child->tedit->document()->findBlockByNumber(14)));
        QTest::keyClicks(child->tedit, "ZERO  DEC 0000");
        QTest::keyClick(child->tedit, Qt::Key_Return);
        QTRY_VERIFY(shown().contains(QStringLiteral("ZERO   14   0000")));
        // Machine code has no symbols to show.
        QVERIFY(fx.New() != nullptr);
        QVERIFY(!fx.Enabled(CM_SYMBOLS));
    }
};

QTEST_MAIN(TDebuggerViewTest)
#include "debuggerview_test.moc"
