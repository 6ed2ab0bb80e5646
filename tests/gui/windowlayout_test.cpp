// Windows that fit their content and texts that show whole: the result
// windows and the debugger open centred over the frame at their template
// size, may grow with their views, never shrink below it; captions, titles,
// labels and disabled tool bar buttons read as they should. Run at 1x and,
// by a second CTest entry, at QT_SCALE_FACTOR=2, on a screen that holds the
// windows (screens/); the debugger's fit to a smaller screen also on a
// laptop's screen at both scales.
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

#include "appfixture.h"
#include "desktop/views/asmdlg.h"
#include "desktop/debugger/debugdlg.h"
#include "core/machine/telkstrc.h"
#include "desktop/editor/editorsettings.h"
#include "desktop/extras/settings.h"
#include "desktop/platform/editcontrol.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/icons.h"
#include "desktop/resources/strings.h"
#include "desktop/resources/rundialogs.h"
#include "core/util/mylistln.h"
#include "desktop/views/memdisplaydlg.h"
#include "desktop/views/outputdlg.h"
#include "desktop/views/tmyedi.h"

namespace {

using TMakeDialog = std::function<std::unique_ptr<TDialog>(QWidget* frame)>;

// One row of the two table-driven tests. The window comes as a function rather than a finished
// dialog because its parent frame exists only once the test has built its fixture. In the zoom
// test growingView names the box that holds the memory dump, which for the output window is a
// different control from the one that grows.
struct TWindowCase {
    const TDialogTemplate* layout;
    int growingView;  // the control that takes the window's growth
    TMakeDialog make;
};

// The template gives its size in dialog units, so the dialog itself converts them; the expected
// pixels then follow the same scale as the window under test.
QSize TemplateSize(const TDialog& dialog, const TDialogTemplate& layout)
{
    return QSize(dialog.UnitsToPixelsX(layout.cx), dialog.UnitsToPixelsY(layout.cy));
}

// True when every control lies inside the dialog.
bool ControlsInside(TDialog& dialog, const TDialogTemplate& layout)
{
    for (const TControlTemplate& control : layout.controls) {
        // The id -1 singles out no one control, so there is nothing to look up.
        if (control.id == -1)
            continue;
        QWidget* widget = dialog.Control(control.id);
        // An id that yields no widget is passed over rather than failed. A child's geometry is in
        // its parent's coordinates, which is what makes it comparable with the dialog's own rect.
        if (widget != nullptr && !dialog.rect().contains(widget->geometry()))
            return false;
    }
    return true;
}

// True when the memory dump in view shows whole: the first character of
// its first line and the last of every line inside the viewport.
bool EveryWordShown(QPlainTextEdit& view, QString* why)
{
    // The viewport leaves out scroll bars and the view's frame. cursorRect uses the same
    // coordinates, so text scrolled out of sight falls outside this rect.
    const QRect shown = view.viewport()->rect();
    QTextCursor cursor(view.document());
    if (!shown.contains(view.cursorRect(cursor).topLeft())) {
        *why = QStringLiteral("(00) cut at the left or top");
        return false;
    }
    for (QTextBlock line = view.document()->begin(); line.isValid(); line = line.next()) {
        // An empty line has no character that could be cut.
        if (line.text().isEmpty())
            continue;
        // A block's length counts its closing separator, so one less is the place after the last
        // character: a line of 9 characters at position 20 has length 10, and the cursor goes to
        // 29. The bottom right corner of its rect then tests width and height at once.
        cursor.setPosition(line.position() + line.length() - 1);
        if (!shown.contains(view.cursorRect(cursor).bottomRight())) {
            *why = QStringLiteral("line %1 \"%2\" cut").arg(line.blockNumber() + 1).arg(line.text());
            return false;
        }
    }
    return true;
}

// True when the window, frame and all, lies on the available area of its screen.
bool OnItsScreen(const QWidget& window, QString* why)
{
    const QRect room = window.screen()->availableGeometry();
    if (room.contains(window.frameGeometry()))
        return true;
    QDebug(why) << window.frameGeometry() << "not within" << room;
    return false;
}

// True when every button of dialog is inside it, and so on the screen with it.
bool ButtonsInside(const QDialog& dialog, QString* why)
{
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->width() <= 0 || !dialog.rect().contains(button->geometry())) {
            QDebug(why) << button->text() << button->geometry() << "outside" << dialog.rect();
            return false;
        }
    }
    return true;
}

