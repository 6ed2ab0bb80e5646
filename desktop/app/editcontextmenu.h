#ifndef TELK_SHELL_EDITCONTEXTMENU_H
#define TELK_SHELL_EDITCONTEXTMENU_H

#include <functional>
#include <memory>

class QMenu;
class QWidget;
class TCommandTarget;

// The editor's right-click menu: the entries of the program's Edit menu, in
// its order and with its texts, each enabled by the editor's own enabler and
// carried out by its own handler (which brings the caret field up to date),
// then Select All, followed by selectAll.
std::unique_ptr<QMenu> MakeEditContextMenu(TCommandTarget& editor, QWidget* parent,
                                           std::function<void()> selectAll);

#endif
