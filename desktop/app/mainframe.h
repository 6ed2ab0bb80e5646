#ifndef TELK_SHELL_MAINFRAME_H
#define TELK_SHELL_MAINFRAME_H

#include <QMainWindow>

#include <memory>

#include "desktop/platform/commands.h"
#include "desktop/platform/menus.h"

class QToolBar;
class TMDIChild;
class TMDIClient;

// The main frame: a window with the MDI client in the middle, the tool bar
// at one side, the status bar at the bottom and a menu bar assembled from
// its own menu and the active document's (by the six groups). It carries the
// commands that come with such a frame: Exit and the two View toggles.
// Closing it first asks every document window whether it may close.
class TDecoratedMDIFrame : public QMainWindow, public TCommandTarget {
    Q_OBJECT

public:
    enum TLocation { Top, Left, Right };

    TDecoratedMDIFrame(const QString& title, TMDIClient* client, TCommandRouter& router);
    ~TDecoratedMDIFrame() override;

    // The frame's own menu with its group counts.
    void SetMenuDescr(const TMenuDescr& descr);
    // Rebuilds the menu bar from the frame's menu and child's (none: the frame's alone).
    void MergeMenu(const TMenuDescr* child);
    // Runs whenever a popup is about to open (the Window menu adds the window list).
    void SetPopupHook(std::function<void(QMenu*, const TMenuItem&)> onPopup);

    // Puts bar at side location, moving it from where it was.
    void Insert(QToolBar* bar, TLocation location);
    // Lays the frame out again after its decorations changed.
    void Layout();
    bool StatusBarShown() const { return statusBarShown_; }
    bool ToolBarShown() const { return toolBarShown_; }

    void CmExit();
    void CmToggleStatusBar();
    void CmToggleToolBar();
    void CeToggleStatusBar(TCommandEnabler& enabler);
    void CeToggleToolBar(TCommandEnabler& enabler);

    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& enabler) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static const std::vector<TCommandEntry<TDecoratedMDIFrame>>& CommandTable();
    QToolBar* ToolBar() const;

    TMDIClient* client_;
    TMenuDescr menuDescr_;
    std::unique_ptr<TMenuBarBuilder> menuBuilder_;
    // Whether the user wants the bars shown (they start shown).
    bool statusBarShown_ = true;
    bool toolBarShown_ = true;
};

#endif
