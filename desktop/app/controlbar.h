#ifndef TELK_SHELL_CONTROLBAR_H
#define TELK_SHELL_CONTROLBAR_H

#include <QObject>

class QMainWindow;
class QStatusBar;
class QToolBar;
class QToolButton;
class TCommandRouter;

// Builds the tool bar for parent, tiled in direction: New, Open, Save, Save
// As, Print; Undo, Cut, Copy, Paste; Find, Replace, Next; Flyover Hints
// (latching); tool bar position, with separators between the groups. The
// buttons are the router's actions, so the enablers grey and mark them like
// the menu items.
QToolBar* BuildControlBar(QMainWindow* parent, Qt::Orientation direction, TCommandRouter& router);

// Shows the hints of the tool bar's buttons in the status bar's message
// area: in press mode while a button is held down, in enter mode while the
// mouse pointer is over it.
class TToolBarHints : public QObject {
    Q_OBJECT

public:
    enum THintMode { PressHints = 1, EnterHints = 2 };

    TToolBarHints(QToolBar* bar, QStatusBar* status);

    void SetHintMode(THintMode mode) { mode_ = mode; }
    THintMode HintMode() const { return mode_; }
    // Takes away the hint now shown, so no stale hint stays.
    void ClearHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHint(QToolButton* button);

    QToolBar* bar_;
    QStatusBar* status_;
    THintMode mode_ = PressHints;
};

#endif
