// The editor as a student meets it first: the ruler and guides of every
// assembly document however it was opened, tabs that show, the caret's
// field after a jump, the status bar of the active document, and the
// marks of a missing END.
#include <QImage>
#include <QStandardPaths>

#include <cmath>
#include <functional>
#include <QStatusBar>

#include <QListWidget>

#include "desktop/extras/examplesdlg.h"
#include "desktop/extras/extracommands.h"
#include "desktop/editor/editormargin.h"
#include "desktop/editor/fieldlayout.h"
#include "desktop/resources/editorids.h"
#include "desktop/views/asmdlg.h"
#include "desktop/views/tmyedi.h"
#include "marksfixture.h"

namespace {

// True when the editor shows the ruler above its text.
bool RulerShown(TMyMDIChild* child)
{
    auto* ruler = child->tedit->findChild<TColumnRuler*>();
    return ruler != nullptr && ruler->isVisible() && ruler->height() > 0
           && child->tedit->viewport()->y() >= ruler->y() + ruler->height();
}

// The text of the status bar's field-name panel.
QString FieldNameShown(TAppFixture& fx)
{
    auto* label = fx.app->Frame->statusBar()->findChild<QLabel*>(QStringLiteral("FieldNameField"));
    return label != nullptr ? label->text() : QString();
}

// Assembles the active document and double-clicks the listing row of
// source line (from 1).
bool JumpFromListingRow(TAppFixture& fx, int line)
{
    bool clicked = false;
    TNextAnswer::Box(TBoxAnswer::Ok);
    TNextAnswer::Dialog([&](QDialog& dialog) {
        TMyEdit* view = qobject_cast<TAsmDlg*>(&dialog)->ListingView();
        // Three header rows, then one row a line.
        const QTextBlock row = view->document()->findBlockByNumber(2 + line);
        const QRect at = view->cursorRect(QTextCursor(row));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at.center() + QPoint(40, 0));
        clicked = !dialog.isVisible();
    });
    return fx.Trigger(CM_ASSEMBLE) && clicked;
}

