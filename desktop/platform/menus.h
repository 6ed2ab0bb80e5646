#ifndef TELK_PLATFORM_MENUS_H
#define TELK_PLATFORM_MENUS_H

#include <QHash>

#include <array>
#include <functional>
#include <vector>

class QMenu;
class QMenuBar;
class QWidget;
class TCommandRouter;

// One entry of a menu: a command, a separator, or a popup with entries of its own.
struct TMenuItem {
    enum Kind { Command, Separator, Popup };
    Kind kind;
    int id;
    // The text with "&" before the mnemonic letter; a key name follows a tab.
    const char* text;
    std::vector<TMenuItem> items;
    // Shown marked before its enabler runs (the enabler decides).
    bool marked = false;
};

TMenuItem MenuCommand(int id, const char* text, bool marked = false);
TMenuItem MenuSeparator();
TMenuItem MenuPopup(const char* text, std::vector<TMenuItem> items);

// A menu resource: its id and its top-level entries, in order.
struct TMenuTemplate {
    int id;
    std::vector<TMenuItem> entries;
};

// The six groups a menu bar is assembled from, in order.
enum TMenuGroup { FileGroup, EditGroup, ContainerGroup, ObjectGroup, WindowGroup, HelpGroup };
constexpr int kMenuGroups = 6;

// A menu with the number of its top-level entries in each group: the first
// counts[0] entries belong to the file group, the next counts[1] to the edit
// group, and so on.
struct TMenuDescr {
    const TMenuTemplate* menu = nullptr;
    std::array<int, kMenuGroups> counts{};
};

// The top-level entries of a menu bar merged from the frame's menu and a
// document's: for each group, the document's entries when it has one or more
// in that group, else the frame's entries of that group.
std::vector<const TMenuItem*> MergeMenus(const TMenuDescr& frame, const TMenuDescr* child);

// Builds menu bars from merged entries. Popups are made once and kept; each
// command entry is the router's action for its id, and the enablers run
// before a popup opens. onPopup runs whenever a popup is about to open, with
// the entry it was made from (the Window menu lists the open windows there).
class TMenuBarBuilder {
public:
    TMenuBarBuilder(TCommandRouter& router, QWidget* owner);

    void Build(QMenuBar* bar, const std::vector<const TMenuItem*>& entries);
    void SetPopupHook(std::function<void(QMenu*, const TMenuItem&)> onPopup);

private:
    QMenu* Popup(const TMenuItem& item);
    void Fill(QMenu* menu, const TMenuItem& item);

    TCommandRouter& router_;
    QWidget* owner_;
    QHash<const TMenuItem*, QMenu*> popups_;
    std::function<void(QMenu*, const TMenuItem&)> onPopup_;
};

#endif
