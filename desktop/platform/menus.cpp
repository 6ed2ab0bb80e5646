/*
 * Turns menu descriptions into Qt menus. MergeMenus chooses the top-level entries group by group,
 * and Build puts them on a bar, with actions from the router and popups from a cache keyed by the
 * entry's address. Pointers to the described entries are kept throughout, so these must neither
 * move nor go away while the builder and its menus are in use.
 */
#include "desktop/platform/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "desktop/platform/commands.h"

TMenuItem MenuCommand(int id, const char* text, bool marked)
{
    // Only the pointer to text is stored, so the characters must outlive the item, as a string
    // literal does.
    return {TMenuItem::Command, id, text, {}, marked};
}

TMenuItem MenuSeparator()
{
    return {TMenuItem::Separator, 0, "", {}, false};
}

TMenuItem MenuPopup(const char* text, std::vector<TMenuItem> items)
{
    return {TMenuItem::Popup, 0, text, std::move(items), false};
}

namespace {

// Gives a command its menu text, and the same text without mnemonic and key
// name as the tool tip of its tool bar button.
void SetCommandText(QAction* action, const char* text)
{
    const QString menuText = QString::fromLatin1(text);
    action->setText(menuText);
    // "&Open...\tCtrl+O" becomes "Open": the part before the tab, less the ampersand and the dots.
    QString tip = menuText.section(QLatin1Char('\t'), 0, 0);
    tip.remove(QLatin1Char('&'));
    tip.remove(QStringLiteral("..."));
    action->setToolTip(tip);
}

// The entries of one group of a described menu.
std::vector<const TMenuItem*> GroupEntries(const TMenuDescr& descr, int group)
{
    std::vector<const TMenuItem*> entries;
    if (descr.menu == nullptr)
        return entries;
    // A group starts where the counts before it add up to: with counts 1, 2, 0, 1, group 3 starts
    // at entry 3. The check against total keeps counts that are too high from reading past the
    // end.
    int first = 0;
    for (int g = 0; g < group; ++g)
        first += descr.counts[g];
    const int total = static_cast<int>(descr.menu->entries.size());
    for (int i = first; i < first + descr.counts[group] && i < total; ++i)
        entries.push_back(&descr.menu->entries[i]);
    return entries;
}

} // namespace

std::vector<const TMenuItem*> MergeMenus(const TMenuDescr& frame, const TMenuDescr* child)
{
    std::vector<const TMenuItem*> merged;
    for (int group = 0; group < kMenuGroups; ++group) {
        // With frame counts 1, 1, 0, 0, 1, 1 and child counts 0, 2, 1, 0, 0, 0 the bar gets six
        // entries: one from the frame, three from the child, two from the frame.
        const bool fromChild = child != nullptr && child->counts[group] > 0;
        for (const TMenuItem* entry : GroupEntries(fromChild ? *child : frame, group))
            merged.push_back(entry);
    }
    return merged;
}

TMenuBarBuilder::TMenuBarBuilder(TCommandRouter& router, QWidget* owner)
    : router_(router), owner_(owner)
{
}

void TMenuBarBuilder::SetPopupHook(std::function<void(QMenu*, const TMenuItem&)> onPopup)
{
    onPopup_ = std::move(onPopup);
}

void TMenuBarBuilder::Build(QMenuBar* bar, const std::vector<const TMenuItem*>& entries)
{
    // Clearing only takes the actions off the bar; the popups belong to owner_ and can be added
    // again. Separators at the top level are passed over.
    bar->clear();
    for (const TMenuItem* entry : entries) {
        if (entry->kind == TMenuItem::Popup) {
            bar->addMenu(Popup(*entry));
        } else if (entry->kind == TMenuItem::Command) {
            QAction* action = router_.Action(entry->id);
            SetCommandText(action, entry->text);
            bar->addAction(action);
        }
    }
}

QMenu* TMenuBarBuilder::Popup(const TMenuItem& item)
{
    auto found = popups_.find(&item);
    if (found != popups_.end())
        return found.value();
    auto* menu = new QMenu(QString::fromLatin1(item.text), owner_);
    Fill(menu, item);
    // The hook is looked up at each opening, so it may be set after the popup was made. It runs
    // before UpdateCommands, so the enablers follow its changes to the menu.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu, &item] {
        if (onPopup_)
            onPopup_(menu, item);
        router_.UpdateCommands();
    });
    popups_.insert(&item, menu);
    return menu;
}

void TMenuBarBuilder::Fill(QMenu* menu, const TMenuItem& item)
{
    for (const TMenuItem& entry : item.items) {
        switch (entry.kind) {
        case TMenuItem::Separator:
            menu->addSeparator();
            break;
        case TMenuItem::Popup:
            // Popup calls Fill in turn, so nested menus of any depth are built, cached and hooked
            // the same way.
            menu->addMenu(Popup(entry));
            break;
        case TMenuItem::Command: {
            QAction* action = router_.Action(entry.id);
            SetCommandText(action, entry.text);
            if (entry.marked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            menu->addAction(action);
            break;
        }
        }
    }
}
