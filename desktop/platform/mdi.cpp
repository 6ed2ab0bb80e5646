/*
 * Runs a set of document windows inside a client area. A window's close event asks CanClose unless
 * ConfirmClose came first, and a close let through marks the window closed, so the client stops
 * listing it. The Window menu's commands reach the client by id through one shared table and work
 * on that list.
 */
#include "desktop/platform/mdi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyleOptionTitleBar>
#include <QScrollBar>

#include "desktop/platform/standardids.h"
#include "desktop/platform/titleendstyle.h"

TMDIChild::TMDIChild(QWidget* parent) : QMdiSubWindow(parent), titleStyle_(new TTitleEndStyle)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // setStyle takes no ownership of a style, so the window becomes its parent and the two go
    // together.
    titleStyle_->setParent(this);
    setStyle(titleStyle_);
}

QString TMDIChild::ShownTitle() const
{
    const QFont barFont = QApplication::font("QMdiSubWindowTitleBar");
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.fontMetrics = QFontMetrics(barFont);
    option.titleBarFlags = windowFlags();
    option.titleBarState = windowState();
    option.subControls = QStyle::SC_All;
    // The height depends on the flags and state put into option above, so the rectangle can be
    // filled in only after it.
    const int height = titleStyle_->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
    option.rect = QRect(0, 0, width(), height);
    return titleStyle_->ShownTitle(windowTitle(), option, barFont, this);
}

void TMDIChild::closeEvent(QCloseEvent* event)
{
    if (!closeConfirmed_ && !CanClose()) {
        event->ignore();
        return;
    }
    // Set before the base class handles the event, so code run by that handling no longer finds
    // this window through Children().
    closed_ = true;
    QMdiSubWindow::closeEvent(event);
}

TMDIClient::TMDIClient(QWidget* parent) : QMdiArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

std::vector<TMDIChild*> TMDIClient::Children() const
{
    // The list is a fresh copy, so a caller may close windows while walking it. Subwindows of
    // another class fail the cast and are left out.
    std::vector<TMDIChild*> children;
    for (QMdiSubWindow* window : subWindowList(QMdiArea::CreationOrder)) {
        auto* child = qobject_cast<TMDIChild*>(window);
        if (child != nullptr && !child->IsClosed())
            children.push_back(child);
    }
    return children;
}

TMDIChild* TMDIClient::GetActiveMDIChild() const
{
    auto* child = qobject_cast<TMDIChild*>(currentSubWindow());
    if (child != nullptr && !child->IsClosed())
        return child;
    return nullptr;
}

bool TMDIClient::CanClose()
{
    for (TMDIChild* child : Children()) {
        if (!child->CanClose())
            return false;
    }
    return true;
}

bool TMDIClient::CloseChildren()
{
    // All are asked before one is closed: if the third refuses, the first two are still open.
    // ConfirmClose then keeps closeEvent from asking again.
    if (!CanClose())
        return false;
    for (TMDIChild* child : Children()) {
        child->ConfirmClose();
        child->close();
    }
    return true;
}

void TMDIClient::CmCascadeChildren()
{
    cascadeSubWindows();
}

void TMDIClient::CmTileChildren()
{
    tileSubWindows();
}

void TMDIClient::CmArrangeIcons()
{
    // Minimized windows line up along the bottom of the client area.
    int x = 0;
    for (TMDIChild* child : Children()) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        // In a viewport 600 high, two minimized windows of 160 by 30 go to (0, 570) and (160,
        // 570).
        child->move(x, viewport()->height() - size.height());
        x += size.width();
    }
}

void TMDIClient::CmCloseChildren()
{
    CloseChildren();
}

void TMDIClient::CmChildActionEnable(TCommandEnabler& enabler)
{
    enabler.Enable(NumChildren() > 0);
}

const std::vector<TCommandEntry<TMDIClient>>& TMDIClient::CommandTable()
{
    static const std::vector<TCommandEntry<TMDIClient>> table = {
        {CM_CASCADECHILDREN, &TMDIClient::CmCascadeChildren, &TMDIClient::CmChildActionEnable},
        {CM_TILECHILDREN, &TMDIClient::CmTileChildren, &TMDIClient::CmChildActionEnable},
        {CM_ARRANGEICONS, &TMDIClient::CmArrangeIcons, &TMDIClient::CmChildActionEnable},
        {CM_CLOSECHILDREN, &TMDIClient::CmCloseChildren, &TMDIClient::CmChildActionEnable},
    };
    return table;
}

bool TMDIClient::ProcessCommand(int id)
{
    return DispatchCommand(this, CommandTable(), id);
}

bool TMDIClient::EnableCommand(TCommandEnabler& enabler)
{
    return DispatchEnabler(this, CommandTable(), enabler);
}
