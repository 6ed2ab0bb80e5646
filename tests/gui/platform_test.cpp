// The window layer: dialogs from templates with set-up and can-close, the
// answer hooks for message boxes and dialogs, menu merging by group, and the
// command router with its enablers.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "desktop/platform/answers.h"
#include "desktop/platform/commands.h"
#include "desktop/platform/dialog.h"
#include "desktop/platform/editcontrol.h"
#include "desktop/platform/menus.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/strings.h"

namespace {

// The tests fetch controls by the ids given here, so 122, 124 and 125 must stay in step with them.
// Button 1 ends the dialog with IdOk. Places and sizes are in dialog units, which follow the font,
// not in pixels.
const TDialogTemplate kNameDialog = {
    500, "Name", "Courier New", 8, 10, 10, 200, 80, dsNone,
    {
        {TControlKind::CheckBox, 122, "&Use it", 8, 8, 60, 12, csNone},
        {TControlKind::Edit, 124, "", 8, 24, 180, 12, csBorder},
        {TControlKind::MultiLineEdit, 125, "", 8, 40, 100, 20, csBorder | csReadOnly},
        {TControlKind::DefPushButton, 1, "OK", 14, 62, 50, 14, csNone},
        {TControlKind::PushButton, 2, "Cancel", 72, 62, 50, 14, csNone},
    },
};

// Refuses OK while the box is checked and the name empty, as an options dialog does.
class TNameDlg : public TDialog {
public:
    explicit TNameDlg(QWidget* parent) : TDialog(parent, kNameDialog) {}
    // Counts set-ups, so a test can tell that a refused OK doesn't set the dialog up a second
    // time.
    int setUps = 0;

protected:
    void SetupWindow() override
    {
        ++setUps;
        // Gives the answer function a text to find, which proves that set-up ran before it.
        LineEdit(124)->setText(QStringLiteral("start"));
    }
    bool CanClose() override
    {
        // Both conditions are needed to refuse: an unchecked box lets an empty name through. The
        // message box takes its own queued answer, so a test that expects a refusal must queue one
        // for it.
        if (CheckBox(122)->isChecked() && LineEdit(124)->text().isEmpty()) {
            MessageBox(this, Caption::DataSetInfo, QStringLiteral("You Must Name It"));
            return false;
        }
        return true;
    }
};

// A target that knows command 7 alone. Returning false for other ids tells the router that the
// command isn't handled here, which is what leaves command 8 without a taker.
class TCounter : public TCommandTarget {
public:
    int runs = 0;
    bool allowed = true;
    bool ProcessCommand(int id) override
    {
        if (id != 7)
            return false;
        ++runs;
        return true;
    }
    bool EnableCommand(TCommandEnabler& enabler) override
    {
        if (enabler.GetId() != 7)
            return false;
        enabler.Enable(allowed);
        // The check mark follows the parity of the runs: on after one run, off after two.
        enabler.SetCheck(runs % 2 == 1);
        return true;
    }
};

} // namespace

class TPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. The answers, the boxes shown and the misses
    // are static, so without the reset one test's leftovers would count in the next.
    void init()
    {
        TNextAnswer::Reset();
        TNextAnswer::SetUnattended(true);
    }

    void dialogRefusesOkUntilCanCloseAgrees()
    {
        TNameDlg dlg(nullptr);
        // Only queued here; it runs inside Execute, once the dialog is up. The box answer below
        // must be queued before Execute as well, since the first click on OK needs it.
        TNextAnswer::Dialog([](QDialog& dialog) {
            // The cast holds because the only dialog executed in this test is a TNameDlg.
            auto& named = static_cast<TNameDlg&>(dialog);
            QCOMPARE(named.LineEdit(124)->text(), QStringLiteral("start"));
            named.CheckBox(122)->setChecked(true);
            named.LineEdit(124)->clear();
            // With the box checked and the name empty, CanClose shows its message and refuses, so
            // the dialog is still visible on the next line. The second click finds a name and
            // closes it.
            named.Button(1)->click();
            QVERIFY(named.isVisible());
            named.LineEdit(124)->setText(QStringLiteral("data.dat"));
            named.Button(1)->click();
        });
        TNextAnswer::Box(TBoxAnswer::Ok);
        QCOMPARE(dlg.Execute(), int(TDialog::IdOk));
        QCOMPARE(dlg.setUps, 1);
        // One box for two clicks: the accepted OK shows none.
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown()[0].caption, QStringLiteral("Data Set Info"));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void dialogLeftOpenByItsAnswerIsCancelled()
    {
        TNameDlg dlg(nullptr);
        // An answer that presses no button must not leave Execute waiting; it comes back as
        // Cancel.
        TNextAnswer::Dialog([](QDialog&) {});
        QCOMPARE(dlg.Execute(), int(TDialog::IdCancel));
    }

    void dialogUnitsFollowTheFont()
    {
        TNameDlg dlg(nullptr);
        const QFontMetrics metrics(dlg.DialogFont());
        // Eight vertical units make one line of the dialog's font, so the expected values are
        // computed from the font and hold at any screen resolution.
        QVERIFY(dlg.UnitsToPixelsY(8) == metrics.height());
        QWidget* edit = dlg.Control(124);
        QCOMPARE(edit->x(), dlg.UnitsToPixelsX(8));
        QCOMPARE(edit->width(), dlg.UnitsToPixelsX(180));
        QVERIFY(dlg.Edit(125) != nullptr);
        QVERIFY(dlg.Edit(125)->isReadOnly());
        // An id the template lacks gives null, so callers can ask for it without a crash in the
        // lookup.
        QVERIFY(dlg.Control(999) == nullptr);
    }

    void unansweredBoxGivesItsEscapeAnswerAndIsAMiss()
    {
        // Nothing is queued, so the box falls back to Cancel and the miss is recorded.
        QCOMPARE(MessageBox(nullptr, Caption::Warning, QStringLiteral("?"), TBoxButtons::YesNoCancel),
                 TBoxAnswer::Cancel);
        QCOMPARE(TNextAnswer::Misses().size(), 1);
        // Clears the first box and its miss; otherwise Shown()[0] below would still be the first
        // box and the misses would not be empty.
        TNextAnswer::Reset();
        TNextAnswer::Box(TBoxAnswer::Yes);
        QCOMPARE(MessageBox(nullptr, Caption::Telk, QStringLiteral("a\r\nb"), TBoxButtons::YesNo),
                 TBoxAnswer::Yes);
        // The box is recorded with plain LF breaks, though it was given CRLF.
        QCOMPARE(TNextAnswer::Shown()[0].text, QStringLiteral("a\nb"));
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }

    void answerOfTheWrongKindIsNotUsed()
    {
        // A dialog answer is queued but a message box comes: the box gives Ok and counts as a
        // miss, while the dialog answer stays pending for a later dialog.
        TNextAnswer::Dialog([](QDialog&) {});
        QCOMPARE(MessageBox(nullptr, Caption::Telk, QStringLiteral("x")), TBoxAnswer::Ok);
        QCOMPARE(TNextAnswer::Pending(), 1);
        QCOMPARE(TNextAnswer::Misses().size(), 1);
    }

    void menusMergeByGroup()
    {
        const TMenuTemplate frameMenu = {106,
                                         {MenuPopup("&File", {}), MenuPopup("&View", {}),
                                          MenuCommand(110, "&MemDump"), MenuPopup("&Window", {}),
                                          MenuCommand(158, "A&bout")}};
        const TMenuTemplate childMenu = {107,
                                         {MenuPopup("&Edit", {}), MenuPopup("&Search", {}),
                                          MenuCommand(117, "&Run"), MenuCommand(119, "&Load"),
                                          MenuCommand(118, "&Options")}};
        // The six numbers say how many items, taken in order, belong to each group; the frame and
        // the child fill the groups in turn. Here File is group 0, Edit and Search group 1, View
        // group 2, Run and Load group 3, Options group 4, and the frame's last three group 5. Each
        // row must add up to its menu's five items.
        const TMenuDescr frame{&frameMenu, {1, 0, 1, 0, 0, 3}};
        const TMenuDescr child{&childMenu, {0, 2, 0, 2, 1, 0}};
        QStringList titles;
        for (const TMenuItem* item : MergeMenus(frame, &child))
            titles << QString::fromLatin1(item->text);
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Search", "&View", "&Run", "&Load",
                                      "&Options", "&MemDump", "&Window", "A&bout"}));
        QCOMPARE(static_cast<int>(MergeMenus(frame, nullptr).size()), 5);
    }

    void menuTextsGiveTheCommandsTheirToolTips()
    {
        const TMenuTemplate menu = {1, {MenuPopup("&Edit", {MenuCommand(24321, "&Undo\tCtrl+Z"),
                                                             MenuCommand(24351, "&Find...")})}};
        TCommandRouter router;
        QMenuBar bar;
        TMenuBarBuilder builder(router, &bar);
        builder.Build(&bar, MergeMenus({&menu, {0, 1, 0, 0, 0, 0}}, nullptr));
        QCOMPARE(bar.actions().size(), 1);
        QCOMPARE(router.Action(24321)->text(), QStringLiteral("&Undo\tCtrl+Z"));
        // The tool tip is the menu text without its ampersand, the tab and shortcut after it, or
        // the trailing dots.
        QCOMPARE(router.Action(24321)->toolTip(), QStringLiteral("Undo"));
        QCOMPARE(router.Action(24351)->toolTip(), QStringLiteral("Find"));
    }

    void routerRunsHandlersAndEnablers()
    {
        TCounter counter;
        TCommandRouter router;
        // The null entry stands for a place in the chain with no target; the router has to pass
        // over it and still reach the counter.
        router.SetChain([&counter] { return std::vector<TCommandTarget*>{nullptr, &counter}; });
        QAction* known = router.Action(7);
        // Qt ignores a check mark set on an action that isn't checkable, so this comes before the
        // first update.
        known->setCheckable(true);
        QAction* orphan = router.Action(8);
        router.UpdateCommands();
        QVERIFY(known->isEnabled());
        QVERIFY(!orphan->isEnabled());
        known->trigger();
        QCOMPARE(counter.runs, 1);
        QVERIFY(known->isChecked());
        counter.allowed = false;
        // The enabler reads allowed only when asked, so the change shows on the action after this
        // update.
        router.UpdateCommands();
        QVERIFY(!known->isEnabled());
        QVERIFY(!router.Execute(8));
    }

    void editControlGivesLinesAsBytes()
    {
        TEditControl edit;
        // Two line breaks make three lines, the last one empty.
        edit.SetText(QStringLiteral("0012\r\n9900\r\n"));
        QCOMPARE(edit.GetNumLines(), 3);
        QCOMPARE(edit.GetLineLength(1), 4);
        // Room for two characters and the closing zero: "0012" is cut to "00", and GetLine returns
        // false to report the cut.
        char line[3];
        QVERIFY(!edit.GetLine(line, sizeof line, 0));
        QCOMPARE(QByteArray(line), QByteArray("00"));
        char whole[10];
        QVERIFY(edit.GetLine(whole, sizeof whole, 1));
        QCOMPARE(QByteArray(whole), QByteArray("9900"));
        QVERIFY(!edit.GetLine(whole, sizeof whole, 5));
        QVERIFY(edit.HasText());
        edit.Clear();
        QVERIFY(!edit.HasText());
    }
};

// Creates the QApplication that the widgets need before the tests run.
QTEST_MAIN(TPlatformTest)
#include "platform_test.moc"
