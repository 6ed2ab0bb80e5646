/*
 * Builds the application's windows and commands and ties them together. InitMainWindow creates the
 * client, frame, bars and extras, then Run shows the frame and enters the event loop. Commands
 * travel along the chain from CommandChain, which starts at the active document's editor and
 * includes this object. A change of active window arrives at ClientActivated, which passes real
 * document changes to ChildActivated for the menu and command update. The idle action keeps the
 * status bar in step.
 */
#include "desktop/app/selvo.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <cstring>

#include "core/machine/dataset.h"
#include "core/machine/telkstrc.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/icons.h"
#include "desktop/resources/menus.h"
#include "desktop/resources/strings.h"
#include "desktop/app/aboutdlg.h"
#include "desktop/app/controlbar.h"
#include "desktop/app/documentfile.h"
#include "desktop/editor/editorsettings.h"
#include "desktop/extras/extracommands.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/statusbar.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"

namespace {

const char kOpenFilter[] =
    "TELK Machine(*.TLK)|*.TLK|TELK Assembler(*.ASM)|*.ASM|Data Files(*.DAT)|*.DAT|All Files (*.*)|*.*|";

// The side of the frame for each tool bar location.
const TDecoratedMDIFrame::TLocation kBarLocations[3] = {
    TDecoratedMDIFrame::Top, TDecoratedMDIFrame::Left, TDecoratedMDIFrame::Right};

} // namespace

// The window pointers stay null until InitMainWindow, which lets the destructor cope with an
// application whose window was not built.
TSelvoApp::TSelvoApp()
    : tg(nullptr), Client(nullptr), HintMode(PressHints),
      Frame(nullptr), ControlBar(nullptr), ControlBarLoc(0),
      router_(std::make_unique<TCommandRouter>())
{
    setObjectName(QString::fromLatin1(kAppName));
    InitResources();
    IgnoreFileSizeSignal();
}

TSelvoApp::~TSelvoApp()
{
    // The order matters: the extras refer to this object and go first, and the emptied chain can
    // no longer lead to windows about to vanish. Client is disconnected because closing down its
    // windows could otherwise call ClientActivated halfway through. Deleting Frame then deletes
    // Client, its central widget.
    extras_.reset();
    CloseDataSet(TheMachine);
    router_->SetChain({});
    if (Client != nullptr)
        disconnect(Client, nullptr, this, nullptr);
    delete Frame;
    TheMachine.editfileptr = nullptr;
}

namespace {

// The Window menu is the one that holds its Cascade command.
bool IsWindowMenu(const TMenuItem& item)
{
    // Looks at the menu's direct entries and not inside nested popups.
    for (const TMenuItem& entry : item.items)
        if (entry.kind == TMenuItem::Command && entry.id == CM_CASCADECHILDREN)
            return true;
    return false;
}

} // namespace

void TSelvoApp::InitMainWindow()
{
    Client = new TMyMDIClient(prints_);
    Frame = new TDecoratedMDIFrame(QString::fromLatin1(kAppName), Client, *router_);
    Frame->setObjectName(QStringLiteral("Frame"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Frame->move(0, 0);
    // On a 1920 by 1080 screen the frame becomes 1920 by 1020.
    Frame->resize(screen.width(), screen.height() - 60);
    Frame->SetMenuDescr(MenuDescr(IDM_FRAME));
    Frame->setWindowIcon(ResourceIcon(IDI_FRAME));
    HintMode = PressHints;

    // Needs Frame, which receives the shortcut actions.
    CreateCommands();
    // The number of items in the description tells ListWindows where the menu's own commands end
    // and the window list begins.
    Frame->SetPopupHook([this](QMenu* menu, const TMenuItem& item) {
        if (IsWindowMenu(item))
            ListWindows(menu, static_cast<int>(item.items.size()));
    });
    Frame->MergeMenu(nullptr);

    ControlBar = BuildControlBar(Frame, Qt::Horizontal, *router_);
    ControlBarLoc = 0;
    Frame->Insert(ControlBar, kBarLocations[ControlBarLoc]);
    BuildStatusBar(Frame, tg, modes_);
    hints_ = new TToolBarHints(ControlBar, Frame->statusBar());
    hints_->SetHintMode(TToolBarHints::PressHints);

    FileData.Flags = TOpenSaveData::FileMustExist | TOpenSaveData::HideReadOnly;
    FileData.Filter = QString::fromLatin1(kOpenFilter);

    connect(Client, &QMdiArea::subWindowActivated, this, &TSelvoApp::ClientActivated);
    // Coming back from another program, where the file may have been changed.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (TMyMDIChild* child = Client->ActiveDocument(); child != nullptr && state == Qt::ApplicationActive)
            child->tedit->CheckDiskChange();
    });
    // The router gets a function rather than a finished list, because the active document changes
    // while the program runs.
    router_->SetChain([this] { return CommandChain(); });
    router_->RunAtIdle([this] { IdleAction(0); });
    extras_ = std::make_unique<TExtraCommands>(*this);
    extras_->Start();
    router_->UpdateCommands();
}

