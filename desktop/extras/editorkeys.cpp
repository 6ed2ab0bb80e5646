/*
 * Adds shortcut keys to the frame window and keeps a status bar field in step with the active
 * document's modified state. A key press refreshes the router's commands, then triggers the
 * command's own action, so key and command share one enabled state. The modified field is
 * recomputed from the active subwindow on every signal, whichever document sent it.
 */
#include "desktop/extras/editorkeys.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QWidget>

#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/platform/commands.h"
#include "desktop/resources/commandids.h"

namespace {

const char kModifiedText[] = "Modified";

// Ctrl+F while the active editor's find or replace dialog is open already:
// the keyboard goes back to it, not into the program.
void ReturnToOpenSearch(int command)
{
    // Only a focused TEditSearch with a search dialog counts; other disabled commands end here
    // without effect.
    auto* editor = qobject_cast<TEditSearch*>(QApplication::focusWidget());
    if (command == CM_EDITFIND && editor != nullptr && editor->SearchDialog() != nullptr)
        editor->SearchDialog()->TakeKeyboard();
}

} // namespace

void CreateEditorKeys(TCommandRouter& router, QWidget* frame)
{
    const struct {
        int command;
        const char* name; // the key action's object name
        QList<QKeySequence> keys;
    } keys[] = {
        {CM_FILESAVE, "SaveKey", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {CM_EDITFIND, "FindKey", {QKeySequence(Qt::CTRL | Qt::Key_F)}},
        {CM_EDITREDO, "RedoKey", {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
    };
    for (const auto& entry : keys) {
        auto* key = new QAction(frame);
        key->setObjectName(QLatin1String(entry.name));
        key->setShortcuts(entry.keys);
        key->setShortcutContext(Qt::WindowShortcut);
        // The lambda outlives the local table, so it holds a copy of the number; router is held by
        // reference and must outlive these actions.
        const int command = entry.command;
        QObject::connect(key, &QAction::triggered, frame, [&router, command] {
            // The enabled state may date from before the last edit or focus change, so it is
            // refreshed before isEnabled is read.
            router.UpdateCommands();
            QAction* action = router.Action(command);
            if (action->isEnabled())
                action->trigger();
            else
                ReturnToOpenSearch(command);
        });
        frame->addAction(key);
    }
}

TModifiedMark::TModifiedMark(QMdiArea& client, QStatusBar& status)
    : QObject(&status), client_(client), field_(new QLabel(&status))
{
    field_->setObjectName(QStringLiteral("ModifiedField"));
    field_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Room for the word plus 12 pixels, so the field doesn't shrink when its text is empty.
    field_->setMinimumWidth(field_->fontMetrics().horizontalAdvance(QLatin1String(kModifiedText)) + 12);
    status.addPermanentWidget(field_);
    connect(&client, &QMdiArea::subWindowActivated, this, &TModifiedMark::Update);
}

void TModifiedMark::Watch(TMyMDIChild* child)
{
    connect(child->tedit->document(), &QTextDocument::modificationChanged, this, &TModifiedMark::Update);
    // Queued, because destroyed is emitted in the middle of the child's destruction; Update then
    // runs from the event loop, after it.
    connect(child, &QObject::destroyed, this, &TModifiedMark::Update, Qt::QueuedConnection);
}

void TModifiedMark::Update()
{
    auto* active = dynamic_cast<TMyMDIChild*>(client_.activeSubWindow());
    const bool modified = active != nullptr && active->tedit->IsModified();
    field_->setText(modified ? QLatin1String(kModifiedText) : QString());
}