// True when every word of the memory dump in view can be brought into
// sight: shown whole, or else by a scroll bar the mouse can reach, and by the
// caret, as Step scrolls the next instruction into view.
bool EveryWordReachable(QPlainTextEdit& view, QString* why)
{
    if (EveryWordShown(view, why))
        return true;
    const bool across = view.horizontalScrollBar()->isVisible() && view.horizontalScrollBar()->maximum() > 0;
    const bool down = view.verticalScrollBar()->isVisible() && view.verticalScrollBar()->maximum() > 0;
    if (!across && !down) {
        *why += QStringLiteral(", and no scroll bar");
        return false;
    }
    for (QTextBlock line = view.document()->begin(); line.isValid(); line = line.next()) {
        for (const auto end : {QTextCursor::StartOfBlock, QTextCursor::EndOfBlock}) {
            QTextCursor cursor(line);
            cursor.movePosition(end);
            view.setTextCursor(cursor);
            view.ensureCursorVisible();
            if (!view.viewport()->rect().contains(view.cursorRect())) {
                why->clear();
                QDebug(why) << "line" << line.blockNumber() + 1 << (end == QTextCursor::StartOfBlock ? "start" : "end")
                            << "out of reach at" << view.cursorRect();
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Needed to carry the struct through QTest's columns and QFETCH. It specialises a Qt template, so
// it has to stand outside the unnamed namespace and after the full definition.
Q_DECLARE_METATYPE(TWindowCase)

class TWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this after each data row, failed ones too. The zoom lives in a shared settings
    // object and would otherwise carry over into the next test.
    void cleanup()
    {
        TEditorSettings::Instance().ZoomReset();
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
        TNextAnswer::Reset();
    }

    void resultWindowsOpenCentredAndGrowWithTheirViews_data()
    {
        QTest::addColumn<TWindowCase>("window");
        QTest::newRow("output") << TWindowCase{&kOutputDialog, IDC_OUTPUTVIEW, [](QWidget* frame) {
            return std::make_unique<TOutputDlg>(frame, QStringLiteral("/home/student/add.tlk"));
        }};
        QTest::newRow("memory") << TWindowCase{&kMemDisplayDialog, IDC_MEMVIEW, [](QWidget* frame) {
            return std::make_unique<TMemDisplayDlg2>(frame);
        }};
        QTest::newRow("listing") << TWindowCase{&kAssemblerDialog, IDC_LISTING, [](QWidget* frame) {
            return std::make_unique<TAsmDlg>(frame, QStringLiteral("/home/student/add.asm"));
        }};
        QTest::newRow("debugger") << TWindowCase{&kDebuggerDialog, IDC_DEBUGMEM, [](QWidget* frame) {
            // Queued inside the maker so that only the row whose window asks the question has an
            // answer waiting.
            TNextAnswer::Box(TBoxAnswer::Ok);  // the load report
            return std::make_unique<TTELKDebugDlg>(frame, 0);
        }};
    }

    void resultWindowsOpenCentredAndGrowWithTheirViews()
    {
        QFETCH(TWindowCase, window);
        TAppFixture fx;
        // The list is global, so lines left by an earlier test would still be in it.
        OutputLines.Clear();
        QVERIFY(fx.New());
        // Declared after the fixture, so it is destroyed first. The other way round the frame
        // would delete its child dialog and the pointer would delete it again.
        std::unique_ptr<TDialog> dialog = window.make(fx.app->Frame);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        const QSize least = TemplateSize(*dialog, *window.layout);
        QCOMPARE(dialog->size(), least);
        QCOMPARE(dialog->minimumSize(), least);
        // A size equal to its minimum could also be a fixed size; the larger maximum rules that
        // out.
        QVERIFY(dialog->maximumWidth() > least.width() && dialog->maximumHeight() > least.height());
        // Centred over the frame, as far as the screen lets it.
        const QRect screen = dialog->screen()->availableGeometry();
        // The frame geometry includes the title bar and borders, so it is the whole window that is
        // centred, not its client area.
        QRect expected(QPoint(0, 0), dialog->frameGeometry().size());
        expected.moveCenter(fx.app->Frame->frameGeometry().center());
        // QRect's right edge is left + width - 1, hence the + 1: on a screen from 0 to 799 a
        // window 500 wide may start at 300 at most. The outer max wins for a window wider than the
        // screen: at 900 the limit would be -100, and the left edge stays at 0.
        expected.moveLeft(std::max(screen.left(), std::min(expected.left(), screen.right() - expected.width() + 1)));
        expected.moveTop(std::max(screen.top(), std::min(expected.top(), screen.bottom() - expected.height() + 1)));
        const QPoint offset = dialog->frameGeometry().topLeft() - expected.topLeft();
        // Halving odd sizes can shift each axis by a pixel: an offset of 1,1 sums to 2 and passes,
        // 2,1 does not.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 off the frame's centre").arg(offset.x()).arg(offset.y())));
        QVERIFY(ControlsInside(*dialog, *window.layout));

        QWidget* view = dialog->Control(window.growingView);
        QVERIFY(view != nullptr);
        const QSize viewBefore = view->size();
        const QSize growth(240, 160);
        dialog->resize(least + growth);
        // The view must take the whole growth in both directions, so no other control may claim a
        // share of it.
        QCOMPARE(view->size(), viewBefore + growth);
        QVERIFY(ControlsInside(*dialog, *window.layout));
        // Asks for less than the minimum, which Qt refuses, so the window comes back to exactly
        // its template size. The view must return to its first size too, keeping nothing of the
        // growth.
        dialog->resize(least - QSize(100, 100));
        QCOMPARE(dialog->size(), least);
        QCOMPARE(view->size(), viewBefore);
    }

    void memoryBoxesShowEveryWordAtEveryZoom_data()
    {
        QTest::addColumn<TWindowCase>("window");
        QTest::addColumn<int>("zoom");
        const TWindowCase windows[] = {
            {&kMemDisplayDialog, IDC_MEMVIEW, [](QWidget* frame) { return std::make_unique<TMemDisplayDlg2>(frame); }},
            {&kOutputDialog, IDC_OUTPUTMEM, [](QWidget* frame) {
                 return std::make_unique<TOutputDlg>(frame, QStringLiteral("/home/student/add.tlk"));
             }},
            {&kDebuggerDialog, IDC_DEBUGMEM, [](QWidget* frame) {
                 TNextAnswer::Box(TBoxAnswer::Ok);
                 return std::make_unique<TTELKDebugDlg>(frame, 0);
             }},
        };
        // In the order of windows above, since one index picks from both. Three windows at two
        // zooms make six rows, such as "memory 150%".
        const char* const names[] = {"memory", "output", "debugger"};
        for (int i = 0; i < 3; ++i)
            for (const int zoom : {150, 200})
                QTest::addRow("%s %d%%", names[i], zoom) << windows[i] << zoom;
    }

    // Zoomed before the window opens, after it opened, and with the window
    // given back a smaller size it was left at before.
    void memoryBoxesShowEveryWordAtEveryZoom()
    {
        QFETCH(TWindowCase, window);
        QFETCH(int, zoom);
        TAppFixture fx;
        OutputLines.Clear();
        QVERIFY(fx.New());
        // With a minus sign every word has five visible characters, where a blank in the sign's
        // place could be cut unnoticed. Filled before the window is made, so that its first dump
        // already has them.
        FillMachine(TheMachine, "-9999");
        TEditorSettings::Instance().SetZoom(zoom);
        std::unique_ptr<TDialog> dialog = window.make(fx.app->Frame);
        // The template size at 100%. A zoomed window may well be larger, so it is not compared
        // with this until the zoom is reset.
        const QSize least = TemplateSize(*dialog, *window.layout);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Gives null both for a missing control and for one that is not a plain text view.
        auto* view = qobject_cast<QPlainTextEdit*>(dialog->Control(window.growingView));
        QVERIFY(view != nullptr);
        QString why;
        QVERIFY2(EveryWordShown(*view, &why), qPrintable(why));
        // The window may turn this size down if its minimum has grown with the zoom; what counts
        // is that the dump still shows whole.
        dialog->resize(least);
        QVERIFY2(EveryWordShown(*view, &why), qPrintable(QStringLiteral("after a resize: ") + why));
        QVERIFY(ControlsInside(*dialog, *window.layout));
        // From here the zoom changes under an open window, which has to follow it without being
        // made anew.
        TEditorSettings::Instance().ZoomIn();
        QVERIFY2(EveryWordShown(*view, &why), qPrintable(QStringLiteral("zoomed in: ") + why));
        TEditorSettings::Instance().ZoomReset();
        // Room gained for the zoom must be given back, or the window would stay large at 100%.
        QCOMPARE(dialog->size(), least);
        QVERIFY2(EveryWordShown(*view, &why), qPrintable(QStringLiteral("back at 100%: ") + why));
    }

    void debuggerLabelStandsClearOfTheEdge()
    {
        TAppFixture fx;
        QVERIFY(fx.New());
        TNextAnswer::Box(TBoxAnswer::Ok);
        TTELKDebugDlg debugger(fx.app->Frame, 0);
        debugger.show();
        QVERIFY(QTest::qWaitForWindowExposed(&debugger));
        QLabel* label = nullptr;
        for (QLabel* candidate : debugger.findChildren<QLabel*>()) {
            // Found by its text, so a change of wording makes the null check below fail.
            if (candidate->text() == QStringLiteral("Next Instruction:"))
                label = candidate;
        }
        QVERIFY(label != nullptr);
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(textWidth <= label->width(), qPrintable(QStringLiteral("%1 > %2").arg(textWidth).arg(label->width())));
        // A margin of at least one character before the dialog's edge.
        const int margin = debugger.width() - (label->x() + textWidth);
        // The margin runs from the end of the text, not of the label, so blank room inside a wide
        // label counts: in a dialog 400 wide, a text of 100 starting at 280 leaves 20.
        QVERIFY2(margin >= label->fontMetrics().horizontalAdvance(QLatin1Char('0')),
                 qPrintable(QString::number(margin)));
    }

    // At any zoom the debugger stays on its screen with every button inside
    // it; where the screen cannot hold the whole memory box, the box scrolls.
    // Run on a laptop's screen too, at 1x and 2x, where 300% and 400% (and at
    // 2x even 100%) want more than the screen has.
    void debuggerButtonsStayOnTheScreenAtEveryZoom_data()
    {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {100, 200, 300, 400})
            QTest::addRow("%d%%", zoom) << zoom;
    }

    void debuggerButtonsStayOnTheScreenAtEveryZoom()
    {
        QFETCH(int, zoom);
        TAppFixture fx;
        QVERIFY(fx.New());
        FillMachine(TheMachine, "-9999");
        TEditorSettings::Instance().SetZoom(zoom);
        TNextAnswer::Box(TBoxAnswer::Ok);
        TTELKDebugDlg debugger(fx.app->Frame, 0);
        debugger.show();
        QVERIFY(QTest::qWaitForWindowExposed(&debugger));
        auto* memory = qobject_cast<QPlainTextEdit*>(debugger.Control(IDC_DEBUGMEM));
        QString why;
        QVERIFY2(OnItsScreen(debugger, &why), qPrintable(why));
        QVERIFY2(ButtonsInside(debugger, &why), qPrintable(why));
        QVERIFY2(EveryWordReachable(*memory, &why), qPrintable(why));
        // Zoomed while open, from 100% and back to it.
        TEditorSettings::Instance().ZoomReset();
        QVERIFY2(OnItsScreen(debugger, &why), qPrintable(QStringLiteral("back at 100%: ") + why));
        QCOMPARE(debugger.size(), TemplateSize(debugger, kDebuggerDialog).boundedTo(debugger.ScreenRoom()));
        TEditorSettings::Instance().SetZoom(zoom);
        QVERIFY2(OnItsScreen(debugger, &why), qPrintable(QStringLiteral("zoomed while open: ") + why));
        QVERIFY2(ButtonsInside(debugger, &why), qPrintable(QStringLiteral("zoomed while open: ") + why));
        QVERIFY2(EveryWordReachable(*memory, &why), qPrintable(QStringLiteral("zoomed while open: ") + why));
    }

    // A size kept from an earlier run opens fitted to the screen, and what a
    // zoom added to the window is not kept for the next run at 100%.
    void restoredWindowSizeFitsTheScreen()
    {
        const char key[] = "ResultWindows/TTELKDebugDlg";
        SetKeepBetweenRuns(true);
        QSettings().setValue(key, QSize(4000, 3000));
        {
            TAppFixture fx;
            QVERIFY(fx.New());
            TNextAnswer::Box(TBoxAnswer::Ok);
            TTELKDebugDlg debugger(fx.app->Frame, 0);
            debugger.show();
            QVERIFY(QTest::qWaitForWindowExposed(&debugger));
            QString why;
            QVERIFY2(OnItsScreen(debugger, &why), qPrintable(why));
            QVERIFY2(ButtonsInside(debugger, &why), qPrintable(why));
        }
        QSettings().remove(key);
        const QSize atNormalScale = [] {
            TAppFixture fx;
            fx.New();
            TNextAnswer::Box(TBoxAnswer::Ok);
            TTELKDebugDlg debugger(fx.app->Frame, 0);
            debugger.show();
            const QSize size = debugger.size();
            TEditorSettings::Instance().SetZoom(400);
            debugger.close();
            TEditorSettings::Instance().ZoomReset();
            return size;
        }();
        QCOMPARE(QSettings().value(key).toSize(), atNormalScale);
        QSettings().remove(key);
        SetKeepBetweenRuns(false);
    }

    void messageBoxesAreWideEnoughForTheirCaptions_data()
    {
        // The texts are kept short so that the caption, not the message, decides how wide the box
        // must be.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("TELK ASM") << QString::fromLatin1(Caption::TelkAsm) << QStringLiteral("OK");
        QTest::newRow("Options Stored") << QString::fromLatin1(Caption::OptionsStored) << QStringLiteral("Yes");
        QTest::newRow("PROGRAM HALTED") << QStringLiteral("PROGRAM HALTED") << QStringLiteral("Halt");
        QTest::newRow("Print Error") << QStringLiteral("Print Error") << QStringLiteral("x");
    }

    void messageBoxesAreWideEnoughForTheirCaptions()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
        MakeRoomForCaption(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        // The room must exceed the bare caption even in bold, or the width check below would prove
        // little.
        QVERIFY(CaptionRoom(caption, box) > QFontMetrics(bold).horizontalAdvance(caption));
        QVERIFY2(box.width() >= CaptionRoom(caption, box),
                 qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(CaptionRoom(caption, box))));
    }

    void documentTitleShowsTheEndOfALongPath()
    {
        TAppFixture fx;
        QTemporaryDir folder;
        QString path = folder.path();
        // Eight folders of 19 characters and the file name's 12 make 164 characters besides the
        // temporary folder, far more than a window 360 wide can show.
        for (int i = 0; i < 8; ++i)
            path += QStringLiteral("/course_data_week0%1").arg(i);
        QVERIFY(QDir().mkpath(path));
        path += QStringLiteral("/squares.asm");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("      HLT\n") > 0);
        file.close();
        TMyMDIChild* document = fx.Open(path);
        QVERIFY(document != nullptr);
        // A maximized child would not take the size set next.
        document->showNormal();
        document->resize(360, 240);
        // The window keeps its full path as title; only what is drawn is shortened.
        QCOMPARE(document->windowTitle(), path);
        const QString shown = document->ShownTitle();
        QVERIFY2(shown.endsWith(QStringLiteral("/squares.asm")) && shown.size() < path.size(), qPrintable(shown));
        // The ellipsis at the front shows that the start was cut, not the end.
        QVERIFY(shown.startsWith(QChar(0x2026)));
    }

    void disabledToolBarButtonsAreClearlyGreyed()
    {
        TAppFixture fx;
        auto* bar = fx.app->Frame->findChild<QToolBar*>();
        QVERIFY(bar != nullptr);
        // The enabled state is only brought up to date here; with no document open, printing must
        // be off.
        fx.app->Commands().UpdateCommands();
        QAction* print = fx.Action(CM_FILEPRINT);
        QVERIFY(!print->isEnabled());
        const QSize side = bar->iconSize();
        const QImage enabled = print->icon().pixmap(side, QIcon::Normal).toImage();
        const QImage disabled = print->icon().pixmap(side, QIcon::Disabled).toImage();
        // Laid on the bar's background, the disabled picture stands out from
        // it far less than the enabled one.
        const QColor background = bar->palette().color(QPalette::Window);
        // Sums how far each pixel's lightness, blended by its alpha, lies from the background. On
        // a background of 0.9 a half transparent black pixel shows as 0.45 and adds 0.45, a fully
        // transparent one adds nothing.
        auto contrast = [&background](const QImage& image) {
            double sum = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = QColor::fromRgba(image.pixel(x, y));
                    const double shown = pixel.alphaF() * pixel.lightnessF() +
                                         (1 - pixel.alphaF()) * background.lightnessF();
                    sum += std::abs(shown - background.lightnessF());
                }
            }
            return sum;
        };
        // Both pictures are asked for at one size, so the sums compare directly: 50 enabled allows
        // less than 30 disabled. Two blank pictures fail, as 0 is not less than 0.
        QVERIFY2(contrast(disabled) < 0.6 * contrast(enabled),
                 qPrintable(QStringLiteral("%1 vs %2").arg(contrast(disabled)).arg(contrast(enabled))));
    }

    // On a dark tool bar the search pictures keep their lens and handle,
    // not only the lens's light glass.
    void searchIconsReadOnADarkBar_data()
    {
        QTest::addColumn<int>("command");
        // The casts matter: QTest wants the value's type to match the column's, which is int.
        QTest::newRow("Find") << int(CM_EDITFIND);
        QTest::newRow("Replace") << int(CM_EDITREPLACE);
        QTest::newRow("Next") << int(CM_EDITFINDNEXT);
    }

    void searchIconsReadOnADarkBar()
    {
        QFETCH(int, command);
        const QColor bar(45, 45, 48);
        const QImage picture = CommandIcon(command).pixmap(QSize(24, 24)).toImage();
        QVERIFY(!picture.isNull());
        QRect seen;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = QColor::fromRgba(picture.pixel(x, y));
                const double shown = pixel.alphaF() * pixel.lightnessF() + (1 - pixel.alphaF()) * bar.lightnessF();
                // The bar's lightness is about 0.18, so no darker pixel can differ by 0.3; only
                // those above about 0.48 count. Opaque black fails, a mid grey of 128 at 0.50
                // passes.
                if (std::abs(shown - bar.lightnessF()) > 0.3)
                    seen |= QRect(x, y, 1, 1);
            }
        // The bounding box of the visible pixels must span 60% each way, 15 of 24 pixels, which a
        // small bright patch in the middle cannot do. Measured against the picture's real size,
        // which may be larger than 24 on a scaled screen.
        QVERIFY2(seen.width() >= 0.6 * picture.width() && seen.height() >= 0.6 * picture.height(),
                 qPrintable(QStringLiteral("%1x%2 of %3").arg(seen.width()).arg(seen.height()).arg(picture.width())));
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TWindowLayoutTest)
#include "windowlayout_test.moc"