void TSelvoApp::CreateCommands()
{
    for (const auto& entry : CommandTable())
        router_->Action(entry.id);
    router_->Action(CM_TOGGLEHINT)->setCheckable(true);
    router_->Action(CM_TOGGLEBAR)->setText(QStringLiteral("Tool bar position"));
    QAction* open = router_->Action(CM_FILEOPEN);
    open->setShortcut(QKeySequence(Qt::Key_F12));
    open->setShortcutContext(Qt::WindowShortcut);
    // A window shortcut works only while its action belongs to a widget of that window. Adding it
    // to the frame keeps the key independent of which menu is merged.
    Frame->addAction(open);
    QAction* breakpoint = router_->Action(CM_TOGGLEBREAKPOINT);
    breakpoint->setShortcut(QKeySequence(Qt::Key_F9));
    breakpoint->setShortcutContext(Qt::WindowShortcut);
    Frame->addAction(breakpoint);
    CreateEditorCommands(*router_, Frame);
    // Every command the menus and the tool bar offer, with its hint.
    for (const int id : std::initializer_list<int>{CM_EXIT, CM_EDITUNDO, CM_EDITCUT, CM_EDITCOPY, CM_EDITPASTE, CM_EDITDELETE,
                         CM_EDITCLEAR, CM_FILEPRINT, CM_FILEPRINTERSETUP, CM_FILEPRINTPREVIEW, CM_FILEPAGESETUP, CM_EDITFIND, CM_EDITREPLACE,
                         CM_EDITFINDNEXT, CM_CASCADECHILDREN, CM_TILECHILDREN, CM_ARRANGEICONS,
                         CM_CLOSECHILDREN, IDW_STATUSBAR, IDW_TOOLBAR})
        router_->Action(id);
    // Comes last, since only actions the router already holds get a hint. An action's data is its
    // command id.
    for (QAction* action : router_->Actions())
        action->setStatusTip(HintText(action->data().toInt()));
}

std::vector<TCommandTarget*> TSelvoApp::CommandChain()
{
    TMyMDIChild* child = Client->ActiveDocument();
    // Without a document the first two places are null. The extras' place is null too until
    // InitMainWindow has created them, as the chain is set first.
    return {child != nullptr ? child->tedit : nullptr, child, Client, Frame, this, extras_.get(), &TEditorSettings::Instance()};
}

int TSelvoApp::Run()
{
    Frame->show();
    return QCoreApplication::exec();
}

bool TSelvoApp::IdleAction(long /*idleCount*/)
{
    TMyMDIChild* child = Client->ActiveDocument();
    modes_->Update(child != nullptr && child->tedit->overwriteMode());
    // Clears the text left behind by the last closed document; the isEmpty test spares a needless
    // update on later idle rounds.
    if (Client->NumChildren() == 0 && !tg->text().isEmpty())
        tg->setText(QString());
    return true;
}

void TSelvoApp::ClientActivated()
{
    TMyMDIChild* child = Client->ActiveDocument();
    if (child == nullptr) {
        // No active document while some are still open is a passing state, so the menu and
        // activeChild_ stay as they are. With none left, activeChild_ is reset, so a new window
        // that happens to get the old address still counts as a change.
        if (Client->NumChildren() == 0) {
            activeChild_ = nullptr;
            Frame->MergeMenu(nullptr);
        }
        return;
    }
    // Returning from a dialog or another program activates the same window
    // again; only a change of document publishes.
    if (child != activeChild_)
        ChildActivated(child);
    // Another program may have changed the file meanwhile.
    child->tedit->CheckDiskChange();
}