// Chooses the example file in Help > Examples.
bool OpenExample(TAppFixture& fx, const QString& file)
{
    int row = -1;
    for (int i = 0; i < int(Examples().size()); ++i)
        if (Examples()[i].file == file)
            row = i;
    TNextAnswer::Dialog([row](QDialog& dialog) {
        qobject_cast<TExamplesDlg*>(&dialog)->List()->setCurrentRow(row);
        dialog.accept();
    });
    return row >= 0 && fx.Trigger(CM_HELPEXAMPLES);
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

    // An untitled document of a kind is checked as that kind from the
    // first keystroke: New Program's three kinds and an example's copy.
    void untitledDocumentsAreCheckedByTheirKind_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ruled");
        QTest::newRow("assembly") << int(CM_NEWASSEMBLY) << "      lda X" << true;
        QTest::newRow("machine code") << int(CM_NEWMACHINECODE) << "12x4" << false;
        QTest::newRow("data set") << int(CM_NEWDATASET) << "12345" << false;
    }

    void untitledDocumentsAreCheckedByTheirKind()
    {
        QFETCH(int, command);
        QFETCH(QString, typed);
        QFETCH(bool, ruled);
        TMarksApp fx;
        QVERIFY(fx.Trigger(command));
        TMyMDIChild* child = fx.Active();
        QCOMPARE(child->tedit->FileName(), QString());
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        decorations->Marker()->CheckNow();
        QVERIFY(decorations->Margin()->LineMarks(TMarginMark::Error).isEmpty());
        child->tedit->moveCursor(QTextCursor::Start);
        QTest::keyClicks(child->tedit, typed);
        QTest::keyClick(child->tedit, Qt::Key_Return);
        QTRY_COMPARE(decorations->Margin()->LineMarks(TMarginMark::Error).keys().value(0, -1), 0);
        QCOMPARE(RulerShown(child), ruled);
        if (ruled) {
            child->tedit->moveCursor(QTextCursor::Start);
            QTest::keyClick(child->tedit, Qt::Key_Right);
            QCOMPARE(FieldNameShown(fx), QStringLiteral("Label"));
        }
    }

    void anExamplesCopyIsCheckedAsItsKind()
    {
        TMarksApp fx;
        QVERIFY(OpenExample(fx, QStringLiteral("mistakes.asm")));
        TMyMDIChild* child = fx.Active();
        QCOMPARE(child->tedit->FileName(), QString());
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        QTRY_VERIFY(decorations->Margin()->LineMarks(TMarginMark::Error).size() >= 10);
        QVERIFY(RulerShown(child));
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

    // Each error row of the mistakes example leads to the marked field of
    // its line, and the status bar names that field at once.
    void listingRowLeadsToTheMarkedField()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("mistakes.asm", ExampleText("mistakes.asm").toUtf8());
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        for (const int line : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12}) {
            child->tedit->moveCursor(QTextCursor::Start);
            QVERIFY(JumpFromListingRow(fx, line));
            QTRY_COMPARE(CaretLine(child->tedit) + 1, line);
            const QPoint caret = child->tedit->cursorRect().center() + QPoint(2, 0);
            QVERIFY2(!decorations->TipAt(caret).isEmpty(),
                     qPrintable(QStringLiteral("line %1: the caret at column %2 is on no mark")
                                    .arg(line).arg(CaretColumn(child->tedit))));
            const QString field = AsmFieldName(AsmFieldAt(CaretColumn(child->tedit)));
            QTRY_VERIFY2(FieldNameShown(fx) == field,
                         qPrintable(QStringLiteral("line %1: %2 shown for %3").arg(line).arg(FieldNameShown(fx), field)));
        }
    }

    // However another document becomes the active one, a clean document
    // never shows the message of the one before.
    void aCleanDocumentShowsNoOtherWindowsMessage()
    {
        TMarksApp fx;
        QStatusBar* status = fx.app->Frame->statusBar();
        TMyMDIChild* broken = fx.OpenText("broken.asm", Lines({"      NOP"}));
        QVERIFY(broken != nullptr);
        QCOMPARE(status->currentMessage(), QStringLiteral("Program Missing End"));
        const struct {
            const char* how;
            std::function<TMyMDIChild*()> make;
        } ways[] = {
            {"New", [&] { return fx.New(); }},
            {"New Program", [&] { return fx.Trigger(CM_NEWMACHINECODE) ? fx.Active() : nullptr; }},
            {"Open", [&] { return fx.OpenText("clean.tlk", Lines({"9900"})); }},
            {"Examples", [&] {
                 TNextAnswer::Dialog([](QDialog& dialog) {
                     qobject_cast<TExamplesDlg*>(&dialog)->List()->setCurrentRow(0);
                     dialog.accept();
                 });
                 return fx.Trigger(CM_HELPEXAMPLES) ? fx.Active() : nullptr;
             }},
            {"Window list", [&] {
                 fx.app->Client->setActiveSubWindow(fx.app->Client->subWindowList().at(1));
                 return fx.Active();
             }},
        };
        for (const auto& way : ways) {
            fx.app->Client->setActiveSubWindow(broken);
            broken->tedit->setFocus();
            QTRY_VERIFY2(status->currentMessage() == QStringLiteral("Program Missing End"),
                         qPrintable(QStringLiteral("back from the one before ") + way.how));
            TMyMDIChild* clean = way.make();
            QVERIFY(clean != nullptr && clean != broken);
            TMarksApp::Decorations(clean)->Marker()->CheckNow();
            TAppFixture::Idle();
            QVERIFY2(status->currentMessage().isEmpty(), way.how);
        }
    }

    // A missing END is marked past the end of the last line; the line's
    // own marks keep their fields, underlines and tips.
    void missingEndLeavesTheLastLinesMarksInView()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("noend.asm", Lines({kX, "      lda X"}));
        QVERIFY(child != nullptr);
        TEditorDecorations* decorations = TMarksApp::Decorations(child);
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, 8)).section(QLatin1Char('\n'), -1), QStringLiteral("O=OpCode"));
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, 2)), QString());
        QCOMPARE(decorations->TipAt(FieldPoint(child->tedit, 1, 12)).section(QLatin1Char('\n'), -1),
                 QStringLiteral("Program Missing End"));
        const QStringList margin = decorations->Margin()->TipAt(1).split(QLatin1Char('\n'));
        QVERIFY(margin.contains(QStringLiteral("O=OpCode")) && margin.contains(QStringLiteral("Program Missing End")));
        // The wavy underlines: under the operation, and past the line's end.
        auto* overlay = child->tedit->findChild<TColumnOverlay*>();
        QVector<QPair<int, int>> waved;
        for (const TColumnOverlay::TMarkedField& field : overlay->MarkedFields())
            waved.append({field.firstColumn, field.count});
        QCOMPARE(waved, (QVector<QPair<int, int>>{{6, 3}, {11, 3}}));
    }

    // The wave is drawn to the font's size: it grows with the zoom (and so
    // with the screen's scale), and stands out from a dark base.
    void wavyUnderlinesScaleAndStandOut()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("wave.asm", Lines({kX, "      lda X", kEnd}));
        QVERIFY(child != nullptr);
        const QColor error = TEditorColours::FromPalette(child->tedit->palette()).error;
        const auto waveRows = [&] {
            QApplication::processEvents();
            const QImage image = child->tedit->viewport()->grab().toImage();
            int rows = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel(image.pixel(x, y));
                    if (std::abs(pixel.red() - error.red()) + std::abs(pixel.green() - error.green()) < 40
                        && pixel.red() > pixel.green() + 60) {
                        ++rows;
                        break;
                    }
                }
            return rows / image.devicePixelRatio();
        };
        const double plain = waveRows();
        TEditorSettings::Instance().SetZoom(200);
        const double zoomed = waveRows();
        TEditorSettings::Instance().ZoomReset();
        QVERIFY2(plain >= 2 && zoomed >= 1.6 * plain, qPrintable(QStringLiteral("%1 rows, zoomed %2").arg(plain).arg(zoomed)));

        QPalette dark;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(220, 220, 220));
        const QColor onDark = TEditorColours::FromPalette(dark).error;
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double contrast = (luminance(onDark) + 0.05) / (luminance(QColor(30, 30, 30)) + 0.05);
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }

    // A tab shows as an arrow across the room it takes; switched off, the
    // text looks as typed, with nothing drawn there.
    void tabsShowAsMarks()
    {
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("tabs.asm", Lines({"\tLDA\tFRST", kEnd}));
        QVERIFY(child != nullptr);
        auto* overlay = child->tedit->findChild<TColumnOverlay*>();
        const QVector<QRectF> rooms = overlay->TabRooms();
        QCOMPARE(rooms.size(), 2);
        const auto inkIn = [&](const QRectF& room) {
            QApplication::processEvents();
            const QImage image = child->tedit->viewport()->grab().toImage();
            const double ratio = image.devicePixelRatio();
            const QColor base = child->tedit->palette().color(QPalette::Base);
            int ink = 0;
            for (int y = int(room.top() * ratio); y < int(room.bottom() * ratio); ++y)
                for (int x = int(room.left() * ratio); x < int(room.right() * ratio); ++x)
                    ink += QColor(image.pixel(x, y)) != base;
            return ink;
        };
        child->tedit->moveCursor(QTextCursor::End);
        const int marked[2] = {inkIn(rooms[0]), inkIn(rooms[1])};
        QVERIFY(fx.Trigger(CM_VIEWTABMARKS));
        // What else lies there (the underline of a marked field) stays.
        QVERIFY2(inkIn(rooms[0]) + 3 < marked[0] && inkIn(rooms[1]) + 3 < marked[1],
                 qPrintable(QStringLiteral("%1 %2 with, %3 %4 without").arg(marked[0]).arg(marked[1])
                                .arg(inkIn(rooms[0])).arg(inkIn(rooms[1]))));
        QVERIFY(fx.Trigger(CM_VIEWTABMARKS));
        // The text itself holds the tabs as typed.
        QCOMPARE(child->tedit->document()->firstBlock().text(), QStringLiteral("\tLDA\tFRST"));
    }

    // The tips say what is wrong in the student's terms, the legend's text
    // beside it: the issues a first program meets.
    void tipsSayWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("tip");
        QTest::newRow("five digits") << QByteArray("Y     DEC 12345") << 15
                                     << "five digits: a number has at most four\nS=Sign Field";
        QTest::newRow("a tab") << QByteArray("\tLDA\tX") << 1 << "a tab: fields are placed by blanks\nL=Location Field";
        QTest::newRow("undefined") << QByteArray("      PRI TOTL") << 11 << "TOTL is not defined\nU=Undefined Symbol";
    }

    void tipsSayWhatIsWrong()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, column);
        QFETCH(QString, tip);
        TMarksApp fx;
        TMyMDIChild* child = fx.OpenText("tips.asm", Lines({kX, line.constData(), kEnd}));
        QVERIFY(child != nullptr);
        QCOMPARE(TMarksApp::Decorations(child)->TipAt(FieldPoint(child->tedit, 1, column)), tip);
    }
};

QTEST_MAIN(TEditorLoopTest)
#include "editorloop_test.moc"
