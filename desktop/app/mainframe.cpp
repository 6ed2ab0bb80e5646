/*
 * Holds the MDI client in a main window and keeps the menu bar, tool bar and status bar around it.
 * SetMenuDescr stores the frame's part of the menu, which MergeMenu combines with a document's on
 * every rebuild, so the part must be set before the first merge. Two flags hold what the user
 * wants shown: the toggle commands flip them, the enablers turn them into check marks, and Insert
 * applies the tool bar's flag again after a move. Command ids reach these methods through one
 * shared table.
 */
#include "desktop/app/mainframe.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "desktop/platform/mdi.h"
#include "desktop/platform/standardids.h"

TDecoratedMDIFrame::TDecoratedMDIFrame(const QString& title, TMDIClient* client,
                                       TCommandRouter& router)
    : client_(client), menuBuilder_(std::make_unique<TMenuBarBuilder>(router, this))
{
    setWindowTitle(title);
    // QMainWindow takes ownership of its central widget, so deleting the frame deletes the client
    // too.
    setCentralWidget(client_);
    // The tool bar moves only by its own command, never by dragging or a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

TDecoratedMDIFrame::~TDecoratedMDIFrame() = default;

void TDecoratedMDIFrame::SetMenuDescr(const TMenuDescr& descr)
{
    menuDescr_ = descr;
}

void TDecoratedMDIFrame::MergeMenu(const TMenuDescr* child)
{
    menuBuilder_->Build(menuBar(), MergeMenus(menuDescr_, child));
}

void TDecoratedMDIFrame::SetPopupHook(std::function<void(QMenu*, const TMenuItem&)> onPopup)
{
    menuBuilder_->SetPopupHook(std::move(onPopup));
}

namespace {

Qt::ToolBarArea AreaOf(TDecoratedMDIFrame::TLocation location)
{
    switch (location) {
    case TDecoratedMDIFrame::Top:
        return Qt::TopToolBarArea;
    case TDecoratedMDIFrame::Left:
        return Qt::LeftToolBarArea;
    case TDecoratedMDIFrame::Right:
        return Qt::RightToolBarArea;
    }
    // Reached just for a value outside the enumeration, which then counts as Top.
    return Qt::TopToolBarArea;
}

} // namespace

void TDecoratedMDIFrame::Insert(QToolBar* bar, TLocation location)
{
    addToolBar(AreaOf(location), bar);
    // A bar the user hid stays hidden at its new side.
    bar->setVisible(toolBarShown_);
}

void TDecoratedMDIFrame::Layout()
{
    if (layout() != nullptr)
        layout()->activate();
}

QToolBar* TDecoratedMDIFrame::ToolBar() const
{
    // The bar is looked up among the direct children rather than stored, so the result is null
    // until Insert has added one.
    return findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
}

void TDecoratedMDIFrame::CmExit()
{
    close();
}

void TDecoratedMDIFrame::CmToggleStatusBar()
{
    statusBarShown_ = !statusBarShown_;
    statusBar()->setVisible(statusBarShown_);
}

void TDecoratedMDIFrame::CmToggleToolBar()
{
    // The flag flips even when there is no bar yet; Insert applies it later.
    toolBarShown_ = !toolBarShown_;
    if (QToolBar* bar = ToolBar())
        bar->setVisible(toolBarShown_);
}

void TDecoratedMDIFrame::CeToggleStatusBar(TCommandEnabler& enabler)
{
    enabler.SetCheck(statusBarShown_);
}

void TDecoratedMDIFrame::CeToggleToolBar(TCommandEnabler& enabler)
{
    enabler.Enable(ToolBar() != nullptr);
    enabler.SetCheck(toolBarShown_);
}

void TDecoratedMDIFrame::closeEvent(QCloseEvent* event)
{
    // The children are asked before the base class sees the event. One refusal ignores the event,
    // and the frame stays open.
    if (!client_->CloseChildren()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

const std::vector<TCommandEntry<TDecoratedMDIFrame>>& TDecoratedMDIFrame::CommandTable()
{
    static const std::vector<TCommandEntry<TDecoratedMDIFrame>> table = {
        {CM_EXIT, &TDecoratedMDIFrame::CmExit, nullptr},
        {IDW_STATUSBAR, &TDecoratedMDIFrame::CmToggleStatusBar, &TDecoratedMDIFrame::CeToggleStatusBar},
        {IDW_TOOLBAR, &TDecoratedMDIFrame::CmToggleToolBar, &TDecoratedMDIFrame::CeToggleToolBar},
    };
    return table;
}

bool TDecoratedMDIFrame::ProcessCommand(int id)
{
    return DispatchCommand(this, CommandTable(), id);
}

bool TDecoratedMDIFrame::EnableCommand(TCommandEnabler& enabler)
{
    return DispatchEnabler(this, CommandTable(), enabler);
}
