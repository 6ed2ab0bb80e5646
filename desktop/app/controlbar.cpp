/*
 * Builds a fixed tool bar from the router's actions and shows its buttons' status tips in the
 * status bar. BuildControlBar must fill the bar before TToolBarHints is made, because the hints'
 * event filter is installed just on the widgets present then. From there, mouse events reach
 * eventFilter, and the current mode decides which of them show or clear a hint.
 */
#include "desktop/app/controlbar.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "desktop/platform/commands.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/icons.h"

namespace {

// The buttons in their order; 0 stands for a separator.
const int kButtons[] = {
    CM_FILENEW, CM_FILEOPEN, CM_FILESAVE, CM_FILESAVEAS, CM_FILEPRINT, 0,
    CM_EDITUNDO, CM_EDITCUT, CM_EDITCOPY, CM_EDITPASTE, 0,
    CM_EDITFIND, CM_EDITREPLACE, CM_EDITFINDNEXT, 0,
    CM_TOGGLEHINT, 0,
    CM_TOGGLEBAR,
};

} // namespace

QToolBar* BuildControlBar(QMainWindow* parent, Qt::Orientation direction, TCommandRouter& router)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("ControlBar"));
    bar->setProperty("windowId", int(IDW_TOOLBAR));
    bar->setOrientation(direction);
    bar->setMovable(false);
    bar->setFloatable(false);
    QFont gadgetFont = bar->font();
    gadgetFont.setPointSize(10);
    gadgetFont.setBold(false);
    gadgetFont.setItalic(false);
    bar->setFont(gadgetFont);
    bar->setIconSize(QSize(20, 20));
    for (const int id : kButtons) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = router.Action(id);
        // The action is the router's own, so this icon is set for whatever else shows the action.
        action->setIcon(GreyedWhenDisabled(CommandIcon(id), *bar->style()));
        bar->addAction(action);
        // The bar makes the button in addAction, so it can be looked up only afterwards.
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            button->setAutoRepeat(false);
            button->setObjectName(QStringLiteral("button%1").arg(id));
        }
    }
    return bar;
}

// Being a child of the bar, this object is deleted with it.
TToolBarHints::TToolBarHints(QToolBar* bar, QStatusBar* status)
    : QObject(bar), bar_(bar), status_(status)
{
    for (QAction* action : bar_->actions()) {
        if (QWidget* button = bar_->widgetForAction(action))
            button->installEventFilter(this);
    }
}

// SetHintMode leaves a shown hint up, and the event that would clear it is ignored in the other
// mode, so a mode change in mid-hint needs this call.
void TToolBarHints::ClearHint()
{
    status_->clearMessage();
}

void TToolBarHints::ShowHint(QToolButton* button)
{
    QAction* action = button->defaultAction();
    const QString hint = action != nullptr ? action->statusTip() : QString();
    // A button without a tip clears the area, so the previous button's hint does not linger.
    if (hint.isEmpty())
        status_->clearMessage();
    else
        status_->showMessage(hint);
}

bool TToolBarHints::eventFilter(QObject* watched, QEvent* event)
{
    // Separators carry the filter too; the cast lets their events pass.
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button == nullptr)
        return false;
    switch (event->type()) {
    case QEvent::StatusTip:
        // The hint follows the hint mode, not the button's hover.
        return true;
    case QEvent::Enter:
        if (mode_ == EnterHints)
            ShowHint(button);
        break;
    case QEvent::Leave:
        if (mode_ == EnterHints)
            ClearHint();
        break;
    case QEvent::MouseButtonPress:
        if (mode_ == PressHints)
            ShowHint(button);
        break;
    case QEvent::MouseButtonRelease:
        if (mode_ == PressHints)
            ClearHint();
        break;
    default:
        break;
    }
    // False passes the event on, so the button still reacts to the mouse.
    return false;
}
