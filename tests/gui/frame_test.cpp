// The main frame: start-up state, View menu marks, the tool bar's position
// and hint modes, the caret field at idle, F12, the About box, the printer
// watch, and a clean close.
#include <QEnterEvent>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "appfixture.h"
#include "desktop/platform/printer.h"
#include "desktop/app/statusbar.h"

namespace {

// Finds the button through the action with this id. The result is null when the bar does not hold
// the action or its widget is not a QToolButton. The callers use it unchecked, so pass only ids
// that have a button on the bar.
QToolButton* ButtonOf(TAppFixture& fx, int id)
{
    return qobject_cast<QToolButton*>(fx.app->ControlBar->widgetForAction(fx.Action(id)));
}

} // namespace

// Each test builds its own TAppFixture on the stack, so the program starts afresh every time and
// is torn down even when a failed check returns early.
class TFrameTest : public QObject {
    Q_OBJECT

private slots:
    // The override is set by a free function and not through the fixture, so it is withdrawn here
    // after every test, including one that stopped half-way.
    void cleanup() { OverrideSystemDefaultPrinter(std::nullopt); }

    void frameShowsItsDecorationsAndClosesCleanly()
    {
        TAppFixture fx;
        TDecoratedMDIFrame* frame = fx.app->Frame;
        QCOMPARE(frame->windowTitle(), QStringLiteral("TELK for Windows"));
        QVERIFY(frame->isVisible());
        QVERIFY(frame->menuBar()->isVisible());
        QVERIFY(fx.app->ControlBar->isVisible());
        QVERIFY(frame->statusBar()->isVisible());
        QCOMPARE(frame->toolBarArea(fx.app->ControlBar), Qt::TopToolBarArea);
        QCOMPARE(fx.Documents(), 0);
        QCOMPARE(fx.CaretField(), QString());
        // QToolBar holds a separator as an action too, so this number need not be the number of
        // buttons.
        QCOMPARE(fx.app->ControlBar->actions().size(), 18);
        QVERIFY(fx.Trigger(CM_EXIT));
        QVERIFY(!frame->isVisible());
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void buttonsFollowTheEnablers()
    {
        TAppFixture fx;
        // No UpdateCommands call comes first: the buttons must already be right as start-up leaves
        // them, with no document open.
        for (const int id : std::initializer_list<int>{CM_FILESAVE, CM_FILEPRINT, CM_EDITUNDO, CM_EDITCUT, CM_EDITFIND})
            QVERIFY2(!ButtonOf(fx, id)->isEnabled(), qPrintable(QString::number(id)));
        for (const int id : std::initializer_list<int>{CM_FILENEW, CM_FILEOPEN, CM_TOGGLEHINT, CM_TOGGLEBAR})
            QVERIFY2(ButtonOf(fx, id)->isEnabled(), qPrintable(QString::number(id)));
        fx.New();
        // Brings the enabled states up to date for the new document before they are read.
        fx.app->Commands().UpdateCommands();
        QVERIFY(ButtonOf(fx, CM_EDITFIND)->isEnabled());
        QVERIFY(ButtonOf(fx, CM_FILEPRINT)->isEnabled());
        // A new document has no selection, so Cut stays off while Find and Print have come on.
        QVERIFY(!ButtonOf(fx, CM_EDITCUT)->isEnabled());
    }

    void viewMenuMarksTheShownBars()
    {
        TAppFixture fx;
        fx.app->Commands().UpdateCommands();
        QVERIFY(fx.Action(IDW_STATUSBAR)->isChecked());
        QVERIFY(fx.Action(IDW_TOOLBAR)->isChecked());
        QVERIFY(!fx.Action(CM_TOGGLEHINT)->isChecked());
        // The command is a toggle. The first call hides the bar and the second shows it again, and
        // the mark must follow both times without an UpdateCommands call by the test.
        QVERIFY(fx.Trigger(IDW_STATUSBAR));
        QVERIFY(!fx.app->Frame->statusBar()->isVisible());
        QVERIFY(!fx.Action(IDW_STATUSBAR)->isChecked());
        QVERIFY(fx.Trigger(IDW_STATUSBAR));
        QVERIFY(fx.app->Frame->statusBar()->isVisible());
        QVERIFY(fx.Action(IDW_STATUSBAR)->isChecked());
    }

    void hintToggleMarksItsItemAndButton()
    {
        TAppFixture fx;
        // The action's mark and the button's pressed look are checked separately, so a button that
        // lost touch with its action would show up.
        QToolButton* button = ButtonOf(fx, CM_TOGGLEHINT);
        QVERIFY(!button->isChecked());
        QVERIFY(fx.Trigger(CM_TOGGLEHINT));
        QCOMPARE(fx.app->HintMode, TSelvoApp::EnterHints);
        QVERIFY(fx.Action(CM_TOGGLEHINT)->isChecked());
        QVERIFY(button->isChecked());
        QVERIFY(fx.Trigger(CM_TOGGLEHINT));
        // Two calls go from PressHints to EnterHints and back, so the command moves between just
        // these two modes.
        QCOMPARE(fx.app->HintMode, TSelvoApp::PressHints);
        QVERIFY(!fx.Action(CM_TOGGLEHINT)->isChecked());
        QVERIFY(!button->isChecked());
    }

    void hintsFollowTheHintMode()
    {
        TAppFixture fx;
        QStatusBar* status = fx.app->Frame->statusBar();
        QToolButton* open = ButtonOf(fx, CM_FILEOPEN);
        const QString hint = QStringLiteral("Opens an existing document");
        QCOMPARE(fx.Action(CM_FILEOPEN)->statusTip(), hint);
        QCOMPARE(fx.Action(CM_FILESAVE)->statusTip(), QString());

        // Press mode: entering shows nothing, pressing shows the hint.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        // sendEvent delivers straight to the button and returns when it is handled, so the status
        // bar can be read on the next line and the real pointer plays no part.
        QCoreApplication::sendEvent(open, &enter);
        QCOMPARE(status->currentMessage(), QString());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(open, &press);
        QCOMPARE(status->currentMessage(), hint);
        // The release lies outside the button, at (-50, -50), so it ends the press without
        // counting as a click. A click would run the command and ask for a file.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-50, -50), QPointF(-50, -50),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(open, &release);
        QCOMPARE(status->currentMessage(), QString());

        // Enter mode: the hint shows while the pointer is over the button.
        QVERIFY(fx.Trigger(CM_TOGGLEHINT));
        // sendEvent does not take ownership, so the event on the stack can be sent a second time.
        QCoreApplication::sendEvent(open, &enter);
        QCOMPARE(status->currentMessage(), hint);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(open, &leave);
        QCOMPARE(status->currentMessage(), QString());
        // Switching the mode clears a hint left standing.
        QCoreApplication::sendEvent(open, &enter);
        // No leave event is sent before this, so only the change of mode can have taken the hint
        // away.
        QVERIFY(fx.Trigger(CM_TOGGLEHINT));
        QCOMPARE(status->currentMessage(), QString());
    }

    void toolBarVisitsTopLeftRight()
    {
        TAppFixture fx;
        QToolBar* bar = fx.app->ControlBar;
        // The bar starts at the top, so three calls make a full round: left, right, and top again.
        const Qt::ToolBarArea sides[] = {Qt::LeftToolBarArea, Qt::RightToolBarArea, Qt::TopToolBarArea};
        for (const Qt::ToolBarArea side : sides) {
            QVERIFY(fx.Trigger(CM_TOGGLEBAR));
            QCOMPARE(fx.app->Frame->toolBarArea(bar), side);
            QCOMPARE(bar->orientation(), side == Qt::TopToolBarArea ? Qt::Horizontal : Qt::Vertical);
        }
        // After the full round the stored position is 0 again, the value that goes with the top.
        // The cast is there because QCOMPARE wants both sides of one type.
        QCOMPARE(fx.app->ControlBarLoc, int16_t(0));
    }

    void hiddenToolBarComesBackWhereItWas()
    {
        TAppFixture fx;
        QToolBar* bar = fx.app->ControlBar;
        // Moves the bar off its starting side first. Otherwise coming back where it was could not
        // be told from coming back at the top.
        QVERIFY(fx.Trigger(CM_TOGGLEBAR));
        QVERIFY(fx.Trigger(IDW_TOOLBAR));
        QVERIFY(!bar->isVisible());
        QVERIFY(!fx.Action(IDW_TOOLBAR)->isChecked());
        QVERIFY(fx.Trigger(IDW_TOOLBAR));
        QVERIFY(bar->isVisible());
        QCOMPARE(fx.app->Frame->toolBarArea(bar), Qt::LeftToolBarArea);
    }

    void caretFieldIsClearedOnceNoDocumentIsLeft()
    {
        TAppFixture fx;
        TMyMDIChild* doc = fx.New();
        QCOMPARE(fx.CaretField(), QStringLiteral("  1:1"));
        doc->close();
        // The field is brought up to date at idle, so an idle pass must run between the close and
        // the check.
        TAppFixture::Idle();
        QCOMPARE(fx.CaretField(), QString());
    }

    void f12OpensTheOpenDialog()
    {
        TAppFixture fx;
        // The answer must be queued before the key is sent, because the dialog is asked and
        // answered inside keyClick.
        TNextAnswer::CancelFile();
        QTest::keyClick(fx.app->Frame, Qt::Key_F12);
        // Nothing left pending means the queued cancel was used, which shows that the key did
        // bring up the file dialog.
        QCOMPARE(TNextAnswer::Pending(), 0);
        QCOMPARE(TNextAnswer::LastFileFilter(),
                 QStringLiteral("TELK Machine(*.TLK)|*.TLK|TELK Assembler(*.ASM)|*.ASM|"
                                "Data Files(*.DAT)|*.DAT|All Files (*.*)|*.*|"));
        QCOMPARE(fx.Documents(), 0);
    }

    void aboutBoxRunsModally()
    {
        TAppFixture fx;
        QString caption;
        // The function runs while the box is up, inside Trigger. It writes to caption by
        // reference, so caption must outlive that call.
        TNextAnswer::Dialog([&caption](QDialog& about) {
            caption = about.windowTitle();
            // Ends the modal box; without it Trigger would not come back.
            static_cast<TDialog&>(about).Button(1)->click();
        });
        QVERIFY(fx.Trigger(CM_ABOUT));
        QCOMPARE(caption, QStringLiteral("About TELK"));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void printerIsReplacedOnlyWhenTheDefaultChanges()
    {
        TAppFixture fx;
        QVERIFY(fx.app->Prints().CurrentPrinter() == nullptr);
        // A change of settings alone must not create a printer. The first one comes from
        // GetPrinter.
        fx.app->Prints().SettingsChanged("windows");
        QVERIFY(fx.app->Prints().CurrentPrinter() == nullptr);
        OverrideSystemDefaultPrinter(QStringLiteral("office"));
        TPrinter* first = fx.app->Prints().GetPrinter();
        QCOMPARE(fx.app->Prints().PrinterDevice(), QStringLiteral("office"));
        // The document name serves as a mark on this one printer object: a replacement starts with
        // an empty name.
        first->Device().setDocName(QStringLiteral("kept"));
        QCOMPARE(fx.app->Prints().GetPrinter()->Device().docName(), QStringLiteral("kept"));
        OverrideSystemDefaultPrinter(QStringLiteral("lab"));
        fx.app->Prints().SettingsChanged("devices");
        // The change does not replace the printer at once. The old one, still named "kept", stays
        // current until GetPrinter is next called.
        QCOMPARE(fx.app->Prints().CurrentPrinter()->Device().docName(), QStringLiteral("kept"));
        // Here the replacement happens, so the mark is gone. The pointer in first must not be used
        // from here on.
        QCOMPARE(fx.app->Prints().GetPrinter()->Device().docName(), QString());
        QCOMPARE(fx.app->Prints().PrinterDevice(), QStringLiteral("lab"));
    }

    void modeIndicatorsFollowLocksAndOvertype()
    {
        TAppFixture fx;
        TMyMDIChild* doc = fx.New();
        // The labels are found by object name, so renaming one in the program makes the lookup
        // null and fails the check below.
        auto* over = fx.app->Frame->findChild<QLabel*>(QStringLiteral("OverIndicator"));
        auto* caps = fx.app->Frame->findChild<QLabel*>(QStringLiteral("CapsIndicator"));
        QVERIFY(over != nullptr && caps != nullptr);
        QTest::keyClick(doc->tedit, Qt::Key_Insert);
        QVERIFY(doc->tedit->overwriteMode());
        TAppFixture::Idle();
        QCOMPARE(over->text(), QStringLiteral("OVR"));
        QTest::keyClicks(doc->tedit, "ab");
        // Typing over needs a character under the caret. From the start, X replaces the a and
        // gives "Xb"; in insert mode it would give "Xab".
        doc->tedit->moveCursor(QTextCursor::Start);
        QTest::keyClicks(doc->tedit, "X");
        QCOMPARE(doc->tedit->GetText(), QStringLiteral("Xb"));
        QTest::keyClick(doc->tedit, Qt::Key_Insert);
        TAppFixture::Idle();
        QCOMPARE(over->text(), QString());
        // Where the window system cannot tell, the lock keys are followed as pressed.
        const bool before = fx.app->ModeIndicators()->CapsLock();
        QTest::keyClick(doc->tedit, Qt::Key_CapsLock);
        TAppFixture::Idle();
        // The lock may be on or off when the test starts, so the expected text is the opposite of
        // the state read before the key: blank if it was on, CAPS if it was off.
        QCOMPARE(caps->text(), before ? QString() : QStringLiteral("CAPS"));
    }
};

// Supplies a main that creates the QApplication the widgets need. The moc file is included after
// it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TFrameTest)
#include "frame_test.moc"
