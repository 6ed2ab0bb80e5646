#ifndef TELK_EXTRAS_EDITORKEYS_H
#define TELK_EXTRAS_EDITORKEYS_H

#include <QObject>
#include <QPointer>

class QLabel;
class QMdiArea;
class QStatusBar;
class QWidget;
class TCommandRouter;
class TMyMDIChild;

// The keys a student expects beside the specified ones, none of which the
// specified program binds: Ctrl+S saves, Ctrl+F finds, Ctrl+Y and
// Ctrl+Shift+Z redo. Each is an action of its own on the frame (the
// specified menu items keep their texts) that triggers its command when
// the command's enabler allows it.
void CreateEditorKeys(TCommandRouter& router, QWidget* frame);

// A mark in the status bar while the active document has unsaved changes:
// "Modified" in a field of its own, beside the caret field, whose text stays
// as specified.
class TModifiedMark : public QObject {
    Q_OBJECT

public:
    TModifiedMark(QMdiArea& client, QStatusBar& status);

    // A document window to follow: its changes show while it is active.
    void Watch(TMyMDIChild* child);
    // Shows the active document's state.
    void Update();

private:
    QMdiArea& client_;
    QLabel* field_;
};

#endif
