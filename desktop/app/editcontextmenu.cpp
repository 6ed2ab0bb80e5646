/*
 * Builds the right-click menu from the menu resource instead of a list of its own, so a change to
 * the Edit popup shows here too. State and action of those entries go through the editor's command
 * interface.
 */
#include "desktop/app/editcontextmenu.h"

#include <QAction>
#include <QMenu>

#include "desktop/platform/commands.h"
#include "desktop/platform/menus.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/menus.h"

namespace {

// The Edit popup as every document's menu has it.
const TMenuItem* EditPopup()
{
    const TMenuDescr other = MenuDescr(IDM_OTHER);
    for (const TMenuItem& entry : other.menu->entries) {
        // The popup is recognised by its first item, Undo, so moving another item to the top would
        // hide it from this search.
        if (entry.kind == TMenuItem::Popup && entry.items.size() > 0 && entry.items[0].id == CM_EDITUNDO)
            return &entry;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<QMenu> MakeEditContextMenu(TCommandTarget& editor, QWidget* parent,
                                           std::function<void()> selectAll)
{
    auto menu = std::make_unique<QMenu>(parent);
    if (const TMenuItem* popup = EditPopup()) {
        for (const TMenuItem& item : popup->items) {
            if (item.kind == TMenuItem::Separator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromLatin1(item.text));
            action->setData(item.id);
            // The editor is asked once, while the menu is built; later changes don't reach the
            // entry.
            TCommandEnabler enabler(item.id);
            editor.EnableCommand(enabler);
            action->setEnabled(enabler.Enabled());
            const int id = item.id;
            // The editor is held by reference and must outlive the menu.
            QObject::connect(action, &QAction::triggered, [&editor, id] { editor.ProcessCommand(id); });
        }
    }
    menu->addSeparator();
    QAction* all = menu->addAction(QObject::tr("Select &All"));
    QObject::connect(all, &QAction::triggered, std::move(selectAll));
    return menu;
}
