#ifndef TELK_PLATFORM_MDI_H
#define TELK_PLATFORM_MDI_H

#include <QMdiArea>
#include <QMdiSubWindow>

#include <vector>

#include "desktop/platform/commands.h"
#include "desktop/platform/menus.h"

class TTitleEndStyle;

// A document window inside the MDI client. It carries the menu description
// merged into the frame's bar while it is active, and asks CanClose before
// it closes (unless the close was agreed already, as by Close All or Exit).
class TMDIChild : public QMdiSubWindow, public TCommandTarget {
    Q_OBJECT

public:
    explicit TMDIChild(QWidget* parent = nullptr);

    // Whether the window may close; a document with unsaved changes asks.
    virtual bool CanClose() { return true; }
    // The next close needs no more asking.
    void ConfirmClose() { closeConfirmed_ = true; }
    bool IsClosed() const { return closed_; }
    // The title as the title bar shows it: its end when it is too long.
    QString ShownTitle() const;

    void SetMenuDescr(const TMenuDescr& descr) { menuDescr_ = descr; }
    const TMenuDescr& GetMenuDescr() const { return menuDescr_; }

    bool ProcessCommand(int) override { return false; }
    bool EnableCommand(TCommandEnabler&) override { return false; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TMenuDescr menuDescr_;
    TTitleEndStyle* titleStyle_;
    bool closeConfirmed_ = false;
    bool closed_ = false;
};

// The MDI client: the frame's client area holding the document windows, with
// the Window menu's commands (cascade, tile, arrange icons, close all), each
// enabled while at least one document window exists.
class TMDIClient : public QMdiArea, public TCommandTarget {
    Q_OBJECT

public:
    explicit TMDIClient(QWidget* parent = nullptr);

    // The open document windows, in the order they were made.
    std::vector<TMDIChild*> Children() const;
    int NumChildren() const { return static_cast<int>(Children().size()); }
    // The active document window (the last active one while a dialog or
    // another program has the focus); null when none is open.
    TMDIChild* GetActiveMDIChild() const;

    // Asks every document window in turn; false at the first that refuses.
    bool CanClose();
    // Closes every document window if all agree; false if one refused.
    bool CloseChildren();

    void CmCascadeChildren();
    void CmTileChildren();
    void CmArrangeIcons();
    void CmCloseChildren();
    void CmChildActionEnable(TCommandEnabler& enabler);

    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& enabler) override;

private:
    static const std::vector<TCommandEntry<TMDIClient>>& CommandTable();
};

#endif
