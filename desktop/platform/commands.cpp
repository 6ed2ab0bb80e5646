/*
 * Sends numbered commands to the first target in a chain that takes them, and keeps one shared
 * QAction per command in step with what the targets allow. The chain is a function, called anew
 * for each Execute and each update, so it can follow a change of active window. A triggered action
 * goes to Execute, which then runs UpdateCommands; after RunAtIdle the event dispatcher's
 * aboutToBlock signal does so too.
 */
#include "desktop/platform/commands.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>

TCommandRouter::TCommandRouter(QObject* parent) : QObject(parent) {}

TCommandRouter::~TCommandRouter()
{
    disconnect(idleConnection_);
}

void TCommandRouter::SetChain(TChain chain)
{
    chain_ = std::move(chain);
}

QAction* TCommandRouter::Action(int id)
{
    auto found = actions_.find(id);
    if (found != actions_.end())
        return found.value();
    auto* action = new QAction(this);
    action->setData(id);
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    actions_.insert(id, action);
    return action;
}

bool TCommandRouter::Execute(int id)
{
    bool taken = false;
    if (chain_) {
        for (TCommandTarget* target : chain_()) {
            if (target != nullptr && target->ProcessCommand(id)) {
                taken = true;
                break;
            }
        }
    }
    // Runs even when no target took the command, and before commandDone, so receivers of the
    // signal see current action states.
    UpdateCommands();
    if (taken)
        emit commandDone(id);
    return taken;
}

void TCommandRouter::UpdateCommands()
{
    // An enabler that opens nothing cannot re-enter, but the idle signal can
    // fire again while an action's change is being delivered.
    if (updating_)
        return;
    updating_ = true;
    const std::vector<TCommandTarget*> chain = chain_ ? chain_() : std::vector<TCommandTarget*>();
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        TCommandEnabler enabler(it.key());
        bool decided = false;
        for (TCommandTarget* target : chain) {
            if (target != nullptr && target->EnableCommand(enabler)) {
                decided = true;
                break;
            }
        }
        QAction* action = it.value();
        // An enabler starts out enabled, so decided is needed to grey a command that no target
        // knows.
        action->setEnabled(decided && enabler.Enabled());
        if (action->isCheckable())
            action->setChecked(decided && enabler.Checked());
    }
    updating_ = false;
}

void TCommandRouter::RunAtIdle(std::function<void()> idleHook)
{
    idleHook_ = std::move(idleHook);
    // Drops the earlier connection, so that a second call does not make Idle run twice per wait.
    disconnect(idleConnection_);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        idleConnection_ =
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TCommandRouter::Idle);
}

void TCommandRouter::Idle()
{
    UpdateCommands();
    if (idleHook_)
        idleHook_();
}
