#ifndef TELK_PLATFORM_COMMANDS_H
#define TELK_PLATFORM_COMMANDS_H

#include <QIcon>
#include <QMap>
#include <QObject>

#include <functional>
#include <vector>

class QAction;

// What an enabler decides about one command: whether it is enabled and,
// for a command that can be marked, whether it is marked.
class TCommandEnabler {
public:
    explicit TCommandEnabler(int id) : id_(id) {}
    int GetId() const { return id_; }
    void Enable(bool on) { enabled_ = on; }
    void SetCheck(bool on) { checked_ = on; }
    bool Enabled() const { return enabled_; }
    bool Checked() const { return checked_; }

private:
    int id_;
    bool enabled_ = true;
    bool checked_ = false;
};

// An object commands are routed to: the editor, the document window, the
// MDI client, the frame, the application. A command goes down the chain to
// the first object that has a handler for it.
class TCommandTarget {
public:
    virtual ~TCommandTarget() = default;
    // Carries out command id; false when this object has no handler for it.
    virtual bool ProcessCommand(int id) = 0;
    // Decides the state of command id; false when this object has neither a
    // handler nor an enabler for it.
    virtual bool EnableCommand(TCommandEnabler& enabler) = 0;
};

// One row of a class's command table: the command, its handler and its
// enabler (either may be null). A command with a handler and no enabler is
// enabled; one with an enabler decides through it.
template <class T>
struct TCommandEntry {
    int id;
    void (T::*handler)();
    void (T::*enabler)(TCommandEnabler&);
};

template <class T>
bool DispatchCommand(T* self, const std::vector<TCommandEntry<T>>& table, int id)
{
    for (const auto& entry : table) {
        if (entry.id == id && entry.handler != nullptr) {
            (self->*entry.handler)();
            return true;
        }
    }
    return false;
}

template <class T>
bool DispatchEnabler(T* self, const std::vector<TCommandEntry<T>>& table, TCommandEnabler& enabler)
{
    for (const auto& entry : table) {
        if (entry.id != enabler.GetId())
            continue;
        if (entry.enabler != nullptr)
            (self->*entry.enabler)(enabler);
        else if (entry.handler == nullptr)
            continue;
        return true;
    }
    return false;
}

// The program's commands: one QAction per command id, shared by the menus
// and the tool bar, sent down the current chain of targets when triggered.
// The enablers run whenever the event loop is about to wait (idle), before a
// menu opens and after every command; they are the only place that sets an
// action's enabled and marked state. A command no target handles is greyed.
class TCommandRouter : public QObject {
    Q_OBJECT

public:
    using TChain = std::function<std::vector<TCommandTarget*>()>;

    explicit TCommandRouter(QObject* parent = nullptr);
    ~TCommandRouter() override;

    void SetChain(TChain chain);

    // The action of command id, made on first use (greyed until an enabler runs).
    QAction* Action(int id);
    // Commands made so far, by id.
    const QMap<int, QAction*>& Actions() const { return actions_; }

    // Sends id down the chain; true when a target took it. Enablers run after it.
    bool Execute(int id);
    // Runs every command's enabler.
    void UpdateCommands();
    // Runs the enablers, then the idle hook, whenever the event loop is about to wait.
    void RunAtIdle(std::function<void()> idleHook);

signals:
    void commandDone(int id);

private:
    void Idle();

    TChain chain_;
    QMap<int, QAction*> actions_;
    std::function<void()> idleHook_;
    QMetaObject::Connection idleConnection_;
    bool updating_ = false;
};

#endif