void TSelvoApp::ChildActivated(TMyMDIChild* child)
{
    // Set before the calls below, so if they activate the same window again, ClientActivated does
    // not publish it twice.
    activeChild_ = child;
    child->EvMDIActivate();
    Frame->MergeMenu(&child->GetMenuDescr());
    router_->UpdateCommands();
}

void TSelvoApp::ListWindows(QMenu* menu, int commands)
{
    // The Window menu lists the open documents below its own commands.
    const QList<QAction*> entries = menu->actions();
    // Removes the list from the previous opening. With 6 commands and 2 windows listed, the
    // separator at index 6 and the entries at 7 and 8 go. The loop walks a copy of the action
    // list, so removing does not shift the indexes.
    for (int i = commands; i < entries.size(); ++i) {
        menu->removeAction(entries[i]);
        // Deletes just the actions this menu owns; one owned elsewhere is merely taken out.
        if (entries[i]->parent() == menu)
            delete entries[i];
    }
    const std::vector<TMDIChild*> children = Client->Children();
    if (children.empty())
        return;
    menu->addSeparator();
    int number = 1;
    for (TMDIChild* child : children) {
        // The ampersand makes the first digit the access key, so window 10 shares its key with
        // window 1. The title is filled in last, which leaves a percent sign in it untouched.
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(child == Client->GetActiveMDIChild());
        connect(entry, &QAction::triggered, Client, [this, child] { Client->setActiveSubWindow(child); });
    }
}

void TSelvoApp::CmToggleHint()
{
    HintMode = HintMode == PressHints ? EnterHints : PressHints;
    hints_->SetHintMode(HintMode == EnterHints ? TToolBarHints::EnterHints : TToolBarHints::PressHints);
    // Drops a hint still showing from the previous mode.
    hints_->ClearHint();
}

void TSelvoApp::CeToggleHint(TCommandEnabler& ce)
{
    ce.SetCheck(HintMode == EnterHints);
}

void TSelvoApp::CmToggleBar()
{
    // Steps through 0, 1, 2 and back to 0, which kBarLocations maps to top, left and right.
    // Location 0 alone lays the bar out horizontally.
    ControlBarLoc = static_cast<int16_t>((ControlBarLoc + 1) % 3);
    ControlBar->setOrientation(ControlBarLoc == 0 ? Qt::Horizontal : Qt::Vertical);
    Frame->Insert(ControlBar, kBarLocations[ControlBarLoc]);
    Frame->Layout();
}

void TSelvoApp::CmAbout()
{
    TAboutDlg about(Frame);
    about.Execute();
}

// CreateCommands also walks this table, so a new row gets its action there as well as its
// dispatch. Rows with an enabler have their state worked out by it.
const std::vector<TCommandEntry<TSelvoApp>>& TSelvoApp::CommandTable()
{
    static const std::vector<TCommandEntry<TSelvoApp>> table = {
        {CM_FILENEW, &TSelvoApp::CmFileNew, nullptr},
        {CM_FILEOPEN, &TSelvoApp::CmFileOpen, nullptr},
        {CM_FILESAVE, &TSelvoApp::CmFileSave, &TSelvoApp::CeSaveEnable},
        {CM_FILESAVEAS, &TSelvoApp::CmFileSaveAs, &TSelvoApp::CeSaveAsEnable},
        {CM_TOGGLEHINT, &TSelvoApp::CmToggleHint, &TSelvoApp::CeToggleHint},
        {CM_TOGGLEBAR, &TSelvoApp::CmToggleBar, nullptr},
        {CM_MEMDISPLAY, &TSelvoApp::CmMemDisplay, nullptr},
        {CM_ABOUT, &TSelvoApp::CmAbout, nullptr},
        {CM_RUNR, &TSelvoApp::CmRunR, nullptr},
        {CM_LOADR, &TSelvoApp::CmLoadR, nullptr},
        {CM_RUNA, &TSelvoApp::CmRunA, nullptr},
        {CM_LOADA, &TSelvoApp::CmLoadA, nullptr},
        {CM_ASSEMBLE, &TSelvoApp::CmAssemble, nullptr},
        {CM_OPTIONS, &TSelvoApp::CmOptions, nullptr},
    };
    return table;
}

bool TSelvoApp::ProcessCommand(int id)
{
    return DispatchCommand(this, CommandTable(), id);
}

bool TSelvoApp::EnableCommand(TCommandEnabler& ce)
{
    return DispatchEnabler(this, CommandTable(), ce);
}
