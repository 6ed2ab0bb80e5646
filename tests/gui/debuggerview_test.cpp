// What the debugger shows beside the specified boxes for a student: one
// strong mark on the next word (a selection left behind is only outlined),
// the Animate pace kept from one debugger to the next.
#include <QImage>
#include <QSlider>
#include <QtTest>

#include "appfixture.h"
#include "debuggerfixture.h"
#include "desktop/editor/editorsettings.h"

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

    // A jump leaves the specified selection on the jump's word; the eye
    // still finds one strong mark, on the next word, and an outline where
    // the selection stayed, whose text and place do not change.
    void theNextWordIsTheOneStrongMark()
    {
        TEditorSettings::Instance().SetOn(TEditorSettings::DebugWordMark, true);
        TMachineFixture f("1209\n7503\n0000\n2010\n0000\n0000\n0000\n0000\n0000\n0007\n9900\n");
        TOpenDebugger d(f);
        QVERIFY(QTest::qWaitForWindowExposed(&d.dlg));
        d.dlg.MyStep(); // LDA 09
        d.dlg.MyStep(); // UNJ 03
        TEditControl* memory = d.Memory();
        QCOMPARE(memory->textCursor().selectedText(), QStringLiteral("(00) 1209 "));
        QCOMPARE(d.Next(), QStringLiteral("(03) 2010"));
        const QColor strong = d.dlg.palette().color(QPalette::Active, QPalette::Highlight);
        const QRect marked = PixelsOf(memory->viewport(), strong);
        QVERIFY(!marked.isEmpty());
        QVERIFY2(EntryRect(memory, 3).adjusted(-2, -2, 2, 2).contains(marked),
                 qPrintable(QStringLiteral("strong colour at %1,%2 %3x%4")
                                .arg(marked.x()).arg(marked.y()).arg(marked.width()).arg(marked.height())));
        auto* outline = memory->viewport()->findChild<TSelectionOutline*>();
        QVERIFY(outline != nullptr);
        QVERIFY(outline->OutlineRect().intersects(EntryRect(memory, 0)));
        // A store rewrites the box: selection and mark are one again, no outline.
        d.dlg.MyStep(); // STA 10
        QVERIFY(outline->OutlineRect().isEmpty());

        // Switched off, the debugger looks as it did: the selection in its
        // own colour, the next word lightly marked.
        TEditorSettings::Instance().SetOn(TEditorSettings::DebugWordMark, false);
        TMachineFixture g("1209\n7503\n0000\n2010\n0000\n0000\n0000\n0000\n0000\n0007\n9900\n");
        TOpenDebugger e(g);
        QVERIFY(QTest::qWaitForWindowExposed(&e.dlg));
        e.dlg.MyStep();
        e.dlg.MyStep();
        const QRect selected = PixelsOf(e.Memory()->viewport(), strong);
        QVERIFY2(!selected.isEmpty() && EntryRect(e.Memory(), 0).adjusted(-2, -2, 2, 2).contains(selected),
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
            QCOMPARE(d.dlg.StepsPerSecond(), pace);
            QCOMPARE(d.dlg.Slider(IDC_DEBUGPACE)->value(), pace);
            QCOMPARE(d.dlg.Static(IDC_DEBUGPACELABEL)->text(), QStringLiteral("%1 steps/s").arg(pace));
            d.dlg.SetStepsPerSecond(1);
        }
    }
};

QTEST_MAIN(TDebuggerViewTest)
#include "debuggerview_test.moc"
