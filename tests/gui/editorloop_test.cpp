// The editor as a student meets it first: the ruler and guides of every
// assembly document however it was opened, tabs that show, the caret's
// field after a jump, the status bar of the active document, and the
// marks of a missing END.
#include <QStandardPaths>
#include <QStatusBar>

#include "desktop/extras/extracommands.h"
#include "marksfixture.h"

namespace {

// True when the editor shows the ruler above its text.
bool RulerShown(TMyMDIChild* child)
{
    auto* ruler = child->tedit->findChild<TColumnRuler*>();
    return ruler != nullptr && ruler->isVisible() && ruler->height() > 0
           && child->tedit->viewport()->y() >= ruler->y() + ruler->height();
}

} // namespace

class TEditorLoopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup()
    {
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
        TNextAnswer::Reset();
    }

    void rulerShowsHoweverTheDocumentOpened()
    {
        TMarksApp fx;
        TMyMDIChild* opened = fx.OpenText("opened.asm", Lines({kX, kEnd}));
        QVERIFY(opened != nullptr);
        QTRY_VERIFY(RulerShown(opened));
        const QString named = fx.folder.filePath(QStringLiteral("named.asm"));
        QVERIFY(WriteFile(named, Lines({kX, kEnd})));
        fx.app->Extras()->OpenFiles({named});
        QCOMPARE(fx.Active()->tedit->FileName(), named);
        QTRY_VERIFY(RulerShown(fx.Active()));
        // A machine-code document has no fields to rule.
        TMyMDIChild* code = fx.OpenText("code.tlk", Lines({"9900"}));
        QVERIFY(!RulerShown(code));
    }
};

QTEST_MAIN(TEditorLoopTest)
#include "editorloop_test.moc"
